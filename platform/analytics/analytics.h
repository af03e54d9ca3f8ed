#pragma once
// Analytics services as the game sees them: each service appends its events to its own log in the
// data folder, one JSON object per line with the time, the service and the event's fields. Sending
// never throws and never blocks on a broken disk for more than one write.

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace fs {

class Clock;
class Console;

struct AnalyticsField {
    std::string name;
    std::variant<std::string, int64_t, double> value;
};

class AnalyticsService {
public:
    /// `service` names the service in every line ("app-analytics"); lines go to `path`.
    AnalyticsService(std::string service, std::string path, const Clock& clock, Console& console);

    const std::string& service() const { return service_; }
    const std::string& path() const { return path_; }
    /// A disabled service writes nothing.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on) { enabled_ = on; }

    /// Appends one event line. Failures are reported once on the console and dropped.
    void Send(std::string_view kind, const std::vector<AnalyticsField>& fields) noexcept;
    /// Events sent so far in this run (kind and fields, as written), for tests and the bot.
    std::vector<std::string> SentLines() const;

private:
    std::string service_;
    std::string path_;
    const Clock& clock_;
    Console& console_;
    bool enabled_ = true;
    bool reportedFailure_ = false;
    mutable std::mutex mutex_;
    std::vector<std::string> sent_;
};

/// The text of a JSON string literal for `s` (quotes included).
std::string JsonQuote(std::string_view s);

}  // namespace fs
