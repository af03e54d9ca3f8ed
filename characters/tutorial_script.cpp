/*
 * Steps the hints forward by hiding one and showing the next. The drag, zoom and shoot steps are
 * driven by calls, whereas the aim step is polled in Update through the shared aimed value, and
 * short waits keep the zoom and aim hints visible a little longer.
 */
#include "characters/tutorial_script.h"

#include "platform/store/preference_store.h"
#include "platform/ui/shown.h"
#include "state/keys.h"

using fs::SetShown;
using fs::Shown;

bool TutorialScript::InMissionOne() const { return prefs().Get(keys::currentmission) == 1; }

void TutorialScript::Awake() { instance = this; }

void TutorialScript::Start_() {
    once_ = false;
    SetShown(tutorial, true);
    aimed = 0;
}

void TutorialScript::DraggingStop() {
    if (!InMissionOne()) return;
    SetShown(draggingUi, false);
    SetShown(zoomUi, true);
}

void TutorialScript::ZoomingStop() {
    if (!InMissionOne() || !Shown(zoomUi)) return;
    StartRoutine(StoppingZoom());
}

fs::Routine TutorialScript::StoppingZoom() {
    if (!InMissionOne()) co_return;
    co_await fs::Wait(0.25);
    SetShown(zoomUi, false);
    SetShown(AimUi, true);
    aimed = 1;  // the aim step waits for hit detection to report the aim again
}

void TutorialScript::Update() {
    // AimUi stays shown during the one-second wait, so without once_ each frame of it would start
    // another StoppingAim.
    if (aimed == 3 && Shown(AimUi) && !once_) {
        StartRoutine(StoppingAim());
        once_ = true;
    }
}

fs::Routine TutorialScript::StoppingAim() {
    if (!InMissionOne()) co_return;
    co_await fs::Wait(1);
    SetShown(AimUi, false);
    SetShown(shootUi, true);
}

void TutorialScript::ShootingStop() {
    if (!InMissionOne()) return;
    SetShown(shootUi, false);
    SetShown(tutorial, false);
}
