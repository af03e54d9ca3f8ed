/*
 * Moves one progress value between 0 and 1 on unscaled time and turns it into the panel's scale
 * and its group's alpha and lock. Showing the object restarts it through OnEnable. Close on a
 * shown popup just sets a flag, and Update hides the object when the value is back at 0.
 */
#include "platform/ui/popup.h"

#include <algorithm>
#include <cmath>

#include "platform/core/time.h"
#include "platform/ui/layout.h"

namespace fs {

void Popup::Awake() {
    group_ = object().Get<UiGroup>();
    if (!group_) group_ = &object().Add<UiGroup>();
}

void Popup::OnEnable() {
    closing_ = false;
    t_ = 0;
    Apply();
}

void Popup::Open() {
    // A popup caught while closing is still active, so clearing the flag makes it grow again from
    // where it stands.
    closing_ = false;
    if (!object().activeSelf()) object().Show();  // OnEnable starts the opening from 0
}

void Popup::Close() {
    if (!object().activeInHierarchy()) {
        // The popup may be hidden through a parent; hiding the object itself keeps it from
        // returning with that parent.
        object().Hide();
        return;
    }
    closing_ = true;
}

bool Popup::isOpen() const { return object().activeInHierarchy() && !closing_; }

void Popup::Update() {
    const float step = duration > 0 ? time().unscaledDeltaTime() / duration : 1;
    t_ = std::clamp(t_ + (closing_ ? -step : step), 0.0f, 1.0f);
    Apply();
    if (closing_ && t_ <= 0) {
        closing_ = false;
        object().Hide();
    }
}

void Popup::Apply() {
    // Opening overshoots a little and settles; closing shrinks back the way it came.
    const float t = t_;
    const float c = 1.70158f;
    const float u = t - 1;
    // back is 0 at t = 0 and 1 at t = 1 but passes 1 shortly before the end, which carries the
    // scale from 0.82 slightly past 1.
    const float back = 1 + (c + 1) * u * u * u + c * u * u;
    const float scale = 0.82f + 0.18f * (closing_ ? t : back);
    object().SetLocalScale(Vec3(scale, scale, 1));
    if (group_) {
        group_->alpha = std::clamp(t * 1.6f, 0.0f, 1.0f);
        group_->interactable = !closing_ && t > 0.5f;
    }
}

}  // namespace fs
