#pragma once
// Energy, the price of starting a mission: 0 to 10 units in the store, one more after every three
// minutes while below 10, and what was refilled while no energy screen was open credited when one
// starts. Shows the count, a bar, a title and the countdown to the next unit.

#include "platform/core/behaviour.h"
#include "platform/ui/widgets.h"

class EnergyManager : public fs::Behaviour {
public:
    static constexpr int MaxEnergy = 10;
    static constexpr int MinutesPerUnit = 3;

    int energy = 0;  ///< the stored value, copied every frame
    fs::Ref<fs::Text> energyTitle;
    fs::Ref<fs::Text> energyTimer;
    fs::Ref<fs::Image> energyBar;
    fs::Ref<fs::Text> currentEnergyTextBox;
    fs::Ref<fs::Text> regionEnergy;

    void Start() override;
    void Update() override;

    /// Credits the units refilled while away: one per three whole minutes since the last energy
    /// change, up to full; a clock set backwards credits nothing and takes nothing.
    void CheckForenergy();
    /// One more unit once three whole minutes have passed, else the countdown.
    void StartReenergying();
    /// Spends one unit and restarts the countdown (a developer key).
    void Reduceenergy();
};
