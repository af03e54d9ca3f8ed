#pragma once
// Hit detection: one aiming ray every fixed step. While no shot is pending it tells the sniper
// whether the cross-hair rests on the last living target; when one is pending it resolves it: an
// ordinary target dies at once, the last one goes to the bullet camera, a civilian is marked dead,
// and a shot into empty space raises the alarm at once.

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/scene.h"

class Raycasting : public fs::Behaviour {
public:
    static inline bool shoot = false;     ///< a bullet-camera shot is to be spawned
    static inline fs::Vec3 target{0};     ///< where the ray met the last living target
    static inline bool bodyShot = false;  ///< a bullet-camera shot is on its way
    static inline bool headShot = false;  ///< the last kill was a head shot
    static inline fs::Ref<fs::Object> targetparent;  ///< parent of the collider the ray met
    static inline int numberOfTargets = 0;           ///< living targets of the mission

    static constexpr float RayLength = 10000;
    /// Layers the aiming ray passes through (the bullet and the player's own rifle).
    static constexpr int IgnoreRaycastLayer = 2;

    /// The bullet camera, copied when the last target is hit.
    fs::Template bullet;
    fs::Ref<fs::Object> instantiationPoint;
    float waitForChaos = 0;

    /// The living targets a mission starts with.
    static int TargetsFor(int mission);

    void Start() override;
    void FixedUpdate() override;
    void Update() override;

private:
    fs::Routine Alarm(float wait);
};
