/*
 * Reverses the waypoint list once at start when `check` is set, so the walker meets the last point
 * first.
 */
#include "characters/ai_way_points.h"

#include <algorithm>

void AIWayPoints::Start() {
    if (check) std::reverse(waypoints.begin(), waypoints.end());
}
