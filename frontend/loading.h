#pragma once
// The loading screen a selection screen opens before a mission: an interstitial, then the scene in
// `leveltoload` of MainMenu loads in the background while the bar shows its progress.

#include <memory>

#include "platform/core/behaviour.h"
#include "platform/core/scene_manager.h"
#include "platform/ui/widgets.h"

class Loading : public fs::Behaviour {
public:
    float progress = 0;
    fs::Ref<fs::Image> loadingBar;

    void Start() override;
    void FixedUpdate() override;

private:
    fs::Routine LoadAsync(int index);
    std::shared_ptr<fs::AsyncLoad> load_;
};
