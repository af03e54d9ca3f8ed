/*
 * Simulates an advertising service with a heap of timed events that worker threads take and run.
 * LoadAd and Show turn into requests here, which schedule events that move an advert from Loading
 * to Loaded and from Showing to Done and call its handlers. By default one worker runs events only
 * up to the time AdvanceTo has released; free-running mode follows a steady clock instead. The
 * service's `mutex_` guards the queue, the clock and the advert on screen. Record, Schedule,
 * Latency and Fills lock it themselves, so none of them may be called with it held.
 */
#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/ads/ads.h"
#include "platform/console/console.h"
#include "platform/core/main_thread.h"

namespace fs::ads {
namespace {

constexpr int NoFillCode = 3;

int64_t WallNs() {
    using namespace std::chrono;
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}

uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

const char* KindName(Advert::Kind k) { return k == Advert::Kind::Interstitial ? "interstitial" : "rewarded"; }

}  // namespace

// --- Advert ---------------------------------------------------------------------------------

void Advert::Bind(AdHandlers handlers) {
    std::lock_guard lock(mutex_);
    handlers_ = std::move(handlers);
}

// Returns a copy so that a handler runs without the lock held and may itself call Bind or Destroy,
// which would deadlock under it.
AdHandlers Advert::Handlers() const {
    std::lock_guard lock(mutex_);
    return handlers_;
}

void Advert::Destroy() {
    std::lock_guard lock(mutex_);
    handlers_ = {};
}

void Advert::LoadAd(const AdRequest&) {
    State expected = State::Idle;
    // The exchange lets just one of several simultaneous callers through. A load without fill puts
    // the state back to Idle, so the same object can ask again.
    if (!state_.compare_exchange_strong(expected, State::Loading)) {
        // Loading already, loaded, on screen or used up: a real service ignores the request too.
        return;
    }
    service_.RequestLoad(shared_from_this());
}

void Advert::Show() {
    if (state_.load() != State::Loaded) return;
    service_.RequestShow(shared_from_this());
}

// --- Service ----------------------------------------------------------------------------------

Service::Service(Settings settings, MainThreadQueue& mainThread, Console& console)
    : settings_(std::move(settings)), mainThread_(mainThread), console_(console), rng_(settings_.seed) {
    if (settings_.freeRunning) clockNs_ = WallNs();
    const int threads = settings_.freeRunning ? std::max(1, settings_.callbackThreads) : 1;
    for (int i = 0; i < threads; ++i) workers_.emplace_back([this] { WorkerLoop(); });
}

Service::~Service() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock so that a worker cannot test it and then sleep through the wake-up.
        // Events still queued are dropped, while a running one finishes before its thread is
        // joined.
        stop_ = true;
    }
    wake_.notify_all();
    for (auto& t : workers_) t.join();
}

int64_t Service::NowNs() const { return settings_.freeRunning ? WallNs() : clockNs_; }

double Service::Latency() {
    std::lock_guard lock(mutex_);
    // The top 53 bits divided by 2 to the 53rd give a number from 0 up to but not including 1.
    // Between limits of 0.3 and 0.8, a draw of 0.5 means 0.55 s.
    const double u = static_cast<double>(SplitMix(rng_) >> 11) / 9007199254740992.0;
    return settings_.loadLatencyMin + (settings_.loadLatencyMax - settings_.loadLatencyMin) * u;
}

bool Service::Fills() {
    std::lock_guard lock(mutex_);
    const double u = static_cast<double>(SplitMix(rng_) >> 11) / 9007199254740992.0;
    return u < settings_.fillRate;
}

void Service::Record(std::string line) {
    std::lock_guard lock(mutex_);
    if (history_.size() >= 10'000) history_.erase(history_.begin(), history_.begin() + 5'000);
    history_.push_back(std::move(line));
}

std::vector<std::string> Service::History() const {
    std::lock_guard lock(mutex_);
    return history_;
}

void Service::Schedule(double delaySeconds, std::function<void()> fn) {
    {
        std::lock_guard lock(mutex_);
        const int64_t due = NowNs() + std::llround(std::max(0.0, delaySeconds) * 1e9);
        // The sequence number breaks ties, so events due at the same instant leave the heap in the
        // order they were scheduled.
        queue_.push_back({due, seq_++, std::move(fn)});
        std::push_heap(queue_.begin(), queue_.end(), std::greater<>());
    }
    wake_.notify_all();
}

void Service::WorkerLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        if (stop_) return;
        if (queue_.empty()) {
            wake_.wait(lock);
            continue;
        }
        const int64_t due = queue_.front().dueNs;
        if (settings_.freeRunning) {
            const int64_t now = WallNs();
            if (due > now) {
                wake_.wait_for(lock, std::chrono::nanoseconds(due - now));
                continue;
            }
        } else if (due > releasedNs_) {
            wake_.wait(lock);
            continue;
        }
        std::pop_heap(queue_.begin(), queue_.end(), std::greater<>());
        Event ev = std::move(queue_.back());
        queue_.pop_back();
        ++inFlight_;
        // Released because events call Schedule and Record, which take this lock. Meanwhile
        // `inFlight_` tells AdvanceTo that an event already off the queue is still running.
        lock.unlock();
        ev.fn();
        lock.lock();
        --inFlight_;
        idle_.notify_all();
    }
}

void Service::AdvanceTo(int64_t realTimeNs) {
    if (settings_.freeRunning) return;
    std::unique_lock lock(mutex_);
    clockNs_ = std::max(clockNs_, realTimeNs);
    releasedNs_ = clockNs_;
    // Most frames nothing falls due: the SDK's thread sleeps on rather than waking to find no work.
    const bool due = !queue_.empty() && queue_.front().dueNs <= releasedNs_;
    if (!due && inFlight_ == 0) return;
    wake_.notify_all();
    // A zero-delay event scheduled by a running one is due at the current clock, so this wait
    // covers it too. The caller is blocked meanwhile, so a handler must not wait for the calling
    // thread.
    idle_.wait(lock, [&] { return stop_ || (inFlight_ == 0 && (queue_.empty() || queue_.front().dueNs > releasedNs_)); });
}

void Service::Initialize(std::function<void(const AdapterStatusMap&)> done) {
    Record("initialize");
    Schedule(settings_.initLatency, [this, done = std::move(done)] {
        AdapterStatusMap map;
        for (const auto& a : settings_.adapters) map[a.className] = a.status;
        if (done) done(map);
    });
}

AdvertRef Service::NewInterstitial(std::string unitId) {
    // The constructor is private, which rules out make_shared, and LoadAd and Show need a shared
    // owner for shared_from_this.
    return AdvertRef(new Advert(*this, Advert::Kind::Interstitial, std::move(unitId)));
}

AdvertRef Service::NewRewarded(std::string unitId) {
    return AdvertRef(new Advert(*this, Advert::Kind::Rewarded, std::move(unitId)));
}

void Service::ExecuteOnMainThread(std::function<void()> work) {
    if (!mainThread_.Post(std::move(work)))
        console_.Log("ads: the main thread is not taking advert events; one was dropped");
}

void Service::SetPartnerConsent(const std::string& network, bool consent) {
    std::lock_guard lock(mutex_);
    consents_[network] = consent;
}

std::map<std::string, bool> Service::partnerConsents() const {
    std::lock_guard lock(mutex_);
    return consents_;
}

void Service::RequestLoad(const std::shared_ptr<Advert>& ad) {
    Record(std::string("load ") + KindName(ad->kind()) + " " + ad->unitId());
    // Fill is drawn before latency from the same generator; swapping the two would change what a
    // given seed produces.
    const bool fill = Fills();
    Schedule(Latency(), [ad, fill] {
        if (ad->state_.load() != Advert::State::Loading) return;
        const AdHandlers h = ad->Handlers();
        if (fill) {
            ad->state_ = Advert::State::Loaded;
            if (h.loaded) h.loaded();
        } else {
            // The state changes before the handler runs, so a handler that calls LoadAd to retry
            // finds Idle and is not ignored.
            ad->state_ = Advert::State::Idle;
            if (h.failedToLoad) h.failedToLoad({NoFillCode, "No fill"});
        }
    });
}

void Service::RequestShow(const std::shared_ptr<Advert>& ad) {
    const bool rewarded = ad->kind() == Advert::Kind::Rewarded;
    std::unique_lock lock(mutex_);
    if (shownAd_) {
        // One advert at a time: a second one cannot open over the first.
        lock.unlock();
        // The refused advert stays Loaded and can be shown later. Only a rewarded one is told,
        // through an event so that its handler runs on a service thread.
        if (rewarded)
            Schedule(0, [ad] {
                if (auto h = ad->Handlers(); h.failedToShow) h.failedToShow({1, "Another advert is on screen"});
            });
        return;
    }
    ad->state_ = Advert::State::Showing;
    shownAd_ = ad;
    shownAtNs_ = NowNs();
    ShownAdvert s;
    s.kind = rewarded ? ShownAdvert::Kind::Rewarded : ShownAdvert::Kind::Interstitial;
    s.unitId = ad->unitId();
    shown_ = s;
    lock.unlock();
    Record(std::string("show ") + KindName(ad->kind()) + " " + ad->unitId());

    Schedule(0, [ad] {
        if (auto h = ad->Handlers(); h.opening) h.opening();
    });
    const double seconds = rewarded ? settings_.rewardedSeconds : settings_.interstitialSeconds;
    Schedule(seconds, [this, ad, rewarded] {
        {
            std::lock_guard guard(mutex_);
            if (shownAd_ != ad) return;
            shown_->closeAllowed = true;
            if (rewarded) shown_->rewarded = true;
        }
        if (rewarded) {
            Record("reward rewarded " + ad->unitId());
            if (auto h = ad->Handlers(); h.userEarnedReward) h.userEarnedReward(Reward{});
        }
        // Scheduled after the reward handler has returned, so the automatic close follows the
        // reward; with the defaults that is about 10.25 s after the show began.
        if (settings_.autoClose) Schedule(settings_.autoCloseDelay, [this, ad] { FinishShow(ad); });
    });
}

void Service::FinishShow(const std::shared_ptr<Advert>& ad) {
    {
        std::lock_guard lock(mutex_);
        // The close button and the automatic close can both queue this call; the first empties the
        // slot and the second stops here. The slot is emptied before the `closed` handler runs, so
        // that handler can show another advert.
        if (shownAd_ != ad) return;
        shownAd_.reset();
        shown_.reset();
    }
    ad->state_ = Advert::State::Done;
    Record(std::string("closed ") + KindName(ad->kind()) + " " + ad->unitId());
    if (auto h = ad->Handlers(); h.closed) h.closed();
}

std::optional<ShownAdvert> Service::Shown() const {
    std::lock_guard lock(mutex_);
    if (!shown_) return std::nullopt;
    ShownAdvert s = *shown_;
    const double total = s.kind == ShownAdvert::Kind::Rewarded ? settings_.rewardedSeconds : settings_.interstitialSeconds;
    s.secondsLeft = std::max(0.0, total - static_cast<double>(NowNs() - shownAtNs_) * 1e-9);
    return s;
}

void Service::CloseShown() {
    std::shared_ptr<Advert> ad;
    {
        std::lock_guard lock(mutex_);
        if (!shown_ || !shown_->closeAllowed) return;
        ad = shownAd_;
    }
    Schedule(0, [this, ad] { FinishShow(ad); });
}

}  // namespace fs::ads
