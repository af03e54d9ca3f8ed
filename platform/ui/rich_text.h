#pragma once
// The rich-text markup of interface strings: <color=NAME> or <color=#RRGGBB[AA]> ... </color>,
// <b> ... </b>, <i> ... </i>, <size=N> ... </size>. Tags nest. Markup that does not pair up (an
// unclosed tag, a stray closing tag, an unknown name, a tag cut off) is shown as written.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/color.h"

namespace fs {

/// A stretch of text with one look.
struct TextRun {
    std::string text;
    std::optional<Color> color;  ///< none: the label's own colour
    bool bold = false;
    bool italic = false;
    std::optional<float> size;  ///< reference pixels; none: the label's size
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

/// Splits `text` into runs; neighbouring runs with the same look are merged.
std::vector<TextRun> ParseRichText(std::string_view text);
/// A colour name the markup knows ("orange", "red", "#ffa500"), or none.
std::optional<Color> ParseColorName(std::string_view name);

}  // namespace fs
