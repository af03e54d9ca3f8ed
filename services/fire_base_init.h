#pragma once
// The app-analytics start-up object and the game's named-event entry point.

#include <string_view>

#include "platform/core/behaviour.h"
#include "state/ads_state.h"

/// The live object, `instance`, is its `FireBaseInitState`.
class FireBaseInit : public fs::Behaviour, public FireBaseInitState {
public:
    void Awake() override;
    /// Asks the app-analytics service to check its dependencies; the answer only writes a console line.
    void Start() override;

    /// Sends the app-analytics event named `custum`. Never throws; any failure is dropped.
    void Custum_Analytics(std::string_view custum) noexcept;
    /// Sends "LevelStart" followed by the stored "AnalyticsLevel". Never throws.
    void levelStartAnalytics() noexcept;
};
