/*
 * Turns analytics events into lines of JSON and appends them to a log file for each service. The
 * services shape an event into a kind and a list of fields; AnalyticsLog::Send builds the line on
 * the caller's thread, keeps a copy in sent_ and pushes it into a bounded queue, and WriterLoop
 * takes it out on a second thread and does the file work. The counters queued_ and written_ link
 * the two sides, so that Flush can wait for the writer to catch up.
 */
#include "platform/analytics/analytics.h"

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "platform/clock/clock.h"
#include "platform/console/console.h"

namespace fs {

// Works byte by byte. Taking each byte as unsigned keeps those of 0x80 and above, as in UTF-8
// text, out of the control range below 0x20, so they are copied as they are.
std::string JsonQuote(std::string_view s) {
    std::string out;
    out.reserve(s.size() + 2);
    out += '"';
    for (unsigned char c : s) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    out += '"';
    return out;
}

// --- AnalyticsLog -----------------------------------------------------------------------------

AnalyticsLog::AnalyticsLog(std::string service, std::string path, const Clock& clock, Console& console)
    : service_(std::move(service)), path_(std::move(path)), clock_(clock), console_(console),
      writer_([this] { WriterLoop(); }) {}

// The order matters: WriterLoop returns only when a pop comes back empty and the queue is closed,
// so joining before Close would wait forever.
AnalyticsLog::~AnalyticsLog() {
    queue_.Close();
    writer_.join();
}

void AnalyticsLog::Send(std::string_view kind, const std::vector<AnalyticsField>& fields) noexcept {
    if (!enabled_) return;
    try {
        std::string line = "{\"time\":" + JsonQuote(FormatDateTime(clock_.Now())) +
                           ",\"service\":" + JsonQuote(service_) + ",\"kind\":" + JsonQuote(kind);
        for (const auto& f : fields) {
            line += ',';
            line += JsonQuote(f.name);
            line += ':';
            if (const auto* s = std::get_if<std::string>(&f.value)) {
                line += JsonQuote(*s);
            } else if (const auto* i = std::get_if<int64_t>(&f.value)) {
                line += std::to_string(*i);
            } else {
                char buf[32];
                std::snprintf(buf, sizeof buf, "%.9g", std::get<double>(f.value));
                line += buf;
            }
        }
        line += '}';
        {
            // The copy is made here because the push below moves the line away. At 100,000 lines
            // the older half goes in one erase, which bounds the memory without shifting the
            // vector on every event.
            std::lock_guard lock(mutex_);
            if (sent_.size() >= 100'000) sent_.erase(sent_.begin(), sent_.begin() + 50'000);
            sent_.push_back(line);
        }
        {
            // Counted before the push, so that a Flush on another thread cannot miss a line that
            // is already in the queue. A refused push takes the count back, since that line will
            // never be written.
            std::lock_guard lock(flushMutex_);
            ++queued_;
        }
        if (!queue_.TryPush(std::move(line))) {
            {
                std::lock_guard lock(flushMutex_);
                --queued_;
            }
            if (!reportedDrop_) console_.Warning(path_, "analytics events arrive faster than they can be written; some are dropped");
            reportedDrop_ = true;
        }
    } catch (...) {
        // Analytics must never take the game down with it.
    }
}

void AnalyticsLog::WriterLoop() {
    bool reportedFailure = false;
    for (;;) {
        auto line = queue_.PopWait(std::chrono::milliseconds(500));
        if (!line) {
            if (queue_.closed()) return;
            continue;
        }
        // Done for each line, so a folder removed during the run comes back. Errors land in ec
        // instead of being thrown; a folder that could not be made shows up as a failed fopen.
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ec);
        if (std::FILE* file = std::fopen(path_.c_str(), "a")) {
            line->push_back('\n');
            std::fwrite(line->data(), 1, line->size(), file);
            std::fclose(file);
        } else if (!reportedFailure) {
            console_.Warning(path_, "cannot append analytics events; they are dropped");
            reportedFailure = true;
        }
        {
            // Lines that could not be written count too; otherwise one failed open would leave
            // Flush waiting forever.
            std::lock_guard lock(flushMutex_);
            ++written_;
        }
        flushed_.notify_all();
    }
}

void AnalyticsLog::Flush() {
    std::unique_lock lock(flushMutex_);
    flushed_.wait(lock, [&] { return written_ >= queued_; });
}

std::vector<std::string> AnalyticsLog::SentLines() const {
    std::lock_guard lock(mutex_);
    return sent_;
}

// --- names ---------------------------------------------------------------------------------------

std::string_view ProgressionStatusName(ProgressionStatus s) {
    switch (s) {
        case ProgressionStatus::Start: return "Start";
        case ProgressionStatus::Complete: return "Complete";
        case ProgressionStatus::Fail: return "Fail";
    }
    return "Undefined";
}

std::string_view ResourceFlowTypeName(ResourceFlowType f) { return f == ResourceFlowType::Source ? "Source" : "Sink"; }

std::string_view DependencyStatusName(DependencyStatus s) {
    switch (s) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    return "UnavailableOther";
}

// --- the three services -----------------------------------------------------------------------------

GameAnalyticsService::GameAnalyticsService(std::string path, const Clock& clock, Console& console)
    : log_("game-analytics", std::move(path), clock, console) {}

// Calls after the first do nothing. Held events go out in the order they came, but the log stamps
// the time as it builds a line, so they carry the time of this call.
void GameAnalyticsService::Initialize() {
    if (initialized_) return;
    initialized_ = true;
    for (auto& [kind, fields] : waiting_) log_.Send(kind, fields);
    waiting_.clear();
}

// Before Initialize at most 1000 events are held and further ones are discarded. That many fit
// into an empty log queue of 4096.
void GameAnalyticsService::Send(std::string_view kind, std::vector<AnalyticsField> fields) {
    if (!initialized_) {
        // Like the real service, events sent before start-up wait for it rather than vanish.
        if (waiting_.size() < 1000) waiting_.emplace_back(std::string(kind), std::move(fields));
        return;
    }
    log_.Send(kind, fields);
}

void GameAnalyticsService::AddDesignEvent(std::string_view eventName) {
    Send("design", {{"event", std::string(eventName)}});
}

void GameAnalyticsService::AddProgressionEvent(ProgressionStatus status, std::string_view progression01,
                                               std::string_view progression02) {
    Send("progression", {{"status", std::string(ProgressionStatusName(status))},
                         {"progression01", std::string(progression01)},
                         {"progression02", std::string(progression02)}});
}

void GameAnalyticsService::AddResourceEvent(ResourceFlowType flow, std::string_view currency, double amount,
                                            std::string_view itemType, std::string_view itemId) {
    Send("resource", {{"flow", std::string(ResourceFlowTypeName(flow))},
                      {"currency", std::string(currency)},
                      {"amount", amount},
                      {"itemType", std::string(itemType)},
                      {"itemId", std::string(itemId)}});
}

AppAnalyticsService::AppAnalyticsService(std::string path, const Clock& clock, Console& console)
    : log_("app-analytics", std::move(path), clock, console) {}

// A std::thread destroyed while still joinable ends the program, so each check is joined first.
// This waits for running callbacks, so a callback must not destroy the service: it would join its
// own thread.
AppAnalyticsService::~AppAnalyticsService() {
    for (auto& t : checks_) t.join();
}

void AppAnalyticsService::LogEvent(std::string_view name) { log_.Send("event", {{"name", std::string(name)}}); }

void AppAnalyticsService::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
    // Copied now, so a SetDependencyStatus made after this call does not change the answer. The
    // callback runs on the new thread, not the caller's, and may be empty.
    const DependencyStatus status = dependencyStatus_;
    checks_.emplace_back([status, done = std::move(done)] {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (done) done(status);
    });
}

EngineAnalyticsService::EngineAnalyticsService(std::string path, const Clock& clock, Console& console)
    : log_("engine-analytics", std::move(path), clock, console) {}

void EngineAnalyticsService::CustomEvent(std::string_view name) { log_.Send("custom", {{"name", std::string(name)}}); }

}  // namespace fs
