/*
 * Drives the upgrade panel: a button or the trigger zone picks a track and sets `move`, the
 * per-frame step slides the box there, and arrival clears `move` and switches on that track's
 * highlight and text. A button leaves the old highlight up until the box arrives, whereas the
 * trigger zone changes it on contact. The level marks follow the preference store, not the box,
 * and only while rifle 1 is selected.
 */
#include "armory/weapons_upgras_handler.h"

#include "armory/show_local.h"
#include "armory/weapon_catalogue.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/store/preference_store.h"
#include "platform/ui/layout.h"
#include "state/keys.h"
#include "state/stored_range.h"

using armory::Show;

void WeaponsUpgrasHandler::Start() {
    // UpgradationImagesHandler returns at once unless this key is 1.
    prefs().Set(keys::selectedgun, 1);
    // The stored damage level is shown as it is: opening the panel no longer sets it back to 0.
    selectedUpgrade = 1;
    move = false;
}

void WeaponsUpgrasHandler::Update() {
    SelectionBoxMovement();
    UpgradationImagesHandler();
    // A developer key: one damage level more.
    if (input().GetKeyDown(fs::Key::Space)) prefs().Set(keys::gun1damage, prefs().Get(keys::gun1damage) + 1);
}

void WeaponsUpgrasHandler::SelectionBoxMovement() {
    const fs::Vec2* targets[] = {&firstPoint, &secondPoint, &thirdPoint, &fourthPoint};
    if (selectedUpgrade < 1 || selectedUpgrade > UpgradeTrackCount) return;
    fs::Object* box = selectionBox.get();
    fs::UiRect* rect = box ? box->Get<fs::UiRect>() : nullptr;
    if (!rect) return;
    const fs::Vec2 target = *targets[selectedUpgrade - 1];
    // Measured before this frame's step, so arrival is normally noticed a frame after the box
    // lands: at 900 pixels a second and 1/60 s frames, the distance goes 40, 25, 10, 0 and the
    // fourth frame ends the move.
    distance = glm::length(rect->position - target);
    if (move) {
        const fs::Vec2 to = target - rect->position;
        const float step = speed * time().deltaTime(), len = glm::length(to);
        // The last step snaps to the target, which prevents overshoot and keeps a zero length out
        // of the division.
        rect->position = len <= step ? target : rect->position + to / len * step;
    }
    // Not tied to `move`: a box resting on its track gets the highlight and text applied again
    // every frame, which is how track 1 lights up after Start if the box begins there.
    if (distance <= ArrivedWithin) {
        ButtonsActivationDelay(selectedUpgrade);
        move = false;
    }
}

void WeaponsUpgrasHandler::UpgradationImagesHandler() {
    if (prefs().Get(keys::selectedgun) != 1) return;
    struct Track {
        fs::IntKey key;
        std::array<fs::Ref<fs::Object>, 5>* marks;
    };
    const Track tracks[] = {{keys::gun1damage, &damageImages},
                            {keys::gun1range, &rangeImages},
                            {keys::gun1stability, &stabilityImages},
                            {keys::gun1zoom, &zoomImages}};
    for (const Track& t : tracks) {
        // A level out of its range (another build, a hand-edited store) shows as level 0.
        const int level = ReadInRange(prefs(), t.key, UpgradeLevelRange, console());
        for (int k = level; k < UpgradeMarks; ++k) Show((*t.marks)[static_cast<size_t>(k)], false);
    }
}

void WeaponsUpgrasHandler::Highlight(int t) {
    Show(damageSelected, t == 1);
    Show(rangeSelected, t == 2);
    Show(stabilitySelected, t == 3);
    Show(zoomSelected, t == 4);
}

void WeaponsUpgrasHandler::ButtonsActivationDelay(int t) {
    Highlight(t);
    const fs::Ref<fs::Text>* texts[] = {&increasedDamage, &increasedRange, &increasedStability, &increasedZoom};
    for (int k = 1; k <= UpgradeTrackCount; ++k)
        if (fs::Text* text = texts[k - 1]->get()) text->SetEnabled(k == t);
}

void WeaponsUpgrasHandler::Choose(int t) {
    selectedUpgrade = t;
    move = true;
}
void WeaponsUpgrasHandler::DamageButton() { Choose(1); }
void WeaponsUpgrasHandler::RangeButton() { Choose(2); }
void WeaponsUpgrasHandler::StabilityButton() { Choose(3); }
void WeaponsUpgrasHandler::ZoomButton() { Choose(4); }

// --- the trigger zone ---------------------------------------------------------------------------

void UpgradeColliderCheck::Awake() {
    fs::Collider* c = thisCollider.get();
    // An existing body is kept as it is.
    if (c && !c->object().Get<fs::RigidBody>()) c->object().Add<fs::RigidBody>(fs::RigidBodyDef{.useGravity = false});
}

void UpgradeColliderCheck::EnablingCollider() {
    if (fs::Collider* c = thisCollider.get()) c->SetEnabled(true);
}

void UpgradeColliderCheck::DisablingCollider() {
    if (fs::Collider* c = thisCollider.get()) c->SetEnabled(false);
}

void UpgradeColliderCheck::OnTriggerEnter(fs::Collider& other) {
    const int t = TrackByTriggerName(other.name());
    WeaponsUpgrasHandler* panel = upgradeScript.get();
    if (!t || !panel) return;
    // The highlight changes now, but the text waits until the box arrives.
    panel->selectedUpgrade = t;
    panel->move = true;
    panel->Highlight(t);
}
