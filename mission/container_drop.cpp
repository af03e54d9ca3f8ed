#include "mission/container_drop.h"

#include <cmath>
#include <vector>

#include "characters/character_generic_handler.h"
#include "mission/do_not_kill_cafcs.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/physics/physics.h"

void ContainerDrop::Start() {
    killed_ = 0;
    landed_ = false;
    fastest_ = 0;
    if (fs::Object* o = leftBehind.get()) o->SetParent(nullptr, true);
}

bool ContainerDrop::Beneath(fs::Vec3 feet, float ahead) const {
    const fs::Object& me = object();
    // Its footprint, in its own frame: it barely turns as it falls.
    const fs::Vec3 local = glm::inverse(me.rotation()) * (feet - me.position());
    if (std::abs(local.x) > halfSize.x + margin || std::abs(local.z) > halfSize.z + margin) return false;
    const float bottom = me.position().y - halfSize.y;
    // Under it (not on top of it), and his head where its floor is about to be.
    return feet.y <= me.position().y && feet.y + ManHeight >= bottom - ahead;
}

void ContainerDrop::FixedUpdate() {
    if (landed_) return;
    const fs::RigidBody* body = object().Get<fs::RigidBody>();
    const float falling = body ? std::max(0.0f, -body->velocity().y) : 0.0f;
    fastest_ = std::max(fastest_, falling);
    // The next physics step brings it down this much further; a man it would reach then dies now,
    // before it could rest on his head.
    const float ahead = falling * time().fixedDeltaTime() * 2 + 0.2f;
    std::vector<CharacterGenericHandler*> men;
    scene().FindAllOfType(men);
    for (CharacterGenericHandler* c : men)
        if (!c->dead && c->object().activeInHierarchy() && Beneath(c->object().position(), ahead)) {
            c->dead = true;
            ++killed_;
        }
    // Crushing a passer-by loses the level as shooting him does.
    std::vector<DoNotKillCafcs*> people;
    scene().FindAllOfType(people);
    for (DoNotKillCafcs* p : people)
        if (!p->dead && p->object().activeInHierarchy() && Beneath(p->object().position(), ahead)) {
            p->dead = true;
            ++killed_;
        }
    // Down: it was falling fast and has all but stopped.
    if (fastest_ > 3 && falling < 0.5f) {
        landed_ = true;
        if (onLanded) onLanded();
    }
}
