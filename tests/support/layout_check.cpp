/*
 * Lays the interface out at one screen size and reports geometric faults as lines of text.
 * CheckLayout skips what the last veil hides, gathers the visible controls, texts and hints with
 * their window rectangles, then compares them in pairs. Objects of which one contains the other
 * are left out of those comparisons. The gathered entries point into the interface's own list of
 * placed widgets, so no new layout may run before the comparisons are done.
 */
#include "tests/support/layout_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/ui/font.h"
#include "platform/ui/popup.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/touch_pad.h"
#include "platform/ui/widgets.h"

namespace test {
namespace {

using fs::Rect;
using fs::Vec2;

constexpr float Slack = 1.0f;  // window pixels of rounding forgiven at every edge

std::string Describe(const Rect& r) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.0f %.0f %.0f %.0f)", r.x, r.y, r.width, r.height);
    return buf;
}

// Rectangles that do not meet give a width or height of 0, never a negative one.
Rect Intersect(const Rect& a, const Rect& b) {
    const Vec2 lo = glm::max(a.min(), b.min()), hi = glm::min(a.max(), b.max());
    return {lo.x, lo.y, std::max(0.0f, hi.x - lo.x), std::max(0.0f, hi.y - lo.y)};
}

// The shared area must be more than Slack in both directions: boxes that share a strip 1 pixel
// wide only touch, while a strip of 2 pixels overlaps if it is also taller than 1.
bool Overlap(const Rect& a, const Rect& b) {
    const Rect i = Intersect(a, b);
    return i.width > Slack && i.height > Slack;
}

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - Slack && inner.y >= outer.y - Slack && inner.max().x <= outer.max().x + Slack &&
           inner.max().y <= outer.max().y + Slack;
}

// Grows about the centre and never shrinks: 20 x 60 with a minimum of 48 x 48 becomes 48 x 60, 14
// pixels wider on each side.
Rect Grow(const Rect& r, Vec2 toAtLeast) {
    const Vec2 size = glm::max(Vec2(r.width, r.height), toAtLeast);
    const Vec2 c = r.center();
    return {c.x - size.x / 2, c.y - size.y / 2, size.x, size.y};
}

// True for the same object or when one is an ancestor of the other, at any depth. Siblings are not
// related, so two buttons in one panel are still compared.
bool Related(const fs::Object& a, const fs::Object& b) {
    for (const fs::Object* p = &a; p; p = p->parent())
        if (p == &b) return true;
    for (const fs::Object* p = &b; p; p = p->parent())
        if (p == &a) return true;
    return false;
}

// Disabled components do not count, and a scrollbar must be interactable as well, since one that
// only shows a position cannot be hit by mistake.
bool IsControl(const fs::Object& o) {
    if (auto* b = o.Get<fs::Button>(); b && b->enabled()) return true;
    if (auto* s = o.Get<fs::Slider>(); s && s->enabled()) return true;
    if (auto* s = o.Get<fs::Scrollbar>(); s && s->enabled() && s->interactable) return true;
    if (auto* f = o.Get<fs::InputField>(); f && f->enabled()) return true;
    return false;
}

/// A widget that hides what lies under it from the player: a veil over the whole picture, or a
/// popup that dims the screen.
bool IsVeil(const fs::PlacedWidget& w, const Rect& picture) {
    // A dimming popup counts whatever the size of its own rectangle; the image test below has to
    // cover the whole picture.
    if (const fs::Popup* p = w.object->Get<fs::Popup>(); p && p->dimBackground && p->isActiveAndEnabled()) return true;
    const fs::Image* img = w.object->Get<fs::Image>();
    if (!img || !img->enabled() || !img->raycastTarget || !w.blocks) return false;
    // The image's alpha is multiplied by the widget's: 128 of 255 at full widget alpha is 0.50 and
    // hides, but at a widget alpha of 0.5 it is 0.25 and does not.
    if (img->color.a / 255.0f * w.alpha < 0.35f) return false;
    return Inside(picture, w.ScreenBounds());
}

/// Where a text's letters lie in window pixels, laid out as the painter does (words wrapped
/// greedily into the box), and whether they fit the box.
struct Ink {
    Rect rect;
    bool fits = true;
};

Ink MeasureText(fs::FontSet& fonts, const fs::PlacedWidget& w, const fs::Text& t) {
    // The length of the horizontal axis is the scale from the text's units to window pixels.
    const float scale = glm::length(w.toScreen.x);
    const Rect box = w.ScreenBounds();
    std::string plain;
    if (t.richText)
        for (const fs::TextRun& run : fs::ParseRichText(t.text())) plain += run.text;
    else
        plain = t.text();
    const fs::FontFace face = t.bold ? fs::FontFace::Bold : fs::FontFace::Regular;
    // Glyphs are measured at a whole pixel size of at least 1: a font size of 30 at scale 0.5 is
    // measured at 15.
    const int px = std::max(1, static_cast<int>(std::lround(t.fontSize * scale)));
    auto width = [&](const std::string& s) {
        float x = 0;
        for (size_t i = 0; i < s.size();) x += fonts.Advance(face, px, fs::NextCodepoint(s, i));
        return x;
    };
    // Lines: the painter breaks at spaces when a word would pass the box's right edge.
    std::vector<float> lines;
    std::string line;
    bool wordTooWide = false;
    size_t start = 0;
    auto flush = [&] {
        lines.push_back(width(line));
        line.clear();
    };
    // The comparison includes the end, so text that ends in a line break still gets its last,
    // empty line: "A\n" gives two lines. It also means that lines is never empty, which
    // max_element below needs.
    while (start <= plain.size()) {
        const size_t nl = plain.find('\n', start);
        const std::string para = plain.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        size_t i = 0;
        while (i <= para.size()) {
            const size_t sp = para.find(' ', i);
            const std::string word = para.substr(i, sp == std::string::npos ? std::string::npos : sp - i);
            const std::string joined = line.empty() ? word : line + " " + word;
            // Breaks only when the line already holds something, so a word wider than the box
            // still gets a line of its own. In a box 100 wide, a line of 60 that would become 110
            // with the next word is flushed first.
            if (t.wrap && !line.empty() && width(joined) > box.width + 0.5f) {
                flush();
                line = word;
            } else {
                line = joined;
            }
            // This is stricter than the width check at the end: a single word 100.7 wide in a box
            // of 100 passes that check, which forgives 1 pixel, but is caught here.
            if (t.wrap && width(word) > box.width + 0.5f) wordTooWide = true;
            if (sp == std::string::npos) break;
            i = sp + 1;
        }
        flush();
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    const fs::FontMetrics m = fonts.Metrics(face, px);
    const float lineHeight = m.lineHeight * t.lineSpacing;
    const float inkW = *std::max_element(lines.begin(), lines.end());
    const float inkH = lineHeight * static_cast<float>(lines.size());
    float x = box.x, y = box.y;
    // Text wider than its box gets a negative offset and sticks out evenly: 120 in a box of 100
    // starts 10 pixels to the left.
    if (t.align == fs::TextAlign::Center) x += (box.width - inkW) / 2;
    if (t.align == fs::TextAlign::Right) x += box.width - inkW;
    if (t.verticalAlign == fs::VerticalAlign::Middle) y += (box.height - inkH) / 2;
    if (t.verticalAlign == fs::VerticalAlign::Bottom) y += box.height - inkH;
    Ink ink;
    // The line box holds the font's ascent and descent; the letters themselves sit inside it.
    const float gap = std::max(0.0f, (lineHeight - (m.ascent + m.descent)) / 2);
    ink.rect = {x, y + gap, inkW, std::max(1.0f, inkH - 2 * gap)};
    ink.fits = !wordTooWide && inkW <= box.width + Slack && inkH - 2 * gap <= box.height + 2 * Slack;
    return ink;
}

struct Seen {
    const fs::PlacedWidget* widget;
    Rect rect;
    std::string name;
};

// Gives the parent's name as well, because an object's name alone may not tell which of several is
// meant.
std::string NameOf(const fs::Object& o) {
    std::string path = o.name();
    if (const fs::Object* p = o.parent()) path = p->name() + "/" + path;
    return path;
}

}  // namespace

std::vector<std::string> CheckLayout(fs::Interface& ui, fs::Engine& engine, fs::Vec2 screen, const LayoutRules& rules) {
    ui.SetScreenSize(screen);
    // The screen size has to be set first, and the viewport, safe area and placed widgets are read
    // only after this layout.
    ui.Layout(engine);
    const Rect picture = ui.viewport(), safe = ui.safeArea();
    const std::vector<fs::PlacedWidget>& placed = ui.placed();
    std::vector<std::string> faults;
    char shape[32];
    std::snprintf(shape, sizeof shape, "%.0fx%.0f: ", screen.x, screen.y);
    auto fault = [&](const std::string& what) { faults.push_back(shape + what); };

    // Ends at the last visible veil, or stays 0 without one. The list is taken to run from back to
    // front, so everything before the veil is hidden; the veil itself is still checked.
    size_t from = 0;
    for (size_t k = 0; k < placed.size(); ++k)
        if (placed[k].alpha > 0.01f && IsVeil(placed[k], picture)) from = k;

    std::vector<Seen> controls, texts, hints;
    for (size_t k = from; k < placed.size(); ++k) {
        const fs::PlacedWidget& w = placed[k];
        const fs::Object& o = *w.object;
        if (w.alpha <= 0.01f || !o.activeInHierarchy()) continue;
        Rect r = w.ScreenBounds();
        if (w.clip) {
            // Inside a scroll view only what shows through it counts.
            const Rect seen = Intersect(r, *w.clip);
            // A sliver of one pixel or less at the edge of a scroll view counts as not visible.
            if (seen.width <= Slack || seen.height <= Slack) continue;
            r = seen;
        }
        if (rules.hints.count(o.name())) hints.push_back({&w, r, o.name()});
        if (IsControl(o)) {
            controls.push_back({&w, r, NameOf(o)});
            if (!Inside(r, safe)) fault(NameOf(o) + " " + Describe(r) + " lies outside the screen " + Describe(safe));
        }
        const fs::Text* t = o.Get<fs::Text>();
        if (!t || !t->enabled() || t->color.a * w.alpha < 0.05f) continue;
        // Spaces and line breaks alone leave no ink that could overlap anything.
        if (t->text().find_first_not_of(" \n") == std::string::npos) continue;
        const Ink ink = MeasureText(ui.fonts(), w, *t);
        // The fit is judged against the whole box, before clipping, so text that is merely
        // scrolled half out of view is not reported as too big.
        if (!ink.fits)
            fault(NameOf(o) + " \"" + t->text() + "\" " + Describe(ink.rect) + " does not fit its box " +
                  Describe(w.ScreenBounds()));
        Rect inkRect = ink.rect;
        // From here on only the visible part counts, both for the screen's edge and for the
        // overlap checks.
        if (w.clip) inkRect = Intersect(inkRect, *w.clip);
        if (!Inside(inkRect, safe)) fault(NameOf(o) + " \"" + t->text() + "\" lies outside the screen");
        texts.push_back({&w, inkRect, NameOf(o) + " \"" + t->text() + "\""});
    }

    // Starting j after i compares each pair once and never an entry with itself.
    for (size_t i = 0; i < controls.size(); ++i)
        for (size_t j = i + 1; j < controls.size(); ++j)
            if (!Related(*controls[i].widget->object, *controls[j].widget->object) &&
                Overlap(controls[i].rect, controls[j].rect))
                fault(controls[i].name + " and " + controls[j].name + " overlap");
    for (size_t i = 0; i < texts.size(); ++i) {
        for (size_t j = i + 1; j < texts.size(); ++j)
            if (!Related(*texts[i].widget->object, *texts[j].widget->object) && Overlap(texts[i].rect, texts[j].rect))
                fault(texts[i].name + " and " + texts[j].name + " overlap");
        // A button's own label is its child, so it is related and may lie on it; a label from
        // elsewhere may not.
        for (const Seen& c : controls)
            if (!Related(*texts[i].widget->object, *c.widget->object) && Overlap(texts[i].rect, c.rect))
                fault(texts[i].name + " lies on " + c.name);
    }
    if (rules.touchTargets) {
        // The minimum target is scaled to window pixels. If it came to 96, two controls 60 wide in
        // one row with centres 90 apart would not overlap, but their grown targets would meet by 6
        // pixels.
        const Vec2 finger(fs::Interface::MinTouchTarget * ui.scale());
        for (size_t i = 0; i < controls.size(); ++i)
            for (size_t j = i + 1; j < controls.size(); ++j) {
                const fs::Object &a = *controls[i].widget->object, &b = *controls[j].widget->object;
                // A scroll view's own cards sit in one row the finger drags; its bar is apart.
                if (Related(a, b)) continue;
                // The first test keeps controls outside any scroll view in the check, since their
                // null parents would otherwise compare equal.
                if (controls[i].widget->scrollParent && controls[i].widget->scrollParent == controls[j].widget->scrollParent)
                    continue;
                if (Overlap(Grow(controls[i].rect, finger), Grow(controls[j].rect, finger)))
                    fault("the touch targets of " + controls[i].name + " and " + controls[j].name + " meet");
            }
    }
    for (const Seen& h : hints) {
        // The lookup finds its entry, because only names present in rules.hints were gathered. The
        // hint may cover the control named there and its own relatives, but no other control.
        const std::string& pointsAt = rules.hints.at(h.name);
        for (const Seen& c : controls)
            if (c.widget->object->name() != pointsAt && !Related(*h.widget->object, *c.widget->object) &&
                Overlap(h.rect, c.rect))
                fault("the hint " + h.name + " covers " + c.name);
    }
    return faults;
}

}  // namespace test
