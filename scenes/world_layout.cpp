/*
 * Builds a region of the game world from a JSON layout: ground, streets, crossings, buildings and
 * props become static objects under one root. BuildWorld walks the lists; the piece functions turn
 * a prop's type and fields into a mesh, taken from a cache shared by later builds, and Builder
 * places it with its collider. Field errors do not stop the walk but collect in the reader. They
 * are checked once at the end, and a single one takes the whole root out of the scene again, so a
 * caller gets a complete region or none.
 */
#include "scenes/world_layout.h"

#include <cmath>
#include <map>
#include <mutex>

#include "content/destroyed_city.h"
#include "content/ship.h"
#include "content/town.h"
#include "content/train_yard.h"
#include "platform/assets/assets.h"
#include "platform/console/console.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/physics/physics.h"
#include "platform/render/components.h"
#include "scenes/field_reader.h"

using nlohmann::json;

namespace {

/// Meshes shared between identical pieces (every lamp post draws the same mesh) and kept for the
/// whole run: the town is the same every time the mission scene opens.
class MeshCache {
public:
    // The key alone decides: on a hit make is not run, and the mesh stored first under that key is
    // returned whatever make would have built. The lock is held while make runs, so a second
    // thread asking for the same key waits instead of building it twice. For the same reason make
    // must not call Get itself: the mutex is not recursive and the call would block for good.
    template <class F>
    fs::MeshRef Get(const std::string& key, F&& make) {
        std::lock_guard lock(mutex_);
        auto it = meshes_.find(key);
        if (it != meshes_.end()) return it->second;
        fs::MeshRef m = content::Share(make());
        meshes_.emplace(key, m);
        return m;
    }
    // Created on first use, which the language makes safe between threads, and kept until the
    // program ends. The map holds its own references, so a mesh outlives the scene that asked for
    // it.
    static MeshCache& Shared() {
        static MeshCache cache;
        return cache;
    }

private:
    std::mutex mutex_;
    std::map<std::string, fs::MeshRef> meshes_;
};

// The working state of one BuildWorld call: where pieces go, what they share and the reader that
// gathers faults. The cache alone is shared with other calls.
struct Builder {
    fs::Scene& scene;
    fs::Object* root = nullptr;
    // One material for the pieces of a region; pieces that differ in colour differ in their mesh,
    // not here.
    fs::MaterialRef material = std::make_shared<fs::Material>();
    MeshCache& cache = MeshCache::Shared();
    FieldReader r;

    // The key comes before the place name here, while the reader takes them the other way round;
    // both are text, so a swap would compile. Sizes are held to ranges::Extent unless the caller
    // names another range, as long pieces do with ranges::Length.
    float Num(const json& o, const char* key, float fallback, const std::string& at, NumberRange range = ranges::Extent) {
        return r.Number(o, at, key, fallback, range);
    }
    int Whole(const json& o, const char* key, int fallback, const std::string& at, NumberRange range) {
        return r.Whole(o, at, key, fallback, range);
    }
    // n is the count of numbers in the file: 2 reads a point on the ground, and other values read
    // a full x, y, z. An empty result makes the caller skip the entry.
    std::optional<fs::Vec3> Vec(const json& o, const char* key, const std::string& at, size_t n) {
        return n == 2 ? r.GroundPoint(o, at, key) : r.Point(o, at, key, true);
    }
    std::optional<fs::Vec3> Size(const json& o, const char* key, const std::string& at) {
        return r.Point(o, at, key, true, ranges::Extent);
    }

    // Mesh follows openings and overhangs, while Bounds is a single box and fills them. None
    // leaves the piece visible but without a collider.
    enum class Solid { None, Bounds, Mesh };

    /// Places a piece; `solid` says what the aiming ray and the navigation bake meet: its bounding
    /// box (buildings, cars, lamps), its triangles (pieces with holes and overhangs), or nothing.
    fs::Object& Place(const std::string& name, fs::MeshRef mesh, fs::Vec3 at, float yaw, Solid solid = Solid::Bounds) {
        fs::Object& o = scene.Create(name, root);
        o.SetLocalPosition(at);
        o.SetLocalRotation(fs::Euler(0, yaw, 0));
        // The collider is added before the renderer because the renderer takes the mesh by move,
        // and the mesh's bounds are needed here.
        if (solid == Solid::Bounds) {
            const fs::Vec3 size = mesh->boundsMax - mesh->boundsMin;
            // Each side of the box is at least 0.05, so a flat mesh still has something to hit:
            // 100 by 0 by 100 becomes 100 by 0.05 by 100. The centre is taken from the bounds
            // because a mesh need not be centred on its origin: one standing from y 0 to 8 gets
            // its box at y 4.
            o.Add<fs::Collider>(fs::ColliderDef{.shape = fs::Box{glm::max(size, fs::Vec3(0.05f))},
                                                .center = (mesh->boundsMax + mesh->boundsMin) * 0.5f});
        } else if (solid == Solid::Mesh) {
            o.Add<fs::Collider>(fs::ColliderDef{.shape = fs::MeshShape{mesh}});
        }
        // The town stays where it is built: the renderer merges it and skips what a view cannot see.
        o.Add<fs::MeshRenderer>(std::move(mesh), material).isStatic = true;
        return o;
    }
};

/// The harbour's pieces (the ship region), or nothing for a type that is not one of them; `open`
/// says whether the aiming ray meets its triangles rather than its box, `solid` whether it meets it.
fs::MeshRef HarbourPiece(Builder& b, const json& p, const std::string& at, const std::string& type, bool& open, bool& solid) {
    const int colour = b.Whole(p, "colour", 0, at, ranges::Variant);
    // The starting answer for harbour pieces is solid by triangles; the branches below change it
    // where a box or nothing fits better. Both flags are written even when no type matches, so the
    // caller may use them only with a mesh in hand.
    open = true;
    solid = true;
    if (type == "water") {
        open = false;
        const float size = b.Num(p, "size", 2000, at, ranges::Length);
        // to_string writes six decimals, so sizes that differ by less than that share a mesh.
        return b.cache.Get("water" + std::to_string(size), [&] { return content::Water(size); });
    }
    if (type == "quay") {
        open = false;
        // Used when the entry gives no usable size. A size that was given but is wrong still
        // counts as a fault in the reader, so the default merely lets the walk go on.
        const fs::Vec3 size = b.Size(p, "size", at).value_or(fs::Vec3(100, 2, 40));
        return b.cache.Get("quay" + std::to_string(size.x) + ":" + std::to_string(size.y) + ":" + std::to_string(size.z),
                           [&] { return content::Quay(size); });
    }
    if (type == "bollard" || type == "drum") {
        open = false;
        return type == "bollard" ? b.cache.Get("bollard", [] { return content::Bollard(); })
                                 : b.cache.Get("drum" + std::to_string(colour), [&] { return content::Drum(colour); });
    }
    if (type == "shiphull") {
        // The length has the wider limit for long pieces; beam and freeboard keep the ordinary
        // one.
        const float l = b.Num(p, "length", 150, at, ranges::Length), w = b.Num(p, "beam", 24, at), f = b.Num(p, "freeboard", 9, at);
        return b.cache.Get("shiphull" + std::to_string(l) + ":" + std::to_string(w) + ":" + std::to_string(f),
                           [&] { return content::ShipHull(l, w, f); });
    }
    if (type == "cabin") {
        const fs::Vec3 size = b.Size(p, "size", at).value_or(fs::Vec3(16, 13, 20));
        return b.cache.Get("cabin" + std::to_string(size.x) + ":" + std::to_string(size.y) + ":" + std::to_string(size.z),
                           [&] { return content::CaptainsCabin(size); });
    }
    if (type == "deckcrane") {
        const float h = b.Num(p, "height", 14, at);
        return b.cache.Get("deckcrane" + std::to_string(h), [&] { return content::DeckCrane(h); });
    }
    if (type == "hangingcontainer")
        return b.cache.Get("hangingcontainer" + std::to_string(colour), [&] { return content::HangingContainer(colour); });
    if (type == "gangway") {
        const float l = b.Num(p, "length", 14, at, ranges::Length), rise = b.Num(p, "rise", 6, at);
        return b.cache.Get("gangway" + std::to_string(l) + ":" + std::to_string(rise), [&] { return content::Gangway(l, rise); });
    }
    if (type == "parkedhelicopter") return b.cache.Get("parkedhelicopter", [] { return content::ParkedHelicopter(); });
    if (type == "mooring") {
        // A rope is too thin to stop a bullet.
        solid = false;
        // The rope's far end, measured from the piece's own position, since the mesh is built in
        // local space. Two ropes with the same offset share a mesh wherever they hang.
        const fs::Vec3 to = b.r.Point(p, at, "to", true).value_or(fs::Vec3(0, 1, 1));
        return b.cache.Get("mooring" + std::to_string(to.x) + ":" + std::to_string(to.y) + ":" + std::to_string(to.z),
                           [&] { return content::MooringLine(to); });
    }
    // Tells the caller that the type is not a harbour piece. This is the last group tried, so the
    // caller then reports the type as unknown.
    return nullptr;
}

/// A colour as [r, g, b], each 0 to 1.
std::optional<fs::Color> Colour(FieldReader& r, const json& o, const std::string& at, const char* key) {
    auto c = r.Point(o, at, key, false, {0, 1});
    // Empty means that the layout gives no colour, and the field in WorldAir stays unset. A given
    // colour is made opaque.
    if (!c) return std::nullopt;
    return fs::Color{c->x, c->y, c->z, 1};
}

WorldAir ReadAir(FieldReader& r, const json& a) {
    WorldAir air;
    // The value already in WorldAir serves as the fallback, so a layout names just what it wants
    // to change.
    air.fogStart = r.Number(a, "air", "fogStart", air.fogStart, ranges::Length);
    air.fogEnd = r.Number(a, "air", "fogEnd", air.fogEnd, ranges::Length);
    // Compared after both are read, so a layout that gives one of them is checked against the
    // default of the other. Equal distances fail too, as the fog would have no depth to grow in.
    if (air.fogEnd <= air.fogStart) r.Fail("air.fogEnd", "must lie beyond fogStart");
    air.fogColour = Colour(r, a, "air", "fogColour");
    air.skyTop = Colour(r, a, "air", "skyTop");
    air.skyHorizon = Colour(r, a, "air", "skyHorizon");
    air.sunColour = Colour(r, a, "air", "sunColour");
    air.ambientSky = Colour(r, a, "air", "ambientSky");
    air.sunIntensity = r.Number(a, "air", "sunIntensity", air.sunIntensity, {0, 4});
    return air;
}

/// The town's own pieces (the works, the camp, the streets, the hills), or nothing.
fs::MeshRef TownPiece(Builder& b, const json& p, const std::string& at, const std::string& type, int colour) {
    // Stays empty when no type matches, which tells the caller to try the next group of pieces.
    fs::MeshRef mesh;
    if (type == "boiler") {
        const float r = b.Num(p, "radius", 5, at), h = b.Num(p, "height", 11, at);
        mesh = b.cache.Get("boiler" + std::to_string(r) + std::to_string(h), [&] { return content::Boiler(r, h); });
    } else if (type == "valve") {
        mesh = b.cache.Get("valve", [] { return content::ValveStation(); });
    } else if (type == "container") {
        mesh = b.cache.Get("container" + std::to_string(colour), [&] { return content::Container(colour); });
    } else if (type == "tank") {
        const float r = b.Num(p, "radius", 3, at), h = b.Num(p, "height", 8, at);
        mesh = b.cache.Get("tank" + std::to_string(r), [&] { return content::ChemicalTank(r, h); });
    } else if (type == "factory") {
        // The field is looked for first, so a factory without a size goes straight to 60 by 15 by
        // 40 without asking the reader.
        const fs::Vec3 size = p.contains("size") ? b.Size(p, "size", at).value_or(fs::Vec3(60, 15, 40)) : fs::Vec3(60, 15, 40);
        mesh = b.cache.Get("factory" + std::to_string(size.x) + std::to_string(size.z),
                           [&] { return content::FactoryHall(size); });
    } else if (type == "chimney") {
        const float r = b.Num(p, "radius", 2, at), h = b.Num(p, "height", 35, at);
        mesh = b.cache.Get("chimney" + std::to_string(r) + std::to_string(h), [&] { return content::Chimney(r, h); });
    } else if (type == "watchtower") {
        const float h = b.Num(p, "height", 8, at);
        mesh = b.cache.Get("watchtower" + std::to_string(h), [&] { return content::Watchtower(h); });
    } else if (type == "sandbags") {
        const float l = b.Num(p, "length", 10, at);
        mesh = b.cache.Get("sandbags" + std::to_string(l), [&] { return content::Sandbags(l); });
    } else if (type == "tent") {
        mesh = b.cache.Get("tent", [] { return content::Tent(); });
    } else if (type == "barrier") {
        mesh = b.cache.Get("barrier", [] { return content::Barrier(); });
    } else if (type == "car") {
        mesh = b.cache.Get("car" + std::to_string(colour), [&] { return content::Car(colour); });
    } else if (type == "lamp") {
        mesh = b.cache.Get("lamp", [] { return content::LampPost(); });
    } else if (type == "tree") {
        const float h = b.Num(p, "height", 7, at);
        // Trees and hills without a seed get 0, so those of equal size look the same and share one
        // mesh. The ruined city's pieces take their place in the list instead.
        const auto seed = static_cast<uint32_t>(b.Whole(p, "seed", 0, at, ranges::Seed));
        mesh = b.cache.Get("tree" + std::to_string(h) + ":" + std::to_string(seed), [&] { return content::Tree(h, seed); });
    } else if (type == "hill") {
        const bool far = b.r.Bool(p, at, "far", false);
        const float r = b.Num(p, "radius", 100, at), h = b.Num(p, "height", 50, at);
        const auto seed = static_cast<uint32_t>(b.Whole(p, "seed", 0, at, ranges::Seed));
        // The suffix keeps a far hill apart from a near one with the same radius, height and seed,
        // because far changes the mesh that is built.
        mesh = b.cache.Get("hill" + std::to_string(r) + ":" + std::to_string(h) + ":" + std::to_string(seed) + (far ? "f" : ""),
                           [&] { return content::HillMesh(r, h, far, seed); });
    }
    return mesh;
}

/// The train yard's pieces, or nothing.
fs::MeshRef YardPiece(Builder& b, const json& p, const std::string& at, const std::string& type, int colour) {
    fs::MeshRef mesh;
    if (type == "track") {
        const float l = b.Num(p, "length", 100, at, ranges::Length);
        mesh = b.cache.Get("track" + std::to_string(l), [&] { return content::Track(l); });
    } else if (type == "buffer") {
        mesh = b.cache.Get("buffer", [] { return content::BufferStop(); });
    } else if (type == "platform" || type == "canopy" || type == "station" || type == "tunnel" || type == "shed") {
        // Five types share one reading of the size, with a cube of 10 as the fallback. The type
        // starts the key, so a platform and a canopy of equal size do not get each other's mesh.
        const fs::Vec3 size = b.Size(p, "size", at).value_or(fs::Vec3(10));
        const std::string key = type + std::to_string(size.x) + ":" + std::to_string(size.y) + ":" + std::to_string(size.z);
        // The last arm is the shed. A type added to the condition above without an arm here would
        // come out as a shed too.
        mesh = b.cache.Get(key, [&] {
            return type == "platform" ? content::Platform(size)
                   : type == "canopy" ? content::Canopy(size)
                   : type == "station" ? content::StationHouse(size)
                   : type == "tunnel" ? content::TunnelPortal(size)
                                      : content::EngineShed(size);
        });
    } else if (type == "locomotive") {
        mesh = b.cache.Get("locomotive" + std::to_string(colour), [&] { return content::Locomotive(colour); });
    } else if (type == "carriage") {
        // Takes whole numbers from -1 to 7, with -1 when the entry names none. It is part of the
        // key, so carriages of one colour but different holes have separate meshes.
        const int hole = b.Whole(p, "hole", -1, at, {-1, 7});
        mesh = b.cache.Get("carriage" + std::to_string(colour) + ":" + std::to_string(hole),
                           [&] { return content::Carriage(colour, hole); });
    } else if (type == "wagon") {
        const std::string kind = b.r.String(p, at, "kind", "flat");
        const auto k = kind == "box" ? content::WagonKind::Box : kind == "tank" ? content::WagonKind::Tank : content::WagonKind::Flat;
        // An unknown kind has already become a flat wagon at this point so that the walk can
        // continue, but the fault recorded here withdraws the region at the end.
        if (kind != "flat" && kind != "box" && kind != "tank") b.r.Fail(at + ".kind", "expected flat, box or tank, not \"" + kind + "\"");
        mesh = b.cache.Get("wagon" + kind + std::to_string(colour), [&] { return content::Wagon(k, colour); });
    } else if (type == "crates") {
        const auto seed = static_cast<uint32_t>(b.Whole(p, "seed", 0, at, ranges::Seed));
        mesh = b.cache.Get("crates" + std::to_string(seed), [&] { return content::CrateStack(seed); });
    } else if (type == "helipad") {
        const float size = b.Num(p, "size", 16, at);
        mesh = b.cache.Get("helipad" + std::to_string(size), [&] { return content::Helipad(size); });
    } else if (type == "signal") {
        mesh = b.cache.Get("signal", [] { return content::SignalPost(); });
    } else if (type == "watertower") {
        mesh = b.cache.Get("watertower", [] { return content::WaterTower(); });
    } else if (type == "fence") {
        const float l = b.Num(p, "length", 30, at, ranges::Length);
        mesh = b.cache.Get("fence" + std::to_string(l), [&] { return content::Fence(l); });
    }
    return mesh;
}

/// The destroyed city's pieces, or nothing; `index` seeds a piece that names no seed of its own.
fs::MeshRef CityPiece(Builder& b, const json& p, const std::string& at, const std::string& type, int colour, size_t index) {
    fs::MeshRef mesh;
    if (type == "ruin") {
        const fs::Vec3 size = b.Size(p, "size", at).value_or(fs::Vec3(14, 12, 10));
        // Without a seed of its own, the ruin at props[12] gets seed 12. Ruins therefore differ
        // from each other yet look the same on each run, but putting a new prop in front of them
        // shifts their seeds and changes their looks.
        const auto seed = static_cast<uint32_t>(b.Whole(p, "seed", static_cast<int>(index), at, ranges::Seed));
        const std::string key = "ruin" + std::to_string(size.x) + ":" + std::to_string(size.y) + ":" +
                                std::to_string(size.z) + ":" + std::to_string(colour) + ":" + std::to_string(seed);
        mesh = b.cache.Get(key, [&] { return content::RuinedBuilding(size, colour, seed); });
    } else if (type == "burntcar" || type == "burntbus") {
        const auto seed = static_cast<uint32_t>(b.Whole(p, "seed", static_cast<int>(index), at, ranges::Seed));
        // The type is in the key because a burnt car and a burnt bus with the same seed are
        // different meshes from one function. The lambda may capture by reference because Get runs
        // it before returning.
        mesh = b.cache.Get(type + std::to_string(seed), [&] { return content::BurntCar(seed, type == "burntbus"); });
    } else if (type == "rubble") {
        const float size = b.Num(p, "size", 4, at);
        const auto seed = static_cast<uint32_t>(b.Whole(p, "seed", static_cast<int>(index), at, ranges::Seed));
        mesh = b.cache.Get("rubble" + std::to_string(size) + ":" + std::to_string(seed), [&] { return content::Rubble(size, seed); });
    } else if (type == "bentlamp") {
        const auto seed = static_cast<uint32_t>(b.Whole(p, "seed", static_cast<int>(index), at, ranges::Seed));
        mesh = b.cache.Get("bentlamp" + std::to_string(seed), [&] { return content::BentLamp(seed); });
    }
    return mesh;
}

}  // namespace

// Returns with loaded set when the whole region stands, otherwise with fault set and a warning on
// the console. Callers should test loaded: after a fault in a field, info may still carry the
// vantage point, navigation area and air read before the check. rootName names the root object and
// picks the warning's wording.
WorldInfo BuildWorld(fs::Scene& scene, const std::string& asset, const std::string& rootName) {
    fs::Console& console = scene.engine().services().console;
    const fs::Assets* assets = scene.engine().services().assets;
    WorldInfo info;
    info.source = assets ? assets->Where(asset) : asset;
    // Stands when there is no asset service and gives "cannot be read (no assets to read from)".
    // Otherwise Read is passed this text to put its own reason in.
    std::string fault = "no assets to read from";
    const std::optional<std::string> text = assets ? assets->Read(asset, fault) : std::nullopt;
    // The last argument turns off exceptions, so damaged text gives a discarded value that the
    // next check catches. A document whose top level is not an object is refused there as well.
    const json doc = text ? json::parse(*text, nullptr, false) : json();
    if (!text || doc.is_discarded() || !doc.is_object()) {
        info.fault = !text ? "cannot be read (" + fault + ")" : "not readable as JSON (cut short or damaged)";
        console.Warning(info.source, info.fault + (rootName == "Town" ? "; the town is not built" : "; the region is not built"));
        return info;
    }

    Builder b{scene};
    // Made after the document has been accepted, so the early return above leaves nothing behind
    // in the scene. Pieces become its children, which is what lets a failed build be removed in
    // one call.
    b.root = &scene.Create(rootName);
    b.material->name = "town";

    // The vantage point, navigation and air are optional: a layout without them keeps the defaults
    // of WorldInfo and raises no fault.
    if (auto v = doc.find("vantage"); v != doc.end()) {
        if (auto p = b.Vec(*v, "position", "vantage", 3)) info.vantagePosition = *p;
        info.vantageYaw = b.Num(*v, "yaw", 0, "vantage", ranges::Angle);
    }
    if (auto n = doc.find("navigation"); n != doc.end()) {
        NavigationArea area;
        if (auto lo = b.r.Point(*n, "navigation", "min", true)) area.min = *lo;
        if (auto hi = b.r.Point(*n, "navigation", "max", true)) area.max = *hi;
        area.cellSize = b.Num(*n, "cellSize", area.cellSize, "navigation", {0.1, 5});
        // One axis is enough to fail: a min of (0, 0, 0) with a max of (50, 0, 50) is refused
        // because the area has no height.
        if (glm::any(glm::greaterThanEqual(area.min, area.max))) b.r.Fail("navigation.max", "must lie beyond min on every axis");
        info.navigation = area;
    }
    if (auto a = doc.find("air"); a != doc.end()) info.air = ReadAir(b.r, *a);
    // Gives a list by name. A missing one counts as empty, while one of the wrong kind is a fault.
    // It returns a reference, so the empty list has to be static to outlive the call.
    auto list = [&](const char* key) -> const json& {
        static const json empty = json::array();
        auto it = doc.find(key);
        if (it == doc.end()) return empty;
        if (!it->is_array()) {
            b.r.Fail(key, "expected a list");
            return empty;
        }
        return *it;
    };

    // What covers the ground from above (higher ground, streets running along an axis): the
    // ground's top leaves it out, so the hidden ground is never drawn.
    struct Cover {
        fs::Vec3 min, max;  // top at max.y
    };
    // Gathered in full before the first ground piece is built, because a piece may be covered by
    // ground or streets that come later in the file.
    std::vector<Cover> covers;
    for (const json& g : list("ground")) {
        // Read by hand and without reporting, as the ground loop below reads the same entries
        // through the reader. A position that is not three numbers becomes NAN.
        const fs::Vec3 p = g.is_object() && g.contains("at") && g["at"].is_array() && g["at"].size() == 3 && g["at"][0].is_number() &&
                                   g["at"][1].is_number() && g["at"][2].is_number()
                               ? fs::Vec3(g["at"][0].get<float>(), g["at"][1].get<float>(), g["at"][2].get<float>())
                               : fs::Vec3(NAN);
        const float h = g.is_object() && g.value("size", 100.0f) > 0 ? g.value("size", 100.0f) * 0.5f : NAN;
        // One sum tests four numbers at once, since a NAN or infinite part makes the sum so too. A
        // ground of size 100 at (20, 5, 30) covers x -30 to 70 and z -20 to 80 at height 5.
        if (std::isfinite(p.x + p.y + p.z + h)) covers.push_back({p - fs::Vec3(h, 0, h), p + fs::Vec3(h, 0, h)});
    }
    for (const json& st : list("streets")) {
        if (!st.is_object() || !st.contains("from") || !st.contains("to")) continue;
        const json &f = st["from"], &t = st["to"];
        if (!f.is_array() || !t.is_array() || f.size() != 2 || t.size() != 2 || !f[0].is_number() || !f[1].is_number() ||
            !t[0].is_number() || !t[1].is_number())
            continue;
        // Half the road plus one sidewalk: a width of 10 and sidewalks of 3 give 5 + 3 = 8 to each
        // side of the middle line.
        const float half = st.value("width", 10.0f) * 0.5f + st.value("sidewalk", 3.0f);
        const float x0 = f[0].get<float>(), z0 = f[1].get<float>(), x1 = t[0].get<float>(), z1 = t[1].get<float>();
        // A cover is a rectangle along the axes, so a slanted street adds none and the ground
        // beneath it is kept. A street from [0, 0] to [0, 100] with a half width of 8 covers x -8
        // to 8 and z 0 to 100. The height of 0.1 places it above ground at y 0 but below a raised
        // piece at y 5.
        if (z0 == z1)
            covers.push_back({{std::min(x0, x1), 0.1f, z0 - half}, {std::max(x0, x1), 0.1f, z0 + half}});
        else if (x0 == x1)
            covers.push_back({{x0 - half, 0.1f, std::min(z0, z1)}, {x0 + half, 0.1f, std::max(z0, z1)}});
    }
    for (size_t i = 0; i < list("ground").size(); ++i) {
        const json& g = list("ground")[i];
        const std::string at = "ground[" + std::to_string(i) + "]";
        const float size = b.Num(g, "size", 100, at, ranges::Length);
        const std::string colour = b.r.String(g, at, "colour", "grass");
        auto pos = b.Vec(g, "at", at, 3);
        if (!pos) continue;
        // A colour name other than dirt, gravel or ash gives grass and raises no fault.
        const fs::Color32 c = colour == "dirt"     ? content::palette::Dirt
                              : colour == "gravel" ? fs::Color32{128, 120, 108, 255}
                              : colour == "ash"    ? fs::Color32{92, 88, 82, 255}
                                                   : content::palette::Grass;
        std::vector<content::GroundArea> covered;
        std::string key = "ground" + colour + std::to_string(size);
        // Strictly higher, so a piece does not cover itself and pieces at equal height do not cut
        // holes in each other. There is no test for overlap here: covers that lie elsewhere are
        // passed on as well.
        for (const Cover& cv : covers)
            if (cv.max.y > pos->y) {
                // Shifted into the piece's own space, where its mesh is built: for ground at x 50,
                // a street covering x 52 to 68 becomes 2 to 18.
                covered.push_back({cv.min.x - pos->x, cv.min.z - pos->z, cv.max.x - pos->x, cv.max.z - pos->z});
                // The covered areas change the mesh, so they belong in the key. Two grounds of one
                // size and colour share a mesh only if the same areas are left out of both.
                key += ":" + std::to_string(covered.back().minX) + "," + std::to_string(covered.back().minZ) + "," +
                       std::to_string(covered.back().maxX) + "," + std::to_string(covered.back().maxZ);
            }
        b.Place("ground", b.cache.Get(key, [&] { return content::Ground(size, c, covered); }), *pos, 0);
    }
    for (size_t i = 0; i < list("streets").size(); ++i) {
        const json& s = list("streets")[i];
        const std::string at = "streets[" + std::to_string(i) + "]";
        auto from = b.Vec(s, "from", at, 2), to = b.Vec(s, "to", at, 2);
        if (!from || !to) continue;
        const float width = b.Num(s, "width", 10, at), sidewalk = b.Num(s, "sidewalk", 3, at);
        const fs::Vec3 d = *to - *from;
        const float length = glm::length(d);
        // Measured from the z axis: a street from [0, 0] to [50, 0] gives atan2(50, 0), which is
        // 90 degrees. It is placed at its middle, (25, 0), with a length of 50.
        const float yaw = std::atan2(d.x, d.z) * fs::RadToDeg;
        // Direction and position are not in the key because Place applies them; streets with equal
        // length, width and sidewalk share one mesh.
        const std::string key = "street:" + std::to_string(length) + ":" + std::to_string(width) + ":" + std::to_string(sidewalk);
        b.Place("street", b.cache.Get(key, [&] { return content::Street(length, width, sidewalk); }),
                (*from + *to) * 0.5f, yaw, Builder::Solid::Mesh);
    }
    for (size_t i = 0; i < list("crossings").size(); ++i) {
        const json& c = list("crossings")[i];
        const std::string at = "crossings[" + std::to_string(i) + "]";
        auto pos = b.Vec(c, "at", at, 2);
        if (!pos) continue;
        const float size = b.Num(c, "size", 16, at);
        // Raised by 0.01 so that it does not lie in the same plane as the streets that meet there.
        b.Place("crossing", b.cache.Get("crossing:" + std::to_string(size), [&] { return content::Crossing(size); }),
                *pos + fs::Vec3(0, 0.01f, 0), 0, Builder::Solid::Mesh);
    }
    for (size_t i = 0; i < list("buildings").size(); ++i) {
        const json& bl = list("buildings")[i];
        const std::string at = "buildings[" + std::to_string(i) + "]";
        auto pos = b.Vec(bl, "at", at, 2);
        auto size = b.Size(bl, "size", at);
        // Position and size have no default, so a building without either is left out.
        if (!pos || !size) continue;
        const auto style = content::BuildingStyleFromName(b.r.String(bl, at, "style", "apartment"));
        const int colour = b.Whole(bl, "colour", 0, at, ranges::Variant);
        // The building's place in the list serves as its seed when it names none, so neighbours
        // differ. Reordering the list changes the looks of such buildings.
        const auto seed = static_cast<uint32_t>(b.Whole(bl, "seed", static_cast<int>(i), at, ranges::Seed));
        // Holds what shapes the mesh. The yaw and the kind of collider are left out because they
        // belong to the placed object, not to the mesh.
        const std::string key = "building:" + std::to_string(static_cast<int>(style)) + ":" + std::to_string(size->x) +
                                ":" + std::to_string(size->y) + ":" + std::to_string(size->z) + ":" +
                                std::to_string(colour) + ":" + std::to_string(seed);
        // A roof someone walks on is solid by its triangles, so a man stands on it behind its
        // parapet rather than inside a box round the whole building.
        const std::string solid = b.r.String(bl, at, "solid", "bounds");
        // Another word is treated as bounds for the rest of the walk, but the fault means that the
        // region will not stand.
        if (solid != "bounds" && solid != "mesh") b.r.Fail(at + ".solid", "expected bounds or mesh, not \"" + solid + "\"");
        fs::Object& o = b.Place("building", b.cache.Get(key, [&] { return content::Building(style, *size, colour, seed); }),
                                *pos, b.Num(bl, "yaw", 0, at, ranges::Angle),
                                solid == "mesh" ? Builder::Solid::Mesh : Builder::Solid::Bounds);
        // Far off, the windows are drawn as flat faces: the same outline, a fraction of the triangles.
        o.Get<fs::MeshRenderer>()->far = {
            // Built from the same style, size, colour and seed, with the last argument asking for
            // the simpler form. Its own key keeps it from being handed out as the near mesh.
            b.cache.Get(key + ":far", [&] { return content::Building(style, *size, colour, seed, true); }),
            content::BuildingFarDetail};
    }
    for (size_t i = 0; i < list("props").size(); ++i) {
        const json& p = list("props")[i];
        const std::string at = "props[" + std::to_string(i) + "]";
        auto pos = b.Vec(p, "at", at, 3);
        if (!pos) continue;
        const std::string type = b.r.String(p, at, "type");
        const float yaw = b.Num(p, "yaw", 0, at, ranges::Angle);
        const int colour = b.Whole(p, "colour", 0, at, ranges::Variant);
        // The groups are tried in turn and the first that knows the type wins, so a type name
        // repeated in a later group would not be reached there.
        fs::MeshRef mesh = TownPiece(b, p, at, type, colour);
        if (!mesh) mesh = YardPiece(b, p, at, type, colour);
        if (!mesh) mesh = CityPiece(b, p, at, type, colour, i);
        if (!mesh) {
            bool open = false, solid = true;
            // Harbour pieces settle their own collider through the two flags, so they are placed
            // here and skip the list of open types below. They can also carry a name from the
            // layout; the other groups are named after their type.
            if (fs::MeshRef harbour = HarbourPiece(b, p, at, type, open, solid)) {
                // A named piece is one a level may take out of the world (its own stands in its place).
                b.Place(b.r.String(p, at, "name", type), std::move(harbour), *pos, yaw,
                        !solid ? Builder::Solid::None : open ? Builder::Solid::Mesh : Builder::Solid::Bounds);
            } else {
                // One misspelt type fails the whole region, but the walk goes on to the next prop.
                b.r.Fail(at + ".type", "unknown piece \"" + type + "\"");
            }
            continue;
        }
        // Pieces with openings a bullet may pass through are solid by their triangles (a
        // compartment's windows, the room under a canopy, the tunnel's mouth); hills stand far
        // outside the town and need nothing.
        const bool open = type == "boiler" || type == "valve" || type == "watchtower" || type == "tent" ||
                          type == "factory" || type == "tree" || type == "carriage" || type == "canopy" ||
                          type == "tunnel" || type == "shed" || type == "watertower" || type == "signal" ||
                          type == "fence" || type == "wagon" || type == "locomotive" || type == "station" ||
                          type == "ruin" || type == "bentlamp";
        // Hills are tested first, then the open types. A new town, yard or city type gets a box
        // unless it is added to the list above, which would block shots through its openings.
        b.Place(type, std::move(mesh), *pos, yaw,
                type == "hill" ? Builder::Solid::None : open ? Builder::Solid::Mesh : Builder::Solid::Bounds);
    }
    // The one place where faults from the fields take effect; until here, bad entries were skipped
    // or given defaults.
    if (!b.r.ok()) {
        // Half a town would leave targets standing on nothing or behind walls that are missing.
        info.fault = b.r.fault();
        console.Warning(info.source, info.fault + (rootName == "Town" ? "; the town is not built" : "; the region is not built"));
        // Takes the pieces placed so far along with the root. Their meshes stay in the cache, so a
        // later build can use them again.
        scene.Destroy(*b.root);
        return info;
    }
    info.loaded = true;
    return info;
}
