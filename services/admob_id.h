#pragma once
// One set of advert identifiers.

#include <string>

struct AdmobId {
    std::string ADMOB_APP_ID;
    std::string ADMOB_INTERTITIAL_AD_ID;
    std::string ADMOB_VIDEO_AD_ID;
    std::string ADMOB_REWARDED_AD_ID;
};
