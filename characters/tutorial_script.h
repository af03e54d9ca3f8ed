#pragma once
// The four-step tutorial of mission 1: look around, zoom, aim, shoot. Its hints follow the
// player's actions; outside mission 1 it does nothing.

#include "platform/core/behaviour.h"
#include "state/characters_state.h"

/// `instance` and the aiming step `aimed` are its `TutorialScriptState`.
class TutorialScript : public fs::Behaviour, public TutorialScriptState {
public:
    fs::Ref<fs::Object> tutorial, draggingUi, zoomUi, AimUi, shootUi;

    void Awake() override;
    void Update() override;

    void Start_();
    void DraggingStop();
    void ZoomingStop();
    void ShootingStop();

private:
    bool InMissionOne() const;
    fs::Routine StoppingZoom();
    fs::Routine StoppingAim();
    bool once_ = false;
};
