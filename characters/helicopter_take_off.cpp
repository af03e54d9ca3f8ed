#include "characters/helicopter_take_off.h"

#include "characters/character_generic_handler.h"
#include "characters/scene_behaviours.h"
#include "platform/core/time.h"
#include "state/mission_state.h"

void HelicopterTakeOff::Start() {
    padHeight_ = object().position().y;
    if (Rotor* r = rotor.get()) r->speed = idleSpeed;
}

void HelicopterTakeOff::Update() {
    if (flying_) {
        const float dt = static_cast<float>(time().deltaTime());
        object().SetPosition(object().position() + object().forward() * (Speed * dt) + fs::Vec3(0, ClimbRate * dt, 0));
        if (object().position().y - padHeight_ >= EscapeHeight) GeneralState::fail = true;
        return;
    }
    if (leaving_) return;
    bool waiting = Board(passenger);
    for (auto& man : crew) waiting |= Board(man);
    // It goes once those still to come are dead: nobody waits for a man who will not come.
    if (aboard_ && !waiting) {
        leaving_ = true;
        StartRoutine(TakeOff());
    }
}

bool HelicopterTakeOff::Board(fs::Ref<CharacterGenericHandler>& ref) {
    CharacterGenericHandler* man = ref.get();
    if (!man || man->dead) return false;
    for (const CharacterGenericHandler* in : inside_)
        if (in == man) return false;
    if (!man->object().activeInHierarchy()) return false;
    if (fs::Distance(man->object().position(), door) > BoardRadius) return true;
    // Aboard: he is out of sight and out of reach inside.
    aboard_ = true;
    inside_.push_back(man);
    man->object().Hide();
    return false;
}

fs::Routine HelicopterTakeOff::TakeOff() {
    if (Rotor* r = rotor.get()) r->speed = flightSpeed;
    co_await fs::Wait(SpinUpSeconds);
    flying_ = true;
}
