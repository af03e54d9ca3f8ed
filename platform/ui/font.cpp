/*
 * Loads three TrueType faces through stb_truetype and rasterises glyphs on demand into one shared
 * atlas with a byte per pixel. GetGlyph caches each result by face, pixel size and code point.
 * When a glyph finds no room, the atlas is marked full and only cached glyphs are returned until
 * BeginFrame empties atlas and caches together. Adding pixels or starting afresh raises version_,
 * so a copy of the atlas can be known to be stale. A face that failed to load stays null, and the
 * measuring methods then return estimates.
 */
#include "platform/ui/font.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <unordered_map>
#include <utility>

#include <stb_truetype.h>

namespace fs {

struct FontSet::Face {
    // info keeps pointing into these bytes, so they must stay unchanged for as long as the face is
    // used.
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    int ascent = 0, descent = 0, lineGap = 0;
    std::unordered_map<uint64_t, Glyph> glyphs;
    float Scale(int px) const { return stbtt_ScaleForMappingEmToPixels(&info, static_cast<float>(px)); }
};

namespace {
// In the order of the FontFace values, because the constructor uses one index for both this list
// and faces_.
constexpr const char* Files[] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSansMono.ttf"};
// The size fills the upper 32 bits and the code point the lower, so no two pairs collide.
uint64_t Key(int px, uint32_t cp) { return (static_cast<uint64_t>(px) << 32) | cp; }
}  // namespace

// Decodes one UTF-8 sequence at i, which must be below s.size(), and moves i past it. Bytes E2 82
// AC give length 3 and start at 2, then 2 * 64 + 2 = 130, then 130 * 64 + 44 = 8364, the euro sign
// U+20AC.
uint32_t NextCodepoint(const std::string& s, size_t& i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > s.size()) {
        ++i;
        return 0xFFFD;
    }
    uint32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k < len; ++k) {
        const unsigned char n = static_cast<unsigned char>(s[i + k]);
        if ((n & 0xC0) != 0x80) {
            // Skips only the lead byte, so the byte that broke the sequence is decoded afresh and
            // a valid character there is not lost.
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (n & 0x3F);
    }
    i += len;
    return cp;
}

FontSet::FontSet(std::string folder) : atlas_(static_cast<size_t>(AtlasSize) * AtlasSize, 0) {
    for (int f = 0; f < static_cast<int>(FontFace::Count); ++f) {
        const std::string path = folder + "/" + Files[f];
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            problems_.push_back(path + ": cannot read the font; its text is not drawn");
            continue;
        }
        auto face = std::make_unique<Face>();
        face->data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        const int offset = stbtt_GetFontOffsetForIndex(face->data.data(), 0);
        if (face->data.size() < 12 || offset < 0 || !stbtt_InitFont(&face->info, face->data.data(), offset)) {
            problems_.push_back(path + ": not a TrueType font; its text is not drawn");
            continue;
        }
        stbtt_GetFontVMetrics(&face->info, &face->ascent, &face->descent, &face->lineGap);
        faces_[f] = std::move(face);
    }
}

FontSet::~FontSet() = default;

bool FontSet::ok(FontFace face) const { return faces_[static_cast<int>(face)] != nullptr; }

std::vector<std::string> FontSet::TakeProblems() { return std::exchange(problems_, {}); }

FontMetrics FontSet::Metrics(FontFace face, int px) const {
    const Face* f = faces_[static_cast<int>(face)].get();
    if (!f) return {px * 0.76f, px * 0.24f, px * 1.17f};
    const float s = f->Scale(px);
    // The font's descent is negative below the baseline, hence the sign change. Ascent 1900,
    // descent -480 and gap 0 at scale 0.01 give 19, 4.8 and a line height of 23.8.
    return {f->ascent * s, -f->descent * s, (f->ascent - f->descent + f->lineGap) * s};
}

float FontSet::Advance(FontFace face, int px, uint32_t cp) const {
    const Face* f = faces_[static_cast<int>(face)].get();
    if (!f) return px * 0.5f;
    int adv = 0, lsb = 0;
    stbtt_GetCodepointHMetrics(&f->info, static_cast<int>(cp), &adv, &lsb);
    return adv * f->Scale(px);
}

float FontSet::Kerning(FontFace face, int px, uint32_t a, uint32_t b) const {
    const Face* f = faces_[static_cast<int>(face)].get();
    if (!f || face == FontFace::Mono) return 0;
    return stbtt_GetCodepointKernAdvance(&f->info, static_cast<int>(a), static_cast<int>(b)) * f->Scale(px);
}

// The reset waits for this call and does not happen inside GetGlyph, because it invalidates glyph
// pointers and atlas coordinates already handed out.
void FontSet::BeginFrame() {
    if (!full_) return;
    // Start the atlas afresh: every glyph is rasterised again as it is next drawn.
    std::fill(atlas_.begin(), atlas_.end(), 0);
    for (auto& f : faces_)
        if (f) f->glyphs.clear();
    shelfX_ = shelfY_ = 1;
    shelfH_ = 0;
    full_ = false;
    ++version_;
}

const Glyph* FontSet::GetGlyph(FontFace face, int px, uint32_t cp) {
    Face* f = faces_[static_cast<int>(face)].get();
    if (!f || px <= 0 || px > 900) return nullptr;  // bigger would not fit the atlas
    auto it = f->glyphs.find(Key(px, cp));
    if (it != f->glyphs.end()) return &it->second;
    if (full_) return nullptr;

    const float s = f->Scale(px);
    int glyphIndex = stbtt_FindGlyphIndex(&f->info, static_cast<int>(cp));
    // A character the font lacks is drawn as U+FFFD; if that is missing too, index 0 selects the
    // font's own missing-glyph shape.
    if (glyphIndex == 0 && cp != ' ') glyphIndex = stbtt_FindGlyphIndex(&f->info, 0xFFFD);
    int adv = 0, lsb = 0;
    stbtt_GetGlyphHMetrics(&f->info, glyphIndex, &adv, &lsb);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&f->info, glyphIndex, s, s, &x0, &y0, &x1, &y1);
    Glyph g;
    g.advance = adv * s;
    const int w = x1 - x0, h = y1 - y0;
    // A glyph without pixels, such as a space, takes no atlas room but is still cached for its
    // advance.
    if (w > 0 && h > 0) {
        // Glyphs stand in rows with one blank pixel between them. One 10 wide and 14 high at x = 1
        // moves shelfX_ to 12; if it is the tallest of its row, the next row starts 15 lower.
        if (shelfX_ + w + 1 > AtlasSize) {
            shelfX_ = 1;
            shelfY_ += shelfH_ + 1;
            shelfH_ = 0;
        }
        if (shelfY_ + h + 1 > AtlasSize || w + 2 > AtlasSize) {
            full_ = true;
            return nullptr;
        }
        stbtt_MakeGlyphBitmap(&f->info, atlas_.data() + static_cast<size_t>(shelfY_) * AtlasSize + shelfX_, w, h, AtlasSize,
                              s, s, glyphIndex);
        // Offset from the pen position on the baseline to the bitmap's top left corner; y is
        // negative above the baseline.
        g.offset = {static_cast<float>(x0), static_cast<float>(y0)};
        g.size = {static_cast<float>(w), static_cast<float>(h)};
        g.uv0 = Vec2(shelfX_, shelfY_) / static_cast<float>(AtlasSize);
        g.uv1 = Vec2(shelfX_ + w, shelfY_ + h) / static_cast<float>(AtlasSize);
        shelfX_ += w + 1;
        shelfH_ = std::max(shelfH_, h);
        ++version_;
    }
    // Later insertions leave this pointer valid, since unordered_map does not move its elements,
    // but the clearing in BeginFrame ends its life.
    return &f->glyphs.emplace(Key(px, cp), g).first->second;
}

}  // namespace fs
