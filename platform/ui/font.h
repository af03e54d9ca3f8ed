#pragma once
// The interface's fonts (DejaVu Sans regular and bold, and the mono face of the console), drawn
// crisp at any scale: each glyph is rasterised at the exact pixel size it is shown at, into one
// shared atlas that the renderer uploads when it changes.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace fs {

enum class FontFace : int { Regular, Bold, Mono, Count };

struct FontMetrics {
    float ascent = 0;      ///< pixels above the baseline
    float descent = 0;     ///< pixels below it (positive)
    float lineHeight = 0;  ///< pixels from one baseline to the next
};

/// A glyph in the atlas at one pixel size.
struct Glyph {
    Vec2 offset{0};  ///< from the pen on the baseline to the bitmap's top-left, pixels
    Vec2 size{0};    ///< bitmap size, pixels (0 for a space)
    Vec2 uv0{0}, uv1{0};
    float advance = 0;
};

class FontSet {
public:
    static constexpr int AtlasSize = 2048;
    /// Where the fonts are read from unless told otherwise.
    static constexpr const char* DefaultFolder = "/usr/share/fonts/truetype/dejavu";

    explicit FontSet(std::string folder = DefaultFolder);
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    /// False when the face's own file could not be read whole; `TakeProblems()` says why.
    bool ok(FontFace face) const;
    /// True when the face's text is drawn: in its own font, or in another when its file is damaged.
    bool drawn(FontFace face) const;
    /// One line per font that failed to load, naming the file, the fault and the font drawn instead
    /// (reported once).
    std::vector<std::string> TakeProblems();

    FontMetrics Metrics(FontFace face, int pixels) const;
    float Advance(FontFace face, int pixels, uint32_t codepoint) const;
    float Kerning(FontFace face, int pixels, uint32_t a, uint32_t b) const;
    /// The glyph at `pixels`, rasterised on first use; nullptr when the atlas is full this frame
    /// or the face is missing.
    const Glyph* GetGlyph(FontFace face, int pixels, uint32_t codepoint);

    /// One byte of coverage per texel, AtlasSize × AtlasSize.
    const std::vector<uint8_t>& atlas() const { return atlas_; }
    /// Changes whenever a texel of the atlas changes.
    uint64_t atlasVersion() const { return version_; }
    /// Called by the painter before a frame: an atlas that filled up last frame starts afresh.
    void BeginFrame();

private:
    struct Face;
    std::unique_ptr<Face> faces_[static_cast<int>(FontFace::Count)];
    Face* use_[static_cast<int>(FontFace::Count)] = {};  ///< the face each one draws with (its own or a stand-in)
    std::vector<std::string> problems_;
    std::vector<uint8_t> atlas_;
    uint64_t version_ = 1;
    int shelfX_ = 1, shelfY_ = 1, shelfH_ = 0;
    bool full_ = false;
};

/// Decodes one UTF-8 code point at `i` and moves `i` past it (a broken byte reads as U+FFFD).
uint32_t NextCodepoint(const std::string& s, size_t& i);

}  // namespace fs
