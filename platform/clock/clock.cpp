/*
 * Converts between calendar fields and milliseconds since 1/1/1970, writes and reads dates as
 * month/day/year text with a 12-hour clock, and reads the system's local time. Only Now deals with
 * a time zone, so Ticks of its result counts local milliseconds, not UTC ones. The text leaves out
 * the milliseconds, so a trip through FormatDateTime and ParseDateTime loses them.
 */
#include "platform/clock/clock.h"

#include <chrono>
#include <ctime>

namespace fs {
namespace {

// Days since 1/1/1970 for a proleptic Gregorian date, and back (H. Hinnant's civil algorithms).
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // The year is counted from March, so January and February belong to the year before and a leap
    // day comes last, where it shifts no other month.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1/1/1970, y is 1969, era 4, yoe 369, doy 306 and doe 135080; 4 * 146097 + 135080 -
    // 719468 = 0.
    return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    // Integer division rounds towards zero, so a negative z is shifted to round down: -1 gives era
    // -1 and doe 146096, never a negative day.
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // mp counts months from March: 0 becomes 3, and 10 becomes 1, which then belongs to the next
    // calendar year.
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

/// Reads 1 to `maxDigits` decimal digits at `pos`.
std::optional<int> ReadNumber(std::string_view s, size_t& pos, int minDigits, int maxDigits) {
    int value = 0, digits = 0;
    while (pos < s.size() && digits < maxDigits && s[pos] >= '0' && s[pos] <= '9') {
        value = value * 10 + (s[pos] - '0');
        ++pos;
        ++digits;
    }
    // With too few digits, pos has still moved past those that were read; ParseDateTime gives up
    // at that point, so it never reads on from there.
    if (digits < minDigits) return std::nullopt;
    return value;
}

bool Expect(std::string_view s, size_t& pos, char c) {
    if (pos >= s.size() || s[pos] != c) return false;
    ++pos;
    return true;
}

}  // namespace

int64_t DateTime::Ticks() const {
    const int64_t days = DaysFromCivil(year, month, day);
    return ((days * 24 + hour) * 60 + minute) * 60'000 + second * 1000LL + millisecond;
}

DateTime DateTime::FromTicks(int64_t ms) {
    int64_t days = ms / 86'400'000;
    int64_t rest = ms % 86'400'000;
    // Makes the time of day positive for moments before 1970: -1 ms becomes day -1 with 86,399,999
    // ms, which is 12/31/1969 23:59:59.999.
    if (rest < 0) {
        rest += 86'400'000;
        --days;
    }
    DateTime t;
    CivilFromDays(days, t.year, t.month, t.day);
    t.hour = static_cast<int>(rest / 3'600'000);
    t.minute = static_cast<int>(rest / 60'000 % 60);
    t.second = static_cast<int>(rest / 1000 % 60);
    t.millisecond = static_cast<int>(rest % 1000);
    return t;
}

std::string FormatDateTime(const DateTime& t) {
    const int h12 = t.hour % 12 == 0 ? 12 : t.hour % 12;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%d/%d/%d %d:%02d:%02d %s", t.month, t.day, t.year, h12, t.minute, t.second,
                  t.hour < 12 ? "AM" : "PM");
    return buf;
}

std::optional<DateTime> ParseDateTime(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    size_t pos = 0;
    DateTime t;
    auto month = ReadNumber(s, pos, 1, 2);
    if (!month || !Expect(s, pos, '/')) return std::nullopt;
    auto day = ReadNumber(s, pos, 1, 2);
    if (!day || !Expect(s, pos, '/')) return std::nullopt;
    auto year = ReadNumber(s, pos, 4, 4);
    if (!year || !Expect(s, pos, ' ')) return std::nullopt;
    auto hour = ReadNumber(s, pos, 1, 2);
    if (!hour || !Expect(s, pos, ':')) return std::nullopt;
    auto minute = ReadNumber(s, pos, 2, 2);
    if (!minute || !Expect(s, pos, ':')) return std::nullopt;
    auto second = ReadNumber(s, pos, 2, 2);
    if (!second || !Expect(s, pos, ' ')) return std::nullopt;
    // The marker is all the text that remains, so anything after AM or PM makes the parse fail.
    const std::string_view marker = s.substr(pos);
    const bool pm = marker == "PM";
    if (!pm && marker != "AM") return std::nullopt;
    // The month is checked before DaysInMonth uses it as an index into its table; || stops at the
    // first failed test.
    if (*month < 1 || *month > 12 || *year < 1 || *day < 1 || *day > DaysInMonth(*year, *month)) return std::nullopt;
    if (*hour < 1 || *hour > 12 || *minute > 59 || *second > 59) return std::nullopt;
    t.year = *year;
    t.month = *month;
    t.day = *day;
    // 12 % 12 is 0, so 12 AM becomes hour 0 and 12 PM hour 12, while 3 PM becomes 15.
    t.hour = *hour % 12 + (pm ? 12 : 0);
    t.minute = *minute;
    t.second = *second;
    return t;
}

DateTime SystemClock::Now() const {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t secs = system_clock::to_time_t(now);
    std::tm tm{};
    localtime_r(&secs, &tm);
    DateTime t;
    t.year = tm.tm_year + 1900;
    t.month = tm.tm_mon + 1;
    t.day = tm.tm_mday;
    t.hour = tm.tm_hour;
    t.minute = tm.tm_min;
    t.second = tm.tm_sec;
    // Taken from the same reading as the other fields; a second look at the clock could already
    // fall in the next second.
    t.millisecond = static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    return t;
}

}  // namespace fs
