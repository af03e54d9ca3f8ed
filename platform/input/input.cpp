/*
 * Gathers key, finger, mouse and gamepad events into state that game code can read for one frame.
 * BeginFrame wipes the one-frame marks and sums, so events fed in before it lose their press and
 * release edges. Held keys, unfinished touches, the mouse position and the sticks carry over until
 * an event changes them.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <cctype>

namespace fs {
namespace {
// Indexed by the value of Key, so the order must match the enum; a missing entry would compile as
// an empty name.
constexpr std::array<std::string_view, static_cast<size_t>(Key::Count)> Names = {
    "A",     "Space", "Escape",    "Return", "Backquote", "F11",  "Tab", "Up",
    "Down",  "Left",  "Right",     "Backspace", "Delete", "Home", "End", "L"};

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}
}  // namespace

std::optional<Key> KeyFromName(std::string_view name) {
    for (size_t i = 0; i < Names.size(); ++i)
        if (EqualsNoCase(Names[i], name)) return static_cast<Key>(i);
    // Aliases accepted on input only: KeyName still gives "Return" and "Escape".
    if (EqualsNoCase(name, "Enter")) return Key::Return;
    if (EqualsNoCase(name, "Esc")) return Key::Escape;
    return std::nullopt;
}

std::string_view KeyName(Key k) { return Names[static_cast<size_t>(k)]; }

void Input::BeginFrame() {
    down_.fill(false);
    up_.fill(false);
    for (size_t i = 0; i < N; ++i) {
        // Completes a TapKey from the previous frame: its press and its release show in successive
        // frames.
        if (releaseNext_[i]) {
            held_[i] = false;
            up_[i] = true;
            releaseNext_[i] = false;
        }
    }
    // Ended touches go here rather than in FingerUp, so the frame in which a finger lifts can
    // still see them.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.delta = Vec2(0);
        t.pressedThisFrame = false;
    }
    mouseDelta_ = Vec2(0);
    wheel_ = 0;
    text_.clear();
    viewPressed_ = viewClicked_ = viewMouseClicked_ = false;
    padDown_.fill(false);
}

void Input::PressKey(Key k) {
    const size_t i = Index(k);
    // A repeated press of a held key makes no new down edge.
    if (!held_[i]) down_[i] = true;
    held_[i] = true;
}

void Input::ReleaseKey(Key k) {
    const size_t i = Index(k);
    if (held_[i]) up_[i] = true;
    held_[i] = false;
}

void Input::TapKey(Key k) {
    PressKey(k);
    releaseNext_[Index(k)] = true;
}

Touch* Input::Find(int id) {
    for (Touch& t : touches_)
        if (t.id == id) return &t;
    return nullptr;
}

const Touch* Input::FindTouch(int id) const {
    for (const Touch& t : touches_)
        if (t.id == id) return &t;
    return nullptr;
}

void Input::FingerDown(int id, Vec2 position) {
    Touch* t = Find(id);
    if (t && t->phase != TouchPhase::Ended) return;  // already down: a repeated event
    // An ended touch with this id is overwritten in place, so an id has at most one entry.
    if (!t) t = &touches_.emplace_back();
    *t = Touch{id, position, Vec2(0), position, TouchPhase::Began, true};
}

void Input::FingerMove(int id, Vec2 position) {
    Touch* t = Find(id);
    if (!t || t->phase == TouchPhase::Ended) return;
    // Several moves in one frame add up: 10 to 14 to 20 gives 10.
    t->delta += position - t->position;
    t->position = position;
    // A touch that moves in its first frame stays Began, so its start is not missed.
    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
}

void Input::FingerUp(int id, Vec2 position) {
    Touch* t = Find(id);
    if (!t) return;
    t->delta += position - t->position;
    t->position = position;
    t->phase = TouchPhase::Ended;
}

void Input::MouseMove(Vec2 position, Vec2 delta) {
    mousePosition_ = position;
    mouseDelta_ += delta;
}

void Input::SetGamepad(bool connected, Vec2 left, Vec2 right) {
    padConnected_ = connected;
    // Dead zone by length, without rescaling: (0.1, 0.1) is about 0.14 and becomes zero, while
    // (0.2, 0) passes unchanged.
    auto dead = [](Vec2 v) { return glm::length(v) < 0.15f ? Vec2(0) : v; };
    leftStick_ = connected ? dead(left) : Vec2(0);
    rightStick_ = connected ? dead(right) : Vec2(0);
}

}  // namespace fs
