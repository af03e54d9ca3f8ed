#pragma once
// Reads the fields of the game's JSON data files (the town's layout, the missions' set-ups). It
// remembers the first fault with the field's full name ("characters[2].clothes") and checks every
// number against the range the game gives it before it is used: a value out of range reads as the
// fallback and is the file's fault, never a number that overflows where it is turned into a whole
// number, a seed or an index.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/core/math.h"

/// The smallest and largest value a number field may hold.
struct NumberRange {
    double lo, hi;
};

namespace ranges {
inline constexpr NumberRange Coordinate{-10000, 10000};  ///< metres from the town's origin
inline constexpr NumberRange Length{0, 10000};           ///< distances and the ground's size (metres)
inline constexpr NumberRange Extent{0, 500};             ///< one piece's size, radius, height (metres)
inline constexpr NumberRange Angle{-360, 360};           ///< degrees
inline constexpr NumberRange Seed{0, 2147483647};        ///< a procedural piece's seed
inline constexpr NumberRange Variant{0, 99};             ///< a colour or clothes number
}  // namespace ranges

class FieldReader {
public:
    using json = nlohmann::json;

    bool ok() const { return fault_.empty(); }
    /// The first fault: `field "<name>": <what>`.
    const std::string& fault() const { return fault_; }
    void Fail(const std::string& field, const std::string& what);
    static std::string Join(const std::string& at, const std::string& key) { return at.empty() ? key : at + "." + key; }

    /// The field `key` of the object `obj` (named `at`), or nullptr when it is absent.
    const json* Get(const json& obj, const std::string& at, const char* key, bool required);
    std::string String(const json& obj, const std::string& at, const char* key, std::string fallback = "");
    bool Bool(const json& obj, const std::string& at, const char* key, bool fallback);
    /// A number within `range`.
    float Number(const json& obj, const std::string& at, const char* key, float fallback, NumberRange range,
                 bool required = false);
    /// A whole number within `range`.
    int Whole(const json& obj, const std::string& at, const char* key, int fallback, NumberRange range,
              bool required = false);
    /// [x, y, z] with each of the three within `range`; `v` is named `field`.
    std::optional<fs::Vec3> Point(const json& v, const std::string& field, NumberRange range = ranges::Coordinate);
    std::optional<fs::Vec3> Point(const json& obj, const std::string& at, const char* key, bool required,
                                  NumberRange range = ranges::Coordinate);
    /// [x, z] on the ground (y = 0).
    std::optional<fs::Vec3> GroundPoint(const json& obj, const std::string& at, const char* key);

    /// A value as the fault lines show it (1e+20, -1, 0.5).
    static std::string Show(double v);

private:
    std::optional<double> CheckedNumber(const json& v, const std::string& field, NumberRange range);
    std::string fault_;
};
