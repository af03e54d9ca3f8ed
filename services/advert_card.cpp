/*
 * Polls the advertising service on each update and mirrors its current advert onto the card,
 * keeping no copy of the advert's state; closing is only a request passed back to the service.
 */
#include "services/advert_card.h"

#include <cmath>

#include "platform/ads/ads.h"
#include "platform/core/services.h"
#include "platform/ui/shown.h"

// The small subtraction stops a hair over a whole second from rounding up: 3.0000005 gives 3, as
// does 2.2.
std::string AdvertCard::CountdownText(bool rewardedKind, double secondsLeft, bool rewardEarned, bool closeAllowed) {
    // Whole seconds, counted up so that "1 s" shows until the very end.
    const int left = static_cast<int>(std::ceil(std::max(0.0, secondsLeft) - 1e-6));
    if (rewardedKind) {
        if (rewardEarned) return "Reward earned";
        return "Reward in " + std::to_string(left) + " s";
    }
    if (closeAllowed) return "You can close the advert";
    return "Closes in " + std::to_string(left) + " s";
}

void AdvertCard::Update() {
    const fs::ads::Service* service = services().ads;
    const std::optional<fs::ads::ShownAdvert> shown = service ? service->Shown() : std::nullopt;
    // Set before the early return, so a missing service or an ended advert also hides the card.
    fs::SetShown(card, shown.has_value());
    if (!shown) return;
    const bool rewardedKind = shown->kind == fs::ads::ShownAdvert::Kind::Rewarded;
    fs::SetText(countdown, CountdownText(rewardedKind, shown->secondsLeft, shown->rewarded, shown->closeAllowed));
    fs::SetText(kindLabel, rewardedKind ? "Rewarded" : "Sponsored");
    fs::SetShown(closeButton, shown->closeAllowed);
}

// Leaves the card as it is; Update hides it once the service reports no advert.
void AdvertCard::CloseAdvert() {
    if (fs::ads::Service* service = services().ads) service->CloseShown();
}
