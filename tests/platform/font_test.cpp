// The interface's fonts read from a folder where one is damaged: cut short at any length, random
// bytes (with and without a TrueType header), missing, or a folder in its place. Each gives one
// line naming the file and the fault, its text falls back to another face, and drawing every
// face's text afterwards reads nothing outside the files (run under the address sanitizer).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "platform/ui/font.h"
#include "tests/support/test_game.h"

namespace {

namespace stdfs = std::filesystem;
using fs::FontFace;

// Builds font sets on folders that were spoiled beforehand and checks what they report and what
// they still draw. Each case gets its own temporary folder of good fonts, overwrites or removes
// some of them, and only then creates the `FontSet`, since the faults are expected as soon as it
// exists. The reported lines are taken before anything is drawn, so they can come only from
// opening the files. Drawing then runs over all three faces, whichever file was damaged.
constexpr const char* Regular = "DejaVuSans.ttf";
constexpr const char* Bold = "DejaVuSans-Bold.ttf";
constexpr const char* Mono = "DejaVuSansMono.ttf";

// A file that can't be opened gives an empty string, not an error, so a wrong source folder shows
// up in the caller's size check.
std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
// Opening truncates, so a short replacement leaves no tail of the old font behind it, and the
// temporary stream closes at the end of the statement, before a caller can open the file again.
void Write(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

/// A font folder with good copies of the three faces.
struct FontFolder {
    test::TempDir dir;
    FontFolder() {
        for (const char* f : {Regular, Bold, Mono})
            stdfs::copy_file(std::string(fs::FontSet::DefaultFolder) + "/" + f, dir.File(f));
    }
};

/// Every lookup the painter makes, over text with kerning pairs, accents and a missing glyph.
void DrawEverything(fs::FontSet& fonts) {
    // The byte 0xff never occurs in valid UTF-8, and as the last byte it also tests decoding right
    // at the end of the text.
    const std::string text = "AVATAR To Wa 0123 éü ☃ \xff";
    for (FontFace face : {FontFace::Regular, FontFace::Bold, FontFace::Mono})
        for (int px : {12, 40}) {
            fonts.Metrics(face, px);
            // Zero stands for no character before this one, so the first character asks for no
            // kerning pair.
            uint32_t previous = 0;
            for (size_t i = 0; i < text.size();) {
                const uint32_t cp = fs::NextCodepoint(text, i);
                fonts.Advance(face, px, cp);
                if (previous) fonts.Kerning(face, px, previous, cp);
                fonts.GetGlyph(face, px, cp);
                previous = cp;
            }
        }
}

// Tops `start` up to `n` bytes; the fixed seed gives the same bytes on each run, so a failure can
// be repeated.
std::string RandomBytes(size_t n, uint32_t seed, const std::string& start = "") {
    std::mt19937 dice(seed);
    std::string bytes = start;
    while (bytes.size() < n) bytes += static_cast<char>(dice() & 0xff);
    return bytes;
}

TEST(Fonts, ADamagedFontIsNamedAndItsTextDrawnInTheOtherOfThePair) {
    const std::string good = Read(std::string(fs::FontSet::DefaultFolder) + "/" + Regular);
    // The fixed cuts below, up to 660,000 bytes, must fall inside the file: `substr` past the end
    // would return the whole, undamaged font.
    ASSERT_GT(good.size(), 700'000u);
    // The length is given because the first byte is zero; without it the string would end there
    // and be empty.
    const std::string trueTypeHeader("\x00\x01\x00\x00", 4);
    struct Case {
        const char* what;
        std::string bytes;  // written over the regular face ("" with `missing`)
        const char* fault;
        bool missing = false, folder = false;
    };
    const Case cases[] = {
        {"empty", "", "not a TrueType font"},
        {"cut inside the header", good.substr(0, 10), "not a TrueType font"},
        {"cut inside the table directory", good.substr(0, 100), "cut short inside its table directory"},
        {"cut after the directory", good.substr(0, 5000), "cut short: its \"GPOS\" table ends at byte"},
        {"cut inside the outlines", good.substr(0, 300'000), "cut short: its \"glyf\" table ends at byte"},
        {"cut inside the glyph index", good.substr(0, 660'000), "cut short: its \"loca\" table ends at byte"},
        {"cut a byte short", good.substr(0, good.size() - 1), "cut short: its \"prep\" table ends at byte"},
        {"random bytes", RandomBytes(4096, 1), "not a TrueType font"},
        {"random bytes after a TrueType header", RandomBytes(700'000, 2, trueTypeHeader), "cut short"},
        {"missing", "", "no such file", true},
        {"a folder", "", "is a folder", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FontFolder folder;
        const std::string path = folder.dir.File(Regular);
        // The good copy has to go first: a directory can't be created where a file of that name
        // stands, and the missing case needs nothing more.
        stdfs::remove(path);
        if (c.folder)
            stdfs::create_directory(path);
        else if (!c.missing)
            Write(path, c.bytes);

        fs::FontSet fonts(folder.dir.path());
        const auto lines = fonts.TakeProblems();
        ASSERT_EQ(lines.size(), 1u);
        // `rfind` from position 0 can match only at the start, so this means the line begins with
        // the path.
        EXPECT_EQ(lines[0].rfind(path + ": ", 0), 0u) << lines[0];
        EXPECT_NE(lines[0].find(c.fault), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find("the regular text is drawn in DejaVuSans-Bold.ttf"), std::string::npos) << lines[0];
        EXPECT_FALSE(fonts.ok(FontFace::Regular));
        EXPECT_TRUE(fonts.drawn(FontFace::Regular));
        DrawEverything(fonts);
        EXPECT_NE(fonts.GetGlyph(FontFace::Regular, 20, 'A'), nullptr) << "drawn in the bold face";
        EXPECT_TRUE(fonts.TakeProblems().empty()) << "reported once";
    }
}

TEST(Fonts, EachFaceFallsBackToAnotherAndWithNoneLeftNoTextIsDrawn) {
    struct Case {
        std::vector<const char*> damaged;
        std::vector<std::string> says;  // the end of each face's line, in face order
    };
    // Damage is listed in face order, as the lines are, so index `i` pairs a file with its line.
    // Regular and bold stand in for each other first and turn to mono only when both are gone.
    const Case cases[] = {
        {{Bold}, {"the bold text is drawn in DejaVuSans.ttf"}},
        {{Mono}, {"the console text is drawn in DejaVuSans.ttf"}},
        {{Regular, Bold}, {"the regular text is drawn in DejaVuSansMono.ttf", "the bold text is drawn in DejaVuSansMono.ttf"}},
        {{Regular, Bold, Mono}, {"its text is not drawn", "its text is not drawn", "its text is not drawn"}},
    };
    for (const Case& c : cases) {
        FontFolder folder;
        // The file is read in full before `Write` truncates it, as the argument is evaluated
        // first.
        for (const char* f : c.damaged) Write(folder.dir.File(f), Read(folder.dir.File(f)).substr(0, 5000));
        fs::FontSet fonts(folder.dir.path());
        const auto lines = fonts.TakeProblems();
        ASSERT_EQ(lines.size(), c.says.size());
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_NE(lines[i].find(folder.dir.File(c.damaged[i])), std::string::npos) << lines[i];
            EXPECT_NE(lines[i].find(c.says[i]), std::string::npos) << lines[i];
        }
        DrawEverything(fonts);
        const bool none = c.damaged.size() == 3;
        for (FontFace face : {FontFace::Regular, FontFace::Bold, FontFace::Mono}) {
            EXPECT_EQ(fonts.drawn(face), !none);
            EXPECT_EQ(fonts.GetGlyph(face, 20, 'A') != nullptr, !none);
        }
    }
}

}  // namespace
