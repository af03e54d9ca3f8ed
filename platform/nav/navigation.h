#pragma once
// Navigation meshes: baked from a scene's static walkable geometry, walked by agents.
//
// The bake reads the scene's static colliders (switched on, on shown objects, without a rigid
// body, not triggers). Upright boxes (and the bounds of balls and capsules) are solid from floor to
// top, so nothing inside a building reads as ground; the top of one taller than an agent is left
// out too (nobody climbs onto it), while a slab or a kerb is ground. Mesh colliders give their
// faces as they are. The bake runs once, as a stage of the scene's build; tiling keeps a
// town-sized area quick. Agents (NavMeshAgent) move their objects every frame, after
// the timed routines, by the scaled frame time: a game-time scale of 0 holds them where they are.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"

namespace fs {

class NavMeshAgent;
struct NavWorld;

/// How Recast cuts the walkable area into regions: watershed gives the best polygons, monotone
/// is the quickest, layers is in between.
enum class NavPartition { Watershed, Monotone, Layers };

struct NavMeshBuildSettings {
    Vec3 boundsMin{-1e6f};       ///< only geometry inside these bounds is baked (units)
    Vec3 boundsMax{1e6f};
    float cellSize = 0.3f;       ///< horizontal resolution, units
    float cellHeight = 0.2f;     ///< vertical resolution, units
    float agentRadius = 0.4f;    ///< how far walkable ground keeps from walls
    float agentHeight = 1.8f;    ///< headroom an agent needs
    float agentMaxClimb = 0.5f;  ///< the highest step an agent takes
    float agentMaxSlope = 45;    ///< degrees
    int tileSize = 128;          ///< cells along a tile's side
    /// Spacing of the height samples inside polygons, units; 0 takes heights from the polygons'
    /// corners only (quickest, exact on flat ground).
    float detailSampleDistance = 0;
    NavPartition partition = NavPartition::Monotone;
    uint32_t layerMask = ~0u;    ///< colliders on these layers take part
    /// A bake of the same geometry with the same settings made earlier in this process is
    /// reused (a copy of its tiles) instead of baked again.
    bool reuseEarlierBake = true;
};

struct NavMeshBuildResult {
    bool ok = false;
    int tiles = 0;     ///< tiles with walkable ground
    int polygons = 0;
    bool reused = false;  ///< the tiles of an earlier bake of the same ground and settings were taken
    std::string error; ///< why nothing was baked
};

/// Bakes the navigation mesh of `scene` (a stage of the scene builder), replacing any earlier one;
/// agents already there are put back on the new mesh.
NavMeshBuildResult BakeNavMesh(Scene& scene, const NavMeshBuildSettings& settings = {});
/// The same bake for a build stage, on a thread of its own: the scene's colliders are read now, and
/// the mesh is put in place (with `done` told how it went) before the scene's next stage runs,
/// which waits for it while the loading screen goes on. Outside a build it bakes at once.
void BakeNavMeshInBackground(Scene& scene, const NavMeshBuildSettings& settings,
                             std::function<void(const NavMeshBuildResult&)> done = {});
/// The bake as a build stage: `def.stages.push_back(NavMeshBakeStage({.cellSize = 0.4f}))`, after
/// the stage that builds the scenery.
SceneStage NavMeshBakeStage(NavMeshBuildSettings settings = {});

/// The nearest point of the mesh to a position.
struct NavMeshHit {
    Vec3 position{0};
    float distance = 0;  ///< from the asked position, units
    bool hit = false;
};

/// The navigation mesh of one scene and the crowd of agents walking on it.
class Navigation : public SceneSystem {
public:
    /// Every area (the mask the game passes as -1).
    static constexpr int AllAreas = -1;
    /// The one area the bake makes: walkable ground (bit 0 of an area mask).
    static constexpr int WalkableArea = 0;

    explicit Navigation(Scene& scene);
    ~Navigation() override;

    NavMeshBuildResult Bake(const NavMeshBuildSettings& settings);
    /// BakeNavMeshInBackground.
    void BakeInBackground(const NavMeshBuildSettings& settings, std::function<void(const NavMeshBuildResult&)> done);
    bool hasMesh() const;

    /// The nearest mesh point within `maxDistance` of `source` on an area in `areaMask`; false,
    /// with `hit.hit` false, when there is none that close.
    bool SamplePosition(Vec3 source, NavMeshHit& hit, float maxDistance, int areaMask) const;
    static bool SamplePosition(Scene& scene, Vec3 source, NavMeshHit& hit, float maxDistance, int areaMask);
    /// The corners of the shortest walk from `from` to `to` (both snapped onto the mesh); empty
    /// when either end is off the mesh. Ends at the reachable point nearest `to`.
    std::vector<Vec3> CalculatePath(Vec3 from, Vec3 to) const;

    void FrameStep() override;
    void Shutdown() override;

private:
    friend class NavMeshAgent;
    /// Takes the agents off the old mesh and drops it, before a bake.
    void DropMesh();
    /// Sets the query and crowd up on a baked mesh and puts the agents back on it.
    NavMeshBuildResult TakeMesh(NavMeshBuildResult r);
    Scene& scene_;
    std::unique_ptr<NavWorld> world_;
};

struct NavMeshAgentDef {
    float speed = 3.5f;           ///< top speed, units per second
    float acceleration = 8;       ///< units per second squared
    float angularSpeed = 360;     ///< how fast it turns to face where it goes, degrees per second
    float radius = 0.4f;          ///< keeps this far from others
    float height = 1.8f;
    float stoppingDistance = 0;   ///< stops this close to the destination
    bool updateRotation = true;   ///< turns its object to face its way
};

/// Walks its object over the scene's navigation mesh towards a destination.
class NavMeshAgent : public Component {
public:
    explicit NavMeshAgent(NavMeshAgentDef def = {});
    ~NavMeshAgent() override;

    /// Heads for the mesh point nearest `target`; false when no mesh is near it (the agent then
    /// keeps its old goal).
    bool SetDestination(Vec3 target);
    /// Where it was last sent (as asked, before snapping onto the mesh).
    Vec3 destination() const { return destination_; }
    bool hasDestination() const { return hasDestination_; }

    float speed() const { return def_.speed; }
    void SetSpeed(float unitsPerSecond);
    float acceleration() const { return def_.acceleration; }
    void SetAcceleration(float a);
    /// A stopped agent slows to a halt and keeps its destination for when it goes on.
    bool isStopped() const { return stopped_; }
    void SetStopped(bool stopped);
    /// Drops the destination and slows to a halt.
    void ResetPath();

    /// Units per second, as the crowd moved it last frame.
    Vec3 velocity() const;
    /// True while it walks a path to its destination.
    bool hasPath() const;
    /// Along the path to the destination, units; 0 without a destination.
    float remainingDistance() const;
    /// True once it stands on the mesh (the mesh exists and its object was near it).
    bool isOnNavMesh() const;
    /// Puts the agent (and its object) at the mesh point nearest `position`.
    bool Warp(Vec3 position);

    const NavMeshAgentDef& def() const { return def_; }

private:
    friend class Navigation;
    friend struct NavWorld;
    void OnAttached() override;
    void OnActiveChanged(bool active) override;
    void OnDetached() override;

    NavMeshAgentDef def_;
    Navigation* nav_ = nullptr;
    int index_ = -1;  // in the crowd; -1 while off it
    Vec3 destination_{0};
    bool hasDestination_ = false;
    bool stopped_ = false;
    bool active_ = false;
    uint64_t writtenVersion_ = ~0ull;  // the object's transformVersion after the agent moved it
};

}  // namespace fs
