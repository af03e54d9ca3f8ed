#pragma once
// The mission on a desktop: a left click on the view fires as the fire button does, and Escape
// pauses and resumes (and closes the settings panel). The mouse look, the wheel on the zoom slider
// and the pointer lock are the widget kit's.

#include "platform/core/behaviour.h"

class DesktopControls : public fs::Behaviour {
public:
    void Update() override;
};
