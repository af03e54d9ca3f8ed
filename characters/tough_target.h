#pragma once
// A target that takes several bullets: its health is that many bullet-camera hits. A hit it lives
// through gives the player his view, his controls and full speed back once the bullet has gone,
// and it runs on.

#include "platform/core/behaviour.h"

class CharacterGenericHandler;

class ToughTarget : public fs::Behaviour {
public:
    /// The damage one bullet-camera hit deals.
    static constexpr float HitDamage = 100;

    int hits = 3;  ///< bullet-camera hits it takes
    fs::Ref<CharacterGenericHandler> character;
    /// The aiming controls, which the bullet camera hides when it hits.
    fs::Ref<fs::Object> playerControls;

    void Start() override;
    void Update() override;
    /// Hits taken so far.
    int taken() const { return taken_; }

private:
    fs::Routine BackToTheScope();
    float lastHealth_ = 0;
    int taken_ = 0;
};
