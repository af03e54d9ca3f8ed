#include "mission/explosion_blast.h"

#include <vector>

#include "characters/character_generic_handler.h"
#include "mission/do_not_kill_cafcs.h"
#include "platform/core/scene.h"

namespace {

/// The middle of a body: its feet are at its origin.
fs::Vec3 Middle(const fs::Object& o) { return o.position() + fs::Vec3(0, 0.9f, 0); }

}  // namespace

void ExplosionBlast::Start() {
    const fs::Vec3 at = object().position();
    std::vector<CharacterGenericHandler*> targets;
    scene().FindAllOfType(targets);
    for (CharacterGenericHandler* c : targets)
        if (!c->dead && c->object().activeInHierarchy() && fs::Distance(Middle(c->object()), at) <= radius) {
            c->dead = true;
            ++killed_;
        }
    // A passer-by caught in it is an innocent killed: the level is lost as if he had been shot.
    std::vector<DoNotKillCafcs*> people;
    scene().FindAllOfType(people);
    for (DoNotKillCafcs* p : people)
        if (!p->dead && p->object().activeInHierarchy() && fs::Distance(Middle(p->object()), at) <= radius) {
            p->dead = true;
            ++killed_;
        }
}
