#pragma once
// The widget kit's runtime: lays out every canvas of the loaded scenes for the window, hands the
// frame's pointer, touches, wheel, typing and gamepad to the widgets (step 6 of the frame), and
// tells the game whether a press landed on the view rather than on a widget.
//
// Rules of the pointer:
//   - The topmost widget under a finger takes it: buttons click on release over themselves,
//     sliders and scrollbars follow the drag, a scroll view follows a drag of its content (a
//     drag that starts on a button inside it becomes a scroll once it moves), an input field
//     takes focus. Images block what lies behind them unless raycastTarget is off.
//   - Interactive widgets answer within at least 48 dp (MinTouchTarget) even when drawn smaller,
//     unless another widget lies exactly under the finger.
//   - A press on nothing, or on a touch-pad, is a press on the view (Input::viewPressed); a
//     release without a drag is a click on the view (Input::viewClicked), told apart when the
//     mouse made it (Input::viewClickedByMouse).
//   - The wheel scrolls the scroll view under the mouse, else moves the shown slider with a
//     wheelStep (the zoom slider).
//   - Gamepad: the right stick drives pads marked gamepadLook, the d-pad or left stick moves the
//     focus between buttons, A clicks the focused one.
//   - The backquote key shows and hides the developer console overlay; L locks the pointer for
//     looking while a mouseLook pad is shown. The lock lets go while anything that takes the
//     pointer covers the middle of the view (a panel, an advert) and comes back when it goes.
//   - The game is landscape: a portrait window shows the landscape picture as a band across its
//     middle (viewport()), asks in the black below it to turn the device, and a press outside the
//     band is no press at all.

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/ref.h"
#include "platform/ui/layout.h"
#include "platform/ui/widgets.h"

namespace fs {

class Button;
class Canvas;
class FontSet;
struct KitSprites;
class InputField;
class ScrollView;
class Scrollbar;
class Slider;
class TouchPad;

/// 2D affine map from a widget's own rectangle (0..w, 0..h, reference pixels) to screen pixels.
struct Affine2 {
    Vec2 x{1, 0}, y{0, 1}, origin{0};
    Vec2 Apply(Vec2 p) const { return origin + x * p.x + y * p.y; }
    Affine2 operator*(const Affine2& b) const { return {x * b.x.x + y * b.x.y, x * b.y.x + y * b.y.y, Apply(b.origin)}; }
    /// The inverse map (a degenerate map, as of a widget scaled to 0, gives nullopt).
    std::optional<Affine2> Inverse() const;
};

/// Pixels the platform keeps for itself at each edge of the window (a notch, rounded corners).
struct SafeInsets {
    float left = 0, top = 0, right = 0, bottom = 0;
};

/// One laid-out widget object, in drawing order.
struct PlacedWidget {
    Object* object = nullptr;
    const Canvas* canvas = nullptr;
    int canvasIndex = 0;
    Affine2 toScreen;
    Vec2 size{0};          ///< reference pixels
    float alpha = 1;       ///< product of the groups above it
    bool interactable = true;
    bool blocks = true;    ///< a group above lets the pointer through when false
    bool dimmed = false;   ///< drawn with the disabled look (a locked group)
    std::optional<Rect> clip;  ///< screen pixels; set inside scroll views
    ScrollView* scrollParent = nullptr;
    int depth = 0;
    /// Screen-space bounding box.
    Rect ScreenBounds() const;
};

class Interface : public FrameInterface {
public:
    /// 48 dp in reference pixels (a 720-pixel-high phone screen is about 392 dp high).
    static constexpr float MinTouchTarget = 88;
    /// Reference pixels a finger may wander before a press becomes a drag.
    static constexpr float DragThreshold = 12;

    Interface();
    ~Interface() override;

    /// The window's drawable size in pixels (1280x720 until the runner says otherwise).
    void SetScreenSize(Vec2 pixels) { screen_ = pixels; }
    Vec2 screenSize() const { return screen_; }
    /// What the platform keeps of the window's edges (none on a desktop).
    void SetSafeInsets(SafeInsets insets) { insets_ = insets; }
    /// True when the window is taller than it is wide: the picture is letterboxed.
    bool portrait() const { return screen_.y > screen_.x; }
    /// The picture in window pixels: the whole window, or a 16:9 band across a portrait one. The
    /// world is drawn into it too.
    Rect viewport() const;
    /// Where the canvases are laid out, in window pixels: the picture less the safe insets.
    Rect safeArea() const;
    /// Window pixels per reference pixel: a 1280x720 reference fits the safe area whole.
    float scale() const;

    /// Step 6: lays out, then hands out this frame's input.
    void HandleInput(Engine& engine) override;
    /// Lays out every canvas of the loaded scenes for the current screen size.
    void Layout(Engine& engine);
    /// The widgets of the last layout, in drawing order (camera-space canvases first).
    const std::vector<PlacedWidget>& placed() const { return placed_; }
    const PlacedWidget* FindPlaced(const Object& o) const;
    /// The canvases of the last layout, in drawing order.
    const std::vector<const Canvas*>& canvases() const { return canvases_; }

    // --- what the runner reads after a frame ------------------------------------------------
    /// An input field has the focus (the runner starts the platform's text input).
    bool wantsTextInput() const;
    /// The player asked to lock the pointer for looking, a look pad is shown and nothing covers it
    /// (as of the last layout).
    bool wantsPointerLock() const { return pointerLockWanted_ && lookPadShown_ && !viewCovered_; }

    // --- the developer console overlay ---------------------------------------------------------
    bool consoleShown() const { return consoleShown_; }
    void SetConsoleShown(bool on) { consoleShown_ = on; }

    /// The button the gamepad's A presses, if any.
    Button* focusedButton() const { return focused_.get(); }
    void SetFocus(Button* b) { focused_ = b; }

    /// Fonts for drawing text (loaded on first use; the renderers share them).
    FontSet& fonts();
    /// The shapes the kit draws sliders, scrollbars and fields with.
    const KitSprites& kit();

    /// Window pixels of a point given in reference pixels from the safe area's top-left corner
    /// (scripts' taps; on a 1280x720 window they are the window's own pixels).
    Vec2 ReferenceToScreen(Vec2 reference) const;

private:
    struct Capture;
    void Walk(Object& o, const Rect& parentRect, const Affine2& parent, const PlacedWidget& inherited);
    const PlacedWidget* HitTest(Vec2 screen, bool expand, bool& blocked) const;
    void Press(int finger, Vec2 screen, bool& viewPress);
    void Move(int finger, Vec2 screen);
    bool Release(int finger, Vec2 screen);
    void Wheel(Vec2 screen, float notches);
    void Gamepad(Engine& engine);
    void UpdatePads(Engine& engine);
    float PixelsToReference() const;

    Vec2 screen_{1280, 720};
    SafeInsets insets_;
    Rect viewportNow_, safeNow_;  // the picture and the safe area of this layout, window pixels
    std::vector<PlacedWidget> placed_;
    std::vector<const Canvas*> canvases_;
    std::unordered_map<const Object*, size_t> index_;
    std::unordered_map<int, std::unique_ptr<Capture>> captures_;
    Ref<InputField> editing_;
    Ref<Button> focused_;
    Ref<Button> hovered_;
    Vec2 lastLeftStick_{0};
    bool consoleShown_ = false;
    bool pointerLockWanted_ = false;
    bool lookPadShown_ = false;
    bool viewCovered_ = false;
    std::unique_ptr<FontSet> fonts_;
    std::unique_ptr<KitSprites> kit_;
};

}  // namespace fs
