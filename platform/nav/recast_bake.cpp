// Baking: the scene's static colliders through Recast, tile by tile, into a Detour mesh.

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <variant>

#include "platform/console/console.h"
#include "platform/core/engine.h"
#include "platform/nav/nav_local.h"
#include "platform/physics/physics.h"

namespace fs {

namespace {

/// What the bake sees of the scene.
struct Geometry {
    std::vector<float> verts;  // x, y, z per vertex
    std::vector<int> tris;     // three vertex indices per triangle
    // Indexed by triangle number, in step with `tris`, so BuildTile can reject a triangle without
    // reading its vertices.
    std::vector<float> triMinX, triMaxX, triMinZ, triMaxZ;  // each triangle's footprint
    /// An upright solid (a box turned only about the vertical): filled in, cell by cell, from its
    /// floor to its top, so that nothing inside it reads as ground.
    struct Column {
        Vec2 corner[4];  // the footprint, a convex quad in x, z
        float minX, maxX, minZ, maxZ;
        // World heights, not cells; RasterizeColumn converts them for each tile.
        float bottom, top;
        bool topWalkable;
    };
    std::vector<Column> columns;
    // Starts inside out, so the first Grow sets both corners. With no geometry it stays that way,
    // and GatherNavBake sees min above max.
    Vec3 bmin{1e30f}, bmax{-1e30f};

    void Grow(Vec3 p) {
        bmin = glm::min(bmin, p);
        bmax = glm::max(bmax, p);
    }
    // Vertices are not shared between triangles: each call appends three, so the indices are
    // simply base, base + 1, base + 2. The second triangle gets 3, 4, 5.
    void AddTriangle(Vec3 a, Vec3 b, Vec3 c) {
        const int base = static_cast<int>(verts.size() / 3);
        for (const Vec3& p : {a, b, c}) {
            verts.insert(verts.end(), {p.x, p.y, p.z});
            Grow(p);
        }
        tris.insert(tris.end(), {base, base + 1, base + 2});
        triMinX.push_back(std::min({a.x, b.x, c.x}));
        triMaxX.push_back(std::max({a.x, b.x, c.x}));
        triMinZ.push_back(std::min({a.z, b.z, c.z}));
        triMaxZ.push_back(std::max({a.z, b.z, c.z}));
    }
    size_t triangleCount() const { return tris.size() / 3; }
};

/// A box of `size` centred in the frame `m`.
void AddBox(Geometry& g, const Mat4& m, Vec3 size, float agentHeight) {
    // For example corner 5 (binary 101) lies at +x, -y, +z.
    Vec3 c[8];  // bit 0 = +x, bit 1 = +y, bit 2 = +z
    const Vec3 h = size * 0.5f;
    for (int i = 0; i < 8; ++i)
        c[i] = Vec3(m * Vec4((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z, 1));
    // The frame's y axis says whether the box stands upright. The limit of 0.999 allows a tilt of
    // about 2.5 degrees, and taking the absolute value lets an upside-down box pass as upright
    // too.
    const Vec3 up = glm::normalize(Vec3(m[1]));
    if (std::abs(up.y) < 0.999f) {
        // Tipped over: its faces, as they lie (winding does not matter to Recast).
        static constexpr int Faces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1},
                                            {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
        for (const auto& f : Faces) {
            g.AddTriangle(c[f[0]], c[f[1]], c[f[2]]);
            g.AddTriangle(c[f[0]], c[f[2]], c[f[3]]);
        }
        return;
    }
    Geometry::Column col;
    // These four corners share the same y bit and go round the footprint in order, as Inside
    // needs. In the order 0, 1, 4, 5 the outline would cross itself.
    const int quad[4] = {0, 1, 5, 4};
    col.minX = col.minZ = 1e30f;
    col.maxX = col.maxZ = -1e30f;
    for (int i = 0; i < 4; ++i) {
        col.corner[i] = Vec2(c[quad[i]].x, c[quad[i]].z);
        col.minX = std::min(col.minX, col.corner[i].x);
        col.maxX = std::max(col.maxX, col.corner[i].x);
        col.minZ = std::min(col.minZ, col.corner[i].y);
        col.maxZ = std::max(col.maxZ, col.corner[i].y);
    }
    // Corners 0 and 2 differ in the y bit alone. Min and max are needed because an upside-down box
    // has corner 2 at the bottom.
    col.bottom = std::min(c[0].y, c[2].y);
    col.top = std::max(c[0].y, c[2].y);
    // Nobody gets onto anything taller than themselves: its roof is left out rather than kept as
    // an island a random goal could land on. A slab or a kerb stays ground.
    col.topWalkable = col.top - col.bottom <= agentHeight;
    for (const Vec3& p : c) g.Grow(p);
    g.columns.push_back(col);
}

// The cross product tells which side of each edge the point is on. A point inside is on the same
// side of all four, so mixed signs mean outside. This works for either winding, and a point
// exactly on an edge counts as inside.
bool Inside(const Vec2 (&quad)[4], Vec2 p) {
    bool pos = false, neg = false;
    for (int i = 0; i < 4; ++i) {
        const Vec2 a = quad[i], b = quad[(i + 1) % 4];
        const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        pos |= cross > 0;
        neg |= cross < 0;
    }
    return !(pos && neg);
}

// Turns the enabled, solid colliders without a rigid body on the wanted layers into triangles and
// columns in world space. Spheres and capsules are stood in for by boxes that enclose them.
Geometry Gather(Scene& scene, const NavMeshBuildSettings& s) {
    Geometry g;
    std::vector<Collider*> colliders;
    scene.FindAllOfType<Collider>(colliders);
    for (Collider* c : colliders) {
        const Object& o = c->object();
        if (!c->isActiveAndEnabled() || c->isTrigger() || c->attachedRigidBody()) continue;
        // The range test has to come first: shifting the mask by a negative or too large layer
        // number is undefined.
        if (o.layer() < 0 || o.layer() > 31 || !((s.layerMask >> o.layer()) & 1u)) continue;
        const ColliderDef& d = c->def();
        const Mat4 m = o.worldMatrix() * glm::translate(Mat4(1), d.center) * glm::mat4_cast(d.rotation);
        if (const Box* b = std::get_if<Box>(&d.shape)) {
            AddBox(g, m, b->size, s.agentHeight);
        } else if (const Sphere* sp = std::get_if<Sphere>(&d.shape)) {
            AddBox(g, m, Vec3(sp->radius * 2), s.agentHeight);
        } else if (const Capsule* cap = std::get_if<Capsule>(&d.shape)) {
            AddBox(g, m, Vec3(cap->radius * 2, cap->height, cap->radius * 2), s.agentHeight);
        } else if (const MeshShape* ms = std::get_if<MeshShape>(&d.shape); ms && ms->mesh) {
            const Mesh& mesh = *ms->mesh;
            // Testing i + 2 leaves out an incomplete triangle at the end of the index list.
            for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
                auto at = [&](size_t k) { return Vec3(m * Vec4(mesh.positions[mesh.indices[k]], 1)); };
                g.AddTriangle(at(i), at(i + 1), at(i + 2));
            }
        }
    }
    // This clips the baked area, not the geometry: colliders that reach past the bounds stay whole
    // in the lists. If the bounds miss the geometry, min ends up above max and GatherNavBake
    // reports it.
    g.bmin = glm::max(g.bmin, s.boundsMin);
    g.bmax = glm::min(g.bmax, s.boundsMax);
    return g;
}

/// Fills the cells of a column that lie in the heightfield.
void RasterizeColumn(rcContext& ctx, rcHeightfield& hf, const Geometry::Column& col, int mergeThreshold) {
    const float cs = hf.cs, ch = hf.ch;
    // Clamped to the heightfield, because a column may reach into neighbouring tiles. When it
    // misses this field the range is empty and the loops do nothing.
    const int x0 = std::max(0, static_cast<int>(std::floor((col.minX - hf.bmin[0]) / cs)));
    const int x1 = std::min(hf.width - 1, static_cast<int>(std::floor((col.maxX - hf.bmin[0]) / cs)));
    const int z0 = std::max(0, static_cast<int>(std::floor((col.minZ - hf.bmin[2]) / cs)));
    const int z1 = std::min(hf.height - 1, static_cast<int>(std::floor((col.maxZ - hf.bmin[2]) / cs)));
    // Heights become cell counts above the field's floor, the top rounded up. With cells of 0.2, a
    // slab from 0 to 0.25 gives 0 and 1.25, so the span covers cells 0 to 2.
    const float lo = std::max(0.0f, (col.bottom - hf.bmin[1]) / ch);
    const float hi = std::min(static_cast<float>(RC_SPAN_MAX_HEIGHT), std::ceil((col.top - hf.bmin[1]) / ch));
    // A column wholly below the field's floor or above the highest span ends here, before the
    // conversion to unsigned short.
    if (hi <= lo) return;
    const auto smin = static_cast<unsigned short>(std::floor(lo));
    const auto smax = static_cast<unsigned short>(std::max(hi, std::floor(lo) + 1));
    const unsigned char area = col.topWalkable ? RC_WALKABLE_AREA : RC_NULL_AREA;
    for (int z = z0; z <= z1; ++z)
        for (int x = x0; x <= x1; ++x)
            if (Inside(col.corner, Vec2(hf.bmin[0] + (x + 0.5f) * cs, hf.bmin[2] + (z + 0.5f) * cs)))
                rcAddSpan(&ctx, hf, x, z, smin, smax, area, mergeThreshold);
}

/// Owns what one tile's build allocates.
struct TileScratch {
    rcHeightfield* solid = rcAllocHeightfield();
    rcCompactHeightfield* chf = rcAllocCompactHeightfield();
    rcContourSet* cset = rcAllocContourSet();
    rcPolyMesh* pmesh = rcAllocPolyMesh();
    rcPolyMeshDetail* dmesh = rcAllocPolyMeshDetail();
    // Runs on each early return of BuildTile, so its error paths need no cleanup of their own.
    ~TileScratch() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(chf);
        rcFreeContourSet(cset);
        rcFreePolyMesh(pmesh);
        rcFreePolyMeshDetail(dmesh);
    }
};

// `data` comes from Detour's allocator and has no owner here: whoever receives it must release it
// with dtFree.
struct TileData {
    unsigned char* data = nullptr;
    int size = 0;
    int polygons = 0;
};

/// Builds one tile; no data when it holds nothing walkable.
TileData BuildTile(rcContext& ctx, const Geometry& g, const rcConfig& base, NavPartition partition, int tx, int tz,
                   std::string& error) {
    rcConfig cfg = base;
    const float tileWorld = static_cast<float>(cfg.tileSize) * cfg.cs;
    const float border = static_cast<float>(cfg.borderSize) * cfg.cs;
    // The tile is widened by the border on both sides. With 64 cells of 0.25 and a border of 5
    // cells, tile 1 covers 14.75 to 33.25 from the origin, and the field is 74 cells wide. The y
    // bounds stay those of the whole bake, so heights agree between tiles.
    cfg.bmin[0] = base.bmin[0] + tx * tileWorld - border;
    cfg.bmin[2] = base.bmin[2] + tz * tileWorld - border;
    cfg.bmax[0] = base.bmin[0] + (tx + 1) * tileWorld + border;
    cfg.bmax[2] = base.bmin[2] + (tz + 1) * tileWorld + border;
    cfg.width = cfg.tileSize + cfg.borderSize * 2;
    cfg.height = cfg.tileSize + cfg.borderSize * 2;

    std::vector<int> tris;
    for (size_t t = 0; t < g.triangleCount(); ++t) {
        // Triangles that merely touch the edge are kept. The vertex array is passed on whole, so
        // the chosen indices stay valid.
        if (g.triMaxX[t] < cfg.bmin[0] || g.triMinX[t] > cfg.bmax[0] || g.triMaxZ[t] < cfg.bmin[2] ||
            g.triMinZ[t] > cfg.bmax[2])
            continue;
        tris.insert(tris.end(), {g.tris[t * 3], g.tris[t * 3 + 1], g.tris[t * 3 + 2]});
    }
    std::vector<const Geometry::Column*> columns;
    for (const Geometry::Column& c : g.columns)
        if (!(c.maxX < cfg.bmin[0] || c.minX > cfg.bmax[0] || c.maxZ < cfg.bmin[2] || c.minZ > cfg.bmax[2]))
            columns.push_back(&c);
    // An empty result with `error` left empty means a tile with nothing in it, which RunNavBake
    // skips. A failure sets `error` as well.
    if (tris.empty() && columns.empty()) return {};
    const int ntris = static_cast<int>(tris.size() / 3);
    const int nverts = static_cast<int>(g.verts.size() / 3);

    TileScratch w;
    if (!rcCreateHeightfield(&ctx, *w.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        error = "out of memory for a heightfield";
        return {};
    }
    // Zero is Recast's null area. The next call marks the triangles that are flat enough and
    // leaves the others alone, so they must start at zero.
    std::vector<unsigned char> areas(ntris, 0);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, g.verts.data(), nverts, tris.data(), ntris, areas.data());
    if (ntris > 0 && !rcRasterizeTriangles(&ctx, g.verts.data(), nverts, tris.data(), areas.data(), ntris,
                                           *w.solid, cfg.walkableClimb)) {
        error = "rasterising failed";
        return {};
    }
    // Columns join the triangles in the same field before any filter runs, so that headroom and
    // ledges are judged against both.
    for (const Geometry::Column* c : columns) RasterizeColumn(ctx, *w.solid, *c, cfg.walkableClimb);
    // The order matters: this filter can make low obstacles walkable again and would undo the work
    // of the ledge filter if it ran after it.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *w.solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *w.solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *w.solid);
    if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *w.solid, *w.chf)) {
        error = "compacting failed";
        return {};
    }
    // Pulls the walkable area back from walls and edges by the agent's radius, so a path for the
    // agent's centre may run along a polygon's edge.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *w.chf)) {
        error = "eroding failed";
        return {};
    }
    bool regions = false;
    switch (partition) {
        case NavPartition::Watershed:
            // The watershed split reads the distance field, so that has to be built first. The
            // other two partitions do without it.
            regions = rcBuildDistanceField(&ctx, *w.chf) &&
                      rcBuildRegions(&ctx, *w.chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea);
            break;
        case NavPartition::Layers:
            regions = rcBuildLayerRegions(&ctx, *w.chf, cfg.borderSize, cfg.minRegionArea);
            break;
        case NavPartition::Monotone:
            regions = rcBuildRegionsMonotone(&ctx, *w.chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea);
            break;
    }
    if (!regions || !rcBuildContours(&ctx, *w.chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *w.cset) ||
        !rcBuildPolyMesh(&ctx, *w.cset, cfg.maxVertsPerPoly, *w.pmesh) ||
        !rcBuildPolyMeshDetail(&ctx, *w.pmesh, *w.chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *w.dmesh)) {
        error = "building the tile's polygons failed";
        return {};
    }
    if (w.pmesh->npolys == 0) return {};
    // Polygons refer to their vertices by 16-bit index, and 0xffff is reserved as the null index.
    if (w.pmesh->nverts >= 0xffff) {
        error = "a tile has too many vertices (make the tiles smaller)";
        return {};
    }
    for (int i = 0; i < w.pmesh->npolys; ++i) {
        // Recast's walkable area is 63, too large for the shift below, so it is renumbered first.
        // The flag is one bit per area, for example area 3 gives 8, and an area must stay below 16
        // to fit.
        if (w.pmesh->areas[i] == RC_WALKABLE_AREA) w.pmesh->areas[i] = Navigation::WalkableArea;
        w.pmesh->flags[i] = static_cast<unsigned short>(1u << w.pmesh->areas[i]);
    }

    dtNavMeshCreateParams p{};
    p.verts = w.pmesh->verts;
    p.vertCount = w.pmesh->nverts;
    p.polys = w.pmesh->polys;
    p.polyAreas = w.pmesh->areas;
    p.polyFlags = w.pmesh->flags;
    p.polyCount = w.pmesh->npolys;
    p.nvp = w.pmesh->nvp;
    p.detailMeshes = w.dmesh->meshes;
    p.detailVerts = w.dmesh->verts;
    p.detailVertsCount = w.dmesh->nverts;
    p.detailTris = w.dmesh->tris;
    p.detailTriCount = w.dmesh->ntris;
    // Back to world units from the rounded cell counts, so the mesh records what was really baked:
    // a height of 2 in cells of 0.3 becomes 7 cells, or 2.1.
    p.walkableHeight = static_cast<float>(cfg.walkableHeight) * cfg.ch;
    p.walkableRadius = static_cast<float>(cfg.walkableRadius) * cfg.cs;
    p.walkableClimb = static_cast<float>(cfg.walkableClimb) * cfg.ch;
    p.tileX = tx;
    p.tileY = tz;
    p.tileLayer = 0;
    // Recast has already taken the border off these bounds, so they are the tile's own and meet
    // those of its neighbours.
    rcVcopy(p.bmin, w.pmesh->bmin);
    rcVcopy(p.bmax, w.pmesh->bmax);
    p.cs = cfg.cs;
    p.ch = cfg.ch;
    p.buildBvTree = true;
    TileData out;
    if (!dtCreateNavMeshData(&p, &out.data, &out.size)) {
        error = "packing a tile failed";
        return {};
    }
    out.polygons = w.pmesh->npolys;
    return out;
}

/// A bake depends only on what it sees and how it is asked: the same town with the same settings
/// is baked once per process (every mission opens the same town) and its tiles copied after.
struct BakeKey {
    uint64_t a = 0, b = 0;  // two independent hashes of the geometry and the settings
    bool operator==(const BakeKey&) const = default;
};

// Both hashes read the same bytes but start from different values, and `b` also mixes its old high
// bits back in. Both must match for a bake to be reused.
struct Hasher {
    uint64_t a = 14695981039346656037ull, b = 0x9e3779b97f4a7c15ull;
    void Bytes(const void* data, size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < n; ++i) {
            a = (a ^ p[i]) * 1099511628211ull;
            b = (b ^ p[i]) * 0x100000001b3ull + (b >> 29);
        }
    }
    // The length goes in first, so that moving an element from the end of one vector to the start
    // of the next changes the key.
    template <class T>
    void Vector(const std::vector<T>& v) {
        const size_t n = v.size();
        Bytes(&n, sizeof n);
        if (n) Bytes(v.data(), n * sizeof(T));
    }
};

// Column fields are hashed one by one, which keeps padding bytes out of the key. The layer mask
// and the bounds are not hashed as settings: they already show in the gathered geometry and the
// clipped box. A new setting that changes the tiles must be added here.
BakeKey KeyOf(const Geometry& g, const NavMeshBuildSettings& s) {
    Hasher h;
    h.Vector(g.verts);
    h.Vector(g.tris);
    for (const Geometry::Column& c : g.columns) {
        h.Bytes(c.corner, sizeof c.corner);
        h.Bytes(&c.bottom, sizeof c.bottom);
        h.Bytes(&c.top, sizeof c.top);
        h.Bytes(&c.topWalkable, sizeof c.topWalkable);
    }
    h.Bytes(&g.bmin, sizeof g.bmin);
    h.Bytes(&g.bmax, sizeof g.bmax);
    const float numbers[] = {s.cellSize, s.cellHeight, s.agentRadius, s.agentHeight, s.agentMaxClimb, s.agentMaxSlope,
                             s.detailSampleDistance};
    h.Bytes(numbers, sizeof numbers);
    const int whole[] = {s.tileSize, static_cast<int>(s.partition)};
    h.Bytes(whole, sizeof whole);
    return {h.a, h.b};
}

struct CachedBake {
    BakeKey key;
    dtNavMeshParams params{};
    std::vector<std::vector<unsigned char>> tiles;
    NavMeshBuildResult result;
};

/// The last few bakes of this process (tests bake many small scenes; the game one town).
class BakeCache {
public:
    static BakeCache& Shared() {
        static BakeCache cache;
        return cache;
    }
    // The shared pointer keeps a bake alive for its user even if Put drops it from the cache
    // meanwhile.
    std::shared_ptr<const CachedBake> Find(const BakeKey& key) {
        std::lock_guard lock(mutex_);
        for (const auto& c : bakes_)
            if (c->key == key) return c;
        return nullptr;
    }
    // Two threads may have baked the same key at once; the first one stored stays. A fifth bake
    // pushes out the one stored longest ago, however recently it was found.
    void Put(std::shared_ptr<const CachedBake> bake) {
        std::lock_guard lock(mutex_);
        for (const auto& c : bakes_)
            if (c->key == bake->key) return;
        if (bakes_.size() >= 4) bakes_.erase(bakes_.begin());
        bakes_.push_back(std::move(bake));
    }

private:
    std::mutex mutex_;
    std::vector<std::shared_ptr<const CachedBake>> bakes_;
};

/// A mesh made from a bake's tiles (each copied: the mesh frees its own).
std::unique_ptr<dtNavMesh, NavMeshDeleter> MeshFrom(const CachedBake& bake) {
    std::unique_ptr<dtNavMesh, NavMeshDeleter> mesh(dtAllocNavMesh());
    if (!mesh || dtStatusFailed(mesh->init(&bake.params))) return nullptr;
    for (const auto& t : bake.tiles) {
        // The buffer must come from dtAlloc because DT_TILE_FREE_DATA makes the mesh release it
        // with dtFree. Each mesh needs its own, since Detour also writes the links between
        // polygons into it.
        auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(t.size()), DT_ALLOC_PERM));
        if (!data) return nullptr;
        std::memcpy(data, t.data(), t.size());
        if (dtStatusFailed(mesh->addTile(data, static_cast<int>(t.size()), DT_TILE_FREE_DATA, 0, nullptr))) {
            // The mesh takes ownership only when addTile succeeds, so a refused buffer is released
            // here. Tiles added earlier go with the mesh.
            dtFree(data);
            return nullptr;
        }
    }
    return mesh;
}

// Rounds up: 5 gives 8, 8 stays 8, and 0 or 1 gives 1.
unsigned NextPow2(unsigned v) {
    unsigned p = 1;
    while (p < v) p <<= 1;
    return p;
}

// The smallest r with 2^r at least v: 8 gives 3, and 1 gives 0.
unsigned Log2(unsigned v) {
    unsigned r = 0;
    while ((1u << r) < v) ++r;
    return r;
}

}  // namespace

/// One bake: what the scene gave it, read on the game's thread; then its tiles, made on any.
struct NavBakeWork {
    // A copy in world space, so RunNavBake needs no access to the scene.
    Geometry g;
    NavMeshBuildSettings s;
    BakeKey key;
    // RunNavBake writes its own errors here too.
    NavMeshBuildResult failed;               ///< why nothing is baked (when `bake` stays empty)
    std::shared_ptr<const CachedBake> bake;  ///< the tiles, reused or made
    bool reused = false;                     ///< found from an earlier bake
};

// Leaves the work in one of three states: an error in `failed`, a `bake` found in the cache, or
// neither, which means RunNavBake has to make the tiles.
std::shared_ptr<NavBakeWork> GatherNavBake(Scene& scene, const NavMeshBuildSettings& s) {
    auto w = std::make_shared<NavBakeWork>();
    w->s = s;
    w->g = Gather(scene, s);
    const Geometry& g = w->g;
    // Height is not compared, because flat ground has the same lowest and highest y.
    if ((g.triangleCount() == 0 && g.columns.empty()) || g.bmin.x >= g.bmax.x || g.bmin.z >= g.bmax.z) {
        w->failed.error = "no static colliders to walk on";
        return w;
    }
    // Written as "not greater than zero" so that NaN is refused as well. RunNavBake divides by
    // these sizes.
    if (!(s.cellSize > 0) || !(s.cellHeight > 0) || s.tileSize < 16) {
        w->failed.error = "the cell size, cell height and tile size must be positive (tiles of 16 cells at least)";
        return w;
    }
    // Needed even when reuse is off, since RunNavBake stores the new bake under this key.
    w->key = KeyOf(g, s);
    if (s.reuseEarlierBake) w->bake = BakeCache::Shared().Find(w->key);
    w->reused = w->bake != nullptr;
    return w;
}

bool NavBakeNeedsRun(const NavBakeWork& w) { return !w.bake && w.failed.error.empty(); }

void RunNavBake(NavBakeWork& w) {
    // Makes the call harmless for work that has failed or was found in the cache, so BuildNavMesh
    // need not ask first.
    if (!NavBakeNeedsRun(w)) return;
    const Geometry& g = w.g;
    const NavMeshBuildSettings& s = w.s;
    NavMeshBuildResult& result = w.failed;
    auto bake = std::make_shared<CachedBake>();
    bake->key = w.key;

    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    // Rounding goes against the agent: height and radius up, climb down. With cells of 0.25, a
    // height of 1.8 becomes 8 cells, a climb of 0.4 becomes 1 and a radius of 0.4 becomes 2.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12 / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Both areas count cells, so they cover less ground when cells are smaller. Isolated regions
    // under 64 cells are dropped, and those under 400 are merged into a neighbour where possible.
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    // Recast's detail pass does not take a spacing of 0; one longer than any polygon samples nothing.
    cfg.detailSampleDist = s.detailSampleDistance > 0 ? s.detailSampleDistance : 1e4f;
    cfg.detailSampleMaxError = cfg.ch;
    cfg.tileSize = s.tileSize;
    // Erosion reaches one radius inwards from the edge of the field. The border keeps that effect,
    // with three cells to spare, outside the tile itself.
    cfg.borderSize = cfg.walkableRadius + 3;
    rcVcopy(cfg.bmin, &g.bmin.x);
    rcVcopy(cfg.bmax, &g.bmax.x);

    int gw = 0, gh = 0;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &gw, &gh);
    // Rounds up so a partly filled tile still counts: 130 cells in tiles of 64 give 193 / 64 = 3.
    const int tilesX = (gw + s.tileSize - 1) / s.tileSize;
    const int tilesZ = (gh + s.tileSize - 1) / s.tileSize;
    const unsigned tileBits = Log2(NextPow2(static_cast<unsigned>(tilesX * tilesZ)));
    // A 32-bit polygon reference holds the tile, the polygon and at least 10 bits of salt.
    if (tileBits > 14) {
        result.error = "the area needs " + std::to_string(tilesX * tilesZ) + " tiles; make the tiles bigger";
        return;
    }
    // Tile and polygon bits share 22 of the 32. Six tiles round up to 8, take 3 bits and leave 19
    // for polygons; at the limit of 14 tile bits, 8 remain, or 256 polygons per tile.
    const unsigned polyBits = 22 - tileBits;

    dtNavMeshParams& params = bake->params;
    // Must be the same corner that BuildTile counts its tiles from, or tile numbers and positions
    // would disagree.
    rcVcopy(params.orig, cfg.bmin);
    params.tileWidth = static_cast<float>(s.tileSize) * cfg.cs;
    params.tileHeight = static_cast<float>(s.tileSize) * cfg.cs;
    params.maxTiles = static_cast<int>(1u << tileBits);
    params.maxPolys = static_cast<int>(1u << polyBits);

    rcContext ctx(false);
    for (int tz = 0; tz < tilesZ; ++tz) {
        for (int tx = 0; tx < tilesX; ++tx) {
            std::string error;
            TileData t = BuildTile(ctx, g, cfg, s.partition, tx, tz, error);
            if (!error.empty()) {
                result.error = error;
                return;
            }
            if (!t.data) continue;
            // Copied and released before the check below, so the return there leaves nothing
            // behind.
            bake->tiles.emplace_back(t.data, t.data + t.size);
            dtFree(t.data);
            if (t.polygons > params.maxPolys) {
                // Returning here or above drops the half-made bake: it reaches neither `w.bake`
                // nor the cache.
                result.error = "a tile did not fit the mesh";
                return;
            }
            ++bake->result.tiles;
            bake->result.polygons += t.polygons;
        }
    }
    if (bake->result.tiles == 0) {
        result.error = "nothing walkable (every surface too steep, too low or inside an obstacle)";
        return;
    }
    bake->result.ok = true;
    // Has to come before the move in the next line, which empties `bake`. From here on the bake is
    // shared and const.
    w.bake = bake;
    BakeCache::Shared().Put(std::move(bake));
}

// Replaces the world's mesh only once the new one is complete; on failure `into` keeps what it
// had.
NavMeshBuildResult InstallNavBake(const NavBakeWork& w, NavWorld& into) {
    if (!w.bake) return w.failed;
    auto mesh = MeshFrom(*w.bake);
    if (!mesh) {
        NavMeshBuildResult r;
        r.error = "a tile did not fit the mesh";
        return r;
    }
    into.mesh = std::move(mesh);
    // A copy, because `reused` belongs to this request while the cached result is shared.
    NavMeshBuildResult r = w.bake->result;
    r.reused = w.reused;
    return r;
}

// Runs the three steps in one go on the calling thread. An error at any step needs no check here,
// since InstallNavBake returns it.
NavMeshBuildResult BuildNavMesh(Scene& scene, const NavMeshBuildSettings& s, NavWorld& into) {
    const auto work = GatherNavBake(scene, s);
    RunNavBake(*work);
    return InstallNavBake(*work, into);
}

}  // namespace fs
