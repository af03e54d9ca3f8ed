#pragma once
// Interface widgets as the game sees them: what a text says, how full an image is, whether a
// button can be pressed, where a slider stands. Drawing and pointer handling live elsewhere in the
// widget kit; these components hold the state that the game's rules read and write.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/behaviour.h"
#include "platform/core/color.h"
#include "platform/core/object.h"

namespace fs {

/// A picture for images (icons, panels, scope overlays); made in content/.
struct Sprite {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  ///< width × height × 4 bytes, top row first; empty = a plain rectangle
};
using SpriteRef = std::shared_ptr<const Sprite>;

enum class TextAlign { Left, Center, Right };

/// A text label. Strings may carry "<color=...>" ... "</color>"; they are kept exactly as set.
class Text : public Component {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string_view t) { text_ = t; }
    float fontSize = 24;  ///< in reference pixels (the layout's 1280x720)
    Color color{1, 1, 1, 1};
    TextAlign align = TextAlign::Center;
    bool wrap = true;
    bool bold = false;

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
    /// True when only fillAmount of the picture is drawn (bars, gauges).
    bool filled = false;

private:
    float fill_ = 1;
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
    std::function<void(float)> onValueChanged;

private:
    float value_ = 0;
};

}  // namespace fs
