#include "frontend/loading_between_scenes.h"

void LoadingBetweenScenesScript::Start() { StartRoutine(LoadLevel()); }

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
