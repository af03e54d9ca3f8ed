/*
 * Every line ends up in Log, which under one mutex writes it to the log file and standard output
 * and adds it to the overlay history and the longer record. Only then, with the mutex released,
 * does it call the listener. Warning and WarningOnce build their text and hand it to Log, and the
 * readers work under the same mutex.
 */
#include "platform/console/console.h"

namespace fs {

Console::~Console() {
    if (file_) std::fclose(file_);
}

bool Console::OpenLogFile(const std::string& path) {
    // The new file is opened before the old one is closed, so a failed open leaves the current log
    // in use.
    std::FILE* f = std::fopen(path.c_str(), "a");
    if (!f) {
        std::fprintf(stderr, "warning: %s: cannot open the log file for writing\n", path.c_str());
        return false;
    }
    std::lock_guard lock(mutex_);
    if (file_) std::fclose(file_);
    file_ = f;
    return true;
}

void Console::Log(std::string_view line) {
    // The listener is copied under the lock and called after it. The mutex is not recursive, so a
    // listener that called History() or Contains() would otherwise deadlock.
    std::function<void(std::string_view)> listener;
    {
        std::lock_guard lock(mutex_);
        if (file_) {
            std::fwrite(line.data(), 1, line.size(), file_);
            std::fputc('\n', file_);
            // Flushed on every line so that the last lines before a crash are not left in the
            // stream's buffer.
            std::fflush(file_);
        }
        if (echo_) {
            std::fwrite(line.data(), 1, line.size(), stdout);
            std::fputc('\n', stdout);
            std::fflush(stdout);
        }
        history_.emplace_back(line);
        if (history_.size() > HistoryLines) history_.pop_front();
        // Tests read every line; a long session keeps only the newer half once the record is full.
        if (all_.size() >= RecordLines) all_.erase(all_.begin(), all_.begin() + RecordLines / 2);
        all_.emplace_back(line);
        listener = listener_;
    }
    if (listener) listener(line);
}

void Console::Warning(std::string_view source, std::string_view fault) {
    std::string line = "warning: ";
    line += source;
    line += ": ";
    line += fault;
    Log(line);
}

void Console::WarningOnce(std::string_view source, std::string_view fault) {
    std::string line = std::string(source) + ": " + std::string(fault);
    {
        // This lock must end before Warning is called, because Log takes the same mutex.
        std::lock_guard lock(mutex_);
        if (!warnedOnce_.insert(line).second) return;
    }
    Warning(source, fault);
}

std::vector<std::string> Console::History() const {
    std::lock_guard lock(mutex_);
    return {history_.begin(), history_.end()};
}

std::vector<std::string> Console::AllLines() const {
    std::lock_guard lock(mutex_);
    return all_;
}

bool Console::Contains(std::string_view text) const {
    std::lock_guard lock(mutex_);
    for (const auto& l : all_)
        if (l.find(text) != std::string::npos) return true;
    return false;
}

void Console::SetListener(std::function<void(std::string_view)> listener) {
    std::lock_guard lock(mutex_);
    listener_ = std::move(listener);
}

}  // namespace fs
