/*
 * Links a behaviour to its scene's routine scheduler and to the engine's services. OnActiveChanged
 * turns a change of state into OnEnable or OnDisable and ends the routines once the object is
 * hidden or destroyed. StartRoutine refuses new ones in that same state, and Invoke is built on
 * it, so a delayed call follows the same rules.
 */
#include "platform/core/behaviour.h"

#include <typeinfo>

#include "platform/console/console.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"

namespace fs {
namespace {
// The function is taken by value so that it lives in the coroutine's own frame during the wait. A
// reference could dangle by the time it is called.
Routine DelayedCall(std::function<void()> fn, double seconds) {
    co_await Wait(seconds);
    fn();
}

/// "General" from a mangled "7General" or "N2fs7CameraE".
std::string ShortTypeName(const char* mangled) {
    std::string s = mangled;
    std::string out;
    size_t i = 0;
    if (i < s.size() && s[i] == 'N') ++i;
    // Each length-prefixed part replaces the one before, so the last name wins.
    // "N2fs15KeepAcrossLoadsE" skips the N, reads "fs", then "KeepAcrossLoads", and stops at the
    // E. Text with no leading length is returned whole.
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
        size_t len = 0;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) len = len * 10 + (s[i++] - '0');
        out = s.substr(i, len);
        i += len;
    }
    return out.empty() ? s : out;
}
}  // namespace

Behaviour::~Behaviour() = default;

std::string Behaviour::DebugName() const {
    return ShortTypeName(typeid(*this).name()) + " on " + object().name();
}

void Behaviour::OnActiveChanged(bool active) {
    if (active) {
        OnEnable();
        return;
    }
    OnDisable();
    // Hiding (or destroying) the object ends its routines; merely disabling the behaviour does not.
    if (!object().activeInHierarchy() || object().destroyed() || destroyed()) StopAllRoutines();
}

RoutineId Behaviour::StartRoutine(Routine routine) {
    // The behaviour's own enabled flag is not tested, so a disabled behaviour on a shown object
    // may still start a routine.
    if (!object().activeInHierarchy() || object().destroyed()) {
        Log("engine: " + DebugName() + " cannot start a timed routine while its object is hidden");
        return 0;
    }
    return scene().routines().Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineId& id) {
    scene().routines().Stop(id);
    id = 0;
}

void Behaviour::StopAllRoutines() { scene().routines().StopAll(*this); }

bool Behaviour::IsRoutineRunning(RoutineId id) const { return scene().routines().IsRunning(id); }

RoutineId Behaviour::Invoke(std::function<void()> fn, double seconds) {
    // The returned id can go to StopRoutine to cancel the call. It is 0 on a hidden object, and
    // then the function never runs.
    return StartRoutine(DelayedCall(std::move(fn), seconds));
}

Services& Behaviour::services() const { return engine().services(); }
GameTime& Behaviour::time() const { return engine().time(); }
PreferenceStore& Behaviour::prefs() const { return engine().services().prefs; }
SceneManager& Behaviour::scenes() const { return engine().scenes(); }
Input& Behaviour::input() const { return engine().services().input; }
Random& Behaviour::random() const { return engine().services().random; }
Console& Behaviour::console() const { return engine().services().console; }
Audio* Behaviour::audio() const { return engine().services().audio; }
void Behaviour::Log(std::string_view line) const { engine().services().console.Log(line); }

Object* Behaviour::FindWithTag(std::string_view tag) const { return engine().scenes().FindWithTag(tag); }
Object* Behaviour::FindByName(std::string_view name) const { return engine().scenes().FindByName(name); }

}  // namespace fs
