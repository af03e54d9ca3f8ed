/*
 * Sets the armory's light and builds its 3D furniture and displayed rifles out of generated
 * meshes. The pieces depend on each other's colours and origins: the sky stands in for the back
 * wall, and the plinth's top and a rifle's middle both land on their parent's origin.
 * StandingRifle wraps LevelRifle in two counter-rotated frames so the rifle can be turned.
 */
#include "scenes/armory_room.h"

#include "content/rifle.h"
#include "content/shapes.h"
#include "platform/render/components.h"
#include "platform/render/environment.h"

namespace armory_room {

namespace {

using fs::Vec3;

constexpr fs::Color WallColor{0.22f, 0.25f, 0.3f, 1};

fs::MaterialRef Glowing(fs::Color c) {
    auto m = std::make_shared<fs::Material>();
    m->color = c;
    m->emissive = c;
    m->lit = false;
    return m;
}

// The default material is made anew on each call, so changing one object's material leaves the
// others alone. The mesh is taken by value and moved into shared ownership.
void Mesh(fs::Scene& s, fs::Object& parent, const std::string& name, fs::Mesh mesh, Vec3 at,
          fs::MaterialRef material = std::make_shared<fs::Material>()) {
    fs::Object& o = s.Create(name, &parent);
    o.SetLocalPosition(at);
    o.Add<fs::MeshRenderer>(content::Share(std::move(mesh)), std::move(material)).castShadows = false;
}

}  // namespace

void Light(fs::Scene& s) {
    fs::Environment& env = s.System<fs::Environment>();
    env.sunDirection = {-0.3f, -0.75f, 0.55f};
    env.sunColor = {1.0f, 0.92f, 0.8f, 1};
    env.sunIntensity = 1.0f;
    env.ambientSky = {0.42f, 0.46f, 0.56f, 1};
    env.ambientGround = {0.2f, 0.18f, 0.17f, 1};
    // The sky is the room's back wall: one colour, drawn where nothing nearer is (a wall of its
    // own would cost a second fill of most of the picture).
    env.skyTop = env.skyHorizon = env.skyGround = env.sunGlow = WallColor;
    env.fog = false;
}

fs::Object& Room(fs::Scene& s, fs::Object* parent, float wallZ) {
    fs::Object& room = s.Create("room", parent);
    const fs::Color32 floor{58, 60, 66, 255}, rack{48, 44, 40, 255};
    Mesh(s, room, "floor", content::Plane(14, 10, floor), {0, 0, wallZ - 4});
    // Racks of rifle silhouettes along the wall, and light strips above and below them.
    fs::Mesh racks;
    // Eleven bays 1.2 apart, from x = -6 to 6; boxes 0.9 wide leave gaps of 0.3. All go into one
    // mesh with their colours baked in, so the whole wall is a single object.
    for (int i = -5; i <= 5; ++i) {
        content::Append(racks, content::Box({0.9f, 0.05f, 0.12f}, rack), {i * 1.2f, 1.2f, 0});
        content::Append(racks, content::Box({0.9f, 0.05f, 0.12f}, rack), {i * 1.2f, 2.1f, 0});
        for (float y : {1.45f, 2.35f})
            content::Append(racks, content::Box({0.8f, 0.07f, 0.05f}, {24, 25, 28, 255}), {i * 1.2f, y, 0.02f});
    }
    Mesh(s, room, "racks", std::move(racks), {0, 0, wallZ - 0.15f});
    Mesh(s, room, "lightStrip", content::Box({14, 0.05f, 0.05f}, {255, 214, 150, 255}), {0, 3.1f, wallZ - 0.12f},
         Glowing({1, 0.82f, 0.55f, 1}));
    Mesh(s, room, "floorStrip", content::Box({14, 0.03f, 0.04f}, {255, 166, 0, 255}), {0, 0.02f, wallZ - 0.12f},
         Glowing({0.7f, 0.42f, 0.08f, 1}));
    return room;
}

fs::Object& Backlight(fs::Scene& s, fs::Object& parent, fs::Vec3 at, fs::Vec2 size) {
    fs::Object& o = s.Create("backlight", &parent);
    o.SetLocalPosition(at);
    fs::Mesh m = content::Box({size.x, size.y, 0.02f}, {255, 255, 255, 255});
    auto flat = std::make_shared<fs::Material>();
    // A shade lighter than WallColor in each channel and unlit, so the panel stands out from the
    // wall whatever the sun does.
    flat->color = {0.3f, 0.34f, 0.4f, 1};
    flat->lit = false;
    o.Add<fs::MeshRenderer>(content::Share(std::move(m)), flat).castShadows = false;
    return o;
}

fs::Object& Plinth(fs::Scene& s, fs::Object& parent, const std::string& name, float radius, float height) {
    fs::Object& o = s.Create(name, &parent);
    fs::Mesh m = content::Cylinder(radius, height, 24, {52, 56, 64, 255});
    // The orange band round the top sits just below it, so the two never fight for the same pixels.
    content::Append(m, content::Cylinder(radius * 1.03f, 0.025f, 24, {255, 166, 0, 255}), {0, height / 2 - 0.03f, 0});
    // The cylinder is centred on its own origin, so it drops by half its height: at height 0.4 it
    // spans -0.4 to 0, and the band's centre lies at -0.03.
    o.SetLocalPosition({0, -height / 2, 0});
    o.Add<fs::MeshRenderer>(content::Share(std::move(m)), std::make_shared<fs::Material>());
    return o;
}

fs::Object& LevelRifle(fs::Scene& s, fs::Object& parent, const std::string& name, int model) {
    const content::RifleMeshes& meshes = content::SniperRifleMeshes(model);
    // Taken from the gun mesh's bounds alone, so other parts of the rifle do not shift the centre.
    const fs::Vec3 middle = (meshes.gun->boundsMin + meshes.gun->boundsMax) * 0.5f;
    fs::Object& rifle = content::BuildSniperRifle(s, {.name = name, .model = model, .animated = false}, &parent);
    // Barrel along +X, the rifle's middle on the holder's origin.
    rifle.SetLocalRotation(fs::Euler(0, 90, 0));
    // The offset is turned as well, since rotation applies before position: a middle of (0, 0.1,
    // 0.3) turns to (0.3, 0.1, 0), and moving by its negative brings it to zero.
    rifle.SetLocalPosition(fs::Euler(0, 90, 0) * -middle);
    return rifle;
}

fs::Object& StandingRifle(fs::Scene& s, fs::Object& parent, const std::string& name, int model) {
    fs::Object& holder = s.Create(name, &parent);
    holder.SetLocalRotation(fs::Euler(-90, 0, 0));  // its z axis up
    fs::Object& level = s.Create(name + "Level", &holder);
    // Cancels the holder's tilt, so the rifle lies level while a spin about the holder's z still
    // turns it about the vertical. Changing one angle without the other would tip the rifle.
    level.SetLocalRotation(fs::Euler(90, 0, 0));
    LevelRifle(s, level, name + "Model", model);
    return holder;
}

}  // namespace armory_room
