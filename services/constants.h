#pragma once
// Shared flags of the advert layer.

#include "state/ads_state.h"

/// The switches (`adsRemoteConfigStatus`, `isGamePaused`, `isAdPlaying`, `showInterstitial`) are
/// its `ConstantsState`.
struct Constants : ConstantsState {};
