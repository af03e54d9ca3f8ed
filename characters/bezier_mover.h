#pragma once
// The path follower: moves its object every frame along a closed, smooth path through the
// waypoints (after the last one it carries on to the first), about `speed` units per second.

#include "platform/core/behaviour.h"
#include "platform/core/math.h"

class AIWayPoints;

class BezierMover : public fs::Behaviour {
public:
    fs::Ref<AIWayPoints> waypointscontainer;
    float tangentLengths = 2;
    float speed = 1;  ///< units per second of game time
    /// Position on the path: the whole part is the current waypoint, the fraction the way to the next.
    float time = 0;

    void Update() override;
    /// The point of the path for parameter `t` (indices wrap around the waypoint list).
    fs::Vec3 PointAt(float t) const;
};
