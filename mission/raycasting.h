#pragma once
// Hit detection: the aiming ray of every fixed step.

#include "platform/core/behaviour.h"
#include "platform/core/math.h"

class Raycasting : public fs::Behaviour {
public:
    static inline bool shoot = false;     ///< a bullet-camera shot is to be spawned
    static inline fs::Vec3 target{0};     ///< where the ray met the last living target
    static inline bool bodyShot = false;  ///< a bullet-camera shot is on its way
    static inline bool headShot = false;  ///< the last kill was a head shot
    static inline fs::Ref<fs::Object> targetparent;  ///< parent of the collider the ray met
    static inline int numberOfTargets = 0;           ///< living targets of the mission
};
