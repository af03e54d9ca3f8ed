#include "platform/ui/font.h"

#include <cmath>
#include <cstring>
#include <unordered_map>
#include <utility>

#include <stb_truetype.h>

#include "platform/assets/assets.h"

namespace fs {

struct FontSet::Face {
    std::string data;
    stbtt_fontinfo info{};
    int ascent = 0, descent = 0, lineGap = 0;
    std::unordered_map<uint64_t, Glyph> glyphs;
    float Scale(int px) const { return stbtt_ScaleForMappingEmToPixels(&info, static_cast<float>(px)); }
};

namespace {
constexpr const char* Files[] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSansMono.ttf"};
constexpr const char* FaceNames[] = {"regular", "bold", "console"};
/// Where a face's text goes when its own file is damaged: the other of the pair, then any.
constexpr FontFace Fallbacks[][2] = {{FontFace::Bold, FontFace::Mono},
                                     {FontFace::Regular, FontFace::Mono},
                                     {FontFace::Regular, FontFace::Bold}};
uint64_t Key(int px, uint32_t cp) { return (static_cast<uint64_t>(px) << 32) | cp; }

/// The big-endian reads of a font file, each checked against its end.
class FontBytes {
public:
    explicit FontBytes(const std::string& data) : data_(reinterpret_cast<const unsigned char*>(data.data())), size_(data.size()) {}
    size_t size() const { return size_; }
    bool Has(size_t at, size_t n) const { return at <= size_ && n <= size_ - at; }
    uint32_t U16(size_t at) const { return Has(at, 2) ? (data_[at] << 8) | data_[at + 1] : 0; }
    uint32_t U32(size_t at) const { return Has(at, 4) ? (U16(at) << 16) | U16(at + 2) : 0; }

private:
    const unsigned char* data_;
    size_t size_;
};

struct Table {
    size_t offset = 0, length = 0;
};

/// Checks what the glyph lookups read of a TrueType font (the table directory, the tables they
/// use, the character map, the glyph locations) against the file's size before the font is
/// used: the lookups themselves trust every offset, and a font cut short sends them past its end.
/// Returns the fault, or "" for a font that can be read whole.
std::string CheckFont(const FontBytes& f, size_t start) {
    if (!f.Has(start, 12)) return "cut short inside its header";
    const size_t count = f.U16(start + 4);
    if (!f.Has(start + 12, count * 16)) return "cut short inside its table directory";
    std::unordered_map<std::string, Table> tables;
    for (size_t i = 0; i < count; ++i) {
        const size_t at = start + 12 + i * 16;
        const uint32_t tag = f.U32(at);
        const std::string name{static_cast<char>(tag >> 24), static_cast<char>(tag >> 16), static_cast<char>(tag >> 8),
                               static_cast<char>(tag)};
        const Table t{f.U32(at + 8), f.U32(at + 12)};
        if (!f.Has(t.offset, t.length))
            return "cut short: its \"" + name + "\" table ends at byte " + std::to_string(t.offset + t.length) +
                   ", the file has " + std::to_string(f.size());
        tables[name] = t;
    }
    for (const char* need : {"cmap", "head", "hhea", "hmtx", "maxp", "loca", "glyf"})
        if (!tables.count(need)) return std::string("has no \"") + need + "\" table (not a TrueType font)";
    const Table head = tables["head"], hhea = tables["hhea"], hmtx = tables["hmtx"], maxp = tables["maxp"],
                loca = tables["loca"], glyf = tables["glyf"], cmap = tables["cmap"];
    if (head.length < 54 || hhea.length < 36 || maxp.length < 6) return "has a header table that is too short";

    const size_t glyphs = f.U16(maxp.offset + 4);
    const size_t longMetrics = f.U16(hhea.offset + 34);
    if (glyphs == 0 || longMetrics == 0 || longMetrics > glyphs ||
        hmtx.length < longMetrics * 4 + (glyphs - longMetrics) * 2)
        return "has glyph metrics that do not match its glyphs";
    const uint32_t longLoca = f.U16(head.offset + 50);
    if (longLoca > 1 || loca.length < (glyphs + 1) * (longLoca ? 4 : 2)) return "has a glyph index that is too short";
    size_t previous = 0;
    for (size_t g = 0; g <= glyphs; ++g) {
        const size_t at = longLoca ? f.U32(loca.offset + g * 4) : f.U16(loca.offset + g * 2) * size_t{2};
        // A glyph with an outline starts with a 10-byte header; an empty one takes no bytes.
        if (at < previous || at > glyf.length || (g > 0 && at != previous && at - previous < 10))
            return "has a glyph outside its outlines";
        previous = at;
    }

    if (cmap.length < 4) return "has a character map that is too short";
    const size_t maps = f.U16(cmap.offset + 2);
    if (cmap.length < 4 + maps * 8) return "has a character map that is cut short";
    for (size_t m = 0; m < maps; ++m) {
        const size_t sub = f.U32(cmap.offset + 4 + m * 8 + 4);
        if (sub + 8 > cmap.length) return "has a character map that points outside it";
        const uint32_t format = f.U16(cmap.offset + sub);
        const size_t length = format >= 8 ? f.U32(cmap.offset + sub + 4) : f.U16(cmap.offset + sub + 2);
        if (sub + length > cmap.length) return "has a character map that points outside it";
        if (format == 4 && 16 + f.U16(cmap.offset + sub + 6) * size_t{4} > length)
            return "has a character map that is cut short";
    }

    if (auto k = tables.find("kern"); k != tables.end() && k->second.length >= 4 && f.U16(k->second.offset + 2) >= 1) {
        // The first kerning subtable's pairs, as the kerning lookup reads them.
        const Table kern = k->second;
        if (kern.length < 18 || kern.length < 18 + f.U16(kern.offset + 10) * size_t{6})
            return "has a kerning table that is cut short";
    }
    return "";
}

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
    const FolderAssets files(std::move(folder));
    std::string faults[static_cast<int>(FontFace::Count)];
    for (int f = 0; f < static_cast<int>(FontFace::Count); ++f) {
        auto face = std::make_unique<Face>();
        std::string& fault = faults[f];
        std::optional<std::string> bytes = files.Read(Files[f], fault);
        if (bytes) {
            face->data = std::move(*bytes);
            const FontBytes font(face->data);
            auto* data = reinterpret_cast<unsigned char*>(face->data.data());
            const int offset = font.size() < 16 ? -1 : stbtt_GetFontOffsetForIndex(data, 0);
            if (offset < 0) fault = "not a TrueType font";
            if (fault.empty()) fault = CheckFont(font, static_cast<size_t>(offset));
            if (fault.empty() && !stbtt_InitFont(&face->info, data, offset)) fault = "not a TrueType font";
        }
        if (!fault.empty()) continue;
        stbtt_GetFontVMetrics(&face->info, &face->ascent, &face->descent, &face->lineGap);
        faces_[f] = std::move(face);
    }
    for (int f = 0; f < static_cast<int>(FontFace::Count); ++f) {
        use_[f] = faces_[f].get();
        if (use_[f]) continue;
        std::string instead = "; its text is not drawn";
        for (FontFace other : Fallbacks[f])
            if (Face* o = faces_[static_cast<int>(other)].get()) {
                use_[f] = o;
                instead = "; the " + std::string(FaceNames[f]) + " text is drawn in " + Files[static_cast<int>(other)];
                break;
            }
        problems_.push_back(files.Where(Files[f]) + ": " + faults[f] + instead);
    }
}

FontSet::~FontSet() = default;

bool FontSet::ok(FontFace face) const { return faces_[static_cast<int>(face)] != nullptr; }

bool FontSet::drawn(FontFace face) const { return use_[static_cast<int>(face)] != nullptr; }

std::vector<std::string> FontSet::TakeProblems() { return std::exchange(problems_, {}); }

FontMetrics FontSet::Metrics(FontFace face, int px) const {
    const Face* f = use_[static_cast<int>(face)];
    if (!f) return {px * 0.76f, px * 0.24f, px * 1.17f};
    const float s = f->Scale(px);
    return {f->ascent * s, -f->descent * s, (f->ascent - f->descent + f->lineGap) * s};
}

float FontSet::Advance(FontFace face, int px, uint32_t cp) const {
    const Face* f = use_[static_cast<int>(face)];
    if (!f) return px * 0.5f;
    int adv = 0, lsb = 0;
    stbtt_GetCodepointHMetrics(&f->info, static_cast<int>(cp), &adv, &lsb);
    return adv * f->Scale(px);
}

float FontSet::Kerning(FontFace face, int px, uint32_t a, uint32_t b) const {
    const Face* f = use_[static_cast<int>(face)];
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
    Face* f = use_[static_cast<int>(face)];
    if (!f || px <= 0 || px > 900) return nullptr;  // bigger would not fit the atlas
    auto it = f->glyphs.find(Key(px, cp));
    if (it != f->glyphs.end()) return &it->second;
    if (full_) return nullptr;

    const float s = f->Scale(px);
    int glyphIndex = stbtt_FindGlyphIndex(&f->info, static_cast<int>(cp));
    if (glyphIndex == 0 && cp != ' ') glyphIndex = stbtt_FindGlyphIndex(&f->info, 0xFFFD);
    int adv = 0, lsb = 0;
    stbtt_GetGlyphHMetrics(&f->info, glyphIndex, &adv, &lsb);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&f->info, glyphIndex, s, s, &x0, &y0, &x1, &y1);
    Glyph g;
    g.advance = adv * s;
    const int w = x1 - x0, h = y1 - y0;
    if (w > 0 && h > 0) {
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
        g.offset = {static_cast<float>(x0), static_cast<float>(y0)};
        g.size = {static_cast<float>(w), static_cast<float>(h)};
        g.uv0 = Vec2(shelfX_, shelfY_) / static_cast<float>(AtlasSize);
        g.uv1 = Vec2(shelfX_ + w, shelfY_ + h) / static_cast<float>(AtlasSize);
        shelfX_ += w + 1;
        shelfH_ = std::max(shelfH_, h);
        ++version_;
    }
    return &f->glyphs.emplace(Key(px, cp), g).first->second;
}

}  // namespace fs
