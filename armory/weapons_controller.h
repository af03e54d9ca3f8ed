#pragma once
// Shows the equipped rifle's model in a scene that carries all nine (the mission's hands).

#include <array>

#include "platform/core/behaviour.h"

class WeaponsController : public fs::Behaviour {
public:
    /// The rifle models: entry N is rifle N (1 to 9); entry 0 is hidden.
    std::array<fs::Ref<fs::Object>, 10> weapons;

    /// Shows the equipped rifle ("ingamesniper"); the player's choice is never written over.
    void Awake() override;
    /// Shows `weapons`[N] for N = "ingamesniper" (rifle 1 for a value out of 1 to 9) and hides the rest.
    void SelectedWeapon();
};
