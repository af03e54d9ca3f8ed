#include "platform/ui/widgets.h"

#include <algorithm>
#include <cmath>

namespace fs {

void Image::SetFillAmount(float f) { fill_ = std::clamp(f, 0.0f, 1.0f); }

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
    if (v == value_) return;
    value_ = v;
    if (onValueChanged) onValueChanged(v);
}

float Slider::normalizedValue() const {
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
