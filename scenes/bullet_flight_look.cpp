#include "scenes/bullet_flight_look.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "characters/character_generic_handler.h"
#include "content/effects.h"
#include "content/shapes.h"
#include "mission/action_bullet.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/physics/physics.h"
#include "platform/render/components.h"
#include "platform/render/effects.h"

using fs::Vec3;

namespace {

float Smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

/// How far the surface of a body part lies from its collider's middle, roughly.
float PartRadius(const fs::Collider& c) {
    const fs::ColliderDef& d = c.def();
    if (const auto* s = std::get_if<fs::Sphere>(&d.shape)) return s->radius;
    if (const auto* p = std::get_if<fs::Capsule>(&d.shape)) return p->radius;
    if (const auto* b = std::get_if<fs::Box>(&d.shape)) return std::min(b->size.x, b->size.z) / 2;
    return 0.1f;
}

/// The struck part of the bullet camera's kill in the body it left, once it has fallen into one.
fs::Object* StruckPart(const fs::Object& hit) {
    const CharacterGenericHandler* victim = hit.GetInParent<CharacterGenericHandler>();
    fs::Object* body = victim ? victim->ragdollBody.get() : nullptr;
    return body ? body->FindChild(hit.name()) : nullptr;
}

}  // namespace

// --- the follow camera --------------------------------------------------------------------------

void BulletFollowCamera::Start() { startedAt_ = time().unscaledTime(); }

void BulletFollowCamera::LateUpdate() {
    if (startedAt_ < 0) startedAt_ = time().unscaledTime();
    // Quick at first, while the scene is all but still, and settling behind as it speeds up.
    const float u = std::clamp(static_cast<float>(time().unscaledTime() - startedAt_) / sweepSeconds, 0.0f, 1.0f);
    const float t = 1 - (1 - u) * (1 - u);
    // Round from beside the nose to just behind, a little above so the town lies behind the
    // bullet; the eye turns from the bullet itself to the way ahead, where the target waits.
    const float angle = fs::Lerp(fromDegrees, toDegrees, t) * fs::DegToRad;
    const float radius = fs::Lerp(0.3f, 0.4f, t), height = fs::Lerp(0.11f, 0.05f, t);
    const Vec3 eye{std::sin(angle) * radius, height, -std::cos(angle) * radius};
    // Ahead only once it is behind the bullet: from the side the bullet stays in the middle.
    const float behind = std::pow(std::max(0.0f, std::cos(angle)), 10.0f);
    const Vec3 look{0, -0.02f * (1 - t), 2.5f * behind};
    object().SetLocalPosition(eye);
    object().SetLocalRotation(fs::LookRotation(look - eye));
}

// --- the air streaming past ------------------------------------------------------------------------

void BulletSlipstream::Awake() {
    static const fs::MeshRef streakMesh =
        content::Share(content::Cylinder(0.0016f, 0.18f, 4, {255, 255, 255, 255}));
    for (int i = 0; i < streaks; ++i) {
        Streak s;
        fs::Object& o = scene().Create("slipstream", &object());
        s.material = std::make_shared<fs::Material>();
        s.material->lit = false;
        s.material->transparent = true;
        s.material->color = {1, 0.96f, 0.9f, 0};
        o.Add<fs::MeshRenderer>(streakMesh, s.material).castShadows = false;
        o.SetLocalRotation(fs::Euler(90, 0, 0));  // the streak's length along the flight
        o.SetLayer(object().layer());
        // Spread round the bullet's axis at a few radii, each on its own beat.
        const float around = i * 2.39996f;  // the golden angle: no two streaks line up
        const float r = 0.018f + 0.03f * static_cast<float>((i * 7) % streaks) / static_cast<float>(streaks);
        s.offset = {std::cos(around) * r, std::sin(around) * r};
        s.phase = static_cast<float>(i) / static_cast<float>(streaks);
        s.object = o;
        streaks_.push_back(std::move(s));
    }
}

void BulletSlipstream::LateUpdate() {
    const float clock = static_cast<float>(std::fmod(time().unscaledTime() / period, 1.0));
    for (Streak& s : streaks_) {
        fs::Object* o = s.object.get();
        if (!o) continue;
        const float t = std::fmod(clock + s.phase, 1.0f);
        o->SetLocalPosition({s.offset.x, s.offset.y, 0.08f - t * length});
        // In from nothing at the nose, out to nothing behind.
        s.material->color.a = 0.6f * std::sin(t * fs::Pi);
    }
}

// --- the impact camera -------------------------------------------------------------------------------

void BulletImpactCamera::LateUpdate() {
    const fs::Object* hit = Action_Bullet::trueHit ? Action_Bullet::hitGameObject.get() : nullptr;
    if (!hit) return;  // before the hit it stays where the bullet placed it
    const fs::Object* part = StruckPart(*hit);
    const Vec3 at = part ? part->position() : hit->position();
    fs::Object& me = object();
    if (!following_) {
        following_ = true;
        startedAt_ = time().unscaledTime();
        look_ = at;
        const Vec3 from = me.position() - at;
        distance_ = std::max(0.5f, glm::length(from));
        away_ = glm::normalize(from);
    }
    // Ease after the falling part rather than snap to it, and draw back as it drops.
    const float dt = time().unscaledDeltaTime();
    look_ += (at - look_) * (1 - std::exp(-dt * 5));
    // Over the whole shot: two seconds of game time at half speed are four to the eye.
    const float t = Smooth(static_cast<float>(time().unscaledTime() - startedAt_) / 4.2f);
    const Vec3 eye = look_ + away_ * (distance_ * (1 + drawBack * t)) + fs::Up * (0.15f * t);
    me.SetPosition(eye);
    me.SetRotation(fs::LookRotation(look_ - eye));
}

// --- the wound ---------------------------------------------------------------------------------------

void BulletWound::Start() {
    const fs::Object* hit = Action_Bullet::trueHit ? Action_Bullet::hitGameObject.get() : nullptr;
    const CharacterGenericHandler* victim = hit ? hit->GetInParent<CharacterGenericHandler>() : nullptr;
    if (!victim || victim->ragdollBody.get() != &object()) return;
    fs::Object* part = object().FindChild(hit->name());
    const fs::Collider* collider = part ? part->Get<fs::Collider>() : nullptr;
    const fs::Object* shooter = FindWithTag("Player");
    if (!collider || !shooter) return;
    const Vec3 centre = collider->worldCenter();
    const Vec3 along = glm::normalize(centre - shooter->position());
    const float r = PartRadius(*collider);

    // Where it went in: a dark wound on the part's near side, turned to face the shooter, riding on
    // the part as it falls.
    static const fs::MeshRef woundMesh = [] {
        fs::Mesh m = content::Cylinder(0.03f, 0.006f, 9, {70, 4, 6, 255});
        content::Append(m, content::Cylinder(0.017f, 0.008f, 7, {30, 0, 2, 255}), {0, 0.002f, 0});
        return content::Share(std::move(m));
    }();
    static const fs::MaterialRef woundLook = [] {
        auto m = std::make_shared<fs::Material>();
        m->name = "wound";
        return m;
    }();
    fs::Object& wound = scene().Create("wound", part);
    wound.SetPosition(centre - along * (r - 0.002f));
    // The disc's +Y out of the part, towards the shooter.
    wound.SetRotation(fs::LookRotation(-along) * fs::Euler(90, 0, 0));
    wound.Add<fs::MeshRenderer>(woundMesh, woundLook).castShadows = false;

    // Where it came out: a spray thrown on along the shot, falling.
    fs::Object& spray = scene().Create("bloodSpray");
    spray.SetPositionAndRotation(centre + along * r, fs::LookRotation(along));
    fs::ParticleBurst& drops = content::AddBloodSpray(spray);
    drops.count = 46;
    drops.spread = 28;
    drops.lifetime = 1.1f;
    drops.seed = 17;
    content::AddBloodMist(scene().Create("bloodMist", &spray)).seed = 29;
    scene().Destroy(spray, 3.0);
    StartRoutine(Landing(*part));

    // The shot throws the part on along its way, and the body after it.
    if (fs::RigidBody* body = part->Get<fs::RigidBody>()) body->AddImpulse(along * impulse + fs::Up * (impulse * 0.15f));
}

fs::Routine BulletWound::Landing(fs::Object& part) {
    // The blood reaches the ground as the body comes down, under the part that was hit, and runs
    // out there while the impact camera still watches.
    fs::Ref<fs::Object> struck(part);
    co_await fs::Wait(0.45);
    if (!struck) co_return;
    const Vec3 where = struck->position();
    static const fs::MeshRef splatMesh = [] {
        fs::Mesh m = content::Cylinder(0.26f, 0.006f, 11, {92, 4, 8, 255});
        content::Append(m, content::Cylinder(0.15f, 0.008f, 9, {70, 2, 5, 255}), {0.16f, 0, 0.1f});
        content::Append(m, content::Cylinder(0.09f, 0.007f, 7, {84, 3, 6, 255}), {-0.2f, 0, 0.14f});
        return content::Share(std::move(m));
    }();
    static const fs::MaterialRef splatLook = [] {
        auto m = std::make_shared<fs::Material>();
        m->name = "blood";
        return m;
    }();
    fs::Object& splat = scene().Create("bloodSplat");
    splat.SetPosition({where.x, object().position().y + 0.012f, where.z});
    splat.Add<fs::MeshRenderer>(splatMesh, splatLook).castShadows = false;
    auto& spread = splat.Add<BloodSpread>();
    spread.seconds = 1.5f;
    spread.from = 0.08f;
}

// --- the pool ------------------------------------------------------------------------------------------

void BloodSpread::OnEnable() {
    if (!fullKnown_) {
        full_ = object().localScale();
        fullKnown_ = true;
    }
    age_ = 0;
    object().SetLocalScale(full_ * from);
}

void BloodSpread::Update() {
    if (age_ >= seconds) return;
    age_ += time().deltaTime();
    const float t = std::clamp(age_ / seconds, 0.0f, 1.0f);
    const float grown = 1 - (1 - t) * (1 - t);  // quick at first, slowing as it runs out
    object().SetLocalScale(full_ * fs::Lerp(from, 1.0f, grown));
}
