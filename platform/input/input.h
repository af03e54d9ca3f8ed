#pragma once
// Keyboard, pointer and touch state for one frame, filled by the runner before the frame (from SDL
// events, or from a script in the fixed-time modes) and read by the game during it.

#include <array>
#include <optional>
#include <string>
#include <string_view>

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
    Count
};

/// The key for a script or settings name ("A", "Space", "Escape", "Return", "Backquote", "F11"...),
/// case-insensitive.
std::optional<Key> KeyFromName(std::string_view name);
std::string_view KeyName(Key k);

class Input {
public:
    // --- queries (the game) -------------------------------------------------------------------
    /// The key went down this frame.
    bool GetKeyDown(Key k) const { return down_[Index(k)]; }
    /// The key is held.
    bool GetKey(Key k) const { return held_[Index(k)]; }
    /// The key went up this frame.
    bool GetKeyUp(Key k) const { return up_[Index(k)]; }

    // --- feeding (the runner) --------------------------------------------------------------------
    /// Clears what happened last frame; held keys stay held.
    void BeginFrame();
    void PressKey(Key k);
    void ReleaseKey(Key k);
    /// Presses and releases within one frame (a script's "key NAME").
    void TapKey(Key k);

private:
    static size_t Index(Key k) { return static_cast<size_t>(k); }
    static constexpr size_t N = static_cast<size_t>(Key::Count);
    std::array<bool, N> down_{};
    std::array<bool, N> held_{};
    std::array<bool, N> up_{};
    std::array<bool, N> releaseNext_{};
};

}  // namespace fs
