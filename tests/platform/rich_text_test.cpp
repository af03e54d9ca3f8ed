// Rich-text markup: what is styled, and that broken markup shows as written.

#include <gtest/gtest.h>

#include "platform/ui/rich_text.h"

namespace {

using fs::TextRun;

constexpr fs::Color Orange{1.0f, 165 / 255.0f, 0, 1};

TextRun Plain(std::string t) { return TextRun{std::move(t)}; }
// Begins from a plain run and changes one property, so the comparison also catches any style that
// leaked in.
TextRun Colored(std::string t, fs::Color c) {
    TextRun r{std::move(t)};
    r.color = c;
    return r;
}
TextRun Bold(std::string t) {
    TextRun r{std::move(t)};
    r.bold = true;
    return r;
}

struct Case {
    const char* input;
    std::vector<TextRun> runs;
};

TEST(RichText, StylesWellFormedMarkupAndShowsBrokenMarkupAsWritten) {
    // In the alpha case 0x80 is 128 of 255. Tag and colour names ignore case. A tag counts only
    // with a good value and a matching close at its own level: in the crossed case the bold tag
    // has no close outside the colour, so both its halves stay as text, the second one inside the
    // orange run.
    const Case cases[] = {
        {"", {}},
        {"Level : 7", {Plain("Level : 7")}},
        // The mission's level read-out, as the game writes it.
        {"Level : <color=orange>7</color>", {Plain("Level : "), Colored("7", Orange)}},
        {"<color=#ff0000>red</color> and <color=#00ff0080>half</color>",
         {Colored("red", {1, 0, 0, 1}), Plain(" and "), Colored("half", {0, 1, 0, 128 / 255.0f})}},
        {"<COLOR=Orange>x</COLOR>", {Colored("x", Orange)}},
        {"<b>bold <color=orange>both</color></b>", {Bold("bold "), [] { auto r = Bold("both"); r.color = Orange; return r; }()}},
        // Broken: every character of it is shown.
        {"<color=orange>never closed", {Plain("<color=orange>never closed")}},
        {"stray </color> close", {Plain("stray </color> close")}},
        {"<color=notacolour>x</color>", {Plain("<color=notacolour>x</color>")}},
        {"<color=#12345>x</color>", {Plain("<color=#12345>x</color>")}},
        {"<color=orange", {Plain("<color=orange")}},
        {"a < b > c", {Plain("a < b > c")}},
        {"<<color=orange>>x</color>", {Plain("<"), Colored(">x", Orange)}},
        {"<b><color=orange>crossed</b></color>", {Plain("<b>"), Colored("crossed</b>", Orange)}},
        {"<size=abc>x</size>", {Plain("<size=abc>x</size>")}},
        {"<unknown>x</unknown>", {Plain("<unknown>x</unknown>")}},
        {"</color><color=orange>", {Plain("</color><color=orange>")}},
        {"<>", {Plain("<>")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        // Whole lists are compared, so text split into too many runs fails even when it would look
        // the same.
        EXPECT_EQ(fs::ParseRichText(c.input), c.runs);
    }
}

TEST(RichText, SizesAndItalicsNestInsideColours) {
    const auto runs = fs::ParseRichText("<color=red>a<size=30><i>b</i></size></color>");
    // Two runs, "a" and "b": the closing tags with nothing between them must not leave empty runs
    // behind. The second run carries the outer colour along with its own size and slant.
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[1].text, "b");
    EXPECT_TRUE(runs[1].italic);
    EXPECT_EQ(runs[1].size, 30.0f);
    EXPECT_EQ(runs[1].color, (fs::Color{1, 0, 0, 1}));
}

}  // namespace
