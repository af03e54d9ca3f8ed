#pragma once
// The touch-controls component: named touch-pads ("cam" over the mission view, "rot" in the
// showroom) whose axes "Horizontal" and "Vertical" report this frame's drag scaled by a settable
// sensitivity, and nothing at rest.
//
// A finger (or the mouse's left button) that goes down on the pad's rectangle drags it. A pad
// marked mouseLook also follows the mouse while the right button is held or the pointer is
// locked; one marked gamepadLook follows a gamepad's right stick.

#include <string>
#include <string_view>

#include "platform/core/color.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace fs {

class SceneManager;

class TouchPad : public Component {
public:
    /// Axis units per reference pixel of drag, before the sensitivity: a 100-pixel drag at
    /// sensitivity 1 reads 2 (the mission turns the head by that many degrees).
    static constexpr float UnitsPerPixel = 0.02f;

    TouchPad() = default;
    explicit TouchPad(std::string name) : padName(std::move(name)) {}

    std::string padName;
    /// Multiplies the axes; the mission sets it every frame (0.75 scoped, else the look setting).
    float sensitivity = 1;
    bool mouseLook = false;
    bool gamepadLook = false;
    /// Reference pixels per second of drag with the stick pushed fully.
    float gamepadSpeed = 700;
    /// Draws a faint area and a hint, for screens where the pad should be seen.
    bool visible = false;
    Color32 areaColor{255, 255, 255, 28};

    /// "Horizontal" (+ right) or "Vertical" (+ up) for this frame; any other name reads 0.
    float GetAxis(std::string_view axis) const;
    /// This frame's drag in reference pixels, +X right, +Y down (before the sensitivity).
    Vec2 drag() const { return drag_; }

    /// Adds a drag that the next frame reports (a script's "drag PAD DX DY").
    void InjectDrag(Vec2 referencePixels) { injected_ += referencePixels; }

    /// Set by the widget kit once a frame, before Update.
    void SetFrameDrag(Vec2 referencePixels) { drag_ = referencePixels; }
    Vec2 TakeInjected() {
        Vec2 v = injected_;
        injected_ = Vec2(0);
        return v;
    }

private:
    Vec2 drag_{0};
    Vec2 injected_{0};
};

/// The shown, enabled pad named `name` in the loaded scenes, or nullptr.
TouchPad* FindTouchPad(const SceneManager& scenes, std::string_view name);
/// The pad's axis, or 0 when no such pad is shown (the way the game reads "cam").
float GetPadAxis(const SceneManager& scenes, std::string_view pad, std::string_view axis);

}  // namespace fs
