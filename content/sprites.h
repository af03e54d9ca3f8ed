#pragma once
// The game's pictures, drawn at start-up from shapes: panels with rounded corners (sliced, so any
// size keeps crisp corners; tint them with the image colour), icons, glows, arrows, the eight
// scope overlays and the blood overlay. Each function makes a fresh sprite; make them once per
// scene.

#include <cstdint>
#include <vector>

#include "platform/ui/widgets.h"

namespace content {

/// A white rounded panel with a soft top-to-bottom shade; corners of `radius` pixels.
fs::SpriteRef Panel(int radius = 22);
/// A flat white rounded panel (bars, fills, tracks).
fs::SpriteRef FlatPanel(int radius = 16);
/// A rounded outline `thickness` pixels wide.
fs::SpriteRef PanelOutline(int radius = 22, int thickness = 4);
/// A soft dark shadow to put under a panel (draw it a little larger than the panel).
fs::SpriteRef PanelShadow();
/// A white disc (round buttons, dots).
fs::SpriteRef Disc();
/// A soft round glow, white in the middle, fading out.
fs::SpriteRef Glow();
/// A white arrow pointing right.
fs::SpriteRef Arrow();

fs::SpriteRef CashIcon();     ///< a green banknote
fs::SpriteRef GoldIcon();     ///< a stack of gold coins
fs::SpriteRef EnergyIcon();   ///< a yellow lightning bolt in a blue disc
fs::SpriteRef PadlockIcon();  ///< a closed steel padlock
fs::SpriteRef CheckIcon();    ///< a white tick in a green disc
fs::SpriteRef StarIcon();     ///< a gold star (experience)
fs::SpriteRef PlayIcon();     ///< a white play mark in an orange disc (a mission open to play)
/// A white ring, three quarters round, fading from its head to its tail: the loading spinner.
fs::SpriteRef Spinner();

inline constexpr int ScopeCount = 8;
/// The reticle's name: "duplex", "mil-dot", "chevron", "circle-dot", "post", "range-finder",
/// "red-dot", "thin-cross".
const char* ScopeName(int k);
/// Scope overlay `k` (0 to 7): black around the lens, the lens clear, its reticle drawn on it,
/// `size` pixels square (fine lines stay at least two pixels wide in small ones). Any other
/// number gives overlay 0.
fs::SpriteRef ScopeOverlay(int k, int size = 1024);
/// Red splatter at the edges of the screen, clear in the middle.
fs::SpriteRef BloodOverlay();

/// One slice of the prize wheel, clockwise from the top of the picture, in degrees.
struct WheelSlice {
    float from, to;
    uint32_t rgb;  ///< its colour, 0xRRGGBB
};
/// The prize wheel's face, `size` pixels square: the slices where they lie, dark between them,
/// a gold rim with lights and a hub.
fs::SpriteRef WheelFace(const std::vector<WheelSlice>& slices, int size = 512);
/// The wheel's pointer: a red drop, its tip at the middle of the bottom edge.
fs::SpriteRef WheelPointer();

/// Banners of the maker's other games, 640x160, their left side kept calm for a title: a lorry
/// convoy over desert dunes at sunset, a harbour's cranes under the moon, a helicopter in a storm.
fs::SpriteRef ConvoyBanner();
fs::SpriteRef HarborBanner();
fs::SpriteRef StormBanner();

}  // namespace content
