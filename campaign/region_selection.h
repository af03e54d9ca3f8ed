#pragma once
// The chapter-1 mission list.

#include "platform/core/behaviour.h"

class RegionSelection : public fs::Behaviour {
public:
    static inline fs::Ref<RegionSelection> instance;  ///< the mission list; the intro reads its texts
    static inline int selectedMission = 0;            ///< the mission chosen, 1 to 30
};
