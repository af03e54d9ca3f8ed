#pragma once
// The full-screen card an advert is shown on: it covers the game while the advertising service
// shows an advert, counts down, and offers its close button once the advert may be closed.

#include "platform/core/behaviour.h"
#include "platform/ui/widgets.h"

class AdvertCard : public fs::Behaviour {
public:
    fs::Ref<fs::Object> card;         ///< the backdrop and the card; hidden while no advert shows
    fs::Ref<fs::Text> countdown;      ///< "Reward in 7 s", "Closes in 3 s", ...
    fs::Ref<fs::Text> kindLabel;      ///< "Rewarded" or "Sponsored"
    fs::Ref<fs::Object> closeButton;  ///< shown once closing is allowed

    void Update() override;
    /// The close button.
    void CloseAdvert();

    /// The countdown line for what the service shows.
    static std::string CountdownText(bool rewardedKind, double secondsLeft, bool rewardEarned, bool closeAllowed);
};
