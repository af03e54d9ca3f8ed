#pragma once
// The Detour mesh, query and crowd behind fs::Navigation. Private to platform/nav.

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <memory>
#include <vector>

#include "platform/nav/navigation.h"

namespace fs {

class Console;

struct NavMeshDeleter {
    void operator()(dtNavMesh* m) const { dtFreeNavMesh(m); }
    void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
    void operator()(dtCrowd* c) const { dtFreeCrowd(c); }
};

struct NavWorld {
    /// Agents the crowd can hold at once; more wait off the mesh with a console line.
    static constexpr int MaxAgents = 256;
    /// The widest agent the crowd plans for (a car), units.
    static constexpr float MaxAgentRadius = 2.5f;
    /// How far off the mesh an agent or a destination may be and still be snapped onto it.
    static constexpr float SnapHorizontal = 2.0f;
    static constexpr float SnapVertical = 4.0f;

    std::unique_ptr<dtNavMesh, NavMeshDeleter> mesh;
    std::unique_ptr<dtNavMeshQuery, NavMeshDeleter> query;
    std::unique_ptr<dtCrowd, NavMeshDeleter> crowd;
    dtQueryFilter filter;
    std::vector<NavMeshAgent*> agents;  // every agent of the scene, on the crowd or not

    void AddToCrowd(NavMeshAgent& a, Console& console);
    void RemoveFromCrowd(NavMeshAgent& a);
    void ApplyTarget(NavMeshAgent& a);
    dtCrowdAgentParams Params(const NavMeshAgent& a) const;
    bool Snap(Vec3 p, dtPolyRef& ref, Vec3& onMesh) const;
};

/// Builds the tiles of a mesh from the scene's colliders (recast_bake.cpp).
NavMeshBuildResult BuildNavMesh(Scene& scene, const NavMeshBuildSettings& settings, NavWorld& into);

/// The same in three steps, so that the middle one can run on another thread: the scene's
/// colliders read (on the game's thread), the tiles made (anywhere: it touches no scene), the mesh
/// put in place.
struct NavBakeWork;
std::shared_ptr<NavBakeWork> GatherNavBake(Scene& scene, const NavMeshBuildSettings& settings);
/// False when the tiles are known already (an earlier bake reused) or nothing can be baked.
bool NavBakeNeedsRun(const NavBakeWork& work);
void RunNavBake(NavBakeWork& work);
NavMeshBuildResult InstallNavBake(const NavBakeWork& work, NavWorld& into);

}  // namespace fs
