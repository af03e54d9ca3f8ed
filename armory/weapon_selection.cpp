/*
 * Runs the rifle list screen around one number, selectedGun, which the arrows and the strip change
 * and every frame's Update turns into visible objects, texts, badges and buttons. Ownership, the
 * equipped rifle and the balances live in the preference store, so the button handlers mostly
 * write there and the next Update shows the result. Movement of the strip is requested through
 * flags or a stored key, and short routines withdraw those requests after a fixed time. Buying is
 * delegated to BuyRifle, and leaving the screen goes through a routine that waits for the
 * background load.
 */
#include "armory/weapon_selection.h"

#include <string>

#include "armory/show_local.h"
#include "armory/weapon_catalogue.h"
#include "armory/weapon_sale.h"
#include "platform/core/scene_manager.h"
#include "platform/core/time.h"
#include "platform/store/preference_store.h"
#include "state/frontend_state.h"
#include "state/keys.h"
#include "state/scenes.h"
#include "state/stored_range.h"

using armory::SetFill;
using armory::SetText;
using armory::Show;
using armory::Shown;

bool WeaponSelection::Owned(int n) const { return RifleOwned(prefs(), n); }

int WeaponSelection::Equipped() const { return ReadInRange(prefs(), keys::ingamesniper, EquippedRifleRange, console()); }

// Clearing index means the buy panel must be asked for again on this visit before a purchase goes
// through.
void WeaponSelection::Start() {
    selectedGun = 1;
    index = 0;
    timer = MessageSeconds;
    if (fs::Scrollbar* s = gunScroll.get()) s->SetValue(0);
    prefs().Set(keys::ingamescope, 1);
}

// The order of the steps matters: the coming-soon badge is set for the current rifle before
// CheckGunsLocks reads it to decide on the buy button. With those two swapped, the button would
// follow the previous rifle's badge for a frame after a change.
void WeaponSelection::Update() {
    const int n = selectedGun;
    // 1. The shown rifle, for the developer (when it changes: every frame would bury the console).
    if (n != logged_) {
        Log("WeaponSelection: rifle " + std::to_string(n));
        logged_ = n;
    }
    // 2. The strip never rests far past rifle 3.
    if (fs::Scrollbar* s = gunScroll.get(); s && s->value() > ListSnapAbove) s->SetValue(ListSnapBack);
    // 3.
    if (Shown(comingSoonImage)) Show(buyGunButton, false);
    // 4, 5, 6.
    LockedImages();
    StatsCheck();
    GunsTransitionsOnButtons();
    // 7. A fixed turn a frame, whatever the frame rate.
    if (fs::Object* spinner = loadingImage.get()) spinner->RotateLocal({0, 0, -5});
    // 8. The stand shows the rifle, with its texts and arrows.
    for (int i = 0; i < RifleCount; ++i) Show(guns[static_cast<size_t>(i)], i + 1 == n);
    if (const RifleRow* r = Rifle(n)) {
        const bool onSale = SaleTermsOf(n) != nullptr;
        Show(comingSoonImage, !onSale);
        // Rifles 4 to 9 have their own names too, now that the arrows reach them.
        SetText(name, r->name);
        SetText(tier, r->tier);
        SetText(levelText, r->levelText);
        Show(gunPreviousButton, n >= 2);
        Show(gunNextButton, n < RifleCount);
    }
    // 9.
    if (Shown(weaponPanel)) CheckGunsLocks();
    // 10. The message panel closes after about two seconds.
    if (Shown(cantBuyPanel)) {
        // The timer runs only while the panel is visible and is refilled on closing, ready for the
        // next message.
        if (timer > 0) timer -= time().deltaTime();
        if (timer <= 0) {
            Show(cantBuyPanel, false);
            timer = MessageSeconds;
        }
    }
}

// Exactly one of the three badges is shown. Equipped is tested first, so an equipped rifle does
// not also get the unlocked badge.
void WeaponSelection::LockedImages() {
    const int n = selectedGun;
    if (n < 1 || n > RifleCount) return;
    if (Equipped() == n) {
        Show(equippedImage, true);
        Show(lockedImage, false);
        Show(unlockedImage, false);
        if (n == 1) Show(buyGunButton, false);
    } else {
        const bool owned = Owned(n);
        Show(unlockedImage, owned);
        Show(lockedImage, !owned);
        Show(equippedImage, false);
    }
}

void WeaponSelection::StatsCheck() {
    const RifleRow* r = Rifle(selectedGun);
    if (!r) return;
    SetFill(damage, r->damage);
    SetFill(range, r->range);
    SetFill(stability, r->stability);
    SetFill(reloadtime, r->reloadTime);
}

void WeaponSelection::GunsTransitionsOnButtons() {
    fs::Scrollbar* scroll = gunScroll.get();
    if (moveForward) {
        // This runs in each frame the flag is up; the first routine to finish its wait lowers both
        // flags and ends the move.
        StartRoutine(NextLevelStupidShit());
        if (const auto target = ForwardTarget(movingFrom_); scroll && target && scroll->value() < *target)
            scroll->SetValue(scroll->value() + ListStep);
    }
    if (moveBackward) {
        StartRoutine(NextLevelStupidShit());
        if (const auto target = BackwardTarget(movingFrom_); scroll && target && scroll->value() > *target)
            scroll->SetValue(scroll->value() - ListStep);
    }
    // A scroll request ("weapon" = N) brings rifle N's place halfway nearer each frame for half a second.
    if (const auto rest = RestPosition(prefs().Get(keys::weapon))) {
        // With rifle 2 requested and the strip at 0, the values are 0.0535, then about 0.080,
        // closing in on 0.107. A stored 0 has no rest position and so means no request.
        if (scroll) scroll->SetValue(fs::Lerp(scroll->value(), *rest, 0.5f));
        StartRoutine(ThisWholeGameIsStupid());
    }
}

// Sets the equip and buy buttons for the shown rifle, then clears padlocks for all nine. Padlocks
// are only hidden here, never shown again.
void WeaponSelection::CheckGunsLocks() {
    const int n = selectedGun;
    if (n >= 1 && n <= RifleCount) {
        if (!Owned(n)) {
            Show(nextButton, false);
            // A rifle that is coming soon cannot be bought: its buy button stays hidden.
            Show(buyGunButton, !Shown(comingSoonImage));
        } else {
            // Owned and equipped: nothing to buy or equip (the buttons of the rifle shown before
            // must not stay up).
            Show(nextButton, Equipped() != n);
            Show(buyGunButton, false);
        }
    }
    for (int k = 1; k <= RifleCount; ++k)
        if (Owned(k)) Show(lock[static_cast<size_t>(k)], false);
}

// Setting index is what lets Buy proceed. BackFromBuy leaves it at 1, so it lasts until Start runs
// again.
void WeaponSelection::BuyGunGenericButton() {
    index = 1;
    const int n = selectedGun;
    const RifleRow* r = Rifle(n);
    if (!r || Owned(n)) return;
    Show(buyPanel, true);
    if (fs::Image* img = buyGunImage.get()) img->sprite = gun[static_cast<size_t>(n)];
    SetText(buyGunName, r->name);
    SetText(buyGunPriceCash, r->cashPrice);
    SetText(buyGunPriceGold, r->goldPrice);
    SetText(levelRequired, r->levelText);
}

void WeaponSelection::BackFromBuy() { Show(buyPanel, false); }

void WeaponSelection::BuyMainFunctionCash() { Buy(false); }
void WeaponSelection::BuyMainFunctionGold() { Buy(true); }

// The panel closes only on success; when the balance is short it stays open under the message, so
// the other currency can be tried.
void WeaponSelection::Buy(bool withGold) {
    if (index != 1) return;
    const Sale sale = BuyRifle(prefs(), selectedGun, withGold);
    if (sale.outcome == Sale::Outcome::Short) Message(sale.message);
    if (sale.outcome == Sale::Outcome::Bought) Show(buyPanel, false);
}

void WeaponSelection::Message(std::string_view text) {
    Show(cantBuyPanel, true);
    SetText(cantBuyText, text);
}

// Hiding the button here gives an instant response; CheckGunsLocks reaches the same result once
// the stored number matches the shown rifle.
void WeaponSelection::NextButton() {
    const int n = selectedGun;
    if (n < 1 || n > RifleCount || !Owned(n)) return;
    prefs().Set(keys::ingamesniper, n);
    Show(nextButton, false);
}

void WeaponSelection::BackButton() {
    MainMenuState::leveltoload = scenes::Boot;
    StartRoutine(LoadAsync(scenes::Boot));
}

void WeaponSelection::ShowroomButton() {
    MainMenuState::leveltoload = scenes::Showroom;
    StartRoutine(LoadAsync(scenes::Showroom));
}

// The loading objects are shown before the load begins, and Update keeps the image turning while
// this routine yields once a frame. A null load ends the wait at once.
fs::Routine WeaponSelection::LoadAsync(int level) {
    Show(loadingPanel, true);
    Show(loadingImage, true);
    auto load = scenes().LoadAsync(level);
    while (load && !load->isDone()) co_await fs::NextFrame();
}

// The start rifle is saved before the number changes: going from 2 to 3 needs the target of rifle
// 2, 0.223. At rifle 9 the number stays put and there is no forward target, so the strip does not
// move.
void WeaponSelection::NextGunFunction() {
    moveForward = true;
    moveBackward = false;
    movingFrom_ = selectedGun;
    if (selectedGun < RifleCount) ++selectedGun;
}

void WeaponSelection::PreviousGunFunction() {
    moveBackward = true;
    moveForward = false;
    movingFrom_ = selectedGun;
    if (selectedGun > 1) --selectedGun;
}

// Changes only the rifle on the stand; the strip stays where it is. Numbers outside 1 to 9 are
// ignored.
void WeaponSelection::ShowGun(int n) {
    if (Rifle(n)) selectedGun = n;
}

fs::Routine WeaponSelection::NextLevelStupidShit() {
    if (!moveForward && !moveBackward) co_return;
    co_await fs::Wait(ListMoveSeconds);
    moveForward = false;
    moveBackward = false;
}

// Writing 0 withdraws the scroll request; without it the strip would be pulled to that rifle in
// every later frame.
fs::Routine WeaponSelection::ThisWholeGameIsStupid() {
    if (prefs().Get(keys::weapon) == 0) co_return;
    co_await fs::Wait(0.5);
    prefs().Set(keys::weapon, 0);
}

fs::Routine WeaponSelection::ThisJustGotEvenStupider() {
    if (prefs().Get(keys::sc) == 0) co_return;
    co_await fs::Wait(0.5);
    prefs().Set(keys::sc, 0);
}
