#pragma once
// State machines for things that are not bodies: the intro's camera flights over the town and the
// dialog box sliding in and out.

#include <functional>
#include <string>
#include <vector>

#include "platform/anim/animation.h"

namespace content {

/// A moment of a camera flight: where the camera is and what it looks at.
struct FlightKey {
    float time = 0;  ///< seconds from the flight's start
    fs::Vec3 position{0};
    fs::Vec3 lookAt{0, 0, 1};
};

/// A flight of the animated object itself through `keys`, calling `endEvent` when it ends.
fs::AnimationClipRef FlightClip(std::string name, const std::vector<FlightKey>& keys, std::string endEvent = "CutSceneEnded");

/// A state machine with one state per flight, "Level-1" for flights[0], "Level-2" for flights[1]...
fs::ControllerRef CutSceneFlights(const std::vector<std::vector<FlightKey>>& flights);

/// "SlideDialogBox" moves a value from `hidden` to `shown` over `seconds` and "SlideDialogBox -"
/// back, through `set` (the dialog box's offset on screen, as the interface places it).
fs::ControllerRef DialogBoxSlides(std::function<void(fs::Object&, float)> set, float hidden, float shown,
                                  float seconds = 0.4f);

}  // namespace content
