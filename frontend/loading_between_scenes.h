#pragma once
// The between-scenes loader: waits `loadingTimer`, loads `LevelToLoad` in the background with
// activation held, and lets the new scene take over once the load reaches 90 %.

#include <memory>

#include "platform/core/behaviour.h"
#include "platform/core/scene_manager.h"
#include "platform/ui/widgets.h"
#include "state/frontend_state.h"

/// The scene it opens, `LevelToLoad`, is its `LoadingBetweenScenesScriptState`.
class LoadingBetweenScenesScript : public fs::Behaviour, public LoadingBetweenScenesScriptState {
public:
    float loadingTimer = 0;  ///< seconds before the load starts
    fs::Ref<fs::Image> loadingFillBar;
    bool _check = false;
    std::shared_ptr<fs::AsyncLoad> _asyncOperation;

    void Start() override;
    void Update() override;

private:
    fs::Routine LoadLevel();
};
