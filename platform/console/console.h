#pragma once
// The developer console: every line the game or the engine writes ("QX >> ...", "event Is:: ...",
// warnings about damaged files) goes to the log file, optionally to standard output, and to a
// short history the console overlay shows. Safe to call from any thread.

#include <cstdio>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace fs {

class Console {
public:
    /// Lines kept for the overlay.
    static constexpr size_t HistoryLines = 400;
    /// Lines kept for AllLines().
    static constexpr size_t RecordLines = 100'000;

    Console() = default;
    ~Console();
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    /// Appends every later line to `path` (created if missing). Returns false, with a line on
    /// standard error, when the file cannot be opened.
    bool OpenLogFile(const std::string& path);
    /// Echoes every later line to standard output.
    void EchoToStdout(bool on) { echo_ = on; }

    /// Writes one line.
    void Log(std::string_view line);
    /// Writes "warning: <source>: <fault>" — bad data from outside, named with where it came from.
    void Warning(std::string_view source, std::string_view fault);

    /// The same, written only the first time this exact line comes up (a fault seen every frame).
    void WarningOnce(std::string_view source, std::string_view fault);

    /// A copy of the last lines, oldest first.
    std::vector<std::string> History() const;
    /// The lines written since the console was made, up to RecordLines of them (tests read it).
    std::vector<std::string> AllLines() const;
    /// True when some line written so far contains `text`.
    bool Contains(std::string_view text) const;
    /// Called with each line as it is written (on the writer's thread).
    void SetListener(std::function<void(std::string_view)> listener);

private:
    mutable std::mutex mutex_;
    std::FILE* file_ = nullptr;
    bool echo_ = false;
    std::deque<std::string> history_;
    std::vector<std::string> all_;
    std::function<void(std::string_view)> listener_;
    std::unordered_set<std::string> warnedOnce_;
};

}  // namespace fs
