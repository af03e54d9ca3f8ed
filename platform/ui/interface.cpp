#include "platform/ui/interface.h"

#include <algorithm>
#include <cmath>

#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"
#include "platform/input/input.h"
#include "platform/render/components.h"
#include "platform/ui/font.h"
#include "platform/ui/touch_pad.h"
#include "platform/ui/ui_draw.h"
#include "platform/ui/widgets.h"

namespace fs {

// Inverts the 2x2 part by its determinant. Scaling by 2 with origin (10, 20) gives det 4, axes
// (0.5, 0) and (0, 0.5), and origin (-5, -10). Callers must handle nullopt, which comes back when
// the determinant is below 1e-9 in size.
std::optional<Affine2> Affine2::Inverse() const {
    const float det = x.x * y.y - y.x * x.y;
    if (std::abs(det) < 1e-9f) return std::nullopt;
    const float inv = 1 / det;
    Affine2 r;
    r.x = Vec2(y.y, -x.y) * inv;
    r.y = Vec2(-y.x, x.x) * inv;
    // Chosen so that the old origin maps back to (0, 0); it needs the inverted axes, so it comes
    // after them.
    r.origin = -(r.x * origin.x + r.y * origin.y);
    return r;
}

// All four corners are mapped because rotation or a negative scale can make any of them the
// extreme one. A 100x50 widget turned by 90 degrees has a 50x100 box.
Rect PlacedWidget::ScreenBounds() const {
    const Vec2 c[4] = {toScreen.Apply({0, 0}), toScreen.Apply({size.x, 0}), toScreen.Apply({0, size.y}),
                       toScreen.Apply(size)};
    Vec2 lo = c[0], hi = c[0];
    for (const Vec2& p : c) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

namespace {

// Rectangles that do not overlap give a width or height of 0, never a negative one.
Rect Intersect(const Rect& a, const Rect& b) {
    const Vec2 lo = glm::max(a.min(), b.min()), hi = glm::min(a.max(), b.max());
    return {lo.x, lo.y, std::max(0.0f, hi.x - lo.x), std::max(0.0f, hi.y - lo.y)};
}

/// Lines up the shown children of a layout group; returns the size the children need.
Vec2 Arrange(Object& o, const LayoutGroup& g, float width, float height, bool apply) {
    // The pen starts inside the padding and steps by cell plus spacing. With apply false this is a
    // pure measurement: no child is changed and no UiRect is added.
    float x = g.padding, y = g.padding;
    int col = 0;
    Vec2 need{0};
    int columns = g.columns;
    // A row of n cells holds n - 1 gaps, so one spacing is added to the free width before
    // dividing. Width 320, padding 10, cell 90 and spacing 10 give 310 / 100, so 3 columns. At
    // least one column is kept however narrow the group is.
    if (g.direction == LayoutDirection::Grid && columns <= 0)
        columns = std::max(1, static_cast<int>((width - 2 * g.padding + g.spacing.x) / (g.cellSize.x + g.spacing.x)));
    for (Object* c : o.children()) {
        // Hidden children take no cell, so the ones after them close the gap.
        if (!c->activeSelf()) continue;
        UiRect* r = c->Get<UiRect>();
        if (!r && apply) r = &c->Add<UiRect>();
        Vec2 cell = g.cellSize;
        // A cell size of 0 or less across the direction of the stack means filling the group
        // between its paddings.
        if (g.direction == LayoutDirection::Vertical && cell.x <= 0) cell.x = width - 2 * g.padding;
        if (g.direction == LayoutDirection::Horizontal && cell.y <= 0) cell.y = height - 2 * g.padding;
        if (apply && r) {
            // Anchors and pivot go to the top-left so that position is a plain offset from the
            // group's corner. This overwrites whatever the child had, at each layout.
            r->anchorMin = r->anchorMax = r->pivot = Vec2(0);
            r->position = {x, y};
            r->size = cell;
        }
        // The far edge of the furthest cell plus padding. Three cells 40 high with padding 10 and
        // spacing 5 start at 10, 55 and 100, so the height needed is 150. A group with no shown
        // children needs 0, without padding.
        need = glm::max(need, Vec2(x + cell.x + g.padding, y + cell.y + g.padding));
        switch (g.direction) {
            case LayoutDirection::Vertical: y += cell.y + g.spacing.y; break;
            case LayoutDirection::Horizontal: x += cell.x + g.spacing.x; break;
            case LayoutDirection::Grid:
                if (++col >= columns) {
                    col = 0;
                    x = g.padding;
                    y += cell.y + g.spacing.y;
                } else {
                    x += cell.x + g.spacing.x;
                }
                break;
        }
    }
    return need;
}

/// A layout group that fits its content takes the size its children need.
void FitContent(Object& o, const Rect& parent) {
    // Must run before the object's own rectangle is resolved for use, since it changes the size
    // that goes into it. A group that is disabled or has no UiRect keeps its size.
    const LayoutGroup* g = o.Get<LayoutGroup>();
    UiRect* r = o.Get<UiRect>();
    if (!g || !g->fitContent || !r || !g->enabled()) return;
    const Rect now = r->Resolve(parent);
    const Vec2 need = Arrange(o, *g, now.width, now.height, false);
    // The part of the size that already comes from stretched anchors is taken off again. If 150 is
    // needed and the anchors span a parent 100 high, size.y becomes 50.
    const Vec2 span = (r->anchorMax - r->anchorMin) * Vec2(parent.width, parent.height);
    // Vertical and grid groups grow in height and keep their width, which the grid's column count
    // depends on; horizontal groups grow in width.
    if (g->direction != LayoutDirection::Horizontal) r->size.y = need.y - span.y;
    if (g->direction == LayoutDirection::Horizontal) r->size.x = need.x - span.x;
}

// Looks at whether the component is enabled, not whether it is interactable. A locked button
// therefore still catches the press instead of letting it through to what lies behind.
bool IsInteractive(const Object& o) {
    if (auto* b = o.Get<Button>(); b && b->enabled()) return true;
    if (auto* s = o.Get<Slider>(); s && s->enabled()) return true;
    if (auto* s = o.Get<Scrollbar>(); s && s->enabled()) return true;
    if (auto* f = o.Get<InputField>(); f && f->enabled()) return true;
    return false;
}

// Wider than IsInteractive: pads, scroll views, images and texts stop the search for a hit too,
// though they get no enlarged touch area.
bool TakesPointer(const Object& o) {
    if (IsInteractive(o)) return true;
    if (auto* p = o.Get<TouchPad>(); p && p->enabled()) return true;
    if (auto* s = o.Get<ScrollView>(); s && s->enabled()) return true;
    if (auto* i = o.Get<Image>(); i && i->enabled() && i->raycastTarget) return true;
    if (auto* t = o.Get<Text>(); t && t->enabled() && t->raycastTarget) return true;
    return false;
}

}  // namespace

// What one finger holds from its press to its release. Objects are held by Ref and checked for
// null at each use, because a widget may be gone before the finger lifts.
struct Interface::Capture {
    // None stays for a press that a widget swallowed without following it, such as one on a locked
    // slider, an input field or a plain image.
    enum class Kind { None, View, Button, Slider, Scrollbar, Scroll, Pad } kind = Kind::None;
    Ref<Object> object;
    // Remembered from the press, so that a drag begun on a button can be handed to the list around
    // it.
    Ref<ScrollView> scroll;
    Vec2 start{0};
    // The position already handled, from which the next move takes its delta.
    Vec2 last{0};
    float grab = 0;         // scrollbar: where on the handle it was taken, 0..1 of the handle
    float refPerPixel = 1;  // the widget's canvas
    Vec2 padDrag{0};        // reference pixels this frame
    // Stays set once the threshold is passed, so coming back to the starting point does not turn a
    // drag into a click again.
    bool moved = false;
};

// Constructor and destructor are defined here because the unique_ptr members need the complete
// types, which the header only declares.
Interface::Interface() = default;
Interface::~Interface() = default;

FontSet& Interface::fonts() {
    if (!fonts_) fonts_ = std::make_unique<FontSet>();
    return *fonts_;
}

const KitSprites& Interface::kit() {
    if (!kit_) kit_ = std::make_unique<KitSprites>(MakeKitSprites());
    return *kit_;
}

// The pointer leads into placed_ and is good until the next Layout. An object that was not laid
// out, for instance because it is inactive, gives nullptr.
const PlacedWidget* Interface::FindPlaced(const Object& o) const {
    auto it = index_.find(&o);
    return it == index_.end() ? nullptr : &placed_[it->second];
}

Rect Interface::viewport() const {
    if (!portrait()) return {0, 0, screen_.x, screen_.y};
    const float h = std::round(screen_.x * 9 / 16);
    return {0, std::round((screen_.y - h) / 2), screen_.x, h};
}

Rect Interface::safeArea() const {
    const Rect v = viewport();
    // Insets are the window's; in a letterbox band only what reaches into the band counts.
    const float left = std::max(0.0f, insets_.left - v.x), right = std::max(0.0f, insets_.right - (screen_.x - v.max().x));
    const float top = std::max(0.0f, insets_.top - v.y), bottom = std::max(0.0f, insets_.bottom - (screen_.y - v.max().y));
    return {v.x + left, v.y + top, std::max(1.0f, v.width - left - right), std::max(1.0f, v.height - top - bottom)};
}

float Interface::scale() const {
    const Rect safe = safeArea();
    return Canvas{}.ScaleFor({safe.width, safe.height});
}

float Interface::PixelsToReference() const { return 1 / scale(); }

Vec2 Interface::ReferenceToScreen(Vec2 reference) const { return safeArea().min() + reference * scale(); }

bool Interface::wantsTextInput() const {
    const InputField* f = editing_.get();
    return f && f->focused() && f->isActiveAndEnabled();
}

// --- layout ----------------------------------------------------------------------------------

void Interface::Layout(Engine& engine) {
    placed_.clear();
    index_.clear();
    canvases_.clear();
    std::vector<Canvas*> all;
    engine.scenes().ForEachLoaded([&](Scene& s) {
        std::vector<Canvas*> found;
        s.FindAllOfType(found);
        for (Canvas* c : found) {
            if (!c->isActiveAndEnabled()) continue;
            // A canvas inside another is part of the outer one.
            if (c->object().parent() && c->object().parent()->GetInParent<Canvas>()) continue;
            all.push_back(c);
        }
    });
    auto cameraSpace = [](const Canvas* c) {
        const Camera* cam = c->camera.get();
        return c->renderMode == CanvasMode::CameraSpace && cam && cam->isActiveAndEnabled();
    };
    std::stable_sort(all.begin(), all.end(), [&](const Canvas* a, const Canvas* b) {
        const bool ca = cameraSpace(a), cb = cameraSpace(b);
        if (ca != cb) return ca;
        return a->sortingOrder < b->sortingOrder;
    });
    lookPadShown_ = false;
    viewportNow_ = viewport();
    safeNow_ = safeArea();
    const Rect& safe = safeNow_;
    for (size_t i = 0; i < all.size(); ++i) {
        const Canvas* c = all[i];
        canvases_.push_back(c);
        // The canvas is the safe area at the one scale; its children anchor to its edges.
        const float scale = c->ScaleFor({safe.width, safe.height});
        Affine2 root;
        root.x = {scale, 0};
        root.y = {0, scale};
        root.origin = safe.min();
        const Rect rect{0, 0, safe.width / scale, safe.height / scale};
        PlacedWidget base;
        base.canvas = c;
        base.canvasIndex = static_cast<int>(i);
        // The canvas's own object fills the screen; its children are laid out inside it.
        Object& o = c->object();
        PlacedWidget self = base;
        self.object = &o;
        self.toScreen = root;
        self.size = {rect.width, rect.height};
        if (const UiGroup* g = o.Get<UiGroup>(); g && g->enabled()) {
            self.alpha *= g->alpha;
            self.interactable = self.interactable && g->interactable;
            self.blocks = self.blocks && g->blocksPointer;
        }
        index_[&o] = placed_.size();
        placed_.push_back(self);
        for (Object* child : std::vector<Object*>(o.children()))
            if (child->activeInHierarchy()) Walk(*child, rect, root, self);
    }
    // A locked pointer aims at the middle of the view. Whatever covers it there and takes the
    // pointer (a pause or result panel, an advert) needs the pointer free to be answered.
    bool blocked = false;
    const PlacedWidget* middle = HitTest(screen_ * 0.5f, false, blocked);
    viewCovered_ = middle && !middle->object->Get<TouchPad>();
}

void Interface::Walk(Object& o, const Rect& parentRect, const Affine2& parent, const PlacedWidget& inherited) {
    // Parent space: (0,0) at the parent's top-left corner. A widget anchored to the safe area or
    // to the whole picture takes that instead, brought into the parent's space.
    Rect local{0, 0, parentRect.width, parentRect.height};
    UiRect* ur = o.Get<UiRect>();
    if (ur && ur->space != UiSpace::Parent)
        if (auto inv = parent.Inverse()) {
            const Rect& area = ur->space == UiSpace::Picture ? viewportNow_ : safeNow_;
            const Vec2 a = inv->Apply(area.min()), b = inv->Apply(area.max());
            const Vec2 lo = glm::min(a, b), hi = glm::max(a, b);
            local = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
        }
    FitContent(o, local);
    const Rect r = ur ? ur->Resolve(local) : local;
    if (ur) ur->rect = r;

    const Vec2 pivot = (ur ? ur->pivot : Vec2(0.5f)) * Vec2(r.width, r.height);
    const float angle = o.localEulerAngles().z * DegToRad;
    const Vec3 s = o.localScale();
    // +Z turns anticlockwise on screen, as the spinner's -5 degrees a frame turns it clockwise.
    const float cs = std::cos(angle), sn = std::sin(angle);
    Affine2 m;
    m.x = Vec2(cs, -sn) * s.x;
    m.y = Vec2(sn, cs) * s.y;
    m.origin = Vec2(r.x, r.y) + pivot - (m.x * pivot.x + m.y * pivot.y);
    Affine2 toScreen = parent * m;

    PlacedWidget p = inherited;
    p.object = &o;
    p.toScreen = toScreen;
    p.size = {r.width, r.height};
    p.depth = inherited.depth + 1;
    if (const UiGroup* g = o.Get<UiGroup>(); g && g->enabled()) {
        p.alpha *= g->alpha;
        if (!g->interactable) {
            p.interactable = false;
            if (g->dimWhenLocked) p.dimmed = true;
        }
        if (!g->blocksPointer) p.blocks = false;
    }
    if (const TouchPad* pad = o.Get<TouchPad>(); pad && pad->isActiveAndEnabled() && pad->mouseLook) lookPadShown_ = true;
    index_[&o] = placed_.size();
    placed_.push_back(p);

    PlacedWidget childBase = p;
    const Rect own{0, 0, r.width, r.height};
    if (ScrollView* sv = o.Get<ScrollView>(); sv && sv->enabled()) {
        const Rect bounds = p.ScreenBounds();
        childBase.clip = p.clip ? Intersect(*p.clip, bounds) : bounds;
        childBase.scrollParent = sv;
        if (Object* content = sv->content.get()) {
            UiRect* cr = content->Get<UiRect>();
            if (!cr) cr = &content->Add<UiRect>();
            FitContent(*content, own);
            const Rect cRect = cr->Resolve(own);
            const float range = sv->vertical ? cRect.height - r.height : cRect.width - r.width;
            if (sv->vertical) {
                cr->anchorMin.y = cr->anchorMax.y = cr->pivot.y = 0;
                cr->position.y = -std::max(0.0f, range) * sv->value();
            } else {
                cr->anchorMin.x = cr->anchorMax.x = cr->pivot.x = 0;
                cr->position.x = -std::max(0.0f, range) * sv->value();
            }
            if (Scrollbar* bar = sv->scrollbar.get()) {
                const float len = sv->vertical ? cRect.height : cRect.width;
                bar->size = len > 0 ? std::clamp((sv->vertical ? r.height : r.width) / len, 0.05f, 1.0f) : 1;
            }
        }
    }
    if (const LayoutGroup* g = o.Get<LayoutGroup>(); g && g->enabled()) Arrange(o, *g, r.width, r.height, true);
    for (Object* child : std::vector<Object*>(o.children()))
        if (child->activeInHierarchy()) Walk(*child, own, toScreen, childBase);
}

// --- the pointer -------------------------------------------------------------------------------

const PlacedWidget* Interface::HitTest(Vec2 screen, bool expand, bool& blocked) const {
    // Two passes: first the topmost widget exactly under the point, then, if expand is set and
    // that was no control, the nearest control whose enlarged area reaches it. The result can be
    // non-null with blocked set, which means an image or text stopped the pointer.
    blocked = false;
    const PlacedWidget* exact = nullptr;
    size_t exactIndex = 0;
    // Backwards through drawing order, so the first match is the topmost.
    for (size_t k = placed_.size(); k-- > 0;) {
        const PlacedWidget& p = placed_[k];
        if (!p.blocks || p.alpha <= 0.001f) continue;
        if (p.clip && !p.clip->Contains(screen)) continue;
        if (!TakesPointer(*p.object)) continue;
        auto inv = p.toScreen.Inverse();
        // A widget scaled to nothing has no inverse and cannot be hit.
        if (!inv) continue;
        const Vec2 l = inv->Apply(screen);
        if (l.x >= 0 && l.y >= 0 && l.x <= p.size.x && l.y <= p.size.y) {
            exact = &p;
            exactIndex = k;
            break;
        }
    }
    if (exact && IsInteractive(*exact->object)) return exact;
    if (exact && exact->object->Get<TouchPad>() == nullptr && exact->object->Get<ScrollView>() == nullptr) blocked = true;
    if (!expand) return exact;
    // Small controls answer within a finger's width, above whatever was hit exactly.
    const PlacedWidget* best = nullptr;
    float bestDist = 1e30f;
    // Starts above the exact hit, so a control hidden behind a panel cannot win through its
    // margin.
    for (size_t k = exact ? exactIndex + 1 : 0; k < placed_.size(); ++k) {
        const PlacedWidget& p = placed_[k];
        if (!p.blocks || p.alpha <= 0.001f || !IsInteractive(*p.object)) continue;
        if (p.clip && !p.clip->Contains(screen)) continue;
        auto inv = p.toScreen.Inverse();
        if (!inv) continue;
        const Vec2 l = inv->Apply(screen);
        // Each side grows by half of what is missing to the minimum: a 40x40 control gains 24 on
        // each side, one of 88 or more gains nothing.
        const Vec2 grow = glm::max(Vec2(0), (Vec2(MinTouchTarget) - p.size) * 0.5f);
        if (l.x < -grow.x || l.y < -grow.y || l.x > p.size.x + grow.x || l.y > p.size.y + grow.y) continue;
        // Where enlarged areas overlap, the control with the nearest centre wins.
        const float d = glm::length(l - p.size * 0.5f);
        if (d < bestDist) {
            bestDist = d;
            best = &p;
        }
    }
    if (best) {
        blocked = false;
        return best;
    }
    return exact;
}

namespace {
float CanvasRefPerPixel(const PlacedWidget& p, const Interface& ui) {
    const Rect safe = ui.safeArea();
    return p.canvas ? 1 / p.canvas->ScaleFor({safe.width, safe.height}) : 1;
}

/// The point in the widget's own rectangle.
Vec2 LocalPoint(const PlacedWidget& p, Vec2 screen) {
    auto inv = p.toScreen.Inverse();
    return inv ? inv->Apply(screen) : Vec2(0);
}

void SetSliderFrom(Slider& s, const PlacedWidget& p, Vec2 screen) {
    const Vec2 l = LocalPoint(p, screen);
    // Screen y grows downwards, so a vertical slider is flipped to have its maximum at the top: 50
    // down a height of 200 gives 0.75. The floor of 1 avoids dividing by a zero size.
    const float t = s.vertical ? 1 - l.y / std::max(1.0f, p.size.y) : l.x / std::max(1.0f, p.size.x);
    s.SetNormalizedValue(std::clamp(t, 0.0f, 1.0f));
}

/// Where along the scrollbar's track a point lies, 0..1.
float TrackPos(const Scrollbar& b, const PlacedWidget& p, Vec2 screen) {
    const Vec2 l = LocalPoint(p, screen);
    // Not flipped, unlike the slider, so 0 is the top. Nor is it clamped: a finger dragged past
    // the track gives values outside the range.
    return b.vertical ? l.y / std::max(1.0f, p.size.y) : l.x / std::max(1.0f, p.size.x);
}
}  // namespace

void Interface::Press(int finger, Vec2 screen, bool& viewPress) {
    auto cap = std::make_unique<Capture>();
    cap->start = cap->last = screen;
    cap->refPerPixel = PixelsToReference();
    bool blocked = false;
    const PlacedWidget* hit = HitTest(screen, true, blocked);
    InputField* field = hit ? hit->object->Get<InputField>() : nullptr;
    if (InputField* e = editing_.get(); e && e != field) {
        e->EndEdit();
        editing_.reset();
    }
    if (!hit || (!blocked && !IsInteractive(*hit->object) && hit->object->Get<TouchPad>())) {
        viewPress = true;
        cap->kind = Capture::Kind::View;
        if (hit) {
            cap->kind = Capture::Kind::Pad;
            cap->object = hit->object;
            cap->refPerPixel = CanvasRefPerPixel(*hit, *this);
        }
        captures_[finger] = std::move(cap);
        return;
    }
    Object& o = *hit->object;
    cap->object = &o;
    cap->refPerPixel = CanvasRefPerPixel(*hit, *this);
    cap->scroll = hit->scrollParent;
    if (Button* b = o.Get<Button>(); b && b->enabled()) {
        if (b->interactable() && hit->interactable) {
            b->pressed = true;
            cap->kind = Capture::Kind::Button;
        } else if (hit->scrollParent) {
            cap->kind = Capture::Kind::Scroll;  // a disabled button in a list still scrolls it
        }
    } else if (Slider* s = o.Get<Slider>(); s && s->enabled()) {
        if (s->interactable && hit->interactable) {
            s->dragging = true;
            SetSliderFrom(*s, *hit, screen);
            cap->kind = Capture::Kind::Slider;
        }
    } else if (Scrollbar* bar = o.Get<Scrollbar>(); bar && bar->enabled()) {
        if (bar->interactable && hit->interactable) {
            const float pos = TrackPos(*bar, *hit, screen);
            const float start = bar->value() * (1 - bar->size);
            if (pos < start || pos > start + bar->size) {
                // A press on the track brings the handle's middle under the finger.
                const float free = std::max(1e-4f, 1 - bar->size);
                bar->SetValue((pos - bar->size / 2) / free);
            }
            cap->grab = pos - bar->value() * (1 - bar->size);
            cap->kind = Capture::Kind::Scrollbar;
        }
    } else if (field) {
        if (field->interactable && hit->interactable) {
            field->Focus();
            editing_ = field;
        }
    } else if (o.Get<ScrollView>() || hit->scrollParent) {
        if (!o.Get<ScrollView>()) cap->scroll = hit->scrollParent;
        else cap->scroll = o.Get<ScrollView>();
        cap->kind = Capture::Kind::Scroll;
    }
    captures_[finger] = std::move(cap);
}

void Interface::Move(int finger, Vec2 screen) {
    auto it = captures_.find(finger);
    if (it == captures_.end()) return;
    Capture& c = *it->second;
    const Vec2 delta = screen - c.last;
    c.last = screen;
    // Measured from the start in reference pixels, so the feel does not depend on resolution: at
    // 0.5 reference pixels per screen pixel it takes more than 24 screen pixels.
    if (glm::length(screen - c.start) * c.refPerPixel > DragThreshold) c.moved = true;
    Object* o = c.object.get();
    switch (c.kind) {
        case Capture::Kind::Button:
            if (c.moved && c.scroll) {
                if (o)
                    if (Button* b = o->Get<Button>()) b->pressed = false;
                c.kind = Capture::Kind::Scroll;
                // The drag so far moves the list too.
                const Vec2 whole = screen - c.start;
                // The last position was already advanced above, so without this rewind the
                // repeated call would see no movement. The kind is changed first, which sends that
                // call to the scroll case and ends the recursion.
                c.last = c.start;
                Move(finger, c.start + whole);
            }
            break;
        case Capture::Kind::Slider:
            if (o)
                if (const PlacedWidget* p = FindPlaced(*o))
                    if (Slider* s = o->Get<Slider>()) SetSliderFrom(*s, *p, screen);
            break;
        case Capture::Kind::Scrollbar:
            if (o)
                if (const PlacedWidget* p = FindPlaced(*o))
                    if (Scrollbar* bar = o->Get<Scrollbar>()) {
                        const float free = std::max(1e-4f, 1 - bar->size);
                        // Inverts the handle's position: grabbed with 0.05 and size 0.2, a finger
                        // at 0.65 gives (0.65 - 0.05) / 0.8 = 0.75.
                        bar->SetValue((TrackPos(*bar, *p, screen) - c.grab) / free);
                    }
            break;
        case Capture::Kind::Scroll:
            if (ScrollView* sv = c.scroll.get()) {
                const PlacedWidget* view = FindPlaced(sv->object());
                Object* content = sv->content.get();
                const UiRect* cr = content ? content->Get<UiRect>() : nullptr;
                if (view && cr) {
                    const float viewLen = sv->vertical ? view->size.y : view->size.x;
                    const float len = sv->vertical ? cr->rect.height : cr->rect.width;
                    const float range = len - viewLen;
                    const float d = (sv->vertical ? delta.y : delta.x) * c.refPerPixel;
                    // The content follows the finger, so dragging up by 60 over a range of 600
                    // raises the value by 0.1. Content that fits has no range and stays put.
                    if (range > 0) sv->SetValue(sv->value() - d / range);
                }
            }
            break;
        case Capture::Kind::Pad: c.padDrag += delta * c.refPerPixel; break;
        default: break;
    }
}

bool Interface::Release(int finger, Vec2 screen) {
    auto it = captures_.find(finger);
    if (it == captures_.end()) return false;
    // Taken out of the map before anything else, so the finger is no longer captured while the
    // click's handler runs.
    std::unique_ptr<Capture> c = std::move(it->second);
    captures_.erase(it);
    Object* o = c->object.get();
    bool viewClick = false;
    switch (c->kind) {
        case Capture::Kind::Button:
            if (o)
                if (Button* b = o->Get<Button>()) {
                    b->pressed = false;
                    bool blocked = false;
                    const PlacedWidget* hit = HitTest(screen, true, blocked);
                    // A click needs the same object on top at release and no drag in between. The
                    // hit test expands as it did on press, so a tap in the margin counts.
                    if (hit && hit->object == o && !c->moved) b->Click();
                }
            break;
        case Capture::Kind::Slider:
            if (o)
                if (Slider* s = o->Get<Slider>()) s->dragging = false;
            break;
        case Capture::Kind::View:
        case Capture::Kind::Pad: viewClick = !c->moved; break;
        default: break;
    }
    return viewClick;
}

void Interface::Wheel(Vec2 screen, float notches) {
    bool blocked = false;
    const PlacedWidget* hit = HitTest(screen, false, blocked);
    ScrollView* sv = nullptr;
    // The scroll view under the mouse itself, or else the innermost one around the widget hit.
    if (hit) sv = hit->object->Get<ScrollView>() ? hit->object->Get<ScrollView>() : hit->scrollParent;
    if (sv) {
        const PlacedWidget* view = FindPlaced(sv->object());
        const Object* content = sv->content.get();
        const UiRect* cr = content ? content->Get<UiRect>() : nullptr;
        if (view && cr) {
            const float range = (sv->vertical ? cr->rect.height - view->size.y : cr->rect.width - view->size.x);
            // Positive notches move towards the start: one notch of 60 pixels over a range of 600
            // lowers the value by 0.1.
            if (range > 0) sv->SetValue(sv->value() - notches * sv->wheelPixels / range);
        }
        // Returns even if nothing could scroll, so the wheel over a list never reaches the slider
        // below.
        return;
    }
    for (const PlacedWidget& p : placed_) {
        Slider* s = p.object->Get<Slider>();
        if (s && s->isActiveAndEnabled() && s->wheelStep != 0 && s->interactable && p.interactable) {
            s->SetValue(s->value() + notches * s->wheelStep);
            return;
        }
    }
}

void Interface::Gamepad(Engine& engine) {
    Input& in = engine.services().input;
    if (!in.gamepadConnected()) return;
    Vec2 dir{0};
    if (in.GetPadButtonDown(PadButton::DpadUp)) dir = {0, -1};
    if (in.GetPadButtonDown(PadButton::DpadDown)) dir = {0, 1};
    if (in.GetPadButtonDown(PadButton::DpadLeft)) dir = {-1, 0};
    if (in.GetPadButtonDown(PadButton::DpadRight)) dir = {1, 0};
    const Vec2 stick = in.leftStick();
    // Acts once as the stick crosses 0.6, so holding it moves the focus one step. The stronger
    // axis decides, and stick up becomes -1 because screen y points down.
    if (glm::length(stick) > 0.6f && glm::length(lastLeftStick_) <= 0.6f)
        dir = std::abs(stick.x) > std::abs(stick.y) ? Vec2(stick.x > 0 ? 1 : -1, 0) : Vec2(0, stick.y > 0 ? -1 : 1);
    lastLeftStick_ = stick;

    std::vector<const PlacedWidget*> buttons;
    for (const PlacedWidget& p : placed_) {
        const Button* b = p.object->Get<Button>();
        if (b && b->isActiveAndEnabled() && b->interactable() && p.interactable && p.blocks && p.alpha > 0.05f)
            buttons.push_back(&p);
    }
    Button* focus = focused_.get();
    const PlacedWidget* current = nullptr;
    for (const PlacedWidget* p : buttons)
        if (p->object->Get<Button>() == focus) current = p;
    // A focused button that is hidden or locked cannot be clicked, though focused_ itself is kept
    // until something replaces it.
    if (!current) focus = nullptr;

    if ((dir != Vec2(0) || in.GetPadButtonDown(PadButton::A)) && !focus && !buttons.empty()) {
        // The first press only shows where the focus is: the top-left button takes it.
        const PlacedWidget* first = *std::min_element(buttons.begin(), buttons.end(), [](auto* a, auto* b) {
            const Vec2 ca = a->ScreenBounds().center(), cb = b->ScreenBounds().center();
            // Height counts four times as much as sideways position: a centre at (100, 150) scores
            // 175 and beats one at (400, 100), which scores 200.
            return ca.y + ca.x * 0.25f < cb.y + cb.x * 0.25f;
        });
        focused_ = first->object->Get<Button>();
        return;
    }
    if (dir != Vec2(0) && current) {
        const Vec2 from = current->ScreenBounds().center();
        const PlacedWidget* best = nullptr;
        float bestScore = 1e30f;
        for (const PlacedWidget* p : buttons) {
            if (p == current) continue;
            const Vec2 d = p->ScreenBounds().center() - from;
            const float along = glm::dot(d, dir);
            if (along <= 1) continue;
            const float across = std::abs(dir.x != 0 ? d.y : d.x);
            // Sideways distance counts double, so a button 100 straight ahead beats one 60 ahead
            // and 30 aside, which scores 120. Buttons not ahead are skipped, so the focus does not
            // wrap round.
            const float score = along + across * 2;
            if (score < bestScore) {
                bestScore = score;
                best = p;
            }
        }
        if (best) focused_ = best->object->Get<Button>();
    }
    if (in.GetPadButtonDown(PadButton::A) && focus) focus->Click();
    if (in.GetPadButtonDown(PadButton::B) || in.GetPadButtonDown(PadButton::Start)) in.TapKey(Key::Escape);
}

void Interface::UpdatePads(Engine& engine) {
    Input& in = engine.services().input;
    const float dt = engine.time().unscaledDeltaTime();
    engine.scenes().ForEachLoaded([&](Scene& s) {
        std::vector<TouchPad*> pads;
        s.FindAllOfType(pads);
        for (TouchPad* pad : pads) {
            Vec2 drag = pad->TakeInjected();
            if (!pad->isActiveAndEnabled()) {
                // Clears the pad's drag while it is inactive, so the last one does not linger.
                pad->SetFrameDrag(Vec2(0));
                continue;
            }
            for (auto& [finger, cap] : captures_)
                if (cap->kind == Capture::Kind::Pad && cap->object.get() == &pad->object()) drag += cap->padDrag;
            if (pad->mouseLook && (in.rightButtonHeld() || in.pointerLocked())) drag += in.mouseDelta() * PixelsToReference();
            if (pad->gamepadLook && in.gamepadConnected())
                drag += Vec2(in.rightStick().x, -in.rightStick().y) * pad->gamepadSpeed * dt;
            pad->SetFrameDrag(drag);
        }
    });
    // Cleared after the pads of all loaded scenes have read it, otherwise the same drag would
    // count again next frame.
    for (auto& [finger, cap] : captures_) cap->padDrag = Vec2(0);
}

void Interface::HandleInput(Engine& engine) {
    Input& in = engine.services().input;
    Layout(engine);

    if (in.GetKeyDown(Key::Backquote)) consoleShown_ = !consoleShown_;
    InputField* field = editing_.get();
    if (field && (!field->focused() || !field->isActiveAndEnabled())) {
        field->EndEdit();
        editing_.reset();
        field = nullptr;
    }
    if (field) {
        std::string typed = in.textTyped();
        std::erase(typed, '`');  // the console key never types
        if (!typed.empty()) field->Type(typed);
        if (in.GetKeyDown(Key::Backspace)) field->Backspace();
        if (in.GetKeyDown(Key::Return) || in.GetKeyDown(Key::Escape)) {
            field->EndEdit();
            editing_.reset();
        }
    } else if (in.GetKeyDown(Key::L)) {
        pointerLockWanted_ = !pointerLockWanted_;
    }

    bool viewPress = false, viewClick = false, mouseClick = false;
    const Rect picture = viewport();
    for (const Touch& t : in.touches()) {
        // Outside a letterboxed picture a finger touches nothing (and takes nothing later).
        if (t.pressedThisFrame && picture.Contains(t.startPosition)) Press(t.id, t.startPosition, viewPress);
        if (t.delta != Vec2(0)) Move(t.id, t.position);
        if (t.phase != TouchPhase::Ended) continue;
        const bool click = Release(t.id, t.position);
        viewClick = viewClick || click;
        mouseClick = mouseClick || (click && t.id == Input::MouseFinger);
    }
    // A finger that vanished without an Ended event (the window lost it) lets go.
    for (auto it = captures_.begin(); it != captures_.end();) {
        if (!in.FindTouch(it->first)) {
            if (Object* o = it->second->object.get()) {
                if (Button* b = o->Get<Button>()) b->pressed = false;
                if (Slider* s = o->Get<Slider>()) s->dragging = false;
            }
            it = captures_.erase(it);
        } else {
            ++it;
        }
    }
    if (in.wheel() != 0) Wheel(in.mousePosition(), in.wheel());

    // Hover, for the mouse's look.
    Button* hover = nullptr;
    if (!in.FindTouch(Input::MouseFinger) && !in.pointerLocked()) {
        bool blocked = false;
        if (const PlacedWidget* h = HitTest(in.mousePosition(), false, blocked)) hover = h->object->Get<Button>();
    }
    if (Button* old = hovered_.get(); old && old != hover) old->hovered = false;
    if (hover) hover->hovered = true;
    hovered_ = hover;

    Gamepad(engine);
    UpdatePads(engine);
    in.SetViewPointer(viewPress, viewClick, mouseClick);
}

}  // namespace fs
