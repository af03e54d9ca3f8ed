// The merged scenery: what a view skips must be what it could never show (faces turned away and
// things outside the frustum), it must be merged again when a piece changes, and the far mesh
// must be chosen only where its missing detail is smaller than a pixel.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

#include "content/shapes.h"
#include "content/town.h"
#include "platform/render/components.h"
#include "platform/render/frustum.h"
#include "platform/render/static_batch.h"
#include "tests/support/test_game.h"

namespace {

using fs::Vec3;
using Triangle = std::array<uint32_t, 3>;

// Merges pieces into a `StaticBatch` and compares the triangles it picks for a view with an
// independent calculation. `DrawOf` describes a renderer as it stands now, `FrustumFrom` makes the
// view, and `Collected` turns the chosen indices into a set of triangles that can be looked up. A
// batch has to be built before it is asked anything, and a draw is made anew after a piece
// changes, so that `Holds` compares the merged state with the current one.
fs::WorldDraw DrawOf(const fs::MeshRenderer& r) {
    const fs::Object& o = r.object();
    return fs::WorldDraw{&r, &o, o.worldMatrix(), o.position(), 0, 0};
}

/// A 90° view from `eye` towards `at`.
fs::Frustum FrustumFrom(Vec3 eye, Vec3 at, float fov = 90) {
    // `eye` and `at` must differ and not lie straight above one another, or the view has no
    // sideways direction.
    const fs::Mat4 view = glm::lookAtLH(eye, at, Vec3(0, 1, 0));
    // The angle is the vertical one; at 16:9 a 90° view is about 121° wide.
    const fs::Mat4 proj = glm::perspectiveLH_NO(fov * fs::DegToRad, 16.0f / 9.0f, 0.05f, 3000.0f);
    return fs::Frustum::FromViewProjection(proj * view);
}

std::set<Triangle> Collected(fs::StaticBatch& batch, const std::vector<const fs::WorldDraw*>& draws, const fs::Frustum& f,
                             Vec3 eye, float pixelsPerUnit = 600) {
    std::vector<uint32_t> indices;
    std::vector<fs::StaticBatch::PartDraw> parts;
    batch.Collect(draws, f, eye, pixelsPerUnit, indices, parts);
    std::set<Triangle> out;
    // A triangle is identified by its three indices in order, so a lookup succeeds only with the
    // same numbering and the same first corner as in the merged list.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) out.insert({indices[i], indices[i + 1], indices[i + 2]});
    return out;
}

struct Piece {
    const char* name;
    fs::Mesh mesh;
    Vec3 position;
    Vec3 euler;
    Vec3 scale;
};

TEST(StaticBatch, AViewSkipsOnlyFacesTurnedAwayOrOutOfSight) {
    // The mirrored house has scale factors whose product is -1 × 1 × 2 = -2; a negative product
    // reverses the winding, so a merge that kept the index order would turn every face inside out.
    const Piece pieces[] = {
        {"a building turned 30 degrees", content::Building(content::BuildingStyle::Apartment, {20, 18, 14}, 2, 7), {0, 0, 0},
         {0, 30, 0}, {1, 1, 1}},
        {"a cylinder (a facing per face)", content::Cylinder(2, 6, 24, {200, 200, 200, 255}), {0, 3, 0}, {0, 0, 0}, {1, 1, 1}},
        {"a mirrored, stretched house (its winding turns over)",
         content::Building(content::BuildingStyle::House, {10, 6, 8}, 1, 3), {0, 0, 0}, {0, 10, 0}, {-1, 1, 2}},
        {"a street with its markings", content::Street(60, 10, 3), {0, 0, 0}, {0, -20, 0}, {1, 1, 1}},
    };
    for (const Piece& piece : pieces) {
        SCOPED_TRACE(piece.name);
        test::TestGame game;
        fs::MeshRenderer* renderer = nullptr;
        game.Open(1, [&](fs::Scene& s) {
            fs::Object& o = s.Create("piece");
            o.SetLocalPosition(piece.position);
            o.SetLocalEulerAngles(piece.euler);
            o.SetLocalScale(piece.scale);
            renderer = &o.Add<fs::MeshRenderer>(content::Share(piece.mesh), std::make_shared<fs::Material>());
            renderer->isStatic = true;
        });
        const fs::WorldDraw draw = DrawOf(*renderer);
        fs::StaticBatch batch;
        ASSERT_TRUE(batch.Build({&draw}).empty());
        const fs::StaticBatch::Part& part = batch.parts().front();
        // Merged vertices are already in world space, which is why they can be compared with the
        // eye directly.
        auto at = [&](uint32_t v) { return part.vertices[v].position; };

        int skippedSomewhere = 0;
        for (int k = 0; k < 48; ++k) {
            // Eyes all round, high and low, near and far; some looking away from the piece.
            const float yaw = static_cast<float>(k) * 37.0f * fs::DegToRad;
            // Heights run from -6 to 30 and ranges from 8 to 158. For k = 10 the yaw is 370°, the
            // height -6 and the range 8 + 3 × 25 = 83.
            const float height = static_cast<float>(k % 5) * 9.0f - 6.0f;
            const float range = 8.0f + static_cast<float>(k % 7) * 25.0f;
            const Vec3 eye{range * std::sin(yaw), height, range * std::cos(yaw)};
            // Every fourth eye looks directly away from the piece; the others aim near it, shifted
            // by -1, 0 or 1 in x.
            const Vec3 look = k % 4 == 3 ? eye + (eye - piece.position) : piece.position + Vec3(k % 3 - 1.0f, 2, 0);
            const fs::Frustum f = FrustumFrom(eye, look, k % 2 ? 90.0f : 12.0f);
            const std::set<Triangle> kept = Collected(batch, {&draw}, f, eye);
            for (size_t i = 0; i + 2 < part.indices.size(); i += 3) {
                const Triangle t{part.indices[i], part.indices[i + 1], part.indices[i + 2]};
                const Vec3 a = at(t[0]), b = at(t[1]), c = at(t[2]);
                // Positive when the eye is on the side the winding faces; an eye exactly in the
                // plane sees the face edge-on and doesn't count.
                const bool faces = glm::dot(glm::cross(b - a, c - a), eye - a) > 0;
                // Tests the triangle's bounding box, which may touch the view when the triangle
                // itself doesn't, so the batch may not cull more tightly than this.
                const bool inSight = f.Touches(glm::min(glm::min(a, b), c), glm::max(glm::max(a, b), c));
                if (faces && inSight) {
                    ASSERT_TRUE(kept.count(t)) << "eye " << k << ": a face that shows was skipped";
                }
            }
            // The loop above catches only too much skipping, as a hidden face that is kept passes.
            // This counts the views where at least one triangle was left out, and more than half
            // of the 48 must be such views.
            skippedSomewhere += kept.size() < part.indices.size() / 3 ? 1 : 0;
        }
        // Something is skipped from most places: the culling is not vacuous.
        EXPECT_GT(skippedSomewhere, 24);
    }
}

TEST(StaticBatch, ABuildingSeenFromOneSideSendsLessThanHalfItsFaces) {
    test::TestGame game;
    fs::MeshRenderer* renderer = nullptr;
    game.Open(1, [&](fs::Scene& s) {
        renderer = &s.Create("b").Add<fs::MeshRenderer>(
            content::Share(content::Building(content::BuildingStyle::Apartment, {20, 18, 14}, 2, 7)),
            std::make_shared<fs::Material>());
    });
    const fs::WorldDraw draw = DrawOf(*renderer);
    fs::StaticBatch batch;
    batch.Build({&draw});
    // Level with the look point and 80 units off, the wide view takes in the whole building, so
    // what is skipped is skipped for facing away, not for being out of sight.
    const Vec3 eye{0, 9, 80};
    const size_t kept = Collected(batch, {&draw}, FrustumFrom(eye, {0, 9, 0}), eye).size();
    EXPECT_LT(kept, batch.triangleCount() / 2);
    // An empty result would also be less than half.
    EXPECT_GT(kept, 0u);
}

TEST(StaticBatch, APieceMovedOrGoneIsNoLongerHeld) {
    test::TestGame game;
    fs::MeshRenderer* renderer = nullptr;
    game.Open(1, [&](fs::Scene& s) {
        renderer = &s.Create("b").Add<fs::MeshRenderer>(content::Share(content::Box({1, 1, 1}, {1, 2, 3, 255})),
                                                        std::make_shared<fs::Material>());
    });
    fs::StaticBatch batch;
    {
        const fs::WorldDraw draw = DrawOf(*renderer);
        batch.Build({&draw});
        EXPECT_TRUE(batch.Holds(draw));
    }
    // The batch holds the piece as it was when merged, so moving the object is enough to make it
    // stale.
    renderer->object().SetLocalPosition({0, 1, 0});
    EXPECT_FALSE(batch.Holds(DrawOf(*renderer)));
    renderer->material = std::make_shared<fs::Material>();
    {
        const fs::WorldDraw draw = DrawOf(*renderer);
        batch.Build({&draw});
        EXPECT_TRUE(batch.Holds(draw));
    }
    renderer->mesh = content::Share(content::Box({2, 1, 1}, {1, 2, 3, 255}));
    EXPECT_FALSE(batch.Holds(DrawOf(*renderer)));
    // A changed mesh makes `Holds` false but leaves the batch alive; that ends only when the
    // object itself is gone.
    EXPECT_TRUE(batch.alive());
    game.scene().Destroy(renderer->object());
    game.Frames(1);
    EXPECT_FALSE(batch.alive());
}

TEST(StaticBatch, TheFarMeshShowsOnlyWhereItsMissingDetailIsUnderHalfAPixel) {
    test::TestGame game;
    fs::MeshRenderer* renderer = nullptr;
    const auto full = content::Share(content::Box({4, 4, 4}, {1, 2, 3, 255}));
    const auto far = content::Share(content::Box({4, 4, 4}, {9, 9, 9, 255}));
    game.Open(1, [&](fs::Scene& s) {
        renderer = &s.Create("b").Add<fs::MeshRenderer>(full, std::make_shared<fs::Material>());
        renderer->far = {far, 0.1f};
    });
    const fs::WorldDraw draw = DrawOf(*renderer);
    fs::StaticBatch batch;
    batch.Build({&draw});
    // The full mesh's vertices come first in the merged list.
    const auto fullVertices = static_cast<uint32_t>(full->positions.size());
    // 600 pixels a unit at one unit away: 0.1 units cover half a pixel 120 units away, counted
    // from the box's nearest face (2 units from its middle).
    const struct {
        // Traced for 121: the nearest face is 119 away, 600 × 0.1 / 119 = 0.504 pixels, so the
        // full mesh stays. For 123 it is 121 away, 0.496 pixels, and the far mesh shows.
        float distance;  // from the box's middle
        bool far;
    } rows[] = {{10, false}, {102, false}, {121, false}, {123, true}, {500, true}};
    for (const auto& row : rows) {
        const Vec3 eye{0, 0, row.distance};
        const auto kept = Collected(batch, {&draw}, FrustumFrom(eye, {0, 0, 0}), eye, 600);
        // Without this the loop below would pass on an empty set having checked nothing.
        ASSERT_FALSE(kept.empty()) << row.distance;
        // One corner is enough to tell the meshes apart, as a triangle's corners all come from the
        // same mesh.
        for (const Triangle& t : kept) EXPECT_EQ(t[0] >= fullVertices, row.far) << row.distance;
    }
}

}  // namespace
