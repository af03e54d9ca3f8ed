#pragma once
// The between-scenes loader: waits `loadingTimer`, loads `LevelToLoad` in the background with
// activation held, and lets the new scene take over once the load reaches 90 %.

#include <memory>

#include "platform/core/behaviour.h"
#include "platform/core/scene_manager.h"
#include "platform/ui/widgets.h"

class LoadingBetweenScenesScript : public fs::Behaviour {
public:
    static inline int LevelToLoad = 0;  ///< scene the between-scenes loader opens

    float loadingTimer = 0;  ///< seconds before the load starts
    fs::Ref<fs::Image> loadingFillBar;
    bool _check = false;
    std::shared_ptr<fs::AsyncLoad> _asyncOperation;

    void Start() override;
    void Update() override;

private:
    fs::Routine LoadLevel();
};
