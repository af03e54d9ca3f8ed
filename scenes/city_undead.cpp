// The destroyed city's undead in a region level: each target the set-up calls undead gets the
// dead's clips, an agent on the navigation mesh and its `Undead` walk; once the level's people are
// built, the undead learn whom they hunt and where the player's door is, the broken-down car is
// placed round the family in it, and `UndeadRules` turns what the undead reach into the level's
// outcome: a person reached dies and the level is lost; the undead at the player's door hurt him
// as enemy fire does, for as long as one of them stands there.

#include <vector>

#include "characters/undead.h"
#include "content/destroyed_city.h"
#include "content/shapes.h"
#include "content/undead.h"
#include "mission/do_not_kill_cafcs.h"
#include "mission/general.h"
#include "platform/anim/animation.h"
#include "platform/nav/navigation.h"
#include "platform/physics/physics.h"
#include "platform/render/components.h"
#include "platform/ui/widgets.h"
#include "scenes/mission_parts_local.h"

using fs::Vec3;

namespace {

/// Watches the level's undead: whom they have reached, and whether any stands at the player's door.
class UndeadRules : public fs::Behaviour {
public:
    std::vector<fs::Ref<Undead>> undead;
    /// The line a person's death by the undead writes ("A zombie got him", or the family's).
    const char* caughtMessage = Undead::CaughtMessage;
    /// The family in the broken-down car: they stay in it, alarm or none (where would they run?).
    std::vector<fs::Ref<DoNotKillCafcs>> seated;

    void Update() override {
        for (const fs::Ref<DoNotKillCafcs>& p : seated)
            if (DoNotKillCafcs* person = p.get(); person && !person->dead) person->currentState = "hostage";
        int atDoor = 0;
        for (const fs::Ref<Undead>& u : undead) {
            Undead* z = u.get();
            if (!z || !z->alive()) continue;
            if (z->atVantage()) ++atDoor;
            if (fs::Object* got = z->caught())
                if (DoNotKillCafcs* person = got->Get<DoNotKillCafcs>(); person && !person->dead) {
                    person->deathMessage = caughtMessage;
                    person->dead = true;
                }
        }
        General* g = General::Instence.get();
        if (!g || General::complete || General::fail) return;
        if (atDoor > 0 && !hurting_) {
            if (fs::Text* reason = g->failReason.get()) reason->SetText(Undead::OverrunMessage);
            g->HurtLikeEnemyFire(true);
        } else if (atDoor == 0 && hurting_) {
            g->HurtLikeEnemyFire(false);
        }
        hurting_ = atDoor > 0;
    }

private:
    bool hurting_ = false;
};

/// The car broken down in the road: its body below the sills stops a bullet; above them the
/// family sitting in the open car are seen and can be hit.
void BuildBrokenCar(fs::Scene& s, fs::Object& level, const BrokenCarSetup& car) {
    fs::Object& o = s.Create("brokenCar", &level);
    o.SetLocalPosition(car.at);
    o.SetLocalRotation(fs::Euler(0, car.yaw, 0));
    o.Add<fs::MeshRenderer>(content::Share(content::BrokenDownCar()), std::make_shared<fs::Material>());
    fs::Object& body = s.Create("brokenCarBody", &o);
    body.Add<fs::Collider>(fs::ColliderDef{.shape = fs::Box{{1.9f, content::city::CarSill, 4.6f}},
                                           .center = {0, content::city::CarSill * 0.5f, 0}});
    fs::Object& hood = s.Create("brokenCarHood", &o);
    hood.Add<fs::Collider>(fs::ColliderDef{.shape = fs::Box{{1.8f, 0.25f, 0.45f}}, .center = {0, content::city::CarSill + 0.125f, content::city::CarBoot}});
}

}  // namespace

void AttachUndead(fs::Scene& s, fs::Object& o, const CharacterSetup& c) {
    (void)s;
    const UndeadSetup& u = *c.undead;
    if (fs::Animation* anim = o.Get<fs::Animation>()) {
        for (const fs::AnimationClipRef& clip : content::UndeadClips()) anim->AddClip(clip);
        anim->playAutomatically = c.look == "undeadboss" ? "bossShamble" : "shamble";
    }
    o.Add<fs::NavMeshAgent>(fs::NavMeshAgentDef{.speed = u.speed, .acceleration = 3, .angularSpeed = 200, .radius = 0.35f});
    auto& walker = o.Add<Undead>();
    walker.speed = u.speed;
    walker.reach = u.reach;
    walker.walkClip = c.look == "undeadboss" ? "bossShamble" : "shamble";
}

void BuildUndeadRules(fs::Scene& s, const MissionSetup& m, const LevelParts& parts, Vec3 vantage, float vantageYaw) {
    fs::Object* level = parts.root.get();
    if (!level) return;
    // The player's door: the street at the foot of his building, below where he looks out.
    const fs::Quat turn = fs::Euler(0, vantageYaw, 0);
    Vec3 door = Vec3(vantage.x, 0, vantage.z) + turn * Vec3(0, 0, 3);
    fs::NavMeshHit hit;
    if (fs::Navigation::SamplePosition(s, door + Vec3(0, 1, 0), hit, 12, fs::Navigation::AllAreas)) door = hit.position;
    std::vector<fs::Ref<Undead>> undead;
    for (const CharacterSetup& c : m.characters) {
        if (!c.undead) continue;
        auto it = parts.people.find(c.name);
        if (it == parts.people.end() || !it->second.root) continue;
        Undead* z = it->second.root->Get<Undead>();
        if (!z) continue;
        z->vantage = door;
        for (const std::string& name : c.undead->hunts)
            if (auto p = parts.people.find(name); p != parts.people.end() && p->second.root) z->prey.push_back(*p->second.root);
        undead.push_back(z);
    }
    if (m.brokenCar) BuildBrokenCar(s, *level, *m.brokenCar);
    if (undead.empty()) return;
    auto& rules = s.Create("undeadRules", level).Add<UndeadRules>();
    rules.undead = std::move(undead);
    if (m.brokenCar) {
        rules.caughtMessage = Undead::FamilyMessage;
        for (const CharacterSetup& c : m.characters)
            if (c.kind == CharacterSetup::Kind::Civilian && c.state == "hostage")
                if (auto p = parts.people.find(c.name); p != parts.people.end() && p->second.root)
                    if (DoNotKillCafcs* person = p->second.root->Get<DoNotKillCafcs>()) rules.seated.push_back(person);
    }
}
