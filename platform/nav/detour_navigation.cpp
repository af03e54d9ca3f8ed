// The scene's navigation mesh, queries on it, and the crowd that walks the agents.

#include <algorithm>
#include <cmath>
#include <future>

#include "platform/console/console.h"
#include "platform/core/engine.h"
#include "platform/nav/nav_local.h"

namespace fs {

namespace {

// Hands Detour the vector as three floats in a row, so x, y and z must lie next to each other in
// Vec3. The pointer is good only while the vector itself lives.
const float* Ptr(const Vec3& v) { return &v.x; }
Vec3 FromDt(const float* p) { return {p[0], p[1], p[2]}; }

}  // namespace

// --- NavWorld ---------------------------------------------------------------------------------

bool NavWorld::Snap(Vec3 p, dtPolyRef& ref, Vec3& onMesh) const {
    // Cleared first so that a missing query leaves a zero reference. On failure `onMesh` keeps
    // whatever the caller had in it, so callers must test the result before using it.
    ref = 0;
    if (!query) return false;
    // These are half sizes: a point at height 0 looks from -4 to 4 vertically and 2 units to
    // either side.
    const float ext[3] = {SnapHorizontal, SnapVertical, SnapHorizontal};
    float nearest[3];
    // Detour answers success with a zero reference when nothing is in reach: the reference decides.
    if (dtStatusFailed(query->findNearestPoly(Ptr(p), ext, &filter, &ref, nearest)) || ref == 0) return false;
    onMesh = FromDt(nearest);
    return true;
}

dtCrowdAgentParams NavWorld::Params(const NavMeshAgent& a) const {
    const NavMeshAgentDef& d = a.def();
    dtCrowdAgentParams p{};
    // The upper limit is the radius the crowd was set up with in TakeMesh, so no agent is wider
    // than the crowd was planned for.
    p.radius = std::clamp(d.radius, 0.05f, MaxAgentRadius);
    p.height = std::max(d.height, 0.1f);
    p.maxAcceleration = std::max(d.acceleration, 0.0f);
    p.maxSpeed = std::max(d.speed, 0.0f);
    // Both ranges grow with the agent: a radius of 0.4 looks 4.8 units around for neighbours and
    // walls, and shortens its path up to 12 units ahead.
    p.collisionQueryRange = p.radius * 12;
    p.pathOptimizationRange = p.radius * 30;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                    DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    p.obstacleAvoidanceType = 0;
    p.separationWeight = 2;
    // Picks the crowd's own filter 0, which is separate from NavWorld::filter; a change to one
    // does not reach the other.
    p.queryFilterType = 0;
    return p;
}

void NavWorld::AddToCrowd(NavMeshAgent& a, Console& console) {
    // Does nothing without a crowd or for an agent already in it, so it can be called again
    // freely.
    if (!crowd || a.index_ >= 0) return;
    dtPolyRef ref;
    Vec3 at;
    Object& o = a.object();
    if (!Snap(o.position(), ref, at)) return;  // tried again next frame
    const dtCrowdAgentParams p = Params(a);
    a.index_ = crowd->addAgent(Ptr(at), &p);
    if (a.index_ < 0) {
        console.Log("navigation: the crowd is full; " + o.name() + " stands still");
        return;
    }
    // The object moves to the snapped point before its version is noted. The other way round,
    // FrameStep would take this move for one made by other code and put the agent in afresh.
    o.SetPosition(at);
    a.writtenVersion_ = o.transformVersion();
    // A fresh crowd agent has no target, so the remembered destination is sent again. This is how
    // a goal set before the mesh existed, or before a warp or a new bake, takes effect.
    ApplyTarget(a);
}

void NavWorld::RemoveFromCrowd(NavMeshAgent& a) {
    // The index belongs to the present crowd, so this must run before that crowd is freed or
    // replaced.
    if (crowd && a.index_ >= 0) crowd->removeAgent(a.index_);
    a.index_ = -1;
}

// Brings the crowd's target in line with the agent's stored goal and stopped flag. If the goal
// cannot be snapped, the crowd's current target is left as it is.
void NavWorld::ApplyTarget(NavMeshAgent& a) {
    if (!crowd || a.index_ < 0) return;
    if (!a.hasDestination_ || a.stopped_) {
        crowd->resetMoveTarget(a.index_);
        return;
    }
    dtPolyRef ref;
    Vec3 at;
    if (Snap(a.destination_, ref, at)) crowd->requestMoveTarget(a.index_, ref, Ptr(at));
}

// --- Navigation ---------------------------------------------------------------------------------

Navigation::Navigation(Scene& scene) : scene_(scene), world_(std::make_unique<NavWorld>()) {
    // A polygon passes when it has at least one flag bit in the include mask and none in the
    // exclude mask.
    world_->filter.setIncludeFlags(0xffff);
    world_->filter.setExcludeFlags(0);
}

Navigation::~Navigation() { Shutdown(); }

void Navigation::Shutdown() {
    // Agents can outlive this system, so each is cut loose first; with `nav_` null their methods
    // return early or use only their own fields. The list is then empty, which makes the second
    // call from the destructor harmless.
    for (NavMeshAgent* a : world_->agents) {
        a->nav_ = nullptr;
        a->index_ = -1;
    }
    world_->agents.clear();
    // The crowd and the query point into the mesh, so they go before it.
    world_->crowd.reset();
    world_->query.reset();
    world_->mesh.reset();
}

bool Navigation::hasMesh() const { return world_->mesh != nullptr; }

void Navigation::DropMesh() {
    NavWorld& w = *world_;
    // Agents leave the crowd but stay in the list with their destinations, so TakeMesh can put
    // them back on the next mesh.
    for (NavMeshAgent* a : w.agents) w.RemoveFromCrowd(*a);
    w.crowd.reset();
    w.query.reset();
    w.mesh.reset();
}

NavMeshBuildResult Navigation::TakeMesh(NavMeshBuildResult r) {
    NavWorld& w = *world_;
    Console& console = scene_.engine().services().console;
    if (!r.ok) {
        w.mesh.reset();
        console.Log("navigation: " + scene_.name() + ": no navigation mesh (" + r.error + ")");
        return r;
    }
    w.query.reset(dtAllocNavMeshQuery());
    w.crowd.reset(dtAllocCrowd());
    // The order matters: each pointer is tested before its init is called. 2048 is the number of
    // search nodes the query may use.
    if (!w.query || dtStatusFailed(w.query->init(w.mesh.get(), 2048)) || !w.crowd ||
        !w.crowd->init(NavWorld::MaxAgents, NavWorld::MaxAgentRadius, w.mesh.get())) {
        // All three are dropped together, so that hasMesh does not report a mesh that has no query
        // or crowd.
        w.crowd.reset();
        w.query.reset();
        w.mesh.reset();
        r.ok = false;
        r.error = "the mesh could not be queried";
        console.Log("navigation: " + scene_.name() + ": no navigation mesh (" + r.error + ")");
        return r;
    }
    console.Log("navigation: " + scene_.name() + ": " + std::to_string(r.polygons) + " polygons in " +
                std::to_string(r.tiles) + " tiles" + (r.reused ? ", as baked before" : ""));
    // Inactive agents are passed over here and join through OnActiveChanged when they are switched
    // on.
    for (NavMeshAgent* a : w.agents)
        if (a->active_) w.AddToCrowd(*a, console);
    return r;
}

NavMeshBuildResult Navigation::Bake(const NavMeshBuildSettings& settings) {
    DropMesh();
    return TakeMesh(BuildNavMesh(scene_, settings, *world_));
}

void Navigation::BakeInBackground(const NavMeshBuildSettings& settings,
                                  std::function<void(const NavMeshBuildResult&)> done) {
    // The old mesh goes at once, so until the new one is in place there is no mesh: queries find
    // nothing, and SetDestination just remembers its target.
    DropMesh();
    std::shared_ptr<NavBakeWork> work = GatherNavBake(scene_, settings);
    // Sharing `work` keeps it alive for both the baking thread and this step. The mesh is
    // installed and the agents are back on it before `done` is called, so `done` may use the new
    // mesh.
    auto finish = [this, work, done = std::move(done)] {
        const NavMeshBuildResult r = TakeMesh(InstallNavBake(*work, *world_));
        if (done) done(r);
    };
    // With no build to wait in, or no tiles to make, everything including `done` happens before
    // this call returns.
    if (!scene_.building() || !NavBakeNeedsRun(*work)) {
        RunNavBake(*work);
        finish();
        return;
    }
    // The tiles are made on their own thread while the later stages build; the future is shared so
    // that the scene's work can be copied, and the scene waits for that thread if it is dropped first.
    std::shared_future<void> baking = std::async(std::launch::async, [work] { RunNavBake(*work); }).share();
    scene_.AwaitBeforeTakingOver([baking, finish] {
        // InstallNavBake reads what the thread writes, so the wait must come first.
        baking.wait();
        finish();
    });
}

NavMeshBuildResult BakeNavMesh(Scene& scene, const NavMeshBuildSettings& settings) {
    return scene.System<Navigation>().Bake(settings);
}

void BakeNavMeshInBackground(Scene& scene, const NavMeshBuildSettings& settings,
                             std::function<void(const NavMeshBuildResult&)> done) {
    scene.System<Navigation>().BakeInBackground(settings, std::move(done));
}

SceneStage NavMeshBakeStage(NavMeshBuildSettings settings) {
    return [settings](Scene& scene) { BakeNavMesh(scene, settings); };
}

bool Navigation::SamplePosition(Vec3 source, NavMeshHit& hit, float maxDistance, int areaMask) const {
    hit = NavMeshHit{};
    // Written as a negation so that a NaN distance is refused along with negative ones.
    if (!world_->query || !(maxDistance >= 0)) return false;
    dtQueryFilter filter;
    // The mask is matched against polygon flags: -1 becomes 0xffff and admits a polygon with any
    // flag set, 1 asks for bit 0, and 0 admits none.
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
    filter.setExcludeFlags(0);
    const float ext[3] = {maxDistance, maxDistance, maxDistance};
    dtPolyRef ref = 0;
    float nearest[3];
    if (dtStatusFailed(world_->query->findNearestPoly(Ptr(source), ext, &filter, &ref, nearest)) || ref == 0)
        return false;
    // The search box reaches further than the distance along its diagonals.
    const Vec3 p = FromDt(nearest);
    // With a limit of 2, a point 1.8 away on both x and z is inside the box but about 2.55 away,
    // so it is refused.
    const float d = Distance(p, source);
    if (d > maxDistance) return false;
    hit.position = p;
    hit.distance = d;
    hit.hit = true;
    return true;
}

bool Navigation::SamplePosition(Scene& scene, Vec3 source, NavMeshHit& hit, float maxDistance, int areaMask) {
    if (const Navigation* n = scene.FindSystem<Navigation>()) return n->SamplePosition(source, hit, maxDistance, areaMask);
    hit = NavMeshHit{};
    return false;
}

std::vector<Vec3> Navigation::CalculatePath(Vec3 from, Vec3 to) const {
    std::vector<Vec3> out;
    const NavWorld& w = *world_;
    dtPolyRef startRef, endRef;
    Vec3 start, end;
    // Snap also fails when there is no query, so a scene without a mesh gives an empty path and
    // the query can be used freely below.
    if (!w.Snap(from, startRef, start) || !w.Snap(to, endRef, end)) return out;
    constexpr int MaxPolys = 512;
    dtPolyRef path[MaxPolys];
    int npath = 0;
    if (dtStatusFailed(w.query->findPath(startRef, endRef, Ptr(start), Ptr(end), &w.filter, path, &npath, MaxPolys)) ||
        npath == 0)
        return out;
    // The last polygon differs from the goal's when the goal is cut off, and also when the path is
    // too long for the array.
    if (path[npath - 1] != endRef) {
        // Cannot get there: walk to the nearest point of the last polygon reached.
        float closest[3];
        w.query->closestPointOnPoly(path[npath - 1], Ptr(end), closest, nullptr);
        end = FromDt(closest);
    }
    float corners[MaxPolys * 3];
    int n = 0;
    // The corners include the start and the end point. If the call fails before writing any, `n`
    // stays 0 and the path is empty.
    w.query->findStraightPath(Ptr(start), Ptr(end), path, npath, corners, nullptr, nullptr, &n, MaxPolys);
    for (int i = 0; i < n; ++i) out.push_back(FromDt(corners + i * 3));
    return out;
}

void Navigation::FrameStep() {
    NavWorld& w = *world_;
    if (!w.crowd) return;
    Console& console = scene_.engine().services().console;
    // Agents whose objects were put somewhere else by code start again from there.
    for (size_t i = 0; i < w.agents.size(); ++i) {
        NavMeshAgent& a = *w.agents[i];
        if (!a.active_) continue;
        // A version other than the one noted after the agent's own last move means something else
        // changed the object. Leaving the crowd here lets the next line snap it in at its new
        // place; that line also retries agents which found no mesh or no room earlier.
        if (a.index_ >= 0 && a.object().transformVersion() != a.writtenVersion_) w.RemoveFromCrowd(a);
        if (a.index_ < 0) w.AddToCrowd(a, console);
    }
    const float dt = scene_.engine().time().deltaTime();
    // Placed after the loop above, so agents still join and follow teleports while time stands
    // still.
    if (dt <= 0) return;
    w.crowd->update(dt, nullptr);
    for (size_t i = 0; i < w.agents.size(); ++i) {
        NavMeshAgent& a = *w.agents[i];
        if (a.index_ < 0) continue;
        const dtCrowdAgent* ag = w.crowd->getAgent(a.index_);
        if (!ag || !ag->active) continue;
        Object& o = a.object();
        const Vec3 vel = FromDt(ag->vel);
        // Compares squared speed, so below 0.1 units per second the object keeps its facing
        // instead of twitching with tiny velocities. Vertical speed is left out.
        if (a.def_.updateRotation && vel.x * vel.x + vel.z * vel.z > 0.01f) {
            // With x first, a heading of 0 degrees looks along +z and 90 along +x.
            const float want = std::atan2(vel.x, vel.z) * RadToDeg;
            const float have = o.eulerAngles().y;
            // Takes the short way round. From -170 to 170 the difference is 340; 340 + 540 = 880,
            // which leaves 160 after whole turns, and minus 180 gives -20 rather than a turn of
            // 340.
            float delta = std::fmod(want - have + 540.0f, 360.0f) - 180.0f;
            // At 360 degrees per second and 60 frames a second this allows 6 degrees a frame.
            const float step = a.def_.angularSpeed * dt;
            delta = std::clamp(delta, -step, step);
            o.SetRotation(Euler(0, have + delta, 0));
        }
        o.SetPosition(FromDt(ag->npos));
        // Noted after both the turn and the move, so that the agent's own changes do not look like
        // outside ones next frame.
        a.writtenVersion_ = o.transformVersion();
        // Only the crowd's target is dropped; the destination stays stored. The target is then no
        // longer valid, so this does not repeat each frame, and hasPath turns false.
        if (a.hasDestination_ && !a.stopped_ && a.def_.stoppingDistance > 0 &&
            ag->targetState == DT_CROWDAGENT_TARGET_VALID && a.remainingDistance() <= a.def_.stoppingDistance)
            w.crowd->resetMoveTarget(a.index_);
    }
}

// --- NavMeshAgent ---------------------------------------------------------------------------------

NavMeshAgent::NavMeshAgent(NavMeshAgentDef def) : def_(def) {}

NavMeshAgent::~NavMeshAgent() = default;

void NavMeshAgent::OnAttached() {
    nav_ = &scene().System<Navigation>();
    nav_->world_->agents.push_back(this);
}

void NavMeshAgent::OnActiveChanged(bool active) {
    // Stored even when there is no navigation, since TakeMesh and FrameStep go by this flag when
    // deciding who may join the crowd.
    active_ = active;
    if (!nav_) return;
    if (active)
        nav_->world_->AddToCrowd(*this, scene().engine().services().console);
    else
        nav_->world_->RemoveFromCrowd(*this);
}

void NavMeshAgent::OnDetached() {
    // After Shutdown the link is already null and the list gone, so there is nothing to undo.
    if (!nav_) return;
    NavWorld& w = *nav_->world_;
    w.RemoveFromCrowd(*this);
    // The list holds plain pointers, so the agent must be out of it before it is destroyed.
    w.agents.erase(std::remove(w.agents.begin(), w.agents.end(), this), w.agents.end());
    nav_ = nullptr;
}

bool NavMeshAgent::SetDestination(Vec3 target) {
    NavWorld* w = nav_ ? nav_->world_.get() : nullptr;
    if (!w || !w->mesh) {
        // No mesh yet: remembered for when there is one.
        destination_ = target;
        hasDestination_ = true;
        return false;
    }
    dtPolyRef ref;
    Vec3 at;
    // Checked before anything is stored, so a target too far from the mesh leaves the old
    // destination in force.
    if (!w->Snap(target, ref, at)) return false;
    destination_ = target;
    hasDestination_ = true;
    // A stopped agent, or one outside the crowd, just keeps the goal; SetStopped(false) or
    // AddToCrowd sends it later.
    if (index_ >= 0 && !stopped_) w->crowd->requestMoveTarget(index_, ref, Ptr(at));
    return true;
}

void NavMeshAgent::SetSpeed(float unitsPerSecond) {
    def_.speed = unitsPerSecond;
    // Outside the crowd, storing the value is enough, because Params reads it when the agent
    // joins.
    if (nav_ && index_ >= 0) {
        const dtCrowdAgentParams p = nav_->world_->Params(*this);
        nav_->world_->crowd->updateAgentParameters(index_, &p);
    }
}

void NavMeshAgent::SetAcceleration(float a) {
    def_.acceleration = a;
    // As with the speed, a walking agent gets its whole parameter set again, built from the
    // updated definition.
    if (nav_ && index_ >= 0) {
        const dtCrowdAgentParams p = nav_->world_->Params(*this);
        nav_->world_->crowd->updateAgentParameters(index_, &p);
    }
}

void NavMeshAgent::SetStopped(bool stopped) {
    if (stopped_ == stopped) return;
    stopped_ = stopped;
    if (nav_) nav_->world_->ApplyTarget(*this);
}

void NavMeshAgent::ResetPath() {
    // The stopped flag is untouched: an agent that was stopped stays so, even after a new
    // SetDestination.
    hasDestination_ = false;
    if (nav_) nav_->world_->ApplyTarget(*this);
}

Vec3 NavMeshAgent::velocity() const {
    if (!nav_ || index_ < 0) return Vec3(0);
    const dtCrowdAgent* ag = nav_->world_->crowd->getAgent(index_);
    return ag ? FromDt(ag->vel) : Vec3(0);
}

bool NavMeshAgent::hasPath() const {
    if (!nav_ || index_ < 0 || !hasDestination_) return false;
    const dtCrowdAgent* ag = nav_->world_->crowd->getAgent(index_);
    // False too while the crowd is still working out a newly requested path.
    return ag && ag->targetState == DT_CROWDAGENT_TARGET_VALID && ag->corridor.getPathCount() > 0;
}

// Adds up the legs from the agent through the corners the crowd has looked up. From (0,0,0) by
// (3,0,0) to an end at (3,0,4) that is 3 + 4 = 7.
float NavMeshAgent::remainingDistance() const {
    if (!hasDestination_) return 0;
    if (!nav_ || index_ < 0) return Distance(object().position(), destination_);
    const dtCrowdAgent* ag = nav_->world_->crowd->getAgent(index_);
    if (!ag) return Distance(object().position(), destination_);
    Vec3 at = FromDt(ag->npos);
    const Vec3 target = ag->targetState == DT_CROWDAGENT_TARGET_VALID ? FromDt(ag->targetPos) : destination_;
    float total = 0;
    bool reachedEnd = false;
    for (int i = 0; i < ag->ncorners; ++i) {
        const Vec3 c = FromDt(ag->cornerVerts + i * 3);
        total += Distance(at, c);
        at = c;
        reachedEnd = (ag->cornerFlags[i] & DT_STRAIGHTPATH_END) != 0;
    }
    // The crowd keeps just the next few corners. When the last of them is not the path's end, the
    // rest is taken as a straight line, so on a long winding path the result can be too short.
    if (!reachedEnd) total += Distance(at, target);
    return total;
}

bool NavMeshAgent::isOnNavMesh() const {
    if (!nav_ || index_ < 0) return false;
    const dtCrowdAgent* ag = nav_->world_->crowd->getAgent(index_);
    return ag && ag->state != DT_CROWDAGENT_STATE_INVALID;
}

bool NavMeshAgent::Warp(Vec3 position) {
    NavWorld* w = nav_ ? nav_->world_.get() : nullptr;
    dtPolyRef ref;
    Vec3 at;
    // Snapping comes first, so a failed warp changes nothing.
    if (!w || !w->Snap(position, ref, at)) return false;
    // Leaving and rejoining starts the agent at rest at the new place, and AddToCrowd sends its
    // destination again. An inactive agent has just its object moved.
    w->RemoveFromCrowd(*this);
    object().SetPosition(at);
    if (active_) w->AddToCrowd(*this, scene().engine().services().console);
    return true;
}

}  // namespace fs
