#pragma once
// The pieces every screen is built from: rectangles anchored to an edge, a corner or the centre of
// their parent (reference pixels: the safe area is 1280x720 or more, layout.h), pictures, labels,
// cards and buttons in the game's colours, and the sprites and sounds shared by all scenes (made
// once for the whole run: a scene that opens again reuses them).

#include <string>

#include "platform/audio/audio.h"
#include "platform/core/color.h"
#include "platform/core/scene.h"
#include "platform/ui/layout.h"
#include "platform/ui/widgets.h"

namespace ui {

using fs::Color32;
using fs::Vec2;

inline constexpr Color32 Orange{255, 166, 0, 255};
inline constexpr Color32 Green{46, 170, 90, 255};
inline constexpr Color32 Red{206, 58, 48, 255};
inline constexpr Color32 Blue{44, 110, 190, 255};
inline constexpr Color32 PanelDark{16, 22, 31, 214};  ///< dark buttons, over the view
inline constexpr Color32 CardDark{22, 28, 38, 255};   ///< panels: opaque, over a dimmed backdrop
/// How dark the veil behind a panel dims what it covers.
inline constexpr uint8_t VeilAlpha = 160;
inline constexpr Color32 PanelLight{236, 240, 245, 255};
inline constexpr fs::Color White{1, 1, 1, 1};
inline constexpr fs::Color Muted{0.72f, 0.77f, 0.84f, 1};
inline constexpr fs::Color Dark{0.12f, 0.14f, 0.18f, 1};

/// The sprites of the interface, made once (quick: every screen's first frame may wait for them).
struct Sprites {
    fs::SpriteRef panel, flat, outline, shadow, disc, glow, arrow;
    fs::SpriteRef cash, gold, energy, lock, check, star, play;
    fs::SpriteRef spinner;  ///< an arc with a fading tail: turned, it reads as work going on
};
const Sprites& SharedSprites();
/// The mission's own big pictures, made once: the blood of a hit and the eight scope overlays.
/// They take a fifth of a second, so only the mission scene asks for them.
struct MissionSprites {
    fs::SpriteRef blood;
    fs::SpriteRef scopes[8];
};
const MissionSprites& SharedMissionSprites();

/// The game's sounds, synthesised once.
struct Sounds {
    fs::ClipRef rifleShot, rifleReload, zoomIn, zoomOut, gunfire, siren, calmMusic, alarmMusic, completed, failed,
        attack, playerHit, death, headshot, whoosh, typing, click, menuMusic;
};
const Sounds& SharedSounds();

/// A child of `parent` placed at `where` (a corner, an edge or the centre), moved by `offset`.
fs::Object& Node(fs::Scene& s, fs::Object& parent, const std::string& name, Vec2 where, Vec2 offset, Vec2 size);
/// A child that fills its parent, inset by `inset`.
fs::Object& FillNode(fs::Scene& s, fs::Object& parent, const std::string& name, float inset = 0);
/// A child that fills the whole picture, past the safe area (backdrops, the look pad, the scope).
fs::Object& BleedNode(fs::Scene& s, fs::Object& parent, const std::string& name);
/// A child placed by its top-left corner in its parent, its width stretched with the parent's:
/// `left` and `right` pixels in from the parent's sides.
fs::Object& RowNode(fs::Scene& s, fs::Object& parent, const std::string& name, float left, float right, float top,
                    float height);
/// A full-picture veil that dims what lies behind a panel and takes every touch; hidden.
fs::Object& Veil(fs::Scene& s, fs::Object& parent, const std::string& name, uint8_t alpha = VeilAlpha);
fs::Image& Picture(fs::Object& o, fs::SpriteRef sprite, Color32 color = {255, 255, 255, 255});
fs::Text& Label(fs::Object& o, const std::string& text, float size, fs::Color color = White,
                fs::TextAlign align = fs::TextAlign::Left, bool bold = false);
/// A dark rounded panel with a soft shadow.
fs::Object& Card(fs::Scene& s, fs::Object& parent, const std::string& name, Vec2 where, Vec2 offset, Vec2 size,
                 Color32 color = CardDark);
/// Stretches a card (and its shadow) across its parent, `left` and `right` pixels in from its sides.
void StretchAcross(fs::Object& card, float left = 0, float right = 0);
/// A rounded button with a bold label; its object is `name`, its label `name` + "Label".
fs::Button& MakeButton(fs::Scene& s, fs::Object& parent, const std::string& name, const std::string& text, Vec2 where,
                       Vec2 offset, Vec2 size, Color32 color = Orange);
/// A button wired to a behaviour's operation, named after it.
template <class T>
fs::Button& Handler(fs::Scene& s, fs::Object& parent, T& target, void (T::*method)(), const std::string& handler,
                    const std::string& text, Vec2 where, Vec2 offset, Vec2 size, Color32 color = Orange,
                    const std::string& objectName = "") {
    fs::Button& b = MakeButton(s, parent, objectName.empty() ? handler : objectName, text, where, offset, size, color);
    b.Bind(target, method, handler);
    return b;
}
/// A full-screen canvas object.
fs::Object& MakeCanvas(fs::Scene& s, const std::string& name, int sortingOrder = 0);

}  // namespace ui
