#include "mission/action_bullet.h"

#include "characters/character_generic_handler.h"
#include "characters/undead.h"
#include "mission/general.h"
#include "mission/player_controller.h"
#include "mission/raycasting.h"
#include "platform/core/time.h"
#include "platform/physics/physics.h"
#include "platform/random/random.h"
#include "platform/render/components.h"

void Action_Bullet::Awake() {
    time().SetTimeScale(StartScale);
    if (fs::Object* touch = FindWithTag("touch")) {
        touchUi = touch;
        touch->Hide();
    }
}

void Action_Bullet::Start() {
    thisCol = object().Get<fs::Collider>();
    travelingSound = object().Get<fs::AudioSource>();
    time().SetTimeScale(StartScale);
    rando = random().RangeInclusive(1, 3);
    trueHit = false;
    hitGameObject.reset();
    init = noUpdate = dfauq = collided = false;
    targetParent = Raycasting::targetparent;
    speed = Speed;
    target = FindWithTag("target");
    Camera = FindWithTag("MainCamera");
    Canvas = FindWithTag("canvas");
    if (fs::Object* h = FindWithTag("headshot")) headShot = h->Get<fs::AudioSource>();

    // Ends the enemy fire and takes the blood overlay down for the length of the flight.
    if (General* g = General::Instence.get()) g->All_EnemyDead();
    if (fs::Object* canvas = Canvas.get()) {
        // The unscoped cross-hair is the first child of the canvas's third child.
        if (fs::Object* third = canvas->child(2))
            if (fs::Object* crosshair = third->child(0)) crosshair->Hide();
        canvas->Hide();
    }
    if (fs::Object* cam = Camera.get()) cam->Hide();
    if (fs::Object* marker = target.get()) {
        marker->SetPosition(Raycasting::target);
        marker->SetParent(targetParent.get(), true);  // it follows the character
    }
    if (Raycasting::headShot || Raycasting::bodyShot) {
        if (fs::Object* marker = target.get()) object().LookAt(marker->position());
        // Cleared so that General does not count a head shot while the bullet is still on its way;
        // OnCollisionEnter sets headShot again from the tag of what was struck.
        Raycasting::headShot = Raycasting::bodyShot = false;
    }
    ApplyColours();
}

void Action_Bullet::ApplyColours() {
    const fs::Color body = rando == 1 ? orange : rando == 2 ? blue : red;
    const fs::Color tint = rando == 1 ? tOrange : rando == 2 ? tblue : tRed;
    if (bulletBack) bulletBack->color = body;
    if (trailColor) trailColor->tint = tint;
}

void Action_Bullet::GrowScale() {
    // Each step adds twice the frame's game time: the flight starts almost frozen and speeds up
    // smoothly to half speed, where it stays.
    if (init) return;
    fs::GameTime& t = time();
    // Also leaves the scale alone when the collision has already set it to half speed.
    if (t.timeScale() >= HalfSpeed) return;
    // The frame's game time shrinks with the scale, so the growth compounds: at 60 frames a second
    // each call multiplies the scale by about 1.033, and the thousandfold rise from 0.0005 to 0.5
    // takes about 211 calls.
    t.SetTimeScale(t.timeScale() + 2 * t.deltaTime());
    if (t.timeScale() >= HalfSpeed) {
        t.SetTimeScale(HalfSpeed);
        init = true;
    }
}

void Action_Bullet::Update() {
    if (fs::Object* marker = target.get()) {
        distance = fs::Distance(object().position(), marker->position());
        object().LookAt(marker->position());
    }
    // A queued call can come due after EndOfFlight has destroyed the bullet, hence the reference
    // that is tested first.
    Invoke([self = fs::Ref<Action_Bullet>(this)] {
        if (Action_Bullet* b = self.get()) b->GrowScale();
    }, 0.0005);
    ApplyColours();
    // At half speed and 60 frames a second the bullet covers about 0.42 units a frame, so it
    // spends very few frames in this range. The collision calls ShowImpactCamera as well, in case
    // the range was never seen.
    if (!noUpdate && distance <= 0.7f) {
        noUpdate = true;
        ShowImpactCamera();
        if (fs::Object* follow = mainCamera.get()) follow->Hide();
    }
    // From here the marker no longer follows the character, so the last stretch is aimed at a
    // fixed point.
    if (!dfauq && distance <= 0.2f) {
        dfauq = true;
        if (fs::Object* marker = target.get()) marker->SetParent(nullptr, true);
    }
    // The collision sets speed to 0, which stops both this move and the spin below.
    object().SetPosition(object().position() + object().forward() * (speed * time().deltaTime()));
    if (fs::Object* mesh = bulletMesh.get()) mesh->RotateLocal({0, 0, speed * 200});
}

void Action_Bullet::ShowImpactCamera() {
    fs::Camera* fx = effectCam.get();
    // Both Update and the collision come here; an active camera means that the first call has done
    // the work.
    if (!fx || fx->object().activeSelf()) return;
    // The hit is watched from a little way back along the flight and to the side: the bullet has
    // just flown through that air, so no wall stands between the lens and the target. The camera
    // stays there while the body falls.
    const fs::Object& me = object();
    const fs::Object* marker = target.get();
    const fs::Vec3 aim = marker ? marker->position() : me.position() + me.forward();
    // The small forward part keeps the vector from being zero when the bullet sits exactly on the
    // aim point, where normalize would give no direction.
    const fs::Vec3 along = glm::normalize(aim - me.position() + me.forward() * 1e-3f);
    fs::Vec3 side = glm::cross(fs::Up, along);
    // For a vertical flight the cross product vanishes, so a fixed sideways direction takes its
    // place.
    side = glm::length(side) > 1e-3f ? glm::normalize(side) : fs::Right;
    // With Up as +y, an aim of (0, 1, 10) and a flight along +z, side is +x and the eye lands at
    // (0.8, 1.2, 8.4).
    const fs::Vec3 eye = aim - along * 1.6f + side * 0.8f + fs::Up * 0.2f;
    fs::Object& cam = fx->object();
    // Detached first, so that the bullet's further movement does not drag the camera along.
    cam.SetParent(nullptr, true);
    cam.SetPosition(eye);
    cam.LookAt(aim - fs::Up * 0.35f);
    cam.Show();
}

void Action_Bullet::OnCollisionEnter(const fs::Collision& collision) {
    fs::Object& struck = collision.object();
    const std::string& tag = struck.tag();
    if (collided || (tag != "head" && tag != "body")) return;  // anything else: the bullet flies on
    ShowImpactCamera();
    if (fs::Object* follow = mainCamera.get()) follow->Hide();
    if (General* g = General::Instence.get())
        if (fs::Object* controls = g->PlayerControles.get()) controls->Hide();
    time().SetTimeScale(HalfSpeed);
    if (fs::Collider* c = thisCol.get()) c->SetEnabled(false);
    speed = 0;
    trueHit = true;
    hitGameObject = &struck;
    CharacterGenericHandler* victim = struck.GetInParent<CharacterGenericHandler>();
    // The bullet camera flies at one of the undead only for a shot at its head: the bullet may
    // brush a shoulder on its way in, and it is still the head shot that was fired.
    Raycasting::headShot = tag == "head" || struck.GetInParent<Undead>() != nullptr;
    if (victim) victim->health -= 100;
    if (Raycasting::headShot)
        if (fs::AudioSource* ding = headShot.get()) ding->Play();
    Player_Controller::detected = 2;
    if (fs::AudioSource* s = travelingSound.get()) s->Stop();
    target.reset();
    collided = true;
    if (fs::Object* canvas = Canvas.get()) canvas->Show();
    if (fs::RigidBody* body = object().Get<fs::RigidBody>()) scene().Destroy(*body);
    const fs::Vec3 at = struck.position();
    const fs::Quat turn = struck.rotation();
    if (impactEffect) scene().Instantiate(impactEffect, at, turn);
    if (bloodeffect) {
        scene().Instantiate(bloodeffect, at, turn);
        scene().Instantiate(bloodeffect, at, turn);
    }
    if (fs::Object* mesh = bulletMesh.get()) mesh->Hide();
    StartRoutine(EndOfFlight());
}

fs::Routine Action_Bullet::EndOfFlight() {
    co_await fs::Wait(2);
    if (fs::Object* cam = Camera.get()) cam->Show();
    if (fs::Object* touch = touchUi.get()) touch->Show();
    if (fs::Camera* fx = effectCam.get()) {
        fx->object().Hide();
        // The camera was detached from the bullet, so it needs its own Destroy.
        scene().Destroy(fx->object());
    }
    scene().Destroy(object());
}
