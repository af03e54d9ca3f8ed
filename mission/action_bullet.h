#pragma once
// The bullet camera: the last kill as a slow-motion bullet flight.

#include "platform/core/behaviour.h"

class Action_Bullet : public fs::Behaviour {
public:
    static inline bool trueHit = false;                ///< a bullet-camera bullet has hit
    static inline fs::Ref<fs::Object> hitGameObject;   ///< what it hit
};
