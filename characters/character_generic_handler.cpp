#include "characters/character_generic_handler.h"

#include "characters/bezier_mover.h"
#include "characters/mission4.h"
#include "platform/anim/animation.h"
#include "platform/core/scene_manager.h"
#include "platform/random/random.h"
#include "platform/render/components.h"
#include "platform/store/preference_store.h"
#include "state/keys.h"
#include "state/mission_state.h"

using Rule = CharacterGenericHandler::MissionRule;

namespace {
// The counterpart of Stop(): switches the mover back on and sets its pace, 2 for running and 1 for
// walking. The mover's path position is not touched, so the walk goes on from where it halted.
void Walk(BezierMover* m, float speed) {
    if (!m) return;
    m->SetEnabled(true);
    m->speed = speed;
}
}  // namespace

// A row reads radius, stop, fail, state, fadeTo, stopClips. Mission 14, for example, gives {2,
// true, true, "", "rifleidle", false}: at 2 units or less the mover stops, the mission fails and
// "rifleidle" fades in, while the state word stays. Missions 4 and 11 also land in the default
// row, but ApplyMissionRule hands them to WorkPlaceRule before it asks for one.
CharacterGenericHandler::MissionRule CharacterGenericHandler::RuleFor(int m, int cls, const std::string& type) {
    switch (m) {
        case 1: case 2: case 5: case 7: case 9: case 20: return {1, true, true, "", "", false};
        case 3: case 8: case 10: case 13: case 18: case 22: return {1, true, false, "shoot", "", false};
        case 6: return {3, true, true, "", "", true};
        case 14: return {2, true, true, "", "rifleidle", false};
        case 15: case 16: return {2, true, true, "", "idle", false};
        // The same arrival has two outcomes: a soldier starts shooting and the mission goes on,
        // while anyone else idles and the mission fails.
        case 19: return cls == 2 ? Rule{1, true, false, "shoot", "", false} : Rule{1, true, true, "idle", "", false};
        case 23: return type == "runner" ? Rule{1, true, false, "shoot", "", false} : Rule{0, false, false, "", "", false};
        case 24: case 26: case 27: case 29: return {2, false, true, "", "", false};
        case 25: return {1, true, true, "", "", false};
        case 28: return {3, false, true, "", "", false};
        case 30: return cls == 1 ? Rule{1, true, true, "", "", false} : Rule{1, true, false, "shoot", "", false};
        default: return {0, false, false, "", "", false};  // 12, 17, 21 and anything else: no arrival rule
    }
}

void CharacterGenericHandler::Start() {
    once_ = false;
    dead = false;
    health = 100;
    thisMover = object().Get<BezierMover>();
    thisAnimation = object().Get<fs::Animation>();
}

// Halts the walk only; the clip and the state word are left to the caller.
void CharacterGenericHandler::Stop() {
    if (BezierMover* m = thisMover.get()) m->SetEnabled(false);
}

void CharacterGenericHandler::CrossFade(const char* clip) {
    if (fs::Animation* a = thisAnimation.get()) a->CrossFade(clip, CrossFadeTime);
}

void CharacterGenericHandler::FaceTowards(fs::Vec3 point) {
    // Turn about the vertical axis only: a man aiming up at a rooftop stays on his feet.
    point.y = object().position().y;
    object().LookAt(point);
}

void CharacterGenericHandler::Update() {
    const int mission = prefs().Get(keys::currentmission);
    // 1. Distance and the mission's rule.
    if (destination) {
        // `destination2` counts from the moment it is set, while `destination` itself catches up 2
        // s later in DestinationChanging.
        const fs::Vec3 to = destination2 ? *destination2 : *destination;
        distance_ = fs::Distance(object().position(), to);
        ApplyMissionRule(mission);
    }
    // 2-3. State section, then the alarm.
    StateSection();
    // 4. Death.
    if (dead && !once_) {
        Die();
        return;  // hidden now: nothing more this frame
    }
    // 5. Lethal damage is processed on the next frame.
    if (health <= 0) dead = true;
}

void CharacterGenericHandler::ApplyMissionRule(int mission) {
    if (arrivalRule) {
        ApplyRule(*arrivalRule);
        return;
    }
    if (mission == 4 || mission == 11) {
        WorkPlaceRule();
        return;
    }
    // Missions 21, 25 and 30 raise the alarm themselves, every frame.
    Rule r = RuleFor(mission, characterClass, soldierType);
    r.raisesAlarm = mission == 21 || mission == 25 || mission == 30;
    ApplyRule(r);
}

void CharacterGenericHandler::ApplyRule(const MissionRule& r) {
    if (r.raisesAlarm) Player_ControllerState::chaosNow = true;
    if (r.radius <= 0 || distance_ > r.radius) return;
    if (*r.fadeTo)
        if (fs::Animation* a = thisAnimation.get()) a->CrossFade(r.fadeTo, RuleFadeTime);
    if (r.stopClips)
        if (fs::Animation* a = thisAnimation.get()) a->Stop();
    if (r.stop) Stop();
    if (*r.state) releventState = r.state;
    if (r.fail) GeneralState::fail = true;
}

void CharacterGenericHandler::WorkPlaceRule() {
    if (Mission4::explode && !failingStarted_) {
        failingStarted_ = true;
        StartRoutine(FailingRoutine());
    }
    const float measured = distance_;  // this frame's distance, before the destination moves
    if (distance_ <= 1) {
        if (BezierMover* m = thisMover.get()) m->speed = 0;
        Stop();
        releventState = "work";
        if (fs::Object* escape = FindWithTag("wtf")) destination2 = escape->position();
        StartRoutine(DestinationChanging());
    }
    if (Mission4::chutiyap) {
        releventState = "running";
        if (measured <= 1) GeneralState::fail = true;
    }
}

void CharacterGenericHandler::StateSection() {
    const std::string& s = releventState;
    if (characterClass == 2) {
        BezierMover* m = thisMover.get();
        if (s == "idle") {
            CrossFade("rifleidle");
        } else if (s == "talking") {
            CrossFade("talking");
        } else if (s == "running") {
            CrossFade("riflerun");
            Walk(m, 2);
        } else if (s == "walking") {
            Walk(m, 1);
            CrossFade("riflewalk");
        } else if (s == "work") {
            CrossFade("work");
        } else if (s == "shoot") {
            if (!IsRoutineRunning(muzzleLoop_)) muzzleLoop_ = StartRoutine(SoldierShooting());
            Stop();
            CrossFade("shoot");
            FaceTowards(lookingDirection);
        }
        if (Player_ControllerState::chaosNow) {
            if (destination && soldierType == "runner")
                releventState = "running";
            else if (!destination || soldierType == "stopper")
                releventState = "shoot";
        }
    } else if (characterClass == 1) {
        BezierMover* m = thisMover.get();
        if (s == "idle") {
            CrossFade("Idle");
        } else if (s == "talking") {
            CrossFade("talking");
        } else if (s == "running") {
            Walk(m, 2);
            CrossFade("run");
        } else if (s == "walking") {
            Walk(m, 1);
            CrossFade("walk");
        } else if (s == "work") {
            Stop();
            CrossFade("work");
        } else if (s == "shoot") {
            CrossFade("shoot");
            if (fs::Object* eye = FindWithTag("MainCamera")) FaceTowards(eye->position());
        }
        if (Player_ControllerState::chaosNow) releventState = "running";
    }
}

void CharacterGenericHandler::Die() {
    fs::Object& me = object();
    if (gun) scene().Instantiate(gun, me.position() + fs::Vec3(0, 1, 0), me.rotation());
    if (fs::AudioSource* s = irraleventSounds.get()) s->PlayOneShot(deathSound);
    Stop();
    releventState = "";
    if (fs::Animation* a = thisAnimation.get()) a->Stop();
    if (thisRagdoll) {
        fs::Object& body = scene().Instantiate(thisRagdoll, me.position(), me.rotation());
        fs::CopyPose(me, body);  // the body falls from the pose the man was in
        ragdollBody = body;
    }
    me.Hide();
    --RaycastingState::numberOfTargets;
    once_ = true;
}

// Dark and lit spells of 0.05 to 0.1 s alternate, so one full flash cycle takes 0.1 to 0.2 s. The
// reference is looked up again after each wait, since the object may have gone meanwhile.
fs::Routine CharacterGenericHandler::SoldierShooting() {
    for (;;) {
        co_await fs::Wait(random().Range(0.05f, 0.1f));
        if (fs::Object* f = muzzleFlash.get()) f->Show();
        co_await fs::Wait(random().Range(0.05f, 0.1f));
        if (fs::Object* f = muzzleFlash.get()) f->Hide();
    }
}

fs::Routine CharacterGenericHandler::DestinationChanging() {
    co_await fs::Wait(2);
    destination = destination2;
}

fs::Routine CharacterGenericHandler::FailingRoutine() {
    co_await fs::Wait(1);
    GeneralState::fail = true;
}
