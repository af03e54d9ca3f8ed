#include "platform/input/input.h"

#include <cctype>

namespace fs {
namespace {
constexpr std::array<std::string_view, static_cast<size_t>(Key::Count)> Names = {
    "A", "Space", "Escape", "Return", "Backquote", "F11", "Tab", "Up", "Down", "Left", "Right", "Backspace"};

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
    if (EqualsNoCase(name, "Enter")) return Key::Return;
    if (EqualsNoCase(name, "Esc")) return Key::Escape;
    return std::nullopt;
}

std::string_view KeyName(Key k) { return Names[static_cast<size_t>(k)]; }

void Input::BeginFrame() {
    down_.fill(false);
    up_.fill(false);
    for (size_t i = 0; i < N; ++i) {
        if (releaseNext_[i]) {
            held_[i] = false;
            up_[i] = true;
            releaseNext_[i] = false;
        }
    }
}

void Input::PressKey(Key k) {
    const size_t i = Index(k);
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

}  // namespace fs
