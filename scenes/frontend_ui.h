#pragma once
// What the front-end screens (boot, main menu, mission list, loaders) share: the town-at-dusk
// backdrop, progress bars, and the strip of cash, gold, energy and level along the top that the
// menu and later screens carry.

#include <string>

#include "platform/core/scene.h"
#include "platform/ui/popup.h"
#include "platform/ui/widgets.h"
#include "scenes/ui_builder.h"

class EnergyManager;
class TopBar;

namespace frontend {

/// The town's skyline at dusk behind a faint reticle, 640x360, drawn once per run. Cheap enough
/// for the boot screen's first frame (it needs none of the shared interface pictures).
fs::SpriteRef BackdropPicture();
/// A white gear (the settings buttons), drawn once per run.
fs::SpriteRef GearPicture();
/// The few rounded pictures the boot screen needs, made once (the shared set takes far longer).
struct LightSprites {
    fs::SpriteRef panel, flat, shadow;
    fs::SpriteRef bar;  ///< small corners, for thin bars
};
const LightSprites& BootSprites();

/// The backdrop filling `canvas`, and a darkening veil over it.
fs::Object& Backdrop(fs::Scene& s, fs::Object& canvas, uint8_t veil = 70);
/// The same with another 16:9 picture, on an object named `name`.
fs::Object& Backdrop(fs::Scene& s, fs::Object& canvas, uint8_t veil, fs::SpriteRef picture, const std::string& name);
/// A track with a fill that starts empty; returns the fill.
fs::Image& ProgressBar(fs::Scene& s, fs::Object& parent, const std::string& name, ui::Vec2 where, ui::Vec2 offset,
                       ui::Vec2 size, ui::Color32 color = ui::Orange);
/// A text label on its own child object, with a soft shadow.
fs::Text& TextAt(fs::Scene& s, fs::Object& parent, const std::string& name, const std::string& text, ui::Vec2 where,
                 ui::Vec2 offset, ui::Vec2 size, float fontSize, fs::Color color = ui::White,
                 fs::TextAlign align = fs::TextAlign::Left, bool bold = false);
/// A text label with a soft shadow on an object already placed.
fs::Text& TextIn(fs::Scene& s, fs::Object& o, const std::string& text, float fontSize, fs::Color color = ui::White,
                 fs::TextAlign align = fs::TextAlign::Left, bool bold = false);
/// An icon that keeps its proportions.
fs::Image& Icon(fs::Scene& s, fs::Object& parent, const std::string& name, fs::SpriteRef sprite, ui::Vec2 where,
                ui::Vec2 offset, float size);

/// A veil over the whole picture with an opaque card of `cardSize` in the middle (returned in
/// `card`); the veil is the panel the game shows and hides. Hidden.
fs::Object& Overlay(fs::Scene& s, fs::Object& parent, const std::string& name, ui::Vec2 cardSize, fs::Object** card);
/// A popup of the popup kit: a light card (returned in `body`) that grows in over a dimmed screen.
/// Hidden.
fs::Popup& PopupCard(fs::Scene& s, fs::Object& parent, const std::string& name, ui::Vec2 size, fs::Object** body);

/// Height of the strip along the top, reference pixels; screens lay out below it.
inline constexpr float StripHeight = 64;

/// The strip along the top: cash, gold, the energy count with its bar, title and countdown and a
/// button to buy more, the experience level with its bar, and a settings button. Screens wire
/// its texts to their own behaviour (the main menu) or to a TopBar (later screens).
struct TopStrip {
    fs::Ref<fs::Object> root;
    fs::Ref<fs::Text> cash, gold;
    fs::Ref<fs::Text> energyCount, energyTitle, energyTimer;
    fs::Ref<fs::Image> energyBar;
    fs::Ref<fs::Button> getEnergyButton;
    fs::Ref<fs::Object> levelChip;
    fs::Ref<fs::Text> experienceText;
    fs::Ref<fs::Image> xpBar;
    fs::Ref<fs::Button> settingsButton;
    fs::Ref<EnergyManager> energy;
};
TopStrip BuildTopStrip(fs::Scene& s, fs::Object& canvas);
/// Puts a TopBar on the strip (screens without the main menu's own level-up and balances); the
/// level, which a TopBar does not show, is hidden.
TopBar& AddTopBar(TopStrip& strip);
/// The same, with the level shown (the TopBar shows it as the main menu does).
TopBar& AddTopBarWithLevel(TopStrip& strip);

}  // namespace frontend
