/*
 * Reads typed values out of parsed JSON and remembers the first thing found wrong in `fault_`. The
 * readers look a key up through `Get`, check its type and, for numbers, pass it through
 * `CheckedNumber`. A bad value is reported with its field's path and gives the fallback or
 * nothing, so a caller can read on and look at the fault once at the end.
 */
#include "scenes/field_reader.h"

#include <cmath>
#include <cstdio>

void FieldReader::Fail(const std::string& field, const std::string& what) {
    // The first fault stays; later ones are dropped.
    if (!fault_.empty()) return;
    // An empty path means the root: "expected an object at the top of the file", against `field
    // "speed": missing`.
    fault_ = field.empty() ? what + " at the top of the file" : "field \"" + field + "\": " + what;
}

// A null value counts as absent. A parent that is not an object is a fault even for an optional
// key. The pointer leads into `obj` and lives no longer than it.
const FieldReader::json* FieldReader::Get(const json& obj, const std::string& at, const char* key, bool required) {
    if (!obj.is_object()) {
        Fail(at, "expected an object");
        return nullptr;
    }
    auto it = obj.find(key);
    if (it == obj.end() || it->is_null()) {
        if (required) Fail(Join(at, key), "missing");
        return nullptr;
    }
    return &*it;
}

std::string FieldReader::String(const json& obj, const std::string& at, const char* key, std::string fallback) {
    const json* v = Get(obj, at, key, false);
    if (!v) return fallback;
    if (!v->is_string()) {
        Fail(Join(at, key), "expected text");
        return fallback;
    }
    return v->get<std::string>();
}

bool FieldReader::Bool(const json& obj, const std::string& at, const char* key, bool fallback) {
    const json* v = Get(obj, at, key, false);
    if (!v) return fallback;
    if (!v->is_boolean()) {
        Fail(Join(at, key), "expected true or false");
        return fallback;
    }
    return v->get<bool>();
}

// The buffer suffices: below 1e15 a whole number takes at most 16 characters with its sign.
std::string FieldReader::Show(double v) {
    char text[32];
    // Whole numbers as written (-1, 30, 1000000000); the rest, and the huge, in short (0.5, 1e+20).
    if (std::isfinite(v) && std::floor(v) == v && std::fabs(v) < 1e15)
        std::snprintf(text, sizeof text, "%.0f", v);
    else
        std::snprintf(text, sizeof text, "%g", v);
    return text;
}

std::optional<double> FieldReader::CheckedNumber(const json& v, const std::string& field, NumberRange range) {
    if (!v.is_number()) {
        Fail(field, "expected a number");
        return std::nullopt;
    }
    // Read as the widest type first: a float or an int cannot hold every number a file may say.
    const double d = v.get<double>();
    // Both bounds are allowed values. NaN would pass the two comparisons, hence `isfinite`.
    if (!std::isfinite(d) || d < range.lo || d > range.hi) {
        Fail(field, Show(d) + " is outside " + Show(range.lo) + " to " + Show(range.hi));
        return std::nullopt;
    }
    return d;
}

float FieldReader::Number(const json& obj, const std::string& at, const char* key, float fallback, NumberRange range,
                          bool required) {
    const json* v = Get(obj, at, key, required);
    if (!v) return fallback;
    const auto d = CheckedNumber(*v, Join(at, key), range);
    return d ? static_cast<float>(*d) : fallback;
}

// 30.0 is accepted as 30, 2.5 is a fault. The cast relies on `range` lying within what an int
// holds.
int FieldReader::Whole(const json& obj, const std::string& at, const char* key, int fallback, NumberRange range,
                       bool required) {
    const json* v = Get(obj, at, key, required);
    if (!v) return fallback;
    const auto d = CheckedNumber(*v, Join(at, key), range);
    if (!d) return fallback;
    if (std::floor(*d) != *d) {
        Fail(Join(at, key), Show(*d) + " is not a whole number");
        return fallback;
    }
    return static_cast<int>(*d);
}

std::optional<fs::Vec3> FieldReader::Point(const json& v, const std::string& field, NumberRange range) {
    if (!v.is_array() || v.size() != 3) {
        Fail(field, "expected [x, y, z]");
        return std::nullopt;
    }
    fs::Vec3 p{0};
    for (int i = 0; i < 3; ++i) {
        // One bad coordinate gives up the whole point; the fault names the field, not the index.
        const auto d = CheckedNumber(v[static_cast<size_t>(i)], field, range);
        if (!d) return std::nullopt;
        p[i] = static_cast<float>(*d);
    }
    return p;
}

std::optional<fs::Vec3> FieldReader::Point(const json& obj, const std::string& at, const char* key, bool required,
                                           NumberRange range) {
    const json* v = Get(obj, at, key, required);
    if (!v) return std::nullopt;
    return Point(*v, Join(at, key), range);
}

std::optional<fs::Vec3> FieldReader::GroundPoint(const json& obj, const std::string& at, const char* key) {
    const std::string field = Join(at, key);
    // Looked up as optional, yet an absent key is still a fault: it gets the message below, which
    // shows the expected form.
    const json* v = Get(obj, at, key, false);
    if (!v || !v->is_array() || v->size() != 2) {
        Fail(field, "expected [x, z]");
        return std::nullopt;
    }
    const auto x = CheckedNumber((*v)[0], field, ranges::Coordinate), z = CheckedNumber((*v)[1], field, ranges::Coordinate);
    if (!x || !z) return std::nullopt;
    // [3, 7] becomes (3, 0, 7).
    return fs::Vec3(static_cast<float>(*x), 0, static_cast<float>(*z));
}
