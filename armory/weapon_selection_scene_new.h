#pragma once
// The showroom: six rifles in a scrolling row and one on the stand in front, chosen by a slot
// button or by scrolling it into the trigger zone; the padlock, buy and equip of the chosen one;
// the upgrade panel; and an inspect view in which the camera comes close and the rifle is turned
// by touch or mouse. Cash and gold are shown at all times; the back button returns to scene 0.
// Buying and equipping follow the rifle list's terms: slot N holds rifle N.

#include <array>
#include <string_view>

#include "platform/core/behaviour.h"
#include "platform/physics/physics.h"
#include "platform/ui/popup.h"
#include "platform/ui/widgets.h"
#include "state/armory_state.h"

class WeaponSelectionSceneNew : public fs::Behaviour {
public:
    /// Scene units a second, for the camera and the rifle group going in and out of the inspect view.
    static constexpr float CameraSpeed = 5;
    /// Degrees a second, for the turned rifle going back to its rest when the inspect view ends.
    static constexpr float TurnBackSpeed = 200;
    static constexpr float MessageSeconds = 2;

    fs::Ref<fs::Text> cash, gold;
    /// The rifle on the stand for slot i + 1, at index i.
    std::array<fs::Ref<fs::Object>, 6> guns;
    /// The highlight of slot i + 1, at index i.
    std::array<fs::Ref<fs::Object>, 6> selectedGunsImages;
    fs::Ref<fs::Object> weaponsPanel;
    int selectedGun = 1;
    fs::Ref<fs::Scrollbar> weaponScroll;
    bool buttonPressed = false;
    fs::Ref<fs::Popup> upgradePanel, mainPanel, buyPanel;
    fs::Ref<fs::Object> animationCloseButton, animationButton;
    fs::Vec3 cameraInitailPoint{0}, cameraFocusedPoint{0};
    fs::Ref<fs::Object> gunsAndAmbiance;
    fs::Ref<fs::Object> initialCamera, focusedCamera, initcameraPoint;
    fs::Ref<fs::Object> cameraRotatePoint;
    /// The padlocks `lock2` ... `lock6`, at index N (entries 0 and 1 unused).
    std::array<fs::Ref<fs::Object>, 7> lock;
    fs::Ref<fs::Object> equipButton, upgradeButton, BuyButton;
    /// The buy panel's pictures `gun2Img` ... `gun6Img`, at index N (entries 0 and 1 unused).
    std::array<fs::SpriteRef, 7> gunImg;
    fs::Ref<fs::Image> buyImage;
    fs::Ref<fs::Text> cashPrice, goldPrice, BuyTitleText;
    bool moveToFocused = false, moveToInitial = false;
    /// The badge on the equipped rifle, and the short message panel of the buy panel.
    fs::Ref<fs::Object> equippedImage, cantBuyPanel, comingSoonImage;
    fs::Ref<fs::Text> cantBuyText;
    float timer = MessageSeconds;

    void Start() override;
    void Update() override;

    /// `Gun1Button` ... `Gun6Button`: the row runs to slot `n`.
    void GunButton(int n);
    void UpgradesButton();
    void BackFromUpgrade();
    void AnimationButton();
    void AnimationCloseFunction();
    void BuyButtonFunction();
    /// The buy panel's buttons and its close button.
    void BuyMainFunctionCash();
    void BuyMainFunctionGold();
    void BackFromBuy();
    /// Equips the selected rifle if it is owned (slot 1 always is).
    void EquipFunction();
    /// Back to the start-up screen (scene 0), at once.
    void BackToMain();

    // The per-frame steps, in order.
    void CameraInAndOut();
    void HandlingGunsLocks();
    void GunsActivation();
    void GunsScrollMoverOnButton();

private:
    bool Owned(int slot) const;
    void Buy(bool withGold);
};

/// The trigger zone in front of the row: the rifle that enters it is selected.
class WeaponColliderCheck : public fs::Behaviour {
public:
    fs::Ref<WeaponSelectionSceneNew> weaponScript;
    fs::Ref<fs::Collider> thisCollider;

    /// Scene events: the zone is switched off while a slot button runs the row past other rifles,
    /// and on again when the player scrolls it.
    void EnablingCollider();
    void DisablingCollider();
    void OnTriggerEnter(fs::Collider& other) override;
};

/// Turns the inspected rifle: slowly by itself, and by the "rot" touch-pad's horizontal axis.
class WeaponSelectionCameraRotate : public fs::Behaviour, public WeaponSelectionCameraRotateState {
public:
    void Awake() override;
    void FixedUpdate() override;
};

/// Spins a display object about its own z axis, half a degree every physics step.
class rotatinGuns : public fs::Behaviour {
public:
    void FixedUpdate() override;
};
