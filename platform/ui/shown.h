#pragma once
// Showing, hiding and setting the text of what a behaviour holds by reference, as every screen's
// per-frame code does many times a frame. A reference that reads empty (the object is gone, or a
// builder left it unset) is let be.

#include <string_view>

#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/ui/widgets.h"

namespace fs {

/// Shows or hides the object.
inline void SetShown(const Ref<Object>& o, bool on) {
    if (Object* obj = o.get()) obj->SetActive(on);
}

/// Shows or hides the object a component sits on (an image, a text, a button).
template <class C>
void SetShown(const Ref<C>& c, bool on) {
    if (C* comp = c.get()) comp->object().SetActive(on);
}

/// True when the object exists and is shown, its parents too.
inline bool Shown(const Ref<Object>& o) {
    const Object* obj = o.get();
    return obj && obj->activeInHierarchy();
}

/// Sets the label's text.
inline void SetText(const Ref<Text>& t, std::string_view s) {
    if (Text* text = t.get()) text->SetText(s);
}

}  // namespace fs
