/*
 * Runs timed routines by keeping their coroutine handles in entries_ and resuming them against the
 * frame's clock. Start runs a routine at once; each co_await then writes its wake condition into
 * the promise, and ResumeDue later tests that condition and resumes what is due. Stopping a
 * routine that is executing only marks its entry, and Resume destroys the coroutine when control
 * comes back. Compact alone removes entries, and StopAll and TransferTo hold it back during
 * resumptions, so that indexes stay valid while routines start or stop others.
 */
#include "platform/core/routine.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/console/console.h"
#include "platform/core/behaviour.h"
#include "platform/core/time.h"

namespace fs {

void Routine::promise_type::unhandled_exception() {
    // Game code does not throw on the frame path; an escaped exception is a programming error.
    std::terminate();
}

void Wait::await_suspend(Routine::Handle h) const {
    auto& p = h.promise();
    p.wake = Routine::WakeKind::GameTime;
    // The deadline is an absolute time in whole nanoseconds: Wait(0.5) begun at 3 s gives
    // 3,000,000,000 + 500,000,000 = 3,500,000,000.
    p.wakeNs = p.scheduler->timeNs() + std::llround(seconds * 1e9);
    p.suspendedInFrame = p.scheduler->frame();
}

void WaitRealtime::await_suspend(Routine::Handle h) const {
    auto& p = h.promise();
    p.wake = Routine::WakeKind::RealTime;
    p.wakeNs = p.scheduler->realTimeNs() + std::llround(seconds * 1e9);
    p.suspendedInFrame = p.scheduler->frame();
}

void NextFrame::await_suspend(Routine::Handle h) const {
    auto& p = h.promise();
    p.wake = Routine::WakeKind::NextFrame;
    p.suspendedInFrame = p.scheduler->frame();
}

void WaitUntil::await_suspend(Routine::Handle h) {
    auto& p = h.promise();
    p.wake = Routine::WakeKind::Until;
    // The condition moves into the promise, where IsDue can reach it through the handle.
    // await_ready has already found it false in this frame, so the next test comes in a later one.
    p.until = std::move(condition);
    p.suspendedInFrame = p.scheduler->frame();
}

// Finished and stopped routines have an empty handle already, so each remaining coroutine is
// destroyed once, along with the locals it holds.
RoutineScheduler::~RoutineScheduler() {
    for (auto& e : entries_)
        if (e.handle) e.handle.destroy();
}

int64_t RoutineScheduler::timeNs() const { return time_.timeNs(); }
int64_t RoutineScheduler::realTimeNs() const { return time_.unscaledTimeNs(); }
int64_t RoutineScheduler::frame() const { return time_.frameCount(); }

// Starts and resumptions share one count per owner, reset at its first activation in a new frame.
// With a limit of 10,000, the 10,000th passes and the 10,001st is logged and refused; the flag
// then refuses the rest of that frame without logging again.
bool RoutineScheduler::CountActivation(Behaviour& owner) {
    const int64_t frame = time_.frameCount();
    if (owner.routineBudgetFrame_ != frame) {
        owner.routineBudgetFrame_ = frame;
        owner.routineActivations_ = 0;
        owner.routineRunaway_ = false;
    }
    if (owner.routineRunaway_) return false;
    if (++owner.routineActivations_ <= RunawayLimit) return true;
    owner.routineRunaway_ = true;
    console_.Log("engine: runaway timed routine on " + owner.DebugName() + " (over " + std::to_string(RunawayLimit) +
                 " starts and resumptions in one frame); its routines are stopped");
    StopAll(owner);
    return false;
}

RoutineId RoutineScheduler::Start(Behaviour& owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return 0;
    // The count is taken first, so a start refused for its depth still uses up budget. depth_ is
    // the number of resumes now nested: a start made at 256 is accepted and runs as the 257th, and
    // one made from there is refused.
    if (!CountActivation(owner) || depth_ > 256) {
        if (depth_ > 256)
            console_.Log("engine: timed routines on " + owner.DebugName() +
                         " start each other without waiting; the chain is stopped");
        h.destroy();
        return 0;
    }
    h.promise().scheduler = this;
    const RoutineId id = nextId_++;
    entries_.push_back({h, &owner, id, false, false});
    if (!Resume(entries_.size() - 1)) return 0;
    return id;
}

bool RoutineScheduler::Resume(size_t index) {
    // The vector may grow while the routine runs (it may start others): copy what we need first.
    Routine::Handle h = entries_[index].handle;
    entries_[index].running = true;
    ++depth_;
    h.resume();
    --depth_;
    // Entries are only appended while a routine runs (compaction waits), so the index still holds.
    Entry* it = &entries_[index];
    it->running = false;
    if (h.done() || it->stopped) {
        h.destroy();
        // An empty handle keeps the destructor from destroying the coroutine again and lets
        // Compact drop the entry.
        it->handle = {};
        it->stopped = true;
        return false;
    }
    return true;
}

void RoutineScheduler::Stop(RoutineId id) {
    if (id == 0) return;
    for (auto& e : entries_) {
        if (e.id != id || e.stopped) continue;
        e.stopped = true;
        // A routine that stops itself is destroyed once it returns to us.
        if (!e.running && e.handle) {
            e.handle.destroy();
            e.handle = {};
        }
        return;
    }
}

void RoutineScheduler::StopAll(const Behaviour& owner) {
    for (auto& e : entries_) {
        if (e.owner != &owner || e.stopped) continue;
        e.stopped = true;
        if (!e.running && e.handle) {
            e.handle.destroy();
            e.handle = {};
        }
    }
    // Erasing now would shift entries under ResumeDue's loop or under a Resume still on the stack;
    // in that case they stay until a later Compact.
    if (!resuming_ && depth_ == 0) Compact();
}

void RoutineScheduler::TransferTo(const Behaviour& owner, RoutineScheduler& other) {
    for (auto& e : entries_) {
        if (e.owner != &owner || e.stopped || e.running) continue;
        // The next wait reads the clock and the frame through this pointer, so it must lead to the
        // new scheduler before the routine resumes.
        e.handle.promise().scheduler = &other;
        other.entries_.push_back({e.handle, e.owner, other.nextId_++, false, false});
        // The coroutine now belongs to `other`; with an empty handle this scheduler cannot destroy
        // it.
        e.handle = {};
        e.stopped = true;
    }
    if (!resuming_ && depth_ == 0) Compact();
}

// An entry that was compacted away is not found and reads as ended, just like a stopped one.
bool RoutineScheduler::IsRunning(RoutineId id) const {
    if (id == 0) return false;
    for (const auto& e : entries_)
        if (e.id == id) return !e.stopped;
    return false;
}

int RoutineScheduler::CountFor(const Behaviour& owner) const {
    int n = 0;
    for (const auto& e : entries_)
        if (e.owner == &owner && !e.stopped) ++n;
    return n;
}

int RoutineScheduler::size() const {
    int n = 0;
    for (const auto& e : entries_)
        if (!e.stopped) ++n;
    return n;
}

bool RoutineScheduler::IsDue(const Routine::promise_type& p) const {
    // A routine that suspended in frame 10 is first considered in frame 11, so even Wait(0) lasts
    // until the next frame.
    if (p.suspendedInFrame >= time_.frameCount()) return false;  // never twice in one frame
    switch (p.wake) {
        case Routine::WakeKind::Now:
        case Routine::WakeKind::NextFrame: return true;
        case Routine::WakeKind::GameTime: return time_.timeNs() >= p.wakeNs;
        case Routine::WakeKind::RealTime: return time_.unscaledTimeNs() >= p.wakeNs;
        case Routine::WakeKind::Until: return p.until && p.until();
    }
    return false;
}

void RoutineScheduler::ResumeDue() {
    resuming_ = true;
    // The count is fixed up front: routines started by those resumed here are appended beyond n
    // and have already run to their first wait.
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        Entry& e = entries_[i];
        if (e.stopped || !e.handle) continue;
        Behaviour& owner = *e.owner;
        // A routine ends with its object: hidden or destroyed, it never resumes.
        if (owner.destroyed() || owner.object().destroyed() || !owner.object().activeInHierarchy()) {
            Stop(e.id);
            continue;
        }
        if (!IsDue(e.handle.promise())) continue;
        if (!CountActivation(owner)) continue;
        Resume(i);
    }
    resuming_ = false;
    Compact();
}

// The remaining entries keep their order, and with it the order in which ResumeDue visits them.
void RoutineScheduler::Compact() {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [](const Entry& e) { return e.stopped && !e.running && !e.handle; }),
                   entries_.end());
}

}  // namespace fs
