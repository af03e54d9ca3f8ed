#pragma once
// Number parsing for the web build: Emscripten's libc++ 13 has std::from_chars for whole numbers
// only. The floating-point forms the game reads (scripts, options, rich text) are given here with
// the standard's rules for chars_format::general: an optional '-', no leading space or '+', no
// "0x" prefix, and the locale never consulted (a browser's C library is always in the "C" locale).
// Included ahead of every source file of the web build.

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <system_error>

namespace std {
namespace farshot_web {

template <class T>
from_chars_result ParseFloat(const char* first, const char* last, T& value) {
    const char* p = first;
    if (p < last && *p == '-') ++p;
    // What strtod would take that from_chars does not: space, '+', and hexadecimal.
    if (p == last || *p == ' ' || *p == '\t' || *p == '\n' || *p == '+') return {first, errc::invalid_argument};
    std::string text(first, last);
    const size_t digits = static_cast<size_t>(p - first);
    if (text.size() > digits + 1 && text[digits] == '0' && (text[digits + 1] == 'x' || text[digits + 1] == 'X'))
        text.resize(digits + 1);  // "0x1p3" reads as the 0 before the x, as from_chars does
    errno = 0;
    char* end = nullptr;
    const T v = sizeof(T) == sizeof(float) ? static_cast<T>(std::strtof(text.c_str(), &end))
                                           : static_cast<T>(std::strtod(text.c_str(), &end));
    if (end == text.c_str()) return {first, errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    if (errno == ERANGE) return {stop, errc::result_out_of_range};
    value = v;
    return {stop, errc{}};
}

}  // namespace farshot_web

inline from_chars_result from_chars(const char* first, const char* last, float& value,
                                    chars_format = chars_format::general) {
    return farshot_web::ParseFloat(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
    return farshot_web::ParseFloat(first, last, value);
}

}  // namespace std
