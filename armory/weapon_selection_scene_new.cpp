/*
 * Runs the showroom: a scrolling row of six slots, a camera that moves in to inspect a rifle and
 * back out, and panels for buying, equipping and upgrading. The selected slot comes either from
 * GunButton or from a rifle entering the trigger zone, and both raise buttonPressed so that Update
 * scrolls the row to it. Update also refreshes balances, locks and buttons from the preference
 * store each frame, so a purchase or an equip only has to write there. Inspecting is shared
 * through the static inspectBool, which the panel buttons set and the rotating object reads in its
 * fixed step.
 */
#include "armory/weapon_selection_scene_new.h"

#include <cmath>
#include <string>

#include "armory/show_local.h"
#include "armory/weapon_catalogue.h"
#include "armory/weapon_sale.h"
#include "frontend/main_menu.h"
#include "platform/core/scene_manager.h"
#include "platform/core/time.h"
#include "platform/store/preference_store.h"
#include "platform/ui/touch_pad.h"
#include "state/keys.h"
#include "state/scenes.h"
#include "state/stored_range.h"

using armory::SetText;
using armory::Show;
using armory::Shown;

namespace {

/// `current` turned towards `target` by at most `maxStep` degrees, the shorter way round.
float MoveTowardsAngle(float current, float target, float maxStep) {
    // The remainder lies between -360 and 360, so one correction is enough to find the shorter
    // way. From 350 to 10 it is -340, which becomes 20; with a step of 5 the result is 355.
    // Results are not wrapped back into 0 to 360.
    float delta = std::fmod(target - current, 360.0f);
    if (delta > 180) delta -= 360;
    if (delta < -180) delta += 360;
    if (std::fabs(delta) <= maxStep) return target;
    return current + (delta > 0 ? maxStep : -maxStep);
}

/// `current` moved towards `target` by at most `maxStep`.
float MoveTowards(float current, float target, float maxStep) {
    // The last step returns the target itself rather than a sum close to it, which the equality
    // tests in GunsScrollMoverOnButton rely on.
    return std::fabs(target - current) <= maxStep ? target : current + std::copysign(maxStep, target - current);
}

// Popups are opened and closed through their own calls, whereas plain objects are switched with
// Show. An empty reference is skipped.
void ShowPopup(const fs::Ref<fs::Popup>& p, bool on) {
    if (fs::Popup* popup = p.get()) on ? popup->Open() : popup->Close();
}

}  // namespace

// Slot 1 counts as owned without reading the store, and a number outside 1 to 6 is never owned.
bool WeaponSelectionSceneNew::Owned(int slot) const {
    const ShowroomSlot* s = Slot(slot);
    return s && (s->alwaysOwned || RifleOwned(prefs(), slot));
}

void WeaponSelectionSceneNew::Start() {
    buttonPressed = false;
    selectedGun = 1;
    moveToFocused = moveToInitial = false;
}

void WeaponSelectionSceneNew::Update() {
    CameraInAndOut();
    HandlingGunsLocks();
    // As the strip shows them everywhere: whole numbers, shortened to millions past seven digits.
    SetText(cash, CountText(prefs().Get(keys::cash)));
    SetText(gold, CountText(prefs().Get(keys::gold)));
    GunsActivation();
    GunsScrollMoverOnButton();
    // The equipped badge, and the message panel that closes after about two seconds.
    Show(equippedImage, ReadInRange(prefs(), keys::ingamesniper, EquippedRifleRange, console()) == selectedGun);
    if (Shown(cantBuyPanel)) {
        // Time is counted only while the panel is up, and the full span is restored as it closes.
        if (timer > 0) timer -= time().deltaTime();
        if (timer <= 0) {
            Show(cantBuyPanel, false);
            timer = MessageSeconds;
        }
    }
}

// Moves the rifles and the camera towards the inspect view or back, at a speed independent of the
// frame rate. The flags are not cleared on arrival, so the objects are held at their end points
// until the other direction is chosen. The two button handlers keep the flags from being set
// together.
void WeaponSelectionSceneNew::CameraInAndOut() {
    const float step = CameraSpeed * time().deltaTime();
    fs::Object* group = gunsAndAmbiance.get();
    fs::Object* camera = initialCamera.get();
    if (moveToFocused) {
        if (group) group->SetPosition(fs::MoveTowards(group->position(), cameraFocusedPoint, step));
        if (camera && focusedCamera)
            camera->SetPosition(fs::MoveTowards(camera->position(), focusedCamera->position(), step));
    }
    if (moveToInitial) {
        if (group) group->SetPosition(fs::MoveTowards(group->position(), cameraInitailPoint, step));
        if (camera && initcameraPoint)
            camera->SetPosition(fs::MoveTowards(camera->position(), initcameraPoint->position(), step));
        if (fs::Object* pivot = cameraRotatePoint.get(); pivot && initcameraPoint) {
            const float turn = TurnBackSpeed * time().deltaTime();
            const fs::Vec3 now = pivot->eulerAngles(), rest = initcameraPoint->localEulerAngles();
            // Each axis turns separately by at most the same angle, so an axis with less to turn
            // arrives earlier.
            pivot->SetRotation(fs::Euler(MoveTowardsAngle(now.x, rest.x, turn), MoveTowardsAngle(now.y, rest.y, turn),
                                         MoveTowardsAngle(now.z, rest.z, turn)));
        }
    }
}

// Slot 1 has neither a padlock nor a purchase, so it gets its own branch. For the others
// everything follows from ownership: the padlock and buy button show exactly when equip and
// upgrade do not. A number outside 1 to 6 leaves the buttons as they were.
void WeaponSelectionSceneNew::HandlingGunsLocks() {
    const int n = selectedGun;
    if (n == 1) {
        Show(equipButton, true);
        Show(upgradeButton, true);
        Show(BuyButton, false);
    } else if (n >= 2 && n <= ShowroomSlotCount) {
        const bool owned = Owned(n);
        Show(lock[static_cast<size_t>(n)], !owned);
        Show(equipButton, owned);
        Show(upgradeButton, owned);
        Show(BuyButton, !owned);
    }
}

void WeaponSelectionSceneNew::GunsActivation() {
    for (int i = 0; i < ShowroomSlotCount; ++i) Show(guns[static_cast<size_t>(i)], i == selectedGun - 1);
}

void WeaponSelectionSceneNew::GunsScrollMoverOnButton() {
    fs::Scrollbar* scroll = weaponScroll.get();
    const ShowroomSlot* slot = Slot(selectedGun);
    if (!buttonPressed || !scroll || !slot) return;
    if (scroll->value() != slot->scroll)
        scroll->SetValue(MoveTowards(scroll->value(), slot->scroll, RowSpeed * time().deltaTime()));
    if (scroll->value() == slot->scroll) buttonPressed = false;
}

// Only records the choice; the row itself moves in the following updates.
void WeaponSelectionSceneNew::GunButton(int n) {
    if (!Slot(n)) return;
    selectedGun = n;
    buttonPressed = true;
}

void WeaponSelectionSceneNew::UpgradesButton() {
    ShowPopup(upgradePanel, true);
    Show(weaponsPanel, false);
}

void WeaponSelectionSceneNew::BackFromUpgrade() {
    ShowPopup(upgradePanel, false);
    Show(weaponsPanel, true);
}

// Enters the inspect view: the panels close, the camera is sent in and the turning is switched on.
// AnimationCloseFunction undoes this but does not reopen the upgrade panel.
void WeaponSelectionSceneNew::AnimationButton() {
    ShowPopup(mainPanel, false);
    ShowPopup(upgradePanel, false);
    Show(animationCloseButton, true);
    Show(animationButton, false);
    moveToFocused = true;
    moveToInitial = false;
    WeaponSelectionCameraRotate::inspectBool = true;
}

void WeaponSelectionSceneNew::AnimationCloseFunction() {
    ShowPopup(mainPanel, true);
    Show(animationButton, true);
    // The leave-inspect button goes with the view it leaves.
    Show(animationCloseButton, false);
    moveToFocused = false;
    moveToInitial = true;
    WeaponSelectionCameraRotate::inspectBool = false;
}

// Both lookups are needed because rifle numbers run to 9 while slots end at 6. Slot 1 is always
// owned, so the panel does not open for it.
void WeaponSelectionSceneNew::BuyButtonFunction() {
    const int n = selectedGun;
    const ShowroomSlot* slot = Slot(n);
    const RifleRow* rifle = Rifle(n);
    if (!slot || !rifle || slot->alwaysOwned) return;
    ShowPopup(buyPanel, true);
    if (fs::Image* img = buyImage.get()) img->sprite = gunImg[static_cast<size_t>(n)];
    // What buying really charges, from the rifle list's table.
    SetText(cashPrice, rifle->cashPrice);
    SetText(goldPrice, rifle->goldPrice);
    SetText(BuyTitleText, slot->title);
    // Slots 4 to 6 have no sale terms: their prices are displayed under the coming-soon image, and
    // the buy buttons change nothing.
    Show(comingSoonImage, SaleTermsOf(n) == nullptr);
}

void WeaponSelectionSceneNew::BuyMainFunctionCash() { Buy(false); }
void WeaponSelectionSceneNew::BuyMainFunctionGold() { Buy(true); }

// After a purchase only the panel is closed here; the padlock and the buy button disappear when
// HandlingGunsLocks next reads the ownership key.
void WeaponSelectionSceneNew::Buy(bool withGold) {
    const Sale sale = BuyRifle(prefs(), selectedGun, withGold);
    if (sale.outcome == Sale::Outcome::Short) {
        Show(cantBuyPanel, true);
        SetText(cantBuyText, sale.message);
    }
    if (sale.outcome == Sale::Outcome::Bought) ShowPopup(buyPanel, false);
}

void WeaponSelectionSceneNew::BackFromBuy() { ShowPopup(buyPanel, false); }

// Ignored for a rifle that is not owned, so the stored number is only ever set here to one the
// player has.
void WeaponSelectionSceneNew::EquipFunction() {
    if (Owned(selectedGun)) prefs().Set(keys::ingamesniper, selectedGun);
}

void WeaponSelectionSceneNew::BackToMain() { scenes().Load(scenes::Boot); }

// --- the trigger zone, the turning, the spinning -------------------------------------------

void WeaponColliderCheck::EnablingCollider() {
    if (fs::Collider* c = thisCollider.get()) c->SetEnabled(true);
}

void WeaponColliderCheck::DisablingCollider() {
    if (fs::Collider* c = thisCollider.get()) c->SetEnabled(false);
}

// Selects the rifle that entered the zone and, as GunButton does, asks the row to settle on it.
// Colliders whose names are not in the slot table give 0 and are ignored. Only that slot's
// selected picture stays visible.
void WeaponColliderCheck::OnTriggerEnter(fs::Collider& other) {
    const int slot = SlotByTriggerName(other.name());
    WeaponSelectionSceneNew* showroom = weaponScript.get();
    if (!slot || !showroom) return;
    showroom->selectedGun = slot;
    showroom->buttonPressed = true;
    for (int i = 0; i < ShowroomSlotCount; ++i) Show(showroom->selectedGunsImages[static_cast<size_t>(i)], i == slot - 1);
}

// The flag is static and outlives the scene's objects, so it is cleared here; otherwise leaving
// while inspecting would start the next visit already turning.
void WeaponSelectionCameraRotate::Awake() { inspectBool = false; }

void WeaponSelectionCameraRotate::FixedUpdate() {
    if (!inspectBool) return;
    object().RotateLocal({0, 0.1f, 0});
    // The yaw is read after the slow turn, so both movements add up: from 30 with a pad value of 2
    // it becomes 32.1. Writing the angles back also holds the other two axes at 0.
    const float yaw = object().localEulerAngles().y;
    const float h = fs::GetPadAxis(scenes(), "rot", "Horizontal");
    object().SetLocalEulerAngles({0, yaw + h, 0});
}

// Turning in the fixed step keeps the speed the same at any frame rate.
void rotatinGuns::FixedUpdate() { object().RotateLocal({0, 0, 0.5f}); }
