/*
 * Builds triangle meshes in code and merges them into larger ones. The shape builders work out
 * corner points and hand them to Quad or Tri, which append positions, normals and colours in step,
 * then the indices, so the three vertex arrays stay equally long and Append can walk them
 * together. Those two helpers leave the bounds alone: each shape builder calls ComputeBounds once
 * its faces are in, while Append grows the bounds as it copies. AddBox goes through Box and
 * Append, AddFace straight to Tri.
 */
#include "content/shapes.h"

#include <algorithm>
#include <cmath>

namespace content {
namespace {

/// Adds one flat triangle (a, b, c counter-clockwise seen from outside).
void Tri(Mesh& m, Vec3 a, Vec3 b, Vec3 c, Color32 col) {
    Vec3 n = glm::cross(b - a, c - a);
    const float len = glm::length(n);
    // Corners that coincide or lie on one line give a cross product of no length, and dividing by
    // it would put NaN in the normals. Such a face points straight up instead.
    n = len > 1e-12f ? n / len : Vec3(0, 1, 0);
    const auto base = static_cast<uint32_t>(m.positions.size());
    for (const Vec3& p : {a, b, c}) {
        m.positions.push_back(p);
        m.normals.push_back(n);
        m.colors.push_back(col);
    }
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2});
}

Vec3 FaceNormal(Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 n = glm::cross(b - a, c - a);
    const float len = glm::length(n);
    return len > 1e-12f ? n / len : Vec3(0, 1, 0);
}

// Corners go round the edge in order; the split runs from a to c.
void Quad(Mesh& m, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color32 col) {
    // A flat quad shares its corners between its two triangles: a third fewer vertices to keep
    // and to shade. A bent one keeps a normal per triangle.
    const Vec3 n = FaceNormal(a, b, c);
    // The limit allows about 0.08 degrees between the halves, so rounding in corners made with
    // sine and cosine doesn't split a flat facet.
    if (glm::dot(n, FaceNormal(a, c, d)) < 1 - 1e-6f) {
        Tri(m, a, b, c, col);
        Tri(m, a, c, d, col);
        return;
    }
    // Taken before the corners go in, so it is the index of the first new one.
    const auto base = static_cast<uint32_t>(m.positions.size());
    for (const Vec3& p : {a, b, c, d}) {
        m.positions.push_back(p);
        m.normals.push_back(n);
        m.colors.push_back(col);
    }
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

Vec3 Ring(float radius, float angle, float y) { return {radius * std::cos(angle), y, radius * std::sin(angle)}; }

}  // namespace

// Winding: the world is left-handed (+X right, +Y up, +Z forward), so "counter-clockwise seen from
// outside" in our maths is the order whose cross product points outwards.

Mesh Box(Vec3 size, Color32 color) {
    Mesh m;
    m.name = "box";
    const Vec3 h = size * 0.5f;
    // 0 to 3 run round the -Z face from its low -X corner, and 4 to 7 repeat that order at +Z.
    const Vec3 p[8] = {{-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {-h.x, h.y, -h.z},
                       {-h.x, -h.y, h.z},  {h.x, -h.y, h.z},  {h.x, h.y, h.z},  {-h.x, h.y, h.z}};
    Quad(m, p[0], p[3], p[2], p[1], color);  // -Z
    Quad(m, p[4], p[5], p[6], p[7], color);  // +Z
    Quad(m, p[0], p[4], p[7], p[3], color);  // -X
    Quad(m, p[1], p[2], p[6], p[5], color);  // +X
    Quad(m, p[3], p[7], p[6], p[2], color);  // +Y
    Quad(m, p[0], p[1], p[5], p[4], color);  // -Y
    m.ComputeBounds();
    return m;
}

Mesh Cylinder(float radius, float height, int sides, Color32 color) {
    Mesh m;
    m.name = "cylinder";
    const float y0 = -height * 0.5f, y1 = height * 0.5f;
    const float step = 2 * fs::Pi / static_cast<float>(sides);
    for (int i = 0; i < sides; ++i) {
        const float a0 = step * i, a1 = step * (i + 1);
        const Vec3 b0 = Ring(radius, a0, y0), b1 = Ring(radius, a1, y0);
        const Vec3 t0 = Ring(radius, a0, y1), t1 = Ring(radius, a1, y1);
        Quad(m, b0, t0, t1, b1, color);
        // The caps list the rim in opposite orders, t1 before t0 here and b0 before b1 below, so
        // that one faces up and the other down.
        Tri(m, Vec3(0, y1, 0), t1, t0, color);
        Tri(m, Vec3(0, y0, 0), b0, b1, color);
    }
    m.ComputeBounds();
    return m;
}

Mesh Cone(float radius, float height, int sides, Color32 color) {
    Mesh m;
    m.name = "cone";
    const float y0 = -height * 0.5f;
    const Vec3 tip(0, height * 0.5f, 0);
    const float step = 2 * fs::Pi / static_cast<float>(sides);
    for (int i = 0; i < sides; ++i) {
        const Vec3 b0 = Ring(radius, step * i, y0), b1 = Ring(radius, step * (i + 1), y0);
        // The tip is stored again for each facet, because a single vertex could hold only one
        // normal.
        Tri(m, b0, tip, b1, color);
        Tri(m, Vec3(0, y0, 0), b0, b1, color);
    }
    m.ComputeBounds();
    return m;
}

Mesh Sphere(float radius, int rings, int sides, Color32 color) {
    Mesh m;
    m.name = "sphere";
    auto point = [&](int ring, int side) {
        const float theta = fs::Pi * static_cast<float>(ring) / static_cast<float>(rings);  // from the top
        const float phi = 2 * fs::Pi * static_cast<float>(side) / static_cast<float>(sides);
        return Vec3(radius * std::sin(theta) * std::cos(phi), radius * std::cos(theta),
                    radius * std::sin(theta) * std::sin(phi));
    };
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < sides; ++s) {
            const Vec3 a = point(r, s), b = point(r, s + 1), c = point(r + 1, s + 1), d = point(r + 1, s);
            // At a pole two corners of the patch meet, a and b at the top, c and d at the bottom,
            // so one triangle covers it. This needs at least 2 rings: with 1, the top case would
            // run from pole to pole and enclose no area.
            if (r == 0)
                Tri(m, a, c, d, color);
            else if (r == rings - 1)
                Tri(m, a, b, d, color);
            else
                Quad(m, a, b, c, d, color);
        }
    }
    m.ComputeBounds();
    return m;
}

Mesh Capsule(float radius, float height, int sides, Color32 color) {
    Mesh m;
    m.name = "capsule";
    // A height below two radii leaves no straight part, and the result is a sphere 2 * radius
    // tall.
    const float body = std::max(0.0f, height - 2 * radius);
    const int capRings = 3;
    auto point = [&](int ring, int side) {
        // Rings 0..capRings on the top cap, capRings+1..2capRings+1 on the bottom one.
        const bool top = ring <= capRings;
        // Rings 3 and 4 both get k = 3, the equator, but at opposite ends of the body, so the row
        // between them is the straight wall. With radius 0.9 and height 6.5 the body is 4.7, and
        // that wall runs from y = 2.35 to -2.35.
        const int k = top ? ring : ring - 1;
        const float theta = 0.5f * fs::Pi * static_cast<float>(k) / static_cast<float>(capRings);
        const float phi = 2 * fs::Pi * static_cast<float>(side) / static_cast<float>(sides);
        const float y = radius * std::cos(theta) + (top ? body * 0.5f : -body * 0.5f);
        return Vec3(radius * std::sin(theta) * std::cos(phi), y, radius * std::sin(theta) * std::sin(phi));
    };
    const int rings = 2 * capRings + 1;
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < sides; ++s) {
            const Vec3 a = point(r, s), b = point(r, s + 1), c = point(r + 1, s + 1), d = point(r + 1, s);
            if (r == 0)
                Tri(m, a, c, d, color);
            else if (r == rings - 1)
                Tri(m, a, b, d, color);
            else
                Quad(m, a, b, c, d, color);
        }
    }
    m.ComputeBounds();
    return m;
}

Mesh Prism(float sizeX, float sizeZ, float rise, Color32 color) {
    Mesh m;
    m.name = "prism";
    const float x = sizeX * 0.5f, z = sizeZ * 0.5f;
    const Vec3 a{-x, 0, -z}, b{x, 0, -z}, c{x, 0, z}, d{-x, 0, z}, ra{-x, rise, 0}, rb{x, rise, 0};
    Quad(m, a, ra, rb, b, color);  // the slope towards -Z
    Quad(m, d, c, rb, ra, color);  // the slope towards +Z
    Tri(m, a, d, ra, color);       // the gable ends
    Tri(m, b, rb, c, color);
    Quad(m, a, b, c, d, color);    // underneath
    m.ComputeBounds();
    return m;
}

Mesh Plane(float sizeX, float sizeZ, Color32 color) {
    Mesh m;
    m.name = "plane";
    const float x = sizeX * 0.5f, z = sizeZ * 0.5f;
    Quad(m, {-x, 0, -z}, {-x, 0, z}, {x, 0, z}, {x, 0, -z}, color);
    m.ComputeBounds();
    return m;
}

// `part` must not be `into` itself, since the loops read one while growing the other.
void Append(Mesh& into, const Mesh& part, Vec3 offset, fs::Quat rotation) {
    const auto base = static_cast<uint32_t>(into.positions.size());
    // The bounds grow by the new corners only: a building is hundreds of appends.
    if (base == 0 && !part.positions.empty()) into.boundsMin = into.boundsMax = rotation * part.positions[0] + offset;
    for (size_t i = 0; i < part.positions.size(); ++i) {
        const Vec3 p = rotation * part.positions[i] + offset;
        into.positions.push_back(p);
        // Normals are directions, so they turn but take no offset.
        into.normals.push_back(rotation * part.normals[i]);
        into.colors.push_back(part.colors[i]);
        into.boundsMin = glm::min(into.boundsMin, p);
        into.boundsMax = glm::max(into.boundsMax, p);
    }
    // Part indices count from its own first vertex: after a 24-vertex box, index 2 becomes 26.
    for (uint32_t idx : part.indices) into.indices.push_back(base + idx);
}

fs::MeshRef Share(Mesh mesh) { return std::make_shared<const Mesh>(std::move(mesh)); }

Color32 Shade(Color32 c, float f) {
    // Clamped before the cast, as a float beyond 255 has no defined uint8_t value. Fractions are
    // dropped: 38 * 1.18 = 44.84 gives 44.
    auto ch = [f](uint8_t v) { return static_cast<uint8_t>(std::clamp(v * f, 0.0f, 255.0f)); };
    return {ch(c.r), ch(c.g), ch(c.b), c.a};
}

void AddBox(Mesh& m, Vec3 size, Vec3 base, Color32 color, fs::Quat r) {
    // Box is centred on its origin, so it is lifted half its height along its own turned up axis,
    // which keeps `base` fixed as the pivot.
    Append(m, Box(size, color), base + r * Vec3(0, size.y * 0.5f, 0), r);
}

void AddFace(Mesh& m, Vec3 a, Vec3 b, Vec3 c, Vec3 inside, Color32 color) {
    // The normal is compared with the direction from `inside` to the triangle's centre, and
    // swapping two corners reverses it. A point in the triangle's own plane decides nothing, so it
    // should lie clearly behind the face.
    if (glm::dot(glm::cross(b - a, c - a), (a + b + c) / 3.0f - inside) < 0) std::swap(b, c);
    Tri(m, a, b, c, color);
}

}  // namespace content
