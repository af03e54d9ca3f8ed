#include "platform/analytics/analytics.h"

#include <cstdio>
#include <filesystem>

#include "platform/clock/clock.h"
#include "platform/console/console.h"

namespace fs {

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

AnalyticsService::AnalyticsService(std::string service, std::string path, const Clock& clock, Console& console)
    : service_(std::move(service)), path_(std::move(path)), clock_(clock), console_(console) {}

void AnalyticsService::Send(std::string_view kind, const std::vector<AnalyticsField>& fields) noexcept {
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

        std::lock_guard lock(mutex_);
        sent_.push_back(line);
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ec);
        std::FILE* file = std::fopen(path_.c_str(), "a");
        if (!file) {
            if (!reportedFailure_) console_.Warning(path_, "cannot append analytics events; they are dropped");
            reportedFailure_ = true;
            return;
        }
        line += '\n';
        std::fwrite(line.data(), 1, line.size(), file);
        std::fclose(file);
    } catch (...) {
        // Analytics must never take the game down with it.
    }
}

std::vector<std::string> AnalyticsService::SentLines() const {
    std::lock_guard lock(mutex_);
    return sent_;
}

}  // namespace fs
