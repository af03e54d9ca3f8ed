#pragma once
// Timed routines: C++20 coroutines owned by a behaviour.
//
//     fs::Routine General::showHeadShotImage() {
//         headShot->Show();
//         co_await fs::Wait(2);          // seconds of game time
//         headShot->Hide();
//     }
//
// A routine runs at once, inside StartRoutine, up to its first wait; afterwards it is resumed at
// one point of the frame (after the per-frame calls) once its wait is over, and never twice in one
// frame. It ends after its last step, when it is stopped, or when its owner's object is hidden or
// destroyed. A game-time scale of 0 halts every Wait.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace fs {

class Behaviour;
class Console;
class GameTime;
class RoutineScheduler;

/// Identifies one started routine; 0 means none.
using RoutineId = uint64_t;

/// The return type of every timed routine.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    enum class WakeKind { Now, GameTime, RealTime, NextFrame, Until };

    struct promise_type {
        RoutineScheduler* scheduler = nullptr;
        WakeKind wake = WakeKind::Now;
        int64_t wakeNs = 0;
        int64_t suspendedInFrame = -1;
        std::function<bool()> until;

        Routine get_return_object() { return Routine{Handle::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&&) = delete;
    Routine(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    /// Hands the coroutine over to a scheduler.
    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

/// Waits `seconds` of game time (scaled; a scale of 0 never ends it).
struct Wait {
    explicit Wait(double s) : seconds(s) {}
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// Waits `seconds` of real time, whatever the game-time scale.
struct WaitRealtime {
    explicit WaitRealtime(double s) : seconds(s) {}
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// Waits until the next frame's routine point.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// Waits until `condition` holds; it is tested once per frame at the routine point.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

/// Runs the routines of one scene. Owned by the scene; behaviours reach it through StartRoutine.
class RoutineScheduler {
public:
    /// More starts or resumptions than this for one behaviour in one frame is a runaway.
    static constexpr int RunawayLimit = 10'000;

    RoutineScheduler(const GameTime& time, Console& console) : time_(time), console_(console) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    /// Runs `routine` up to its first wait; keeps it if it has not finished. Returns its id, or
    /// 0 when it finished at once or was refused.
    RoutineId Start(Behaviour& owner, Routine routine);
    /// Ends a routine; it never resumes again. Stopping a finished routine does nothing.
    void Stop(RoutineId id);
    /// Ends every routine of `owner`.
    void StopAll(const Behaviour& owner);
    /// True while the routine has neither finished nor been stopped.
    bool IsRunning(RoutineId id) const;
    /// Moves `owner`'s waiting routines to `other` (an object kept across loads changes scene).
    void TransferTo(const Behaviour& owner, RoutineScheduler& other);
    /// Routines of `owner` that are still running.
    int CountFor(const Behaviour& owner) const;
    /// Routines still running in this scene.
    int size() const;

    /// The routine point of the frame: resumes every routine whose wait is over.
    void ResumeDue();

    int64_t timeNs() const;
    int64_t realTimeNs() const;
    int64_t frame() const;

private:
    struct Entry {
        Routine::Handle handle;
        Behaviour* owner = nullptr;
        RoutineId id = 0;
        bool stopped = false;
        bool running = false;
    };

    bool IsDue(const Routine::promise_type& p) const;
    /// Resumes entry `index`; returns false when it is done (finished or stopped).
    bool Resume(size_t index);
    bool CountActivation(Behaviour& owner);
    void Compact();

    const GameTime& time_;
    Console& console_;
    std::vector<Entry> entries_;
    RoutineId nextId_ = 1;
    int depth_ = 0;
    bool resuming_ = false;
};

}  // namespace fs
