// look CAMERA OBJECT [head|body]   turns CAMERA to look at OBJECT's head or body collider
// print hit CAMERA                 what a ray along CAMERA's forward axis meets first

#include "app/script_physics.h"

#include <ostream>
#include <vector>

#include "app/app.h"
#include "app/script.h"
#include "platform/anim/animation.h"
#include "platform/physics/physics.h"

namespace {
/// Far enough to reach anything in a scene (the aiming ray's own length).
constexpr float RayLength = 10000;
}  // namespace

fs::Object* FindNamed(fs::Engine& engine, const std::string& name) {
    fs::Object* hidden = nullptr;
    fs::Object* shown = nullptr;
    engine.scenes().ForEachLoaded([&](fs::Scene& s) {
        for (const auto& o : s.objects()) {
            if (o->destroyed() || o->name() != name) continue;
            if (o->activeInHierarchy() && !shown) shown = o.get();
            if (!hidden) hidden = o.get();
        }
    });
    return shown ? shown : hidden;
}

fs::Collider* AimPartOf(const fs::Object& target, const std::string& part) {
    std::vector<fs::Collider*> colliders;
    target.GetAllInChildren(colliders);
    for (fs::Collider* c : colliders)
        if (c->tag() == part) return c;
    for (fs::Collider* c : colliders)
        if ((part == "head") == (c->object().name() == "head")) return c;
    return colliders.empty() ? nullptr : colliders.front();
}

namespace {

/// What a hit collider belongs to: the animated character it is part of, else its own object.
const fs::Object& Owner(const fs::Object& o) {
    for (const fs::Object* p = &o; p; p = p->parent())
        if (p->Get<fs::Animated>()) return *p;
    return o;
}

}  // namespace

void AddPhysicsCommands(Script& script, App& app) {
    fs::Engine& engine = app.engine();
    script.AddCommand("look", [&engine](const std::vector<std::string>& a) -> std::string {
        if (a.size() < 2 || a.size() > 3 || (a.size() == 3 && a[2] != "head" && a[2] != "body"))
            return "look needs a camera object, an object and optionally head or body";
        fs::Object* camera = FindNamed(engine, a[0]);
        if (!camera) return "look " + a[0] + ": no object has that name";
        fs::Object* target = FindNamed(engine, a[1]);
        if (!target) return "look " + a[1] + ": no object has that name";
        const fs::Collider* c = AimPartOf(*target, a.size() == 3 ? a[2] : "body");
        camera->LookAt(c ? c->worldCenter() : target->position());
        return "";
    });
    Script::Command print = script.command("print");
    script.AddCommand("print", [&engine, &script, print](const std::vector<std::string>& a) -> std::string {
        if (a.empty() || a[0] != "hit") return print ? print(a) : "print: unknown";
        if (a.size() != 2) return "print hit needs a camera object";
        const fs::Object* camera = FindNamed(engine, a[1]);
        if (!camera) return "print hit " + a[1] + ": no object has that name";
        fs::RaycastHit hit;
        if (fs::Physics::Raycast(camera->scene(), camera->position(), camera->forward(), RayLength, hit))
            script.out() << "hit = " << Owner(hit.object()).name() << " tag " << hit.collider->tag() << '\n';
        else
            script.out() << "hit = none\n";
        return "";
    });
}
