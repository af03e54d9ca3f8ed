#pragma once
// The region cards beside chapter 1 on the mission list: choosing the train yard, the ship or the
// destroyed city writes "selectedregion" and opens the region level screen; the fourth region has
// only its title and background so far, and its card opens nothing.

#include "platform/core/behaviour.h"

class RegionChoice : public fs::Behaviour {
public:
    fs::Ref<fs::Object> loadingPanel, loadingImage;  ///< the list's loading overlay

    /// `Region1` ... `Region4`: region `n` (its "selectedregion" value).
    void ChooseRegion(int n);
    /// True when region `n`'s card opens its levels (a region with none says coming soon).
    static bool Opens(int n);

private:
    fs::Routine LoadAsync(int index);
};
