/*
 * Turns anchors, pivot, offset and size into a rectangle inside the parent's, with helpers that
 * set up common placements for Resolve to work out later.
 */
#include "platform/ui/layout.h"

#include <algorithm>

namespace fs {

Rect UiRect::Resolve(const Rect& parent) const {
    const Vec2 pSize{parent.width, parent.height};
    const Vec2 span = (anchorMax - anchorMin) * pSize;
    // Size adds to the anchored span, so it is absolute only when both anchors coincide.
    const Vec2 s = span + size;
    const Vec2 anchorPoint = parent.min() + (anchorMin + (anchorMax - anchorMin) * pivot) * pSize;
    const Vec2 pivotAt = anchorPoint + position;
    const Vec2 topLeft = pivotAt - pivot * s;
    return {topLeft.x, topLeft.y, s.x, s.y};
}

UiRect& Place(Object& o, Vec2 where, Vec2 offset, Vec2 size) {
    UiRect* r = o.Get<UiRect>();
    if (!r) r = &o.Add<UiRect>();
    r->anchorMin = r->anchorMax = r->pivot = where;
    r->position = offset;
    r->size = size;
    return *r;
}

UiRect& Fill(Object& o, float inset) {
    UiRect* r = o.Get<UiRect>();
    if (!r) r = &o.Add<UiRect>();
    r->anchorMin = {0, 0};
    r->anchorMax = {1, 1};
    r->pivot = {0.5f, 0.5f};
    r->position = Vec2(0);
    // Negative size shrinks the full span: inset 10 in a 200-wide parent gives width 180, starting
    // at 10.
    r->size = Vec2(-2 * inset);
    return *r;
}

UiRect& Bleed(Object& o) {
    UiRect& r = Fill(o);
    r.space = UiSpace::Picture;
    return r;
}

float Canvas::ScaleFor(Vec2 area) const {
    // An empty area or reference gives 1, avoiding division by zero.
    if (referenceSize.x <= 0 || referenceSize.y <= 0 || area.x <= 0 || area.y <= 0) return 1;
    return std::min(area.x / referenceSize.x, area.y / referenceSize.y);
}

}  // namespace fs
