/*
 * Reads a frame's drag as axis values and finds the first enabled pad with a given name in the
 * loaded scenes; a pad that is not found reads 0, like one at rest.
 */
#include "platform/ui/touch_pad.h"

#include "platform/core/scene_manager.h"

namespace fs {

float TouchPad::GetAxis(std::string_view axis) const {
    if (axis == "Horizontal") return drag_.x * UnitsPerPixel * sensitivity;
    // The drag counts downward, so the sign flips: 50 pixels down at sensitivity 1 read -1.
    if (axis == "Vertical") return -drag_.y * UnitsPerPixel * sensitivity;
    return 0;
}

TouchPad* FindTouchPad(const SceneManager& scenes, std::string_view name) {
    TouchPad* found = nullptr;
    scenes.ForEachLoaded([&](Scene& s) {
        // Returning leaves just this callback, so scenes visited later must not replace the first
        // match.
        if (found) return;
        std::vector<TouchPad*> pads;
        s.FindAllOfType(pads);
        for (TouchPad* p : pads)
            if (p->padName == name && p->isActiveAndEnabled()) {
                found = p;
                return;
            }
    });
    return found;
}

float GetPadAxis(const SceneManager& scenes, std::string_view pad, std::string_view axis) {
    const TouchPad* p = FindTouchPad(scenes, pad);
    return p ? p->GetAxis(axis) : 0;
}

}  // namespace fs
