#include "characters/undead.h"

#include "characters/character_generic_handler.h"
#include "platform/anim/animation.h"
#include "platform/core/time.h"
#include "platform/nav/navigation.h"
#include "state/mission_state.h"

namespace {

/// Distance over the ground: a man on a kerb is as near as one on the road.
float Flat(fs::Vec3 a, fs::Vec3 b) {
    a.y = b.y = 0;
    return fs::Distance(a, b);
}

bool Living(const fs::Ref<fs::Object>& o) { return o && o->activeInHierarchy(); }

}  // namespace

void Undead::Start() {
    character_ = object().Get<CharacterGenericHandler>();
    agent_ = object().Get<fs::NavMeshAgent>();
    anim_ = object().Get<fs::Animation>();
    if (fs::NavMeshAgent* a = agent_.get()) a->SetSpeed(speed);
    repath_ = 0;
    Walk();
}

bool Undead::alive() const {
    const CharacterGenericHandler* c = character_.get();
    return c && !c->dead && object().activeInHierarchy();
}

fs::Object* Undead::quarry() const {
    fs::Object* best = nullptr;
    float nearest = 0;
    for (const fs::Ref<fs::Object>& p : prey)
        if (Living(p)) {
            const float d = Flat(p->position(), object().position());
            if (!best || d < nearest) {
                best = p.get();
                nearest = d;
            }
        }
    return best;
}

void Undead::Walk() {
    if (fs::Animation* a = anim_.get()) a->CrossFade(walkClip, 0.3f);
    if (fs::NavMeshAgent* a = agent_.get()) a->SetStopped(false);
}

void Undead::Hold(const char* clip) {
    if (fs::Animation* a = anim_.get()) a->CrossFade(clip, 0.15f);
    if (fs::NavMeshAgent* a = agent_.get()) a->SetStopped(true);
}

void Undead::Stagger() {
    if (!alive()) return;
    ++staggers_;
    staggerLeft_ = StaggerSeconds;
    Hold("stagger");
    // The last of them is shot through the bullet camera; a body shot there leaves him standing,
    // so the view and the controls come back as the bullet goes.
    if (!FindWithTag("MainCamera")) StartRoutine(BackToTheScope());
}

void Undead::Update() {
    if (!alive()) return;
    const float dt = time().deltaTime();
    if (staggerLeft_ > 0) {
        staggerLeft_ -= dt;
        if (staggerLeft_ > 0) return;
        if (!caught_ && !atVantage_) Walk();
    }
    if (caught_) {
        // It stays at the one it got.
        if (!Living(caught_)) {
            caught_.reset();
            Walk();
        }
        return;
    }
    fs::Object* target = quarry();
    const fs::Vec3 goal = target ? target->position() : vantage;
    const float reachHere = target ? reach : VantageReach;
    if (Flat(object().position(), goal) <= reachHere) {
        if (target) {
            caught_ = *target;
            atVantage_ = false;
        } else {
            atVantage_ = true;
        }
        Hold("claw");
        fs::Vec3 face = goal;
        face.y = object().position().y;
        if (fs::Distance(face, object().position()) > 0.05f) object().LookAt(face);
        return;
    }
    if (atVantage_) {
        // Pushed off the door by the others: it goes back to it.
        atVantage_ = false;
        Walk();
    }
    repath_ -= dt;
    if (repath_ <= 0) {
        repath_ = RepathSeconds;
        if (fs::NavMeshAgent* a = agent_.get()) a->SetDestination(goal);
    }
}

fs::Routine Undead::BackToTheScope() {
    co_await fs::WaitUntil([this] { return FindWithTag("MainCamera") != nullptr; });
    if (fs::Object* controls = playerControls.get()) controls->Show();
    if (!GeneralState::pause && !GeneralState::complete && !GeneralState::fail && time().timeScale() > 0)
        time().SetTimeScale(1);
}
