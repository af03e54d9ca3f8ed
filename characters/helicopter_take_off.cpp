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
    if (aboard_) return;
    CharacterGenericHandler* man = passenger.get();
    if (!man || man->dead || !man->object().activeInHierarchy()) return;
    if (fs::Distance(man->object().position(), door) > BoardRadius) return;
    // Aboard: he is out of sight and out of reach inside.
    aboard_ = true;
    man->object().Hide();
    StartRoutine(TakeOff());
}

fs::Routine HelicopterTakeOff::TakeOff() {
    if (Rotor* r = rotor.get()) r->speed = flightSpeed;
    co_await fs::Wait(SpinUpSeconds);
    flying_ = true;
}
