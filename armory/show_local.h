#pragma once
// Small helpers the armory's behaviours share: show or hide a referenced object, set a text.

#include <string_view>

#include "platform/core/object.h"
#include "platform/ui/widgets.h"

namespace armory {

inline void Show(const fs::Ref<fs::Object>& o, bool on) {
    if (fs::Object* obj = o.get()) obj->SetActive(on);
}
inline bool Shown(const fs::Ref<fs::Object>& o) {
    const fs::Object* obj = o.get();
    return obj && obj->activeInHierarchy();
}
inline void SetText(const fs::Ref<fs::Text>& t, std::string_view s) {
    if (fs::Text* text = t.get()) text->SetText(s);
}
inline void SetFill(const fs::Ref<fs::Image>& i, float f) {
    if (fs::Image* img = i.get()) img->SetFillAmount(f);
}

}  // namespace armory
