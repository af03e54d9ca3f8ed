#pragma once
// The mission scripts' flags that other parts of the mission scene read: the bomb set piece's
// outcome and the tutorial's aiming step. Each group is inherited by the behaviour that owns it
// (see state/cross_scene.h).

#include "platform/core/ref.h"

class TutorialScript;

/// The bomb set piece's flags (`Mission4`).
struct Mission4State {
    static inline bool explode = false;   ///< the bomb has gone off
    static inline bool chutiyap = false;  ///< the worker has finished its work and runs

    /// Every field back to its start value.
    static void Reset() { explode = chutiyap = false; }
};

/// The tutorial of mission 1 (`TutorialScript`).
struct TutorialScriptState {
    static inline fs::Ref<TutorialScript> instance;  ///< the scene's tutorial
    /// 0 at tutorial start, 1 when the aim hint shows, 3 while the aim is on a target.
    static inline int aimed = 0;

    /// Every field back to its start value.
    static void Reset() {
        instance.reset();
        aimed = 0;
    }
};
