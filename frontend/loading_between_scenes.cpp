#include "frontend/loading_between_scenes.h"

#include "platform/core/time.h"

void LoadingBetweenScenesScript::Start() {
    // The mission's main-menu buttons sit on panels that froze the game (game-time scale 0); the
    // wait below is in game time and would never end, so the clock runs again here.
    time().SetTimeScale(1);
    StartRoutine(LoadLevel());
}

fs::Routine LoadingBetweenScenesScript::LoadLevel() {
    co_await fs::Wait(loadingTimer);
    _asyncOperation = scenes().LoadAsync(LevelToLoad);
    if (!_asyncOperation) co_return;
    _asyncOperation->allowSceneActivation = false;
    _check = true;
}

void LoadingBetweenScenesScript::Update() {
    if (!_check || !_asyncOperation) return;
    if (fs::Image* bar = loadingFillBar.get()) bar->SetFillAmount(_asyncOperation->progress());
    if (_asyncOperation->progress() >= 0.9f) _asyncOperation->allowSceneActivation = true;
}
