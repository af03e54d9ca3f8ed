#pragma once
// The rifle list: one rifle at a time on its turning stand with its name, tier and four stat bars,
// badges for its state (locked, owned, equipped, coming soon), a buy panel with its prices, the
// equip button, a strip of the nine rifles that the arrows move, and the way back to the start.
// Rifles 1 to 3 are sold for cash or gold; 4 to 9 are shown as coming soon. Like every screen it
// re-applies what it shows from the store every frame.

#include <array>

#include "platform/core/behaviour.h"
#include "platform/ui/widgets.h"
#include "state/armory_state.h"

/// The rifle shown (`selectedGun`) is its `WeaponSelectionState`.
class WeaponSelection : public fs::Behaviour, public WeaponSelectionState {
public:
    /// How long the short message panel stays, in seconds of game time.
    static constexpr float MessageSeconds = 2;

    fs::Ref<fs::Text> name, tier;
    /// The shown rifle's level text beside its name (the buy panel shows it too).
    fs::Ref<fs::Text> levelText;
    /// The rifles on the stand: entry i is rifle i + 1.
    std::array<fs::Ref<fs::Object>, 9> guns;
    /// The padlocks `lock1` ... `lock9`, at index N (entry 0 unused).
    std::array<fs::Ref<fs::Object>, 10> lock;
    fs::Ref<fs::Object> nextButton;  ///< equip
    fs::Ref<fs::Object> buyPanel;
    fs::Ref<fs::Image> buyGunImage;
    fs::Ref<fs::Text> buyGunName, buyGunPriceCash, buyGunPriceGold, levelRequired;
    /// The buy panel's pictures `gun1` ... `gun9`, at index N (entry 0 unused).
    std::array<fs::SpriteRef, 10> gun;
    fs::Ref<fs::Object> buyGunButton;
    fs::Ref<fs::Object> cantBuyPanel;
    fs::Ref<fs::Text> cantBuyText;
    int index = 0;  ///< 1 once the buy panel has been opened on this screen; buying needs it
    float timer = MessageSeconds;
    fs::Ref<fs::Image> damage, range, stability, reloadtime;
    fs::Ref<fs::Object> loadingImage, loadingPanel;
    fs::Ref<fs::Scrollbar> gunScroll;
    fs::Ref<fs::Object> gunNextButton, gunPreviousButton;
    bool moveForward = false, moveBackward = false;
    fs::Ref<fs::Object> weaponPanel;
    fs::Ref<fs::Object> lockedImage, unlockedImage, equippedImage, comingSoonImage;

    void Start() override;
    void Update() override;

    /// Opens the buy panel for the shown rifle (nothing to show for an owned one).
    void BuyGunGenericButton();
    void BackFromBuy();
    /// Buy the shown rifle (1 to 3) for cash or gold, if the buy panel was opened and the balance
    /// covers it; otherwise the message panel says why.
    void BuyMainFunctionCash();
    void BuyMainFunctionGold();
    /// Equips the shown rifle if it is owned.
    void NextButton();
    /// Back to the start-up screen (scene 0), through the background loader.
    void BackButton();
    /// Into the showroom (scene 8), through the background loader.
    void ShowroomButton();
    /// The arrows: the next (previous) rifle is shown and the strip moves on for a quarter second.
    void NextGunFunction();
    void PreviousGunFunction();
    /// A tap on the strip's entry for rifle `n`: it is shown on the stand.
    void ShowGun(int n);

    // The per-frame steps, in order.
    void LockedImages();
    void StatsCheck();
    void GunsTransitionsOnButtons();
    void CheckGunsLocks();

private:
    void Buy(bool withGold);
    bool Owned(int n) const;
    int Equipped() const;
    void Message(std::string_view text);
    fs::Routine LoadAsync(int level);
    fs::Routine NextLevelStupidShit();
    fs::Routine ThisWholeGameIsStupid();
    fs::Routine ThisJustGotEvenStupider();

    int movingFrom_ = 1;  // the rifle an arrow press moves the strip on from (its targets apply)
    int logged_ = 0;      // the rifle number last written to the console
};
