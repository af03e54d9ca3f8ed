#pragma once
// The three analytics services the game reports to, as stand-ins that behave like the real ones:
// each takes events at once and writes them later on its own thread, one JSON object per line in
// its own log in the data folder (the time, the service and the event's fields). A disabled service
// writes nothing; a service whose log cannot be written says so once on the console and goes on.
//
//   game analytics:   design, progression and resource events (must be initialized; events sent
//                     before that wait and are written once it is)
//   app analytics:    named events, and an asynchronous dependency check
//   engine analytics: custom events

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>

#include "platform/core/bounded_queue.h"

namespace fs {

class Clock;
class Console;

struct AnalyticsField {
    std::string name;
    std::variant<std::string, int64_t, double> value;
};

/// The text of a JSON string literal for `s` (quotes included).
std::string JsonQuote(std::string_view s);

/// One service's log: lines are queued by the caller and appended by a writer thread.
class AnalyticsLog {
public:
    AnalyticsLog(std::string service, std::string path, const Clock& clock, Console& console);
    ~AnalyticsLog();
    AnalyticsLog(const AnalyticsLog&) = delete;
    AnalyticsLog& operator=(const AnalyticsLog&) = delete;

    const std::string& service() const { return service_; }
    const std::string& path() const { return path_; }
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on) { enabled_ = on; }

    /// Queues one event line. Never throws; never waits for the disk.
    void Send(std::string_view kind, const std::vector<AnalyticsField>& fields) noexcept;
    /// The event lines sent so far in this run, as written (tests and the bot read them).
    std::vector<std::string> SentLines() const;
    /// Blocks until every queued line is written (or refused by the disk).
    void Flush();

private:
    void WriterLoop();

    std::string service_;
    std::string path_;
    const Clock& clock_;
    Console& console_;
    bool enabled_ = true;
    mutable std::mutex mutex_;
    std::vector<std::string> sent_;
    BoundedQueue<std::string> queue_{4096};
    bool reportedDrop_ = false;
    std::mutex flushMutex_;
    std::condition_variable flushed_;
    uint64_t queued_ = 0, written_ = 0;  // guarded by flushMutex_
    std::thread writer_;
};

enum class ProgressionStatus { Start = 1, Complete = 2, Fail = 3 };
enum class ResourceFlowType { Source = 1, Sink = 2 };
std::string_view ProgressionStatusName(ProgressionStatus s);
std::string_view ResourceFlowTypeName(ResourceFlowType f);

/// Design, progression and resource events.
class GameAnalyticsService {
public:
    GameAnalyticsService(std::string path, const Clock& clock, Console& console);
    void Initialize();
    bool initialized() const { return initialized_; }
    void AddDesignEvent(std::string_view eventName);
    void AddProgressionEvent(ProgressionStatus status, std::string_view progression01, std::string_view progression02);
    void AddResourceEvent(ResourceFlowType flow, std::string_view currency, double amount, std::string_view itemType,
                          std::string_view itemId);
    AnalyticsLog& log() { return log_; }

private:
    void Send(std::string_view kind, std::vector<AnalyticsField> fields);
    AnalyticsLog log_;
    bool initialized_ = false;
    std::vector<std::pair<std::string, std::vector<AnalyticsField>>> waiting_;
};

enum class DependencyStatus { Available, UnavailableMissing, UnavailableUpdaterequired, UnavailableOther };
std::string_view DependencyStatusName(DependencyStatus s);

/// Named events and the dependency check.
class AppAnalyticsService {
public:
    AppAnalyticsService(std::string path, const Clock& clock, Console& console);
    ~AppAnalyticsService();
    void LogEvent(std::string_view name);
    /// Answers later on a thread of its own with `status` (a setting; available by default).
    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done);
    void SetDependencyStatus(DependencyStatus s) { dependencyStatus_ = s; }
    AnalyticsLog& log() { return log_; }

private:
    AnalyticsLog log_;
    DependencyStatus dependencyStatus_ = DependencyStatus::Available;
    std::vector<std::thread> checks_;
};

/// The engine's own custom events.
class EngineAnalyticsService {
public:
    EngineAnalyticsService(std::string path, const Clock& clock, Console& console);
    void CustomEvent(std::string_view name);
    AnalyticsLog& log() { return log_; }

private:
    AnalyticsLog log_;
};

}  // namespace fs
