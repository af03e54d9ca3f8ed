#pragma once
// The upgrade panel of the showroom: four tracks (damage, range, stability, zoom), each a row of
// five level marks showing the level stored for rifle 1, a selection box that slides to the chosen
// track and an "increase" text for it. Upgrades cost nothing and change nothing else; the panel
// only shows the levels.

#include <array>

#include "platform/core/behaviour.h"
#include "platform/physics/physics.h"
#include "platform/ui/widgets.h"

class WeaponsUpgrasHandler : public fs::Behaviour {
public:
    /// Within this distance (reference pixels, x and y only) the box is at its track.
    static constexpr float ArrivedWithin = 1.0f;

    int selectedUpgrade = 1;  ///< 1 damage, 2 range, 3 stability, 4 zoom
    fs::Ref<fs::Object> damageSelected, rangeSelected, stabilitySelected, zoomSelected;
    /// Where the selection box rests for tracks 1 to 4: its position in its parent, reference pixels.
    fs::Vec2 firstPoint{0}, secondPoint{0}, thirdPoint{0}, fourthPoint{0};
    fs::Ref<fs::Object> selectionBox;
    fs::Ref<fs::Text> increasedDamage, increasedRange, increasedStability, increasedZoom;
    /// The level marks of each track, entry 0 first.
    std::array<fs::Ref<fs::Object>, 5> damageImages, rangeImages, stabilityImages, zoomImages;
    bool move = false;
    float speed = 900;  ///< reference pixels a second
    float distance = 0;

    void Start() override;
    void Update() override;

    void DamageButton();
    void RangeButton();
    void StabilityButton();
    void ZoomButton();

    // The per-frame steps, in order.
    void SelectionBoxMovement();
    void UpgradationImagesHandler();
    /// Shows track `t`'s highlight and enables its "increase" text; hides the other three.
    void ButtonsActivationDelay(int t);
    /// Shows only track `t`'s highlight.
    void Highlight(int t);

private:
    void Choose(int t);
};

/// The trigger zone that rides with the selection box: the track it passes over is chosen.
class UpgradeColliderCheck : public fs::Behaviour {
public:
    fs::Ref<WeaponsUpgrasHandler> upgradeScript;
    fs::Ref<fs::Collider> thisCollider;

    /// Gives the zone a rigid body with gravity off, so its trigger contacts are reported.
    void Awake() override;
    void EnablingCollider();
    void DisablingCollider();
    void OnTriggerEnter(fs::Collider& other) override;
};
