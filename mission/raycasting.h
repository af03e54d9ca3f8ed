#pragma once
// Hit detection: one aiming ray every fixed step. While no shot is pending it tells the sniper
// whether the cross-hair rests on the last living target; when one is pending it resolves it: an
// ordinary target dies at once, the last one goes to the bullet camera, a civilian is marked dead,
// and a shot into empty space raises the alarm at once.

#include <optional>

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/scene.h"
#include "state/mission_state.h"

/// The shot's bookkeeping (`shoot`, `headShot`, `numberOfTargets`, ...) is its `RaycastingState`.
class Raycasting : public fs::Behaviour, public RaycastingState {
public:
    static constexpr float RayLength = 10000;
    /// Layers the aiming ray passes through (the bullet and the player's own rifle).
    static constexpr int IgnoreRaycastLayer = 2;

    /// The bullet camera, copied when the last target is hit.
    fs::Template bullet;
    fs::Ref<fs::Object> instantiationPoint;
    float waitForChaos = 0;
    /// A region level's living targets at the start, as its scene counts them; unset in the
    /// chapter-1 scene, which takes them from the missions' table.
    std::optional<int> startingTargets;

    /// The living targets a mission starts with.
    static int TargetsFor(int mission);

    void Start() override;
    void FixedUpdate() override;
    void Update() override;

private:
    fs::Routine Alarm(float wait);
};
