#pragma once
// What the mission scene's parts tell each other, and what outlives a mission: the outcome flags,
// the alarm, the shot's bookkeeping and the bullet camera's hit. Each group is inherited by the
// behaviour that owns it (see state/cross_scene.h).

#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace fs {
class Object;
}
class General;

/// The mission controller's flags (`General`).
struct GeneralState {
    static inline fs::Ref<General> Instence;  ///< the controller of the running mission scene
    static inline bool complete = false;      ///< the mission is won
    static inline bool fail = false;          ///< the mission is lost
    static inline bool pause = false;         ///< the pause panel is open
    static inline bool nextBool = false;      ///< the main menu opens on the mission list
    static inline bool damageOff = false;     ///< the player-damage routine ends at its next cycle
    static inline bool doubleRewardedAdClicked = false;
    static inline bool doubleRewardedAdSeen = false;
    static inline bool skipRewardedAdClicked = false;
    static inline bool skipRewardedAdSeen = false;

    /// Every field back to its start value.
    static void Reset() {
        Instence.reset();
        complete = fail = pause = nextBool = damageOff = false;
        doubleRewardedAdClicked = doubleRewardedAdSeen = skipRewardedAdClicked = skipRewardedAdSeen = false;
    }
};

/// The sniper's flags (`Player_Controller`).
struct Player_ControllerState {
    static inline bool chaosNow = false;  ///< the alarm: the enemies know where the player is
    static inline bool shootNow = false;  ///< a shot waits for hit detection
    /// 1: the cross-hair rests on a character while at most one target lives; 0: anything else;
    /// 2: the bullet camera has hit.
    static inline int detected = 0;
    /// Shots fired since the mission scene started (a region level won only by one shot counts them).
    static inline int shotsFired = 0;

    /// Every field back to its start value.
    static void Reset() {
        chaosNow = shootNow = false;
        detected = 0;
        shotsFired = 0;
    }
};

/// Hit detection's bookkeeping (`Raycasting`).
struct RaycastingState {
    static inline bool shoot = false;                ///< a bullet-camera shot is to be spawned
    static inline fs::Vec3 target{0};                ///< where the ray met the last living target
    static inline bool bodyShot = false;             ///< a bullet-camera shot is on its way
    static inline bool headShot = false;             ///< the last kill was a head shot
    static inline fs::Ref<fs::Object> targetparent;  ///< parent of the collider the ray met
    static inline int numberOfTargets = 0;           ///< living targets of the mission

    /// Every field back to its start value.
    static void Reset() {
        shoot = bodyShot = headShot = false;
        target = fs::Vec3{0};
        targetparent.reset();
        numberOfTargets = 0;
    }
};

/// The bullet camera's hit (`Action_Bullet`).
struct Action_BulletState {
    static inline bool trueHit = false;               ///< a bullet-camera bullet has hit
    static inline fs::Ref<fs::Object> hitGameObject;  ///< what it hit

    /// Every field back to its start value.
    static void Reset() {
        trueHit = false;
        hitGameObject.reset();
    }
};
