/*
 * Drives one bystander each frame, from walking to leaving or dying. Other code sets dead
 * (ExplosionBlast does), and Update reacts on its next run: it raises General::fail, writes the
 * reason on the failure panel and swaps the person for a ragdoll. While he lives, currentState
 * picks the clip and the mover's speed, and the static alarm flag turns any state into running.
 */
#include "mission/do_not_kill_cafcs.h"

#include "characters/bezier_mover.h"
#include "mission/general.h"
#include "mission/player_controller.h"
#include "platform/anim/animation.h"

void DoNotKillCafcs::Start() {
    once_ = false;
    thisAnim = object().Get<fs::Animation>();
    thisMover = object().Get<BezierMover>();
    dead = false;
}

void DoNotKillCafcs::Update() {
    // 1. At the destination the civilian has left (and can no longer be shot).
    if (destination) {
        distance_ = fs::Distance(object().position(), *destination);
        if (distance_ <= LeaveRadius) {
            object().Hide();
            return;
        }
    }
    fs::Animation* anim = thisAnim.get();
    auto fade = [anim](const char* clip) {
        if (anim) anim->CrossFade(clip, 0.25f);
    };
    if (!dead) {
        if (currentState == "walking") {
            fade("walk");
            if (BezierMover* m = thisMover.get()) m->speed = 1;
        } else if (currentState == "running") {
            fade("run");
            if (BezierMover* m = thisMover.get()) m->speed = 2;
        } else if (currentState == "idle") {
            fade("idle");
        }
        // The alarm comes before the hostage's kneel: a hostage jumps up in the frame it is raised.
        if (Player_Controller::chaosNow) currentState = "running";
        if (currentState == "hostage") fade("kneel");
        // Only these two states switch the mover on, so a kneeling hostage or an idle person is
        // not set walking from here.
        if (currentState == "walking" || currentState == "running")
            if (BezierMover* m = thisMover.get()) m->SetEnabled(true);
        return;
    }
    if (!once_) {
        // The flag is static and is raised even without a controller; only the reason text needs
        // the instance.
        General::fail = true;
        if (General* g = General::Instence.get())
            if (fs::Text* reason = g->failReason.get()) reason->SetText(deathMessage);
        currentState = "dead";
        if (BezierMover* m = thisMover.get()) m->SetEnabled(false);
        if (ralaventRagdoll) {
            fs::Object& body = scene().Instantiate(ralaventRagdoll, object().position(), object().rotation());
            // The ragdoll takes over the pose of the moment, so the body falls from the stance he
            // was in.
            fs::CopyPose(object(), body);
        }
        scene().Destroy(object());
        once_ = true;
    }
}
