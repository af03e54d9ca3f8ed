#pragma once
// The mission on a desktop: a left click of the mouse on the view fires as the fire button does (a
// finger's tap on the view only looks), Escape pauses and resumes (and closes the settings panel),
// and a window that goes behind another or is minimised pauses the mission as its pause button
// does. The mouse look, the wheel on the zoom slider and the pointer lock are the widget kit's.

#include "platform/core/behaviour.h"
#include "platform/ui/widgets.h"

class DesktopControls : public fs::Behaviour {
public:
    /// The HUD's pause button: the window going away presses it only when a player could.
    fs::Ref<fs::Button> pauseButton;

    void Update() override;
};
