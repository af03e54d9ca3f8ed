#include "mission/desktop_controls.h"

#include "mission/general.h"
#include "platform/input/input.h"
#include "platform/ui/shown.h"

using fs::Shown;

namespace {

bool Pressable(const fs::Button* b) { return b && b->isActiveAndEnabled() && b->interactable(); }

}  // namespace

void DesktopControls::Update() {
    General* g = General::Instence.get();
    if (!g) return;
    const bool ended = Shown(g->completePanel) || Shown(g->failedUi) || Shown(g->loadingUi);
    // While the window is away the mission does not run on: whenever the pause button could be
    // pressed, it is. The player resumes it, once back.
    if (!input().windowFocused() && !ended && !General::pause && Pressable(pauseButton.get())) {
        g->PauseFunction();
        return;
    }
    if (input().GetKeyDown(fs::Key::Escape) && !ended) {
        if (Shown(g->settingsUi))
            g->SettingsClose();
        else if (Shown(g->pauseUi))
            g->Resumefunction();
        else if (Shown(g->PlayerControles))
            g->PauseFunction();
        return;
    }
    // A finger's tap on the view is a look that did not move: on a phone a tap on the scope must
    // never fire. Only the mouse's click does, the desktop's trigger.
    if (!input().viewClickedByMouse() || ended || General::pause) return;
    // Only while the fire button itself could be pressed: shown, and not locked by a shot in flight.
    const fs::Object* controls = g->PlayerControles.get();
    const fs::Object* fire = controls && controls->activeInHierarchy() ? controls->child(0) : nullptr;
    if (Pressable(fire ? fire->Get<fs::Button>() : nullptr)) g->Shoot();
}
