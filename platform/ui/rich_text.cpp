/*
 * Splits marked-up interface text into runs of one look. The string is cut into tokens, closing
 * tags are paired with open ones, and a walk over the tokens keeps a stack of styles and merges
 * neighbours that look alike. A tag that is unknown or finds no partner goes out as ordinary text,
 * so a slip in the markup stays visible. Tokens are views into the caller's string, which must
 * outlive the parse; the finished runs own their text.
 */
#include "platform/ui/rich_text.h"

#include <cctype>
#include <charconv>

namespace fs {
namespace {

struct Named {
    std::string_view name;
    uint32_t rgb;
};
// The markup's colour names, as interface strings are written with them.
constexpr Named Names[] = {
    {"aqua", 0x00ffff},   {"black", 0x000000},  {"blue", 0x0000ff},      {"brown", 0xa52a2a},
    {"cyan", 0x00ffff},   {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff}, {"green", 0x008000},
    {"grey", 0x808080},   {"gray", 0x808080},   {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},
    {"magenta", 0xff00ff}, {"maroon", 0x800000}, {"navy", 0x000080},     {"olive", 0x808000},
    {"orange", 0xffa500}, {"purple", 0x800080}, {"red", 0xff0000},       {"silver", 0xc0c0c0},
    {"teal", 0x008080},   {"white", 0xffffff},  {"yellow", 0xffff00},
};

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The casts matter: tolower is undefined for negative values other than EOF, and bytes of
    // UTF-8 text can be negative as plain char.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

enum class Kind { Text, Open, Close };
enum class Tag { None, Color, Bold, Italic, Size };

// One piece of the input. Pairing sets paired on both ends of a tag pair; a tag left with false is
// printed from raw and changes no style.
struct Token {
    Kind kind = Kind::Text;
    Tag tag = Tag::None;
    std::string_view raw;  // as written, for when it does not pair up
    Color color;
    float size = 0;
    bool paired = false;
};

// Strips one pair of quotes only when both ends carry the same mark, so a lone or mismatched quote
// stays and makes the value fail later.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
    return v;
}

/// Reads the inside of "<...>" as a tag; false when it is not one the markup knows.
bool ReadTag(std::string_view inside, Token& t) {
    bool close = !inside.empty() && inside[0] == '/';
    if (close) inside.remove_prefix(1);
    std::string_view name = inside, value;
    const size_t eq = inside.find('=');
    if (eq != std::string_view::npos) {
        name = inside.substr(0, eq);
        value = Unquote(inside.substr(eq + 1));
    }
    t.kind = close ? Kind::Close : Kind::Open;
    if (EqualsNoCase(name, "color")) {
        t.tag = Tag::Color;
        // A closing tag takes no value, so one with an equals sign is refused and stays text.
        if (close) return eq == std::string_view::npos;
        auto c = ParseColorName(value);
        if (!c) return false;
        t.color = *c;
        return true;
    }
    if (EqualsNoCase(name, "size")) {
        t.tag = Tag::Size;
        if (close) return eq == std::string_view::npos;
        float v = 0;
        auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), v);
        // The number must use up the whole value, so 12px is refused. Writing !(v > 0) also turns
        // away nan, which a plain v <= 0 would let through, and the upper limit stops inf.
        if (ec != std::errc() || p != value.data() + value.size() || !(v > 0) || v > 1000) return false;
        t.size = v;
        return true;
    }
    // Bold and italic take no value, so any equals sign here makes the tag plain text.
    if (eq != std::string_view::npos) return false;
    if (EqualsNoCase(name, "b")) t.tag = Tag::Bold;
    else if (EqualsNoCase(name, "i")) t.tag = Tag::Italic;
    else return false;
    return true;
}

}  // namespace

std::optional<Color> ParseColorName(std::string_view v) {
    if (!v.empty() && v[0] == '#') {
        v.remove_prefix(1);
        if (v.size() != 6 && v.size() != 8) return std::nullopt;
        // Alpha starts at 255, so the six-digit form comes out opaque; #ffa500 gives 255, 165, 0,
        // 255.
        uint32_t bytes[4] = {0, 0, 0, 255};
        for (size_t i = 0; i < v.size(); i += 2) {
            const int hi = HexDigit(v[i]), lo = HexDigit(v[i + 1]);
            if (hi < 0 || lo < 0) return std::nullopt;
            bytes[i / 2] = static_cast<uint32_t>(hi * 16 + lo);
        }
        return Color{bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, bytes[3] / 255.0f};
    }
    for (const Named& n : Names)
        if (EqualsNoCase(n.name, v))
            return Color{((n.rgb >> 16) & 255) / 255.0f, ((n.rgb >> 8) & 255) / 255.0f, (n.rgb & 255) / 255.0f, 1};
    return std::nullopt;
}

std::vector<TextRun> ParseRichText(std::string_view text) {
    // 1. Cut the string into plain stretches and well-formed tags.
    std::vector<Token> tokens;
    // plainStart is the first character not yet covered by a token. It moves only when a tag is
    // accepted, so refused tags stay inside the surrounding plain stretch.
    size_t i = 0, plainStart = 0;
    auto flushPlain = [&](size_t end) {
        if (end > plainStart) tokens.push_back({Kind::Text, Tag::None, text.substr(plainStart, end - plainStart)});
    };
    while (i < text.size()) {
        if (text[i] == '<') {
            const size_t close = text.find('>', i + 1);
            const size_t nextOpen = text.find('<', i + 1);
            // Another opening bracket before the closing one means this bracket starts no tag. It
            // is kept as text and the scan moves on by one character, so a real tag after it is
            // still found.
            if (close != std::string_view::npos && (nextOpen == std::string_view::npos || nextOpen > close)) {
                Token t;
                if (ReadTag(text.substr(i + 1, close - i - 1), t)) {
                    flushPlain(i);
                    t.raw = text.substr(i, close - i + 1);
                    tokens.push_back(t);
                    i = close + 1;
                    plainStart = i;
                    continue;
                }
            }
        }
        ++i;
    }
    flushPlain(text.size());

    // 2. Pair each closing tag with the innermost open tag of its kind; the rest stay as written.
    std::vector<size_t> open;
    for (size_t k = 0; k < tokens.size(); ++k) {
        Token& t = tokens[k];
        if (t.kind == Kind::Open) {
            open.push_back(k);
        } else if (t.kind == Kind::Close && !open.empty() && tokens[open.back()].tag == t.tag) {
            // Just the top of the stack is compared. With b and then i open, a closing b meets i
            // and stays unpaired. An open tag without a partner also blocks those beneath it,
            // which keeps the pairs properly nested.
            t.paired = tokens[open.back()].paired = true;
            open.pop_back();
        }
    }

    // 3. Walk the tokens with a stack of the looks in force.
    std::vector<TextRun> runs;
    // The pointers stay valid because tokens no longer grows from here on.
    std::vector<const Token*> style;
    auto emit = [&](std::string_view s) {
        if (s.empty()) return;
        TextRun look;
        // Goes from the outermost tag to the innermost, so the inner colour or size wins while
        // bold and italic add up.
        for (const Token* t : style) {
            if (t->tag == Tag::Color) look.color = t->color;
            if (t->tag == Tag::Bold) look.bold = true;
            if (t->tag == Tag::Italic) look.italic = true;
            if (t->tag == Tag::Size) look.size = t->size;
        }
        // Text on both sides of an empty tag pair, or of a tag shown as written, has the same look
        // and joins into one run.
        if (!runs.empty()) {
            TextRun& last = runs.back();
            if (last.color == look.color && last.bold == look.bold && last.italic == look.italic && last.size == look.size) {
                last.text += s;
                return;
            }
        }
        look.text = std::string(s);
        runs.push_back(std::move(look));
    };
    for (const Token& t : tokens) {
        if (t.kind == Kind::Text || !t.paired) {
            emit(t.raw);
        } else if (t.kind == Kind::Open) {
            style.push_back(&t);
        } else {
            // Paired tags nest, so the top entry is the partner of this closing tag and the stack
            // cannot be empty.
            style.pop_back();
        }
    }
    return runs;
}

}  // namespace fs
