#pragma once
// The wheel of fortune's timer: the first spin on a device is free at once; after a spin that
// pays, the next free spin opens 11 hours later. It keeps `LetsSpin` and shows "SPIN NOW !!!" or
// the time left, on the menu's wheel button (`hrstime`) and inside the wheel's panel
// (`inPanelTime`). The spins themselves are SpinningRewardSystem's.

#include <string>

#include "platform/clock/clock.h"
#include "platform/core/behaviour.h"
#include "platform/ui/widgets.h"
#include "state/frontend_state.h"

/// What both labels read while a free spin is open.
inline constexpr std::string_view SpinNowText = "SPIN NOW !!!";

/// The countdown to the free spin: hours, minutes and seconds of `left` (whole seconds, the rest
/// dropped), "10 : 59 : 59", each number without leading zeros.
std::string SpinCountdownText(fs::TimeSpan left);

/// Its shared field (`LetsSpin`) is its `WheelOfFortuneState`.
class WheelOfFortune : public fs::Behaviour, public WheelOfFortuneState {
public:
    /// Hours from a paying stop to the next free spin (`hrs`); `minsHrs` and `secs` are the bases
    /// of the countdown as the wheel first had it, kept for what reads them.
    int hrs = 0, minsHrs = 0, secs = 0;
    fs::Ref<fs::Text> hrstime, inPanelTime;

    void Start() override;
    void Update() override;

    /// Opens the free spin once `hrs` whole hours have passed since the last paying stop, however
    /// long ago; until then writes the time left into `hrstime`. A clock set back before that stop
    /// starts the wait again from now, so nothing opens early and the wait is never longer.
    void On12HourCheck();
};
