#pragma once
// The device's local clock and the one date-time text form the game stores.
//
// Stored times look like "8/16/2017 2:23:00 PM": month/day/year, hour on a 12-hour clock, minutes,
// seconds, AM or PM. They are written and read in exactly that form, never through the C locale,
// so a player's language settings cannot make a stored time unreadable. Intervals are "now minus
// the stored value" on naive local times, like the wall clock the player sees.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fs {

/// A span of time in milliseconds; components follow the sign of the whole (-5 minutes has a
/// minutes component of -5).
struct TimeSpan {
    int64_t totalMilliseconds = 0;

    int64_t totalSeconds() const { return totalMilliseconds / 1000; }
    double totalMinutes() const { return totalMilliseconds / 60000.0; }
    /// Whole minutes, truncated towards zero.
    int64_t wholeMinutes() const { return totalMilliseconds / 60000; }
    int days() const { return static_cast<int>(totalMilliseconds / 86'400'000); }
    int hours() const { return static_cast<int>(totalMilliseconds / 3'600'000 % 24); }
    int minutes() const { return static_cast<int>(totalMilliseconds / 60'000 % 60); }
    int seconds() const { return static_cast<int>(totalMilliseconds / 1000 % 60); }

    static TimeSpan FromSeconds(int64_t s) { return {s * 1000}; }
    static TimeSpan FromMinutes(int64_t m) { return {m * 60'000}; }
};

/// A local calendar time to the millisecond.
struct DateTime {
    int year = 1;
    int month = 1;  ///< 1 to 12
    int day = 1;    ///< 1 to 31
    int hour = 0;   ///< 0 to 23
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    /// Milliseconds since 1/1/1970 00:00:00 (negative before), counting every day as 24 hours.
    int64_t Ticks() const;
    static DateTime FromTicks(int64_t ms);
    DateTime operator+(TimeSpan d) const { return FromTicks(Ticks() + d.totalMilliseconds); }
    friend TimeSpan operator-(const DateTime& a, const DateTime& b) { return {a.Ticks() - b.Ticks()}; }
    friend bool operator==(const DateTime& a, const DateTime& b) { return a.Ticks() == b.Ticks(); }
};

/// "8/16/2017 2:23:00 PM" (milliseconds are dropped).
std::string FormatDateTime(const DateTime& t);
/// The inverse of FormatDateTime; std::nullopt for any text not in that form or not a real date.
std::optional<DateTime> ParseDateTime(std::string_view text);

/// The device's local clock.
class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime Now() const = 0;
};

/// The system's local time.
class SystemClock final : public Clock {
public:
    DateTime Now() const override;
};

/// A clock that stands still until told to move (tests, fixed-time runs).
class FakeClock final : public Clock {
public:
    explicit FakeClock(DateTime start) : now_(start) {}
    DateTime Now() const override { return now_; }
    void Set(DateTime t) { now_ = t; }
    void Advance(TimeSpan d) { now_ = now_ + d; }

private:
    DateTime now_;
};

}  // namespace fs
