/*
 * Shows a blood pool at a marker on the body after a delay, 1.5 s in one class and 3 s in the
 * other. If pool or marker is missing by then, nothing is shown.
 */
#include "characters/ragdoll.h"

void Ragdoll::Awake() { StartRoutine(ShowBlood()); }

fs::Routine Ragdoll::ShowBlood() {
    co_await fs::Wait(1.5);
    fs::Object* pool = blood.get();
    fs::Object* mark = bloodPoint.get();
    if (!pool || !mark) co_return;
    pool->Show();
    const fs::Vec3 at = mark->position();
    pool->SetPosition({at.x, at.y - 0.2f, object().position().z});
}

void RagdollHandler::Awake() {
    if (fs::Object* pool = blood.get()) {
        pool->SetParent(nullptr, true);  // it stays where it is while the body falls
        // Turned after detaching, so the falling body cannot tilt it.
        pool->SetRotation(fs::Euler(90, 0, 0));
    }
    StartRoutine(ShowBlood());
}

fs::Routine RagdollHandler::ShowBlood() {
    co_await fs::Wait(3);
    fs::Object* pool = blood.get();
    fs::Object* mark = bloodPoint.get();
    if (!pool || !mark) co_return;
    pool->SetPosition(mark->position());
    pool->Show();
}
