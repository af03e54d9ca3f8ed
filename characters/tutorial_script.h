#pragma once
// The four-step tutorial of mission 1.

#include "platform/core/behaviour.h"

class TutorialScript : public fs::Behaviour {
public:
    static inline fs::Ref<TutorialScript> instance;  ///< the scene's tutorial
    /// 0 at tutorial start, 1 when the aim hint shows, 3 while the aim is on a target.
    static inline int aimed = 0;
};
