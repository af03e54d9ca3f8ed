#pragma once
// What a player would see wrong in a laid-out screen: a control outside the safe area, two
// controls on top of each other, a text that does not fit its box or lies on another text or a
// control, touch targets that meet, a hint over a control it does not point at. Headless: the
// layout and the fonts' measures need no GL.

#include <map>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/ui/interface.h"

namespace test {

struct LayoutRules {
    /// Every control must answer within 48 dp of its middle without another control doing so.
    bool touchTargets = false;
    /// Hints (object names) and the one control each may point at ("" for none).
    std::map<std::string, std::string> hints;
};

/// Lays `ui` out for a window of `screen` pixels and returns one line per fault (none: all well).
/// What a full-screen veil or a dimming popup covers is not looked at: the player cannot reach it.
std::vector<std::string> CheckLayout(fs::Interface& ui, fs::Engine& engine, fs::Vec2 screen,
                                     const LayoutRules& rules = {});

}  // namespace test
