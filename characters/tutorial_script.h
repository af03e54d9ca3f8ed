#pragma once
// The four-step tutorial of mission 1: look around, zoom, aim, shoot. Its hints follow the
// player's actions; outside mission 1 it does nothing.

#include "platform/core/behaviour.h"

class TutorialScript : public fs::Behaviour {
public:
    static inline fs::Ref<TutorialScript> instance;  ///< the scene's tutorial
    /// 0 at tutorial start, 1 when the aim hint shows, 3 while the aim is on a target.
    static inline int aimed = 0;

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
