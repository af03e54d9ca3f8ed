/*
 * Holds the state changes behind the widgets: fills, clicks, slider and scroll positions, and text
 * editing. Setters bring a value into range, store it, and only then tell a listener, so a
 * callback reads the new state. A scroll view hands its position to its scrollbar when it has one,
 * and an input field passes both set and typed text through the same filter.
 */
#include "platform/ui/widgets.h"

#include <algorithm>
#include <cmath>

namespace fs {

// NaN is caught first because std::clamp would pass it through: its comparisons with NaN are all
// false.
void Image::SetFillAmount(float f) { fill_ = std::isnan(f) ? 0.0f : std::clamp(f, 0.0f, 1.0f); }

void Button::OnClick(std::string handlerName, std::function<void()> fn) {
    handlerName_ = std::move(handlerName);
    onClick_ = std::move(fn);
}

void Button::AlsoOnClick(std::function<void()> fn) { also_.push_back(std::move(fn)); }

bool Button::Click() {
    if (!interactable_ || !isActiveAndEnabled()) return false;
    // Copies: a handler may rebind or destroy this very button.
    auto main = onClick_;
    auto also = also_;
    if (main) main();
    for (auto& f : also) f();
    return true;
}

void Slider::SetValue(float v) {
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    // An unchanged value stops here, so a listener that sets the same value again does not call
    // itself for ever.
    if (v == value_) return;
    value_ = v;
    if (onValueChanged) onValueChanged(v);
}

float Slider::normalizedValue() const {
    // Equal limits would divide by zero. A reversed range works: min 10, max 0 and value 2.5 give
    // -7.5 / -10 = 0.75.
    if (maxValue == minValue) return 0;
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Scrollbar::SetValue(float v) {
    v = std::clamp(v, 0.0f, 1.0f);
    if (v == value_) return;
    value_ = v;
    if (onValueChanged) onValueChanged(v);
}

}  // namespace fs

namespace fs {

float ScrollView::value() const {
    if (const Scrollbar* s = scrollbar.get()) return s->value();
    return value_;
}

void ScrollView::SetValue(float v) {
    v = std::clamp(v, 0.0f, 1.0f);
    // Kept even with a scrollbar, so value() has something to return if the scrollbar goes away.
    value_ = v;
    if (Scrollbar* s = scrollbar.get()) s->SetValue(v);
}

namespace {
/// Characters (code points) in a UTF-8 string.
size_t CountChars(std::string_view s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}
}  // namespace

void InputField::SetText(std::string_view t) {
    text_.clear();
    Type(t);
}

void InputField::Focus() {
    if (!interactable) return;
    focused_ = true;
}

void InputField::EndEdit() {
    if (!focused_) return;
    // Cleared before the callback, so an EndEdit from inside it returns at once.
    focused_ = false;
    if (onEndEdit) onEndEdit(text_);
}

void InputField::Type(std::string_view utf8) {
    size_t count = CountChars(text_);
    const size_t before = text_.size();
    size_t i = 0;
    while (i < utf8.size()) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        // The lead byte gives the length: 0xC3 >> 5 is 6, so two bytes. A stray continuation byte
        // counts as one.
        size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        if (i + len > utf8.size()) break;  // a cut-off character is dropped
        if (c < 0x20 || c == 0x7f) {       // control characters do not go into a name
            i += len;
            continue;
        }
        if (characterLimit > 0 && count >= static_cast<size_t>(characterLimit)) break;
        text_.append(utf8.substr(i, len));
        ++count;
        i += len;
    }
    if (text_.size() != before && focused_ && onValueChanged) onValueChanged(text_);
}

void InputField::Backspace() {
    if (text_.empty()) return;
    // Steps back over continuation bytes to the lead byte: in 61 C3 A9, i goes from 2 to 1 and "a"
    // is left.
    size_t i = text_.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(text_[i]) & 0xC0) == 0x80) --i;
    text_.erase(i);
    if (onValueChanged) onValueChanged(text_);
}

}  // namespace fs
