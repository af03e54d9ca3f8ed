#pragma once
// A wanderer: every 5 to 9 seconds a new goal somewhere around it on the navigation mesh.

#include "platform/core/behaviour.h"
#include "platform/core/math.h"

namespace fs {
class NavMeshAgent;
}

class Characters_AI : public fs::Behaviour {
public:
    float wanderRadius = 12;
    float wanderTimer = 0;        ///< seconds between goals
    fs::Vec3 target{0};           ///< kept for the scene; not read here
    fs::Ref<fs::NavMeshAgent> agent;
    float timer = 0;

    void OnEnable() override;
    void Update() override;

    /// A point on the mesh within `distance` of a random point around `origin` (mask -1: all areas);
    /// `origin` itself when the mesh has nothing that close.
    fs::Vec3 RandomNavSphere(fs::Vec3 origin, float distance, int areaMask);
};
