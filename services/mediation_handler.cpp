/*
 * Picks interstitial or video by one shared flag, which ShowAd flips.
 */
#include "services/mediation_handler.h"

#include "services/constants.h"

void MediationHandler::LoadAd() {
    if (Constants::showInterstitial)
        LoadInterstitial();
    else
        LoadVideo();
}

void MediationHandler::ShowAd() {
    if (Constants::showInterstitial) {
        // Flipped before the call, so a LoadAd made during ShowInterstitial already picks video.
        Constants::showInterstitial = false;
        ShowInterstitial();
    } else {
        Constants::showInterstitial = true;
        ShowVideo();
    }
}
