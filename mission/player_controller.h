#pragma once
// The sniper: look, scope, zoom, fire and reload.

#include "platform/core/behaviour.h"

class Player_Controller : public fs::Behaviour {
public:
    static inline bool chaosNow = false;  ///< the alarm: the enemies know where the player is
    static inline bool shootNow = false;  ///< a shot waits for hit detection
    /// 1: the cross-hair rests on a character while at most one target lives; 0: anything else;
    /// 2: the bullet camera has hit.
    static inline int detected = 0;
};
