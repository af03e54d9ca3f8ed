#pragma once
// The waypoints of a person's path.

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/math.h"

class AIWayPoints : public fs::Behaviour {
public:
    std::vector<fs::Vec3> waypoints;
    /// Travel the list the other way round.
    bool check = false;

    void Start() override;
};
