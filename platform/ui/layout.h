#pragma once
// Where interface widgets sit: canvases, rectangles anchored in their parent, groups that fade or
// lock a whole panel, and layout groups that line children up.
//
// Coordinates are reference pixels with the origin at the top-left and +Y down. A canvas covers
// the window's safe area (the window less its notches and rounded corners) at one scale: the
// largest at which a 1280x720 reference fits the safe area whole, so the area is 720 reference
// pixels high and wider on a long phone (2400x1080: 1600x720), or 1280 wide and taller on a
// tablet (1024x768: 1280x960). Every widget is anchored to an edge, a corner or the centre of its
// parent, so a layout made for 1280x720 spreads to any landscape shape without a control leaving
// the screen or two of them meeting. Backdrops, veils and the look pad may bleed past the safe
// area to the edges of the picture.
//
// An object's own rotation about Z and its scale turn and grow its widget about the pivot (the
// loading spinner turns, a popup grows in).

#include <cstdint>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"

namespace fs {

class Camera;

/// A rectangle in reference pixels: top-left corner and size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

/// The rectangle a UiRect's anchors refer to.
enum class UiSpace { Parent, SafeArea, Picture };

/// Places a widget in its parent's rectangle (the canvas for a canvas's children).
/// anchorMin/anchorMax pick a point or a span of the parent (0,0 top-left, 1,1 bottom-right);
/// the widget's size is `size` plus the anchors' span, and its `pivot` lands `position` away from
/// the anchor point. An object with widgets and no UiRect fills its parent.
class UiRect : public Component {
public:
    UiRect() = default;
    UiRect(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 position, Vec2 size)
        : anchorMin(anchorMin), anchorMax(anchorMax), pivot(pivot), position(position), size(size) {}

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 position{0};   ///< reference pixels from the anchor point to the pivot
    Vec2 size{100};     ///< reference pixels, added to the anchors' span

    /// What the anchors refer to: the parent (the rule), the canvas's safe area whatever the
    /// parent (a panel that rides inside a sliding box yet lands at the top of the screen), or the
    /// whole picture past the safe area (backdrops, veils, the look pad, the scope).
    UiSpace space = UiSpace::Parent;

    /// The rectangle inside a parent rectangle (no rotation or scale).
    Rect Resolve(const Rect& parent) const;
    /// The last laid-out rectangle in its parent's space (after the latest frame's layout).
    Rect rect;
};

/// Common placements, for scene builders.
namespace anchor {
inline constexpr Vec2 TopLeft{0, 0}, Top{0.5f, 0}, TopRight{1, 0};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 1}, Bottom{0.5f, 1}, BottomRight{1, 1};
}  // namespace anchor

/// A widget of `size` whose pivot and anchor are both `where` (a corner, an edge, the centre),
/// moved by `offset`.
UiRect& Place(Object& o, Vec2 where, Vec2 offset, Vec2 size);
/// A widget that fills its parent, inset by `inset` pixels on every side.
UiRect& Fill(Object& o, float inset = 0);
/// A widget that fills the whole picture, past the safe area (a backdrop, a veil).
UiRect& Bleed(Object& o);

enum class CanvasMode {
    ScreenOverlay,  ///< drawn over everything, after the world
    CameraSpace,    ///< drawn with its camera's picture, under the overlay canvases
};

/// The root of an interface tree: its children's widgets are drawn and take the pointer.
class Canvas : public Component {
public:
    CanvasMode renderMode = CanvasMode::ScreenOverlay;
    /// Camera-space canvases follow this camera (none, or hidden: drawn as an overlay).
    Ref<Camera> camera;
    /// Canvases of a mode are drawn in ascending order (and take the pointer in descending order).
    int sortingOrder = 0;
    /// The smallest area, in reference pixels, that the layout is made for.
    Vec2 referenceSize{1280, 720};

    /// Screen pixels per reference pixel for a safe area of this size: the reference fits whole.
    float ScaleFor(Vec2 safeAreaSize) const;
};

/// Fades and locks a widget and everything under it (popups fade in; a hidden-but-shown panel
/// can let the pointer through).
class UiGroup : public Component {
public:
    float alpha = 1;
    /// False: no widget below takes clicks (they show their disabled look only if `dimWhenLocked`).
    bool interactable = true;
    /// False: the pointer passes through to what lies behind.
    bool blocksPointer = true;
    bool dimWhenLocked = false;
};

enum class LayoutDirection { Vertical, Horizontal, Grid };

/// Lines up the shown children (top-left first) and, with fitContent, grows to hold them (the
/// content of a scroll view: thirty mission buttons).
class LayoutGroup : public Component {
public:
    LayoutDirection direction = LayoutDirection::Vertical;
    /// Each child's size in reference pixels (Grid; in a line, 0 on the cross axis stretches).
    Vec2 cellSize{100, 100};
    Vec2 spacing{10, 10};
    float padding = 0;
    /// Grid columns (0: as many as fit).
    int columns = 0;
    bool fitContent = true;
};

}  // namespace fs
