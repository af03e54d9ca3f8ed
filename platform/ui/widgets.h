#pragma once
// Interface widgets as the game sees them: what a text says, how full an image is, whether a
// button can be pressed, where a slider stands. These components hold the state that the game's
// rules read and write, and how they look; the widget kit's Interface (interface.h) lays them out,
// hands them the pointer and draws them. Place them with a UiRect under a Canvas (layout.h).

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/color.h"
#include "platform/core/object.h"

namespace fs {

/// Pixels at each edge of a sprite that keep their size when it is stretched (rounded panels).
struct SpriteBorder {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool any() const { return left || top || right || bottom; }
};

/// A picture for images (icons, panels, scope overlays); made in content/.
struct Sprite {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  ///< width × height × 4 bytes, top row first; empty = a plain rectangle
    /// With a border the picture is drawn in nine slices: corners keep their size.
    SpriteBorder border;
};
using SpriteRef = std::shared_ptr<const Sprite>;

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// A text label. Strings may carry "<color=...>" ... "</color>" (and <b>, <i>, <size=N>); they are
/// kept exactly as set, and broken markup is shown as written.
class Text : public Component {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string_view t) { text_ = t; }
    float fontSize = 24;  ///< in reference pixels (the layout's 1280x720)
    Color color{1, 1, 1, 1};
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = true;
    bool bold = false;
    /// False shows markup as plain characters.
    bool richText = true;
    /// Line height as a multiple of the font's own.
    float lineSpacing = 1;
    /// A soft dark copy under the letters, for text over the 3D view.
    bool shadow = false;
    /// Texts let the pointer through unless asked.
    bool raycastTarget = false;

private:
    std::string text_;
};

enum class FillMethod { Horizontal, Vertical, Radial };

/// A picture with a tint and a fill fraction.
class Image : public Component {
public:
    SpriteRef sprite;
    /// Multiplies the picture; RGBA bytes.
    Color32 color{255, 255, 255, 255};
    FillMethod fillMethod = FillMethod::Horizontal;
    /// 0 to 1; values outside are clamped when set.
    float fillAmount() const { return fill_; }
    void SetFillAmount(float f);
    /// True when only fillAmount of the picture is drawn (bars, gauges). Horizontal fills from
    /// the left, vertical from the bottom, radial clockwise from the top.
    bool filled = false;
    /// Radial fills run anticlockwise when false.
    bool fillClockwise = true;
    /// Keeps the picture's proportions inside the rectangle (icons).
    bool preserveAspect = false;
    /// Size of a sliced sprite's border on screen, as a multiple of its pixels.
    float sliceScale = 1;
    /// Images take the pointer (and so hide the view behind them from clicks) unless switched off.
    bool raycastTarget = true;

private:
    float fill_ = 1;
};

/// How a button's picture is tinted in each state (multiplies the image's own colour).
struct ButtonLook {
    Color normal{1, 1, 1, 1};
    Color hovered{1.08f, 1.08f, 1.08f, 1};
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color disabled{0.55f, 0.55f, 0.55f, 0.6f};
};

/// A pressable button. It remembers the name of the handler it calls, as an editor shows it, so a
/// script can press it by that name.
class Button : public Component {
public:
    /// A button that is not interactable shows its disabled look and ignores clicks.
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }

    /// Calls `fn` on click; `handlerName` is the operation's name ("PauseFunction").
    void OnClick(std::string handlerName, std::function<void()> fn);
    /// Calls `target.*method()` on click while `target` exists.
    template <class T>
    void Bind(T& target, void (T::*method)(), std::string handlerName) {
        Ref<T> ref(target);
        OnClick(std::move(handlerName), [ref, method] {
            if (T* t = ref.get()) (t->*method)();
        });
    }
    /// Adds a second call to the click (a button sound).
    void AlsoOnClick(std::function<void()> fn);

    const std::string& handlerName() const { return handlerName_; }
    /// A click: ignored unless interactable, enabled and on a shown object. Returns whether it ran.
    bool Click();

    ButtonLook look;
    /// Pointer state, kept by the widget kit for the look.
    bool hovered = false;
    bool pressed = false;

private:
    bool interactable_ = true;
    std::string handlerName_;
    std::function<void()> onClick_;
    std::vector<std::function<void()>> also_;
};

/// A slider between minValue and maxValue.
class Slider : public Component {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool interactable = true;
    /// Vertical sliders run bottom (min) to top (max).
    bool vertical = false;

    float value() const { return value_; }
    /// Clamps (and rounds, for whole numbers), then tells the listener if the value changed.
    void SetValue(float v);
    /// Where the value stands between min and max, 0 to 1.
    float normalizedValue() const;
    void SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * t); }
    std::function<void(float)> onValueChanged;

    /// Value added per wheel notch; a non-zero step makes this the slider the wheel moves (zoom).
    float wheelStep = 0;
    /// The kit draws a track, a fill up to the value and a round handle, unless switched off.
    bool drawn = true;
    Color32 trackColor{20, 24, 30, 170};
    Color32 fillColor{255, 166, 0, 255};
    Color32 handleColor{250, 250, 250, 255};
    /// True while a finger drags it.
    bool dragging = false;

private:
    float value_ = 0;
};

/// A scrollbar; value 0 shows the start of its content, 1 the end.
class Scrollbar : public Component {
public:
    float value() const { return value_; }
    void SetValue(float v);
    /// The visible share of the content, 0 to 1 (the handle's length).
    float size = 0.2f;
    bool vertical = false;
    bool interactable = true;
    std::function<void(float)> onValueChanged;
    Color32 trackColor{10, 14, 20, 120};
    Color32 handleColor{235, 235, 240, 220};

private:
    float value_ = 0;
};

/// A scrolling window onto a taller (or wider) content object: the content moves as the
/// scrollbar's value goes from 0 (the start) to 1 (the end); dragging the content or the wheel
/// moves both. Children outside its rectangle are clipped.
class ScrollView : public Component {
public:
    /// The object that holds the list; its UiRect is pinned to the view's top (or left) edge.
    Ref<Object> content;
    /// Optional; without one the view keeps its own value.
    Ref<Scrollbar> scrollbar;
    bool vertical = true;
    /// Reference pixels per wheel notch.
    float wheelPixels = 60;

    /// 0 shows the start, 1 the end.
    float value() const;
    void SetValue(float v);

private:
    float value_ = 0;
};

/// A one-line text field (the player's name). A tap focuses it; typed text goes in; Return or a
/// tap elsewhere ends the edit and calls onEndEdit with the text.
class InputField : public Component {
public:
    const std::string& text() const { return text_; }
    /// Sets the text (cut to characterLimit) without calling the listeners.
    void SetText(std::string_view t);
    std::string placeholder = "Enter name...";
    /// Characters (not bytes); 0 = no limit.
    int characterLimit = 16;
    bool interactable = true;
    float fontSize = 26;
    Color32 textColor{30, 34, 40, 255};
    Color32 placeholderColor{120, 126, 136, 255};
    Color32 boxColor{245, 246, 248, 255};
    Color32 focusColor{255, 166, 0, 255};
    std::function<void(const std::string&)> onValueChanged;
    std::function<void(const std::string&)> onEndEdit;

    bool focused() const { return focused_; }
    /// Typing, as the widget kit delivers it.
    void Focus();
    void EndEdit();
    void Type(std::string_view utf8);
    void Backspace();

private:
    std::string text_;
    bool focused_ = false;
};

}  // namespace fs
