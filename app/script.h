#pragma once
// The input script of the fixed-time runners: one command a line, for tests and for trying the
// game without a screen. Commands act between frames; "wait" and "frames" run frames.

#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

class App;

class Script {
public:
    /// A command's handler gets the words after the command; it returns "" or an error text.
    using Command = std::function<std::string(const std::vector<std::string>& args)>;

    Script(App& app, std::ostream& out);

    /// Adds a command, replacing one of the same name (later features add "drag", "aim", "screenshot" ...).
    void AddCommand(std::string name, Command command);
    /// The command of that name, or an empty one (a feature may wrap an existing command).
    Command command(const std::string& name) const;
    /// Where commands print.
    std::ostream& out() { return out_; }
    /// Runs the text; returns 0, or 1 after writing the first error with its line number; `source`
    /// names it in error lines.
    int Run(const std::string& text, const std::string& source);

    /// Reads the script at `path` and checks the lines that can be checked before it runs (quotes
    /// closed, waits of a finite number of seconds up to a day); std::nullopt with the path (and the
    /// line) and the fault in `error`. A script refused here never starts.
    static std::optional<std::string> Load(const std::string& path, std::string& error);
    /// Splits a line into words; "quoted words" keep their spaces (\" and \\ escape).
    static bool Split(const std::string& line, std::vector<std::string>& words, std::string& error);
    /// The longest wait a line may ask for: a day, in seconds.
    static constexpr double LongestWait = 86400;

private:
    std::string Execute(const std::vector<std::string>& words);
    App& app_;
    std::ostream& out_;
    std::map<std::string, Command> commands_;
};
