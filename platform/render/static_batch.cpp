#include "platform/render/static_batch.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/object.h"
#include "platform/render/components.h"

namespace fs {

namespace {

/// Fewer triangles than this facing one way are left to the rest (round things have a facing
/// per triangle, and a group per triangle would cost more to test than it saves).
constexpr uint32_t MinGroup = 6;
/// Facings closer than this (per axis) share a group.
constexpr float FacingStep = 1.0f / 4096;

struct Tri {
    uint32_t a, b, c;
    Vec3 normal;  // unit, from the winding; zero for a triangle without area
    std::array<int32_t, 3> facing;
    float key;
};

}  // namespace

void StaticBatch::Clear() {
    parts_.clear();
    groups_.clear();
    records_.clear();
    byRenderer_.clear();
    scratch_.clear();
}

size_t StaticBatch::triangleCount() const {
    size_t n = 0;
    for (const Part& p : parts_) n += p.indices.size() / 3;
    return n;
}

std::vector<std::string> StaticBatch::Build(const std::vector<const WorldDraw*>& draws) {
    Clear();
    std::vector<std::string> broken;
    for (const WorldDraw* d : draws) {
        const MeshRenderer& r = *d->renderer;
        const Material* m = r.material.get();
        size_t part = 0;
        while (part < parts_.size() && parts_[part].material.get() != m) ++part;
        if (part == parts_.size()) parts_.push_back(Part{r.material, {}, {}, {}, 0});
        Record rec;
        rec.renderer = d->renderer;
        rec.mesh = r.mesh.get();
        rec.farMesh = r.far.mesh.get();
        rec.farDetail = r.far.detail;
        rec.material = m;
        rec.transformVersion = d->object->transformVersion();
        rec.part = part;
        if (!MergeMesh(*r.mesh, d->model, parts_[part], rec.full)) broken.push_back(r.mesh->name);
        if (r.far.mesh && !MergeMesh(*r.far.mesh, d->model, parts_[part], rec.far)) broken.push_back(r.far.mesh->name);
        byRenderer_[d->renderer] = static_cast<uint32_t>(records_.size());
        records_.push_back(rec);
    }
    scratch_.resize(parts_.size());
    return broken;
}

bool StaticBatch::MergeMesh(const Mesh& mesh, const Mat4& m, Part& part, Level& level) {
    level.firstGroup = static_cast<uint32_t>(groups_.size());
    // Indices that point past the vertices would read garbage: such a mesh is held, and drawn empty.
    if (!std::all_of(mesh.indices.begin(), mesh.indices.end(), [&](uint32_t i) { return i < mesh.positions.size(); }))
        return false;
    const auto base = static_cast<uint32_t>(part.vertices.size());
    const glm::mat3 toNormal = glm::transpose(glm::inverse(glm::mat3(m)));
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        const Vec3 n = i < mesh.normals.size() ? mesh.normals[i] : Up;
        const Vec3 wn = toNormal * n;
        const float len = glm::length(wn);
        part.vertices.push_back({Vec3(m * Vec4(mesh.positions[i], 1)), len > 0 ? wn / len : Up,
                                 i < mesh.colors.size() ? mesh.colors[i] : Color32{}});
    }
    part.vertexCount = part.vertices.size();

    // Each triangle's facing comes from its corners as placed: the winding decides what the
    // rasteriser culls, whatever the vertex normals say.
    std::vector<Tri> tris;
    tris.reserve(mesh.indices.size() / 3);
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        Tri tri{base + mesh.indices[t], base + mesh.indices[t + 1], base + mesh.indices[t + 2], Vec3(0), {0, 0, 0}, 0};
        const Vec3 &a = part.vertices[tri.a].position, &b = part.vertices[tri.b].position,
                   &c = part.vertices[tri.c].position;
        const Vec3 face = glm::cross(b - a, c - a);
        const float len = glm::length(face);
        if (len > 1e-12f && std::isfinite(len)) {
            tri.normal = face / len;
            for (int k = 0; k < 3; ++k) tri.facing[k] = static_cast<int32_t>(std::lround(tri.normal[k] / FacingStep));
        }
        tris.push_back(tri);
    }
    std::stable_sort(tris.begin(), tris.end(), [](const Tri& x, const Tri& y) { return x.facing < y.facing; });

    std::vector<Tri> rest;
    auto emit = [&](std::vector<Tri>::iterator from, std::vector<Tri>::iterator to, Vec3 normal, float deviation) {
        Group g;
        g.firstTriangle = static_cast<uint32_t>(part.indices.size() / 3);
        g.triangleCount = static_cast<uint32_t>(to - from);
        g.normal = normal;
        g.deviation = deviation;
        g.boundsMin = Vec3(1e30f);
        g.boundsMax = Vec3(-1e30f);
        for (auto it = from; it != to; ++it) {
            for (uint32_t v : {it->a, it->b, it->c}) {
                g.boundsMin = glm::min(g.boundsMin, part.vertices[v].position);
                g.boundsMax = glm::max(g.boundsMax, part.vertices[v].position);
            }
            part.indices.insert(part.indices.end(), {it->a, it->b, it->c});
            part.keys.push_back(it->key);
        }
        level.boundsMin = glm::min(level.boundsMin, g.boundsMin);
        level.boundsMax = glm::max(level.boundsMax, g.boundsMax);
        groups_.push_back(g);
    };
    for (auto run = tris.begin(); run != tris.end();) {
        auto end = run;
        while (end != tris.end() && end->facing == run->facing) ++end;
        const bool faced = run->normal != Vec3(0) && static_cast<uint32_t>(end - run) >= MinGroup;
        if (!faced) {
            rest.insert(rest.end(), run, end);
            run = end;
            continue;
        }
        Vec3 sum(0);
        for (auto it = run; it != end; ++it) sum += it->normal;
        const Vec3 normal = glm::normalize(sum);
        float deviation = 0;
        for (auto it = run; it != end; ++it) {
            deviation = std::max(deviation, glm::length(it->normal - normal));
            // The nearest of its corners along the facing: the eye must be behind all three
            // before the triangle is skipped.
            it->key = std::min({glm::dot(normal, part.vertices[it->a].position), glm::dot(normal, part.vertices[it->b].position),
                                glm::dot(normal, part.vertices[it->c].position)});
        }
        // Back-most first: where depth cannot tell a pane from the wall it stands on (far off,
        // through the scope), the one nearer the eye is drawn last and wins; the triangles a view
        // keeps are then the group's first ones.
        std::stable_sort(run, end, [](const Tri& x, const Tri& y) { return x.key < y.key; });
        emit(run, end, normal, deviation);
        run = end;
    }
    if (!rest.empty()) emit(rest.begin(), rest.end(), Vec3(0), 0);
    level.groupCount = static_cast<uint32_t>(groups_.size()) - level.firstGroup;
    return true;
}

bool StaticBatch::Holds(const WorldDraw& d) const {
    auto it = byRenderer_.find(d.renderer);
    if (it == byRenderer_.end()) return false;
    const Record& r = records_[it->second];
    const MeshRenderer& m = *d.renderer;
    return r.renderer.get() == d.renderer && r.mesh == m.mesh.get() && r.farMesh == m.far.mesh.get() &&
           r.farDetail == m.far.detail && r.material == m.material.get() &&
           r.transformVersion == d.object->transformVersion();
}

bool StaticBatch::alive() const {
    return std::any_of(records_.begin(), records_.end(), [](const Record& r) { return r.renderer.get() != nullptr; });
}

void StaticBatch::Collect(const std::vector<const WorldDraw*>& draws, const Frustum& frustum, Vec3 eye, float pixelsPerUnit,
                          std::vector<uint32_t>& indices, std::vector<PartDraw>& out) {
    for (auto& s : scratch_) s.clear();
    const float eyeLength = glm::length(eye);
    for (const WorldDraw* d : draws) {
        const Record& rec = records_[byRenderer_.at(d->renderer)];
        const Level* level = &rec.full;
        if (rec.farMesh) {
            // The far mesh where its missing detail, at the object's nearest point, would cover
            // under LodPixels.
            const Vec3 gap = glm::max(glm::max(rec.full.boundsMin - eye, eye - rec.full.boundsMax), Vec3(0));
            if (rec.farDetail * pixelsPerUnit < LodPixels * glm::length(gap)) level = &rec.far;
        }
        if (level->groupCount == 0 || !frustum.Touches(level->boundsMin, level->boundsMax)) continue;
        const Part& part = parts_[rec.part];
        std::vector<uint32_t>& dst = scratch_[rec.part];
        for (uint32_t gi = level->firstGroup; gi < level->firstGroup + level->groupCount; ++gi) {
            const Group& g = groups_[gi];
            if (!frustum.Touches(g.boundsMin, g.boundsMax)) continue;
            const uint32_t first = g.firstTriangle;
            uint32_t count = g.triangleCount;
            if (g.normal != Vec3(0)) {
                // Skip the triangles the eye is surely behind: the margin covers how far the
                // members' facings stray from the group's and the rounding of the distances.
                const Vec3 centre = (g.boundsMin + g.boundsMax) * 0.5f;
                const float radius = glm::length(g.boundsMax - g.boundsMin) * 0.5f;
                const float margin = g.deviation * (glm::distance(eye, centre) + radius) +
                                     1e-4f * (eyeLength + glm::length(centre) + radius) + 1e-3f;
                const float* keys = part.keys.data() + g.firstTriangle;
                count = static_cast<uint32_t>(std::upper_bound(keys, keys + count, glm::dot(g.normal, eye) + margin) - keys);
            }
            const uint32_t* from = part.indices.data() + static_cast<size_t>(first) * 3;
            dst.insert(dst.end(), from, from + static_cast<size_t>(count) * 3);
        }
    }
    out.clear();
    for (size_t p = 0; p < scratch_.size(); ++p) {
        if (scratch_[p].empty()) continue;
        out.push_back({p, indices.size(), scratch_[p].size()});
        indices.insert(indices.end(), scratch_[p].begin(), scratch_[p].end());
    }
}

}  // namespace fs
