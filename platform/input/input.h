#pragma once
// Keyboard, pointer, touch, text and gamepad state for one frame, filled by the runner before the
// frame (from SDL events, or from a script in the fixed-time modes) and read by the game and the
// widget kit during it.
//
// Positions are in screen pixels with the origin at the top-left corner. The mouse's left button
// acts as finger 0 (MouseFinger); real fingers have ids from 1 up.
//
// The window's focus is state, not an event: it stays as the runner last set it (a window that is
// minimised or behind another has no focus).

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace fs {

enum class Key : int {
    A,
    Space,
    Escape,
    Return,
    Backquote,
    F11,
    Tab,
    Up,
    Down,
    Left,
    Right,
    Backspace,
    Delete,
    Home,
    End,
    L,
    Count
};

/// The key for a script or settings name ("A", "Space", "Escape", "Return", "Backquote", "F11"...),
/// case-insensitive.
std::optional<Key> KeyFromName(std::string_view name);
std::string_view KeyName(Key k);

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// One finger (or the mouse's left button) this frame.
struct Touch {
    int id = 0;
    Vec2 position{0};     ///< screen pixels, top-left origin
    Vec2 delta{0};        ///< movement since the last frame, screen pixels
    Vec2 startPosition{0};
    TouchPhase phase = TouchPhase::Began;
    /// Went down this frame (true also for a tap that began and ended within the frame).
    bool pressedThisFrame = false;
};

/// Gamepad buttons the game and the widget kit read.
enum class PadButton : int { A, B, Start, DpadUp, DpadDown, DpadLeft, DpadRight, Count };

class Input {
public:
    static constexpr int MouseFinger = 0;

    // --- keys (the game) -----------------------------------------------------------------------
    /// The key went down this frame.
    bool GetKeyDown(Key k) const { return down_[Index(k)]; }
    /// The key is held.
    bool GetKey(Key k) const { return held_[Index(k)]; }
    /// The key went up this frame.
    bool GetKeyUp(Key k) const { return up_[Index(k)]; }

    // --- pointer and touch -----------------------------------------------------------------------
    /// Every finger down this frame, and those lifted this frame (phase Ended).
    const std::vector<Touch>& touches() const { return touches_; }
    const Touch* FindTouch(int id) const;
    /// Where the mouse is, in screen pixels; its movement this frame (also while pointer-locked).
    Vec2 mousePosition() const { return mousePosition_; }
    Vec2 mouseDelta() const { return mouseDelta_; }
    /// The right button is held (in missions it turns the view).
    bool rightButtonHeld() const { return rightHeld_; }
    /// Wheel notches this frame; positive away from the player.
    float wheel() const { return wheel_; }
    /// The mouse is captured for looking (a key toggles it in missions).
    bool pointerLocked() const { return pointerLocked_; }
    /// The picture's size in screen pixels (mousePosition's frame); 0 when there is none.
    Vec2 screenSize() const { return screenSize_; }
    /// Text typed this frame, UTF-8.
    const std::string& textTyped() const { return text_; }

    /// A left press this frame that landed on the view, not on a widget (set by the widget kit).
    bool viewPressed() const { return viewPressed_; }
    /// A press and release on the view without a drag, released this frame (set by the widget kit).
    bool viewClicked() const { return viewClicked_; }
    /// The same, made with the mouse's left button rather than a finger.
    bool viewClickedByMouse() const { return viewMouseClicked_; }

    // --- the window ------------------------------------------------------------------------------
    /// The window is in front and has the focus (false while minimised or behind another window).
    bool windowFocused() const { return windowFocused_; }

    // --- gamepad ---------------------------------------------------------------------------------
    bool gamepadConnected() const { return padConnected_; }
    /// Right stick, -1..1 each axis, +x right, +y up; a small dead zone reads 0.
    Vec2 rightStick() const { return rightStick_; }
    Vec2 leftStick() const { return leftStick_; }
    bool GetPadButtonDown(PadButton b) const { return padDown_[static_cast<size_t>(b)]; }

    // --- feeding (the runner) --------------------------------------------------------------------
    /// Clears what happened last frame; held keys and fingers stay, lifted fingers go.
    void BeginFrame();
    void PressKey(Key k);
    void ReleaseKey(Key k);
    /// Presses and releases within one frame (a script's "key NAME").
    void TapKey(Key k);
    void FingerDown(int id, Vec2 position);
    void FingerMove(int id, Vec2 position);
    void FingerUp(int id, Vec2 position);
    /// The mouse moved to `position` (its motion this frame adds up).
    void MouseMove(Vec2 position, Vec2 delta);
    void SetRightButton(bool held) { rightHeld_ = held; }
    void AddWheel(float notches) { wheel_ += notches; }
    void SetPointerLocked(bool on) { pointerLocked_ = on; }
    void SetScreenSize(Vec2 pixels) { screenSize_ = pixels; }
    void TypeText(std::string_view utf8) { text_ += utf8; }
    void SetGamepad(bool connected, Vec2 left, Vec2 right);
    void PressPadButton(PadButton b) { padDown_[static_cast<size_t>(b)] = true; }
    /// The widget kit's verdict about this frame's pointer.
    void SetViewPointer(bool pressed, bool clicked, bool mouseClicked) {
        viewPressed_ = pressed;
        viewClicked_ = clicked;
        viewMouseClicked_ = mouseClicked;
    }
    /// The window got or lost the focus (it keeps this until told otherwise).
    void SetWindowFocused(bool on) { windowFocused_ = on; }

private:
    static size_t Index(Key k) { return static_cast<size_t>(k); }
    static constexpr size_t N = static_cast<size_t>(Key::Count);
    Touch* Find(int id);
    std::array<bool, N> down_{};
    std::array<bool, N> held_{};
    std::array<bool, N> up_{};
    std::array<bool, N> releaseNext_{};

    std::vector<Touch> touches_;
    Vec2 mousePosition_{0};
    Vec2 screenSize_{0};
    Vec2 mouseDelta_{0};
    bool rightHeld_ = false;
    float wheel_ = 0;
    bool pointerLocked_ = false;
    std::string text_;
    bool viewPressed_ = false;
    bool viewClicked_ = false;
    bool viewMouseClicked_ = false;
    bool windowFocused_ = true;

    bool padConnected_ = false;
    Vec2 leftStick_{0};
    Vec2 rightStick_{0};
    std::array<bool, static_cast<size_t>(PadButton::Count)> padDown_{};
};

}  // namespace fs
