#pragma once
// The advertising service with mediation, as the game's ad manager talks to it.
//
// It behaves like a phone advertising SDK: initialization answers later with the mediation
// adapters' states; advert objects load against a unit id and answer "loaded" or "failed to load"
// (for instance "No fill") after a latency; a shown advert opens, may earn its reward, and closes.
// Every answer arrives on one of the service's own threads, never on the game's main thread: the
// game must hand its work over through ExecuteOnMainThread. Fill rate, latencies, durations and
// the adapters are settings (test mode, always fill, by default).
//
// Time: in the game the service's clock is the engine's real (unscaled) time, and the engine lets
// the service deliver everything due before each frame's main-thread work, so a fixed-time run is
// repeatable. The free-running mode answers on several threads at wall-clock times (stress tests).

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace fs {

class Console;
class MainThreadQueue;

namespace ads {

struct AdapterStatus {
    enum class State : int { NotReady = 0, Ready = 1 };
    State state = State::Ready;
    std::string description;
};
/// Adapter class name → its state.
using AdapterStatusMap = std::map<std::string, AdapterStatus>;

struct AdError {
    int code = 0;
    std::string message;
};

struct Reward {
    std::string type = "coins";
    double amount = 1;
};

/// A plain advert request: no targeting, no extras.
struct AdRequest {};

struct AdapterSetting {
    std::string className;
    AdapterStatus status;
};

struct Settings {
    bool testMode = true;
    /// Share of load requests that fill (1 = always).
    double fillRate = 1.0;
    /// Seconds of real time from a request to its answer (a random time in [min, max]).
    double loadLatencyMin = 0.3;
    double loadLatencyMax = 0.8;
    double initLatency = 0.2;
    /// Seconds an interstitial or video advert runs before it can be closed.
    double interstitialSeconds = 5;
    /// Seconds a rewarded advert runs; the reward comes when the countdown ends, before it closes.
    double rewardedSeconds = 10;
    /// Close by itself when its time is up (headless runs); otherwise the card's close button does it.
    bool autoClose = true;
    /// Seconds between the end of the countdown (and the reward) and closing by itself.
    double autoCloseDelay = 0.25;
    /// Answer on this many threads at wall-clock times instead of at the engine's frames.
    bool freeRunning = false;
    int callbackThreads = 1;
    std::vector<AdapterSetting> adapters = {
        {"BluebirdMediationAdapter", {AdapterStatus::State::Ready, "Ready"}},
        {"SleepyMediationAdapter", {AdapterStatus::State::NotReady, "Timeout waiting for adapter"}},
    };
    uint64_t seed = 1;
};

/// What the service shows over the game right now (the advert card reads it every frame).
struct ShownAdvert {
    enum class Kind { Interstitial, Rewarded } kind = Kind::Interstitial;
    std::string unitId;
    double secondsLeft = 0;
    bool closeAllowed = false;
    bool rewarded = false;  ///< the reward has been earned
};

class Service;

/// Event handlers of an advert object. They run on a thread of the service.
struct AdHandlers {
    std::function<void()> loaded;
    std::function<void(const AdError&)> failedToLoad;
    std::function<void()> opening;
    std::function<void()> closed;
    std::function<void(const AdError&)> failedToShow;        ///< rewarded only
    std::function<void(const Reward&)> userEarnedReward;     ///< rewarded only
};

/// One advert of one unit: load it once, show it once, then make a new one.
class Advert : public std::enable_shared_from_this<Advert> {
public:
    enum class Kind { Interstitial, Rewarded };
    Kind kind() const { return kind_; }
    const std::string& unitId() const { return unitId_; }

    /// Sets the handlers; bind them before the first LoadAd.
    void Bind(AdHandlers handlers);
    /// Asks for an advert; the answer comes later on a service thread.
    void LoadAd(const AdRequest& request);
    /// True once an advert has loaded and until it is shown.
    bool IsLoaded() const { return state_.load() == State::Loaded; }
    /// Shows the loaded advert over the game; does nothing when none is loaded.
    void Show();
    /// Drops the handlers: nothing more is heard from this object.
    void Destroy();

private:
    friend class Service;
    enum class State { Idle, Loading, Loaded, Showing, Done };
    Advert(Service& service, Kind kind, std::string unitId) : service_(service), kind_(kind), unitId_(std::move(unitId)) {}
    AdHandlers Handlers() const;

    Service& service_;
    const Kind kind_;
    const std::string unitId_;
    std::atomic<State> state_{State::Idle};
    mutable std::mutex mutex_;
    AdHandlers handlers_;
};
using AdvertRef = std::shared_ptr<Advert>;

/// The advertising service.
class Service {
public:
    Service(Settings settings, MainThreadQueue& mainThread, Console& console);
    ~Service();
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    const Settings& settings() const { return settings_; }

    /// Starts the service; `done` runs on a service thread with the adapters' states.
    void Initialize(std::function<void(const AdapterStatusMap&)> done);
    /// A new interstitial (or video interstitial) advert object for `unitId`.
    AdvertRef NewInterstitial(std::string unitId);
    /// A new rewarded advert object for `unitId`.
    AdvertRef NewRewarded(std::string unitId);
    /// The dispatcher: runs `work` on the game's main thread before the next Update.
    void ExecuteOnMainThread(std::function<void()> work);
    /// A partner network's own consent call.
    void SetPartnerConsent(const std::string& network, bool consent);
    std::map<std::string, bool> partnerConsents() const;

    /// The advert on screen, if any.
    std::optional<ShownAdvert> Shown() const;
    /// The card's close button: closes the advert on screen once closing is allowed.
    void CloseShown();

    /// Engine hook (main thread): the service's clock reaches `realTimeNs`; everything due by
    /// then is delivered on the service thread before this returns. Free-running services ignore it.
    void AdvanceTo(int64_t realTimeNs);

    /// What the service did, in order ("load interstitial ca-app-pub-...", "show rewarded ..."),
    /// for tests and the developer console.
    std::vector<std::string> History() const;

private:
    friend class Advert;
    struct Event {
        int64_t dueNs;
        uint64_t seq;
        std::function<void()> fn;
        bool operator>(const Event& o) const { return dueNs != o.dueNs ? dueNs > o.dueNs : seq > o.seq; }
    };
    void Schedule(double delaySeconds, std::function<void()> fn);
    int64_t NowNs() const;
    double Latency();
    bool Fills();
    void Record(std::string line);
    void WorkerLoop();
    void RequestLoad(const std::shared_ptr<Advert>& ad);
    void RequestShow(const std::shared_ptr<Advert>& ad);
    void FinishShow(const std::shared_ptr<Advert>& ad);

    Settings settings_;
    MainThreadQueue& mainThread_;
    Console& console_;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::vector<Event> queue_;  // a heap ordered by due time
    uint64_t seq_ = 0;
    int64_t releasedNs_ = 0;   // deterministic mode: events due by this time may run
    int64_t clockNs_ = 0;      // deterministic mode: the service's "now"
    int inFlight_ = 0;
    bool stop_ = false;
    uint64_t rng_;
    std::optional<ShownAdvert> shown_;
    std::shared_ptr<Advert> shownAd_;
    int64_t shownAtNs_ = 0;
    std::map<std::string, bool> consents_;
    std::vector<std::string> history_;
    std::vector<std::thread> workers_;
};

}  // namespace ads
}  // namespace fs
