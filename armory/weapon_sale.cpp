/*
 * Checks the chosen balance against a rifle's sale terms and, if it suffices, writes the ownership
 * key and the reduced balance to the preference store.
 */
#include "armory/weapon_sale.h"

#include "armory/weapon_catalogue.h"
#include "state/keys.h"

bool RifleOwned(const fs::PreferenceStore& prefs, int n) { return prefs.Get(keys::gun(n)) == 1; }

Sale BuyRifle(fs::PreferenceStore& prefs, int n, bool withGold) {
    const SaleTerms* terms = SaleTermsOf(n);
    if (!terms) return {Sale::Outcome::NotForSale, {}};
    const fs::IntKey balance = withGold ? keys::gold : keys::cash;
    const int price = withGold ? terms->gold : terms->cash;
    const int has = prefs.Get(balance);
    // A balance equal to the price is enough: 1000 cash buys rifle 1 and leaves 0.
    if (has < price) return {Sale::Outcome::Short, withGold ? terms->goldShort : terms->cashShort};
    prefs.Set(keys::gun(n), 1);
    prefs.Set(balance, has - price);
    return {Sale::Outcome::Bought, {}};
}
