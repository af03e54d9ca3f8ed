#pragma once
// Buying and equipping a rifle, as the rifle list and the showroom both do it.

#include <string_view>

#include "platform/store/preference_store.h"

/// What a purchase came to.
struct Sale {
    enum class Outcome {
        NotForSale,  ///< rifles 4 to 9: nothing happens
        Short,       ///< the balance is below the charge: nothing is charged, `message` says so
        Bought,      ///< the rifle's key is 1 and the charge is taken; it is not equipped
    };
    Outcome outcome;
    std::string_view message;  ///< for Short: the sale terms' message
};

/// Buys rifle `n` for cash or for gold on its sale terms.
Sale BuyRifle(fs::PreferenceStore& prefs, int n, bool withGold);

/// True when the rifle's ownership key holds 1 (any other value is not owned).
bool RifleOwned(const fs::PreferenceStore& prefs, int n);
