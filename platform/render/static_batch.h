#pragma once
// The scenery that never moves, merged: every static mesh renderer's triangles in world space,
// one vertex list per material, so the town is a few large buffers instead of hundreds of small
// ones. Each object's triangles are grouped by the way they face and, inside a group, by how far
// along that way they lie; a view then skips, before anything is sent to be drawn, the objects
// and groups outside the frustum and every triangle that turns its back on the eye (a software
// rasteriser pays for a culled triangle almost as much as for a drawn one).

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/render/frame_view.h"
#include "platform/render/frustum.h"

namespace fs {

/// One vertex as the world shader reads it.
struct BatchVertex {
    Vec3 position;
    Vec3 normal;
    Color32 color;
};

class StaticBatch {
public:
    /// One material's share of the scenery.
    struct Part {
        MaterialRef material;
        std::vector<BatchVertex> vertices;  ///< world space; emptied once the renderer has them
        std::vector<uint32_t> indices;      ///< three per triangle, grouped per object and facing
        std::vector<float> keys;            ///< per triangle: how far along its group's facing it lies
        size_t vertexCount = 0;
    };
    /// Where one part's triangles for a view lie in the list `Collect` filled.
    struct PartDraw {
        size_t part = 0;
        size_t firstIndex = 0;
        size_t indexCount = 0;
    };

    /// Merges `draws` (opaque and static), replacing what was merged before. Returns the names of
    /// meshes left out because an index points past their vertices.
    std::vector<std::string> Build(const std::vector<const WorldDraw*>& draws);
    /// True when `d` is merged here as it stands now: the same renderer, mesh, material and place.
    bool Holds(const WorldDraw& d) const;
    /// True while any merged renderer still exists.
    bool alive() const;
    /// For a view from `eye` through `frustum`: the triangles of `draws` (each held here) that may
    /// show, appended to `indices` in the order of `draws` part by part, and where each part's run
    /// lies. `pixelsPerUnit` is how many pixels a unit covers one unit from the eye (it picks the
    /// far meshes).
    void Collect(const std::vector<const WorldDraw*>& draws, const Frustum& frustum, Vec3 eye, float pixelsPerUnit,
                 std::vector<uint32_t>& indices, std::vector<PartDraw>& out);

    std::vector<Part>& parts() { return parts_; }
    const std::vector<Part>& parts() const { return parts_; }
    size_t triangleCount() const;
    void Clear();

private:
    /// Triangles of one object that face one way (or, for the rest, any way).
    struct Group {
        uint32_t firstTriangle = 0, triangleCount = 0;
        Vec3 normal{0};        ///< the facing; zero for the rest, which is never skipped by facing
        float deviation = 0;   ///< how far any member's facing strays from `normal`
        Vec3 boundsMin{0}, boundsMax{0};
    };
    /// One mesh of an object: its groups, one after another.
    struct Level {
        Vec3 boundsMin{1e30f}, boundsMax{-1e30f};
        uint32_t firstGroup = 0, groupCount = 0;
    };
    struct Record {
        Ref<const MeshRenderer> renderer;
        const Mesh* mesh = nullptr;
        const Mesh* farMesh = nullptr;
        const Material* material = nullptr;
        uint64_t transformVersion = 0;
        size_t part = 0;
        Level full, far;
        float farDetail = 0;
    };
    /// Adds `mesh` placed by `model` to `part`; false when an index points past its vertices.
    bool MergeMesh(const Mesh& mesh, const Mat4& model, Part& part, Level& into);

    std::vector<Part> parts_;
    std::vector<Group> groups_;
    std::vector<Record> records_;
    std::unordered_map<const MeshRenderer*, uint32_t> byRenderer_;
    std::vector<std::vector<uint32_t>> scratch_;  // per part, reused every view
};

}  // namespace fs
