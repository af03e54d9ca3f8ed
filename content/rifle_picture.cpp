/*
 * Projects a rifle's gun and bolt meshes onto a supersampled colour and depth buffer, averages
 * that down to the requested size and adds the rim. The public function looks up a shared cache
 * first and draws only when the entry is still null. Drawing makes two passes over the vertices:
 * the first finds the turned model's bounds, the second uses the scale and offsets derived from
 * them. Both passes must turn and offset points alike, or the model would leave its frame.
 */
#include "content/rifle_picture.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "content/rifle.h"

namespace content {

namespace {

using fs::Vec3;

constexpr int Supersample = 2;

/// A colour and depth buffer the size of the picture times Supersample.
struct Raster {
    // Declared ahead of the buffers because members are initialised in declaration order and both
    // sizes are computed from these two.
    int w, h;
    // Smaller is nearer; 1e30 marks a pixel nothing has covered yet.
    std::vector<float> depth;
    std::vector<fs::Vec4> color;  // premultiplied
    Raster(int width, int height)
        : w(width), h(height), depth(static_cast<size_t>(w) * h, 1e30f), color(static_cast<size_t>(w) * h, fs::Vec4(0)) {}
};

struct Placed {
    const fs::Mesh* mesh;
    Vec3 offset;
};

/// The view: the rifle turned so its right side faces the viewer, muzzle right, seen from a little
/// above and in front. Screen x is the turned z, screen y the turned y, depth the turned -x.
Vec3 Turn(Vec3 p) {
    // The right-hand factor acts first, so the roll happens about the gun's own length before the
    // yaw.
    static const fs::Quat view = fs::Euler(0, -24, 0) * fs::Euler(0, 0, -14);  // yaw a little, roll the top towards us
    return view * p;
}

// Takes screen-space corners of either winding: dividing by the signed area makes the weights
// positive inside both ways round, so nothing is culled and depth alone decides what shows.
void DrawTriangle(Raster& r, const Vec3 (&s)[3], fs::Vec4 c) {
    const float minX = std::max(0.0f, std::floor(std::min({s[0].x, s[1].x, s[2].x})));
    const float maxX = std::min(float(r.w - 1), std::ceil(std::max({s[0].x, s[1].x, s[2].x})));
    const float minY = std::max(0.0f, std::floor(std::min({s[0].y, s[1].y, s[2].y})));
    const float maxY = std::min(float(r.h - 1), std::ceil(std::max({s[0].y, s[1].y, s[2].y})));
    const float area = (s[1].x - s[0].x) * (s[2].y - s[0].y) - (s[2].x - s[0].x) * (s[1].y - s[0].y);
    // An edge-on or collapsed triangle covers no pixels and would make the divisions below blow
    // up.
    if (std::fabs(area) < 1e-8f) return;
    for (int y = int(minY); y <= int(maxY); ++y)
        for (int x = int(minX); x <= int(maxX); ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            const float w0 = ((s[1].x - px) * (s[2].y - py) - (s[2].x - px) * (s[1].y - py)) / area;
            const float w1 = ((s[2].x - px) * (s[0].y - py) - (s[0].x - px) * (s[2].y - py)) / area;
            const float w2 = 1 - w0 - w1;
            // Weights of exactly zero pass, so neighbouring triangles leave no gap along a shared
            // edge.
            if (w0 < 0 || w1 < 0 || w2 < 0) continue;
            const float z = w0 * s[0].z + w1 * s[1].z + w2 * s[2].z;
            const size_t i = static_cast<size_t>(y) * r.w + x;
            if (z >= r.depth[i]) continue;
            r.depth[i] = z;
            r.color[i] = c;
        }
}

fs::SpriteRef Draw(int model, int width, int height) {
    const RifleMeshes& meshes = SniperRifleMeshes(model);
    // The bolt's vertices are relative to its own origin, so it needs its rest position added to
    // sit in the receiver.
    const Placed parts[] = {{meshes.gun.get(), Vec3(0)}, {meshes.bolt.get(), meshes.boltRest}};

    // Fit the turned model into the picture with a margin, keeping its proportions.
    Vec3 lo(1e30f), hi(-1e30f);
    for (const Placed& p : parts)
        for (const Vec3& v : p.mesh->positions) {
            const Vec3 t = Turn(v + p.offset);
            lo = glm::min(lo, t);
            hi = glm::max(hi, t);
        }
    const int W = width * Supersample, H = height * Supersample;
    // Taken from the width but used on both axes: at 384 x 144, W is 768 and the margin about 46,
    // leaving roughly 676 x 196 samples for the model.
    const float margin = 0.06f * W;
    const float scale = std::min((W - 2 * margin) / std::max(1e-4f, hi.z - lo.z), (H - 2 * margin) / std::max(1e-4f, hi.y - lo.y));
    const float ox = (W - (hi.z - lo.z) * scale) / 2, oy = (H - (hi.y - lo.y) * scale) / 2;
    // Rows count downwards, so the highest point maps to the smallest y; x is negated so the side
    // facing the viewer gets the smaller depth.
    auto toScreen = [&](Vec3 t) { return Vec3(ox + (t.z - lo.z) * scale, oy + (hi.y - t.y) * scale, -t.x); };

    const Vec3 sun = glm::normalize(Vec3(0.5f, 0.8f, 0.35f));  // from above, in front and to our side
    Raster r(W, H);
    for (const Placed& p : parts) {
        const fs::Mesh& m = *p.mesh;
        for (size_t k = 0; k + 2 < m.indices.size(); k += 3) {
            Vec3 s[3];
            fs::Vec4 c(0);
            for (int j = 0; j < 3; ++j) {
                const uint32_t idx = m.indices[k + static_cast<size_t>(j)];
                s[j] = toScreen(Turn(m.positions[idx] + p.offset));
                const fs::Color32 vc = m.colors[idx];
                c += fs::Vec4(vc.r, vc.g, vc.b, 255) / 255.0f / 3.0f;
            }
            // The first corner's normal lights the whole face. It is turned but not offset, being
            // a direction.
            const Vec3 n = glm::normalize(Turn(m.normals[m.indices[k]]));
            // Runs from 0.42 for a face turned away from the sun and downwards to about 1.27
            // facing the sun, hence the clamp to 1 below.
            const float light = 0.42f + 0.75f * std::max(0.0f, glm::dot(n, sun)) + 0.12f * std::max(0.0f, n.y);
            DrawTriangle(r, s, fs::Vec4(glm::min(Vec3(c) * light, Vec3(1)), 1));
        }
    }

    // Down to the picture's size, then a faint light rim round the silhouette.
    auto sprite = std::make_shared<fs::Sprite>();
    sprite->name = "rifle" + std::to_string(model);
    sprite->width = width;
    sprite->height = height;
    std::vector<fs::Vec4> px(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            fs::Vec4 sum(0);
            for (int dy = 0; dy < Supersample; ++dy)
                for (int dx = 0; dx < Supersample; ++dx)
                    sum += r.color[static_cast<size_t>(y * Supersample + dy) * W + (x * Supersample + dx)];
            // Empty samples add zero to colour and alpha alike: three covered out of four give
            // alpha 0.75 with the colour already scaled to match.
            px[static_cast<size_t>(y) * width + x] = sum / float(Supersample * Supersample);
        }
    sprite->rgba.resize(px.size() * 4);
    constexpr int Rim = 2;
    const fs::Vec4 rimColor(0.82f, 0.86f, 0.92f, 1);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The strongest coverage in the 5 x 5 square around the pixel, read from the finished
            // averages so that the rim never feeds on itself.
            float near = 0;
            for (int dy = -Rim; dy <= Rim; ++dy)
                for (int dx = -Rim; dx <= Rim; ++dx) {
                    const int sx = x + dx, sy = y + dy;
                    if (sx < 0 || sy < 0 || sx >= width || sy >= height) continue;
                    near = std::max(near, px[static_cast<size_t>(sy) * width + sx].w);
                }
            const fs::Vec4 c = px[static_cast<size_t>(y) * width + x];
            // Fades out as the pixel's own coverage grows: beside a solid pixel, an empty one gets
            // 0.4, a half-covered one 0.2 and a solid one none.
            const float rimA = 0.4f * near * (1 - c.w);
            const float a = c.w + rimA;
            // Dividing by the total alpha turns the premultiplied sum into the straight colour
            // stored in the sprite; fully clear pixels skip the division by zero.
            const Vec3 rgb = a > 0 ? (Vec3(c) + Vec3(rimColor) * rimA) / a : Vec3(0);
            uint8_t* out = &sprite->rgba[(static_cast<size_t>(y) * width + x) * 4];
            out[0] = static_cast<uint8_t>(std::lround(std::clamp(rgb.x, 0.0f, 1.0f) * 255));
            out[1] = static_cast<uint8_t>(std::lround(std::clamp(rgb.y, 0.0f, 1.0f) * 255));
            out[2] = static_cast<uint8_t>(std::lround(std::clamp(rgb.z, 0.0f, 1.0f) * 255));
            out[3] = static_cast<uint8_t>(std::lround(std::clamp(a, 0.0f, 1.0f) * 255));
        }
    return sprite;
}

}  // namespace

fs::SpriteRef RiflePicture(int model, int width, int height) {
    // Done before the key is built, so out-of-range numbers share rifle 1's entry.
    if (model < 1 || model > RifleModelCount) model = 1;
    // Scenes are built on the main thread only; the lock keeps a test that builds on another safe.
    static std::mutex mutex;
    static std::map<std::tuple<int, int, int>, fs::SpriteRef> made;
    std::lock_guard lock(mutex);
    // A missing key inserts a null reference, which the next line fills while the lock is still
    // held.
    fs::SpriteRef& picture = made[{model, width, height}];
    if (!picture) picture = Draw(model, width, height);
    return picture;
}

}  // namespace content
