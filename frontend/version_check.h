#pragma once
// The update prompt: shown while this build is older than the newest published one, until the
// player chooses to continue.

#include "platform/core/behaviour.h"

class VersionCheck : public fs::Behaviour {
public:
    int currentVersion = 0;
    int newVersion = 0;
    fs::Ref<fs::Object> versionPanel;
    /// The store page of this game (a build setting).
    std::string storeUrl;

    void Update() override;
    void ContimueButton();
    void UpdateButton();
};
