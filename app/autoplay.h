#pragma once
// The bot: plays chapter-1 missions and region levels in the fixed-time game with the game's own
// controls, to show that each one can be won and that its failures fire. For every mission it
// opens a fresh mission scene (a region level's scene for a region level), skips the briefing's typing, waits for the controls, scopes in with the zoom slider, turns
// the sniper onto a target as the look does (head first, body when the head is covered), presses
// the fire button when the cross-hair rests on it, and waits for the outcome panel.
//
//     Autoplay bot(app, AutoplayStrategy::Kill);
//     MissionResult r = bot.Play(7);
//     std::cout << ResultLine(r) << '\n';   // mission 7: complete in 14.2 s game time (cash +350, ...)

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "app/options.h"

class App;

/// How one mission ended for the bot.
struct MissionResult {
    enum class Outcome { Complete, Failed, None };
    int mission = 0;  ///< the mission, or the region's level
    int region = 0;   ///< 0 for a chapter-1 mission
    Outcome outcome = Outcome::None;
    /// Game time from the mission scene's first frame to the outcome (or to giving up), seconds.
    double seconds = 0;
    /// Why it failed: "OH! You Killed an INNOCENT", "reached its place", "ran off",
    /// "the bomb went off", "shot down", "took off" or "missed its one shot".
    std::string reason;
    int cash = 0, gold = 0, xp = 0;  ///< what the completion panel paid
    bool headShot = false;           ///< the reward carried the head-shot bonus
    int shots = 0;                   ///< presses of the fire button
    bool civilians = false;          ///< the mission has people who must not be shot
};

/// The line printed for a mission, e.g. "mission 7: complete in 14.2 s game time (cash +350,
/// gold +110, xp +15, head shot)", "mission 5: failed in 9.8 s game time (reached its place)",
/// "mission 13: failed (OH! You Killed an INNOCENT)", "mission 12: no outcome in 120 s game time";
/// a region level's line starts with the region's word: "trainyard 7: complete in ...".
std::string ResultLine(const MissionResult& r);

/// What each mission does when nobody fires: the reason it fails, or "" when nothing ends it.
const char* UnattendedFailure(int mission);
/// The same for a region level (a chapter-1 mission when its region is 0).
const char* UnattendedFailure(const LevelChoice& level);

/// True when a mission ended as `strategy` expects: kill completes every mission; wait fails the
/// missions that fail on their own (UnattendedFailure) and leaves the rest without an outcome;
/// civilian fails every mission with civilians with the innocent message and completes the rest.
/// `expected` says what was expected.
bool AsExpected(AutoplayStrategy strategy, const MissionResult& r, std::string& expected);

class Autoplay {
public:
    /// A mission with no outcome after this much game time is given up.
    static constexpr double GiveUpSeconds = 120;

    Autoplay(App& app, AutoplayStrategy strategy);
    ~Autoplay();
    Autoplay(const Autoplay&) = delete;
    Autoplay& operator=(const Autoplay&) = delete;

    /// Plays mission `mission` (1 to 30) in a fresh mission scene. The generator is seeded from the
    /// run's seed and the mission number first, so a mission plays the same wherever it is in a list.
    MissionResult Play(int mission);
    /// Plays a mission or a region level (in a fresh region level scene), seeded the same way.
    MissionResult Play(const LevelChoice& level);

    /// What the bot saw happen, one line an event, every mission played so far.
    const std::string& log() const;
    /// A 64-bit FNV-1a hash of log().
    uint64_t logHash() const;

private:
    struct Round;
    App& app_;
    AutoplayStrategy strategy_;
    std::string log_;
};

/// The --autoplay runner: plays `app.options().autoplay` with its strategy, prints one line per
/// mission and the summary "autoplay: N complete, M failed, K without outcome; log hash H" to `out`
/// and what differed from the strategy's expectation to `err`. Returns 0 when every mission ended as
/// expected, 1 otherwise.
int RunAutoplay(App& app, std::ostream& out, std::ostream& err);
