#include "platform/render/frame_view.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"

namespace fs {

Mat4 Camera::ViewMatrix() const {
    const Object& o = object();
    const Vec3 eye = o.position();
    const Quat r = o.rotation();
    // Built from position and rotation alone, so scaling the camera's object does not distort the
    // picture.
    return glm::lookAtLH(eye, eye + r * Forward, r * Up);
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
    const float fov = std::clamp(fieldOfView, 0.5f, 179.0f) * DegToRad;
    const float n = std::max(1e-4f, nearClip);
    // Far is kept beyond near, because equal planes would divide by zero in the projection.
    const float f = std::max(n * 1.001f, farClip);
    return glm::perspectiveLH_NO(fov, std::max(1e-3f, aspect), n, f);
}

const Camera* WorldCamera(Engine& engine) {
    const Camera* best = nullptr;
    engine.scenes().ForEachLoaded([&](Scene& s) {
        std::vector<Camera*> cams;
        s.FindAllOfType(cams);
        for (const Camera* c : cams)
            if (c->isActiveAndEnabled() && (!best || c->depth >= best->depth)) best = c;
    });
    return best;
}

void CollectFrame(Engine& engine, float aspect, FrameView& out) {
    out.opaque.clear();
    out.transparent.clear();
    out.trails.clear();
    out.bursts.clear();
    out.aspect = aspect;
    out.time = engine.time().time();
    Scene& active = engine.scenes().active();
    if (const Environment* env = active.FindSystem<Environment>())
        out.lighting = *env;
    else
        out.lighting = Lighting{};
    out.sunDirection = glm::normalize(out.lighting.sunDirection);
    out.sunColor = out.lighting.sunColor;
    float sunIntensity = out.lighting.sunIntensity;
    if (const Light* sun = active.FindObjectOfType<Light>()) {
        out.sunDirection = sun->object().forward();
        out.sunColor = sun->color;
        sunIntensity = sun->intensity;
    }
    out.sunColor = {out.sunColor.r * sunIntensity, out.sunColor.g * sunIntensity, out.sunColor.b * sunIntensity, 1};

    out.camera = WorldCamera(engine);
    if (!out.camera) return;
    const Camera& cam = *out.camera;
    out.view = cam.ViewMatrix();
    out.projection = cam.ProjectionMatrix(aspect);
    out.eye = cam.object().position();

    // Each kind is gathered from the scene's list of that kind, so a town of plain objects costs
    // nothing here.
    auto drawn = [&](const Component& c) {
        const Object& o = c.object();
        return c.enabled() && o.activeInHierarchy() && cam.DrawsLayer(o.layer());
    };
    std::vector<MeshRenderer*>& meshes = out.scratch.meshes;
    std::vector<TrailRenderer*>& trails = out.scratch.trails;
    std::vector<ParticleBurst*>& bursts = out.scratch.bursts;
    engine.scenes().ForEachLoaded([&](Scene& s) {
        meshes.clear();
        trails.clear();
        bursts.clear();
        s.FindAllOfType(meshes);
        s.FindAllOfType(trails);
        s.FindAllOfType(bursts);
        for (const MeshRenderer* mr : meshes) {
            if (!drawn(*mr) || !mr->mesh || mr->mesh->indices.empty()) continue;
            const Object& o = mr->object();
            const Mat4& m = o.worldMatrix();
            const Mesh& mesh = *mr->mesh;
            const Vec3 centre = Vec3(m * Vec4((mesh.boundsMin + mesh.boundsMax) * 0.5f, 1));
            const Vec3 scale = o.lossyScale();
            const float radius = glm::length((mesh.boundsMax - mesh.boundsMin) * 0.5f * glm::abs(scale));
            WorldDraw d{mr, &o, m, centre, Distance(out.eye, centre), radius};
            (mr->material && mr->material->transparent ? out.transparent : out.opaque).push_back(d);
        }
        for (TrailRenderer* tr : trails) {
            if (!drawn(*tr)) continue;
            tr->Sample(tr->object().position(), out.time);
            out.trails.push_back(tr);
        }
        for (ParticleBurst* pb : bursts) {
            if (!drawn(*pb)) continue;
            pb->EmitIfPending();
            if (pb->alive(out.time)) out.bursts.push_back(pb);
        }
    });
    // Near to far for solid things, so hidden pixels are not shaded; far to near for
    // see-through ones, so nearer glass and glow covers farther.
    // A solid thing's far side decides: the ground, which reaches everywhere, comes last.
    // Sorted by key and place (so equal keys keep their order), then moved once: a draw is too
    // large to be moved about by the sort itself.
    auto sort = [&out](std::vector<WorldDraw>& list, auto key) {
        auto& order = out.scratch.order;
        order.clear();
        for (uint32_t i = 0; i < list.size(); ++i) {
            const float k = key(list[i]);
            order.emplace_back(std::isnan(k) ? std::numeric_limits<float>::infinity() : k, i);  // a lost object goes last
        }
        std::sort(order.begin(), order.end());
        auto& sorted = out.scratch.draws;
        sorted.clear();
        for (const auto& [k, i] : order) sorted.push_back(list[i]);
        list.swap(sorted);
    };
    sort(out.opaque, [](const WorldDraw& d) { return d.distance + d.radius; });
    sort(out.transparent, [](const WorldDraw& d) { return -d.distance; });
}

}  // namespace fs
