#pragma once
// The mission on a desktop: a left click of the mouse on the view fires as the fire button does (a
// finger's tap on the view only looks), and Escape pauses and resumes (and closes the settings
// panel). The mouse look, the wheel on the zoom slider and the pointer lock are the widget kit's.

#include "platform/core/behaviour.h"

class DesktopControls : public fs::Behaviour {
public:
    void Update() override;
};
