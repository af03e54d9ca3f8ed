// The stored date-time form and intervals.

#include <gtest/gtest.h>

#include <clocale>
#include <locale>

#include "platform/clock/clock.h"

namespace {

/// Switches the C and C++ locales to a non-English one for the test's lifetime.
class GermanLocale {
public:
    GermanLocale() {
        const char* got = std::setlocale(LC_ALL, "de_DE.UTF-8");
        active = got != nullptr;
        if (active) std::locale::global(std::locale("de_DE.UTF-8"));
    }
    ~GermanLocale() {
        std::setlocale(LC_ALL, "C");
        std::locale::global(std::locale::classic());
    }
    bool active = false;
};

TEST(DateTimeText, RoundTripsInItsOneFormUnderANonEnglishLocale) {
    GermanLocale german;
    if (!german.active) GTEST_SKIP() << "the de_DE.UTF-8 locale is not installed (the test command installs it)";
    struct Case {
        fs::DateTime t;
        const char* text;
    };
    const Case cases[] = {
        {{2017, 8, 16, 14, 23, 0}, "8/16/2017 2:23:00 PM"},  // the store's seed value
        {{2026, 12, 22, 0, 5, 9}, "12/22/2026 12:05:09 AM"},  // midnight is 12 AM
        {{2026, 1, 2, 12, 0, 0}, "1/2/2026 12:00:00 PM"},     // noon is 12 PM
        {{2024, 2, 29, 23, 59, 59}, "2/29/2024 11:59:59 PM"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fs::FormatDateTime(c.t), c.text);
        auto back = fs::ParseDateTime(c.text);
        ASSERT_TRUE(back) << c.text;
        EXPECT_EQ(fs::FormatDateTime(*back), c.text);
        EXPECT_TRUE(*back == c.t);
    }
}

TEST(DateTimeText, AnythingElseIsUnreadable) {
    const char* bad[] = {"",
                         "garbage",
                         "16/8/2017 2:23:00 PM",   // day first
                         "8/16/2017 14:23:00",     // 24-hour clock
                         "8/16/2017 2:23:00 pm",   // the marker is upper case
                         "8/16/2017 13:23:00 PM",  // no 13 o'clock on a 12-hour clock
                         "2/30/2017 2:23:00 PM",   // no such day
                         "2/29/2023 2:23:00 PM",   // not a leap year
                         "8/16/17 2:23:00 PM",     // two-digit year
                         "8/16/2017 2:23 PM",
                         "16.08.2017 14:23:00"};
    for (const char* text : bad) EXPECT_FALSE(fs::ParseDateTime(text)) << text;
}

TEST(TimeSpan, ComponentsAndWholeMinutes) {
    const fs::DateTime stored{2026, 12, 22, 10, 0, 0};
    struct Case {
        fs::DateTime now;
        int days, hours, minutes, seconds;
        int64_t wholeMinutes;
    };
    const Case cases[] = {
        {{2026, 12, 22, 10, 7, 0}, 0, 0, 7, 0, 7},
        {{2026, 12, 22, 11, 2, 30}, 0, 1, 2, 30, 62},    // away an hour and two minutes
        {{2026, 12, 22, 12, 0, 0}, 0, 2, 0, 0, 120},     // two hours exactly
        {{2026, 12, 23, 10, 0, 1}, 1, 0, 0, 1, 1440},    // over midnight
        {{2026, 12, 22, 9, 55, 0}, 0, 0, -5, 0, -5},     // a clock set backwards
        {{2027, 1, 1, 10, 0, 0}, 10, 0, 0, 0, 14400},    // over the new year
    };
    for (const Case& c : cases) {
        const fs::TimeSpan d = c.now - stored;
        EXPECT_EQ(d.days(), c.days);
        EXPECT_EQ(d.hours(), c.hours);
        EXPECT_EQ(d.minutes(), c.minutes);
        EXPECT_EQ(d.seconds(), c.seconds);
        EXPECT_EQ(d.wholeMinutes(), c.wholeMinutes);
    }
}

TEST(TimeSpan, AddingBackGivesTheSameTime) {
    const fs::DateTime t{2024, 2, 28, 23, 30, 0};
    const fs::DateTime later = t + fs::TimeSpan::FromMinutes(60);
    EXPECT_EQ(fs::FormatDateTime(later), "2/29/2024 12:30:00 AM");
}

}  // namespace
