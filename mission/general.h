#pragma once
// The mission controller of the chapter-1 mission scene.

#include "platform/core/behaviour.h"

class General : public fs::Behaviour {
public:
    // Cross-scene state (whole process; cleared by the mission scene where its rules say so).
    static inline fs::Ref<General> Instence;          ///< the controller of the running mission scene
    static inline bool complete = false;              ///< the mission is won
    static inline bool fail = false;                  ///< the mission is lost
    static inline bool pause = false;                 ///< the pause panel is open
    static inline bool nextBool = false;              ///< the main menu opens on the mission list
    static inline bool damageOff = false;             ///< the player-damage routine ends at its next cycle
    static inline bool doubleRewardedAdClicked = false;
    static inline bool doubleRewardedAdSeen = false;
    static inline bool skipRewardedAdClicked = false;
    static inline bool skipRewardedAdSeen = false;
};
