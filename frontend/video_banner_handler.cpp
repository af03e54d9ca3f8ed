#include "frontend/video_banner_handler.h"

#include "platform/bridge/bridge.h"
#include "platform/core/services.h"
#include "platform/random/random.h"
#include "platform/ui/shown.h"
#include "state/frontend_state.h"

void VideoBannerHandler::Start() { StartRoutine(BannerHandler()); }

fs::Routine VideoBannerHandler::BannerHandler() {
    for (;;) {
        adRandom = random().RangeInclusive(1, 3);
        // The probe's latest answer, read on every pass: the banners start once it succeeds.
        if (MainMenuState::connectionStatus) AdCheckOnTime();
        co_await fs::Wait(PassSeconds);
    }
}

void VideoBannerHandler::AdCheckOnTime() {
    // Pick 1 promotes game two, pick 2 game one, pick 3 game three.
    const fs::Ref<fs::Object>* shown = nullptr;
    const std::string* package = nullptr;
    switch (adRandom) {
        case 1: shown = &promoPanelB, package = &secondPackage; break;
        case 2: shown = &promoPanelD, package = &firstPackage; break;
        case 3: shown = &promoPanelE, package = &thirdPackage; break;
        default: break;
    }
    if (package && CheckAppInstallation(*package)) return;
    for (const fs::Ref<fs::Object>* banner : {&promoPanelD, &promoPanelB, &promoPanelE})
        fs::SetShown(*banner, banner == shown);
}

bool VideoBannerHandler::CheckAppInstallation(const std::string& bundleId) {
    // The phone's lookup may fail in any way; a game it cannot confirm counts as not installed.
    try {
        fs::DeviceBridge* bridge = services().bridge;
        return bridge && bridge->HasLaunchIntent(bundleId).value_or(false);
    } catch (...) {
        return false;
    }
}

namespace {
void Open(fs::Services& services, const std::string& url) {
    try {
        if (fs::DeviceBridge* bridge = services.bridge) bridge->OpenUrl(url);
    } catch (...) {
    }
}
}  // namespace

void VideoBannerHandler::PromoFirst() { Open(services(), firstUrl); }
void VideoBannerHandler::PromoSecond() { Open(services(), secondUrl); }
void VideoBannerHandler::PromoThird() { Open(services(), thirdUrl); }
