/*
 * Polls character state each frame and turns it into the mission's shared outcome flags. Mission4
 * waits for its worker to stop, then starts one timed routine; the bomb routine raises explode,
 * which MissionCompletionScript checks before declaring a win. BossCarScript works apart from
 * these, its arrival starting a delayed reveal of the client.
 */
#include "characters/mission4.h"

#include "characters/bezier_mover.h"
#include "characters/character_generic_handler.h"
#include "platform/nav/navigation.h"
#include "platform/store/preference_store.h"
#include "state/keys.h"
#include "state/mission_state.h"

void Mission4::Start() { chutiyap = false; }

void Mission4::Update() {
    if (once_) return;
    CharacterGenericHandler* worker = character.get();
    if (!worker) return;
    const BezierMover* mover = worker->thisMover.get();
    // A worker without a mover counts as stopped.
    if ((mover && mover->enabled()) || worker->dead) return;
    // The worker is alive and has stopped at his work.
    const int m = prefs().Get(keys::currentmission);
    // A set runsOff overrides the mission number: false in mission 4 still explodes, while unset
    // in mission 5 explodes by default.
    StartRoutine(runsOff.value_or(m == 4 || m == 11) ? ChutiyapRoutine() : Explode());
    once_ = true;
}

fs::Routine Mission4::ChutiyapRoutine() {
    co_await fs::Wait(WorkSeconds);
    chutiyap = true;
}

fs::Routine Mission4::Explode() {
    co_await fs::Wait(WorkSeconds);
    CharacterGenericHandler* worker = character.get();
    // Looked up again after the wait, since a worker killed or gone within those 5 seconds must
    // not fail the mission.
    if (!worker || worker->dead) co_return;
    // The failure comes first, so it stands even though a target is now dead.
    GeneralState::fail = true;
    worker->dead = true;
    explode = true;
    if (fs::Object* c = crate.get()) scene().Destroy(*c);
    if (explosion) scene().Instantiate(explosion, object().position(), object().rotation());
}

void Chapter1CompletionHandler::Update() {
    for (const auto& t : levelTarget)
        if (const CharacterGenericHandler* c = t.get(); c && c->dead) GeneralState::complete = true;
}

void MissionCompletionScript::Update() {
    const int n = regionLevel ? *regionLevel : prefs().Get(keys::currentmission);
    // Index 0 is unused, and the check comes before the cast, which would turn a negative number
    // into a huge index.
    if (n < 1 || n > 30) return;
    const auto& targets = missionChar[static_cast<size_t>(n)];
    if (targets.empty()) return;  // a mission this scene does not carry completes nothing
    for (const auto& t : targets) {
        const CharacterGenericHandler* c = t.get();
        // An empty reference counts as not dead, so it holds completion back.
        if (!c || !c->dead) return;
    }
    if ((regionLevel || n == 4 || n == 11) && Mission4::explode) return;
    GeneralState::complete = true;
    GeneralState::damageOff = true;
}

void BossCarScript::Start() {
    thisAgent = object().Get<fs::NavMeshAgent>();
    if (fs::NavMeshAgent* agent = thisAgent.get()) {
        agent->SetDestination(stop1);
        agent->SetSpeed(Speed);
    }
}

void BossCarScript::Update() {
    distance_ = fs::Distance(object().position(), stop1);
    // The latch keeps later frames inside the radius from starting the routine again.
    if (distance_ <= StopRadius && !dropping_) {
        dropping_ = true;
        StartRoutine(DropingClient());
    }
}

fs::Routine BossCarScript::DropingClient() {
    if (fs::NavMeshAgent* agent = thisAgent.get()) agent->SetSpeed(0);
    co_await fs::Wait(2);
    if (fs::Object* client = target.get()) client->Show();
}
