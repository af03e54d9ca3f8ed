#include "mission/desktop_controls.h"

#include "mission/general.h"
#include "platform/input/input.h"
#include "platform/ui/shown.h"

using fs::Shown;

void DesktopControls::Update() {
    General* g = General::Instence.get();
    if (!g) return;
    const bool ended = Shown(g->completePanel) || Shown(g->failedUi) || Shown(g->loadingUi);
    if (input().GetKeyDown(fs::Key::Escape) && !ended) {
        if (Shown(g->settingsUi))
            g->SettingsClose();
        else if (Shown(g->pauseUi))
            g->Resumefunction();
        else if (Shown(g->PlayerControles))
            g->PauseFunction();
        return;
    }
    if (!input().viewClicked() || ended || General::pause) return;
    // Only while the fire button itself could be pressed: shown, and not locked by a shot in flight.
    const fs::Object* controls = g->PlayerControles.get();
    const fs::Object* fire = controls && controls->activeInHierarchy() ? controls->child(0) : nullptr;
    const fs::Button* button = fire ? fire->Get<fs::Button>() : nullptr;
    if (button && button->isActiveAndEnabled() && button->interactable()) g->Shoot();
}
