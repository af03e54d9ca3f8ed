#include "frontend/daily_bonus.h"

#include <string>

#include "platform/console/console.h"
#include "platform/core/services.h"
#include "platform/store/preference_store.h"
#include "platform/ui/shown.h"
#include "state/keys.h"
#include "state/stored_time.h"

void DailyBonus::Start() {
    if (prefs().Get(keys::firstbonus) != 1) {
        prefs().Set(keys::DailyBonus, FirstBonusDate);
        prefs().Set(keys::firstbonus, 1);
    }
    DayCheck();
    openWhenFree_ = ClaimDue();
}

bool DailyBonus::ClaimDue() const {
    if (!prefs().Has(keys::DailyBonus)) return false;
    return WholeDays(ElapsedSince(prefs(), keys::DailyBonus, services().clock, console())) >= 1;
}

DailyBonus::Cycle DailyBonus::ReadCycle() const {
    const int step = prefs().Get(keys::BonusDay);
    const int taken = prefs().Get(keys::bonustaken);
    const bool stepOk = step >= 0 && step < DailyBonusStepCount;
    const bool takenOk = taken >= 0 && taken <= DailyBonusStepCount;
    if (stepOk && takenOk) return {step, taken};
    const std::string key = stepOk ? "bonustaken" : "BonusDay";
    console().WarningOnce("preference store", "key \"" + key + "\" holds " + std::to_string(stepOk ? taken : step) +
                                                  ", outside its range; the daily bonus starts again at step 1");
    return {};
}

void DailyBonus::DayCheck() {
    // 1. The claim button, once a whole day has passed; left as it is with no claim time stored.
    if (prefs().Has(keys::DailyBonus)) {
        const bool due = ClaimDue();
        fs::SetShown(claimButton, due);
        fs::SetShown(comeBackNote, !due);
    }
    // 2. The highlight on the step due.
    const int step = ReadCycle().step;
    for (int k = 0; k < DailyBonusStepCount; ++k) fs::SetShown(glow[static_cast<size_t>(k)], k == step);
}

void DailyBonus::Update() {
    const int taken = ReadCycle().taken;
    if (taken == 0)
        for (const auto& tick : checkmarks) fs::SetShown(tick, false);
    for (int k = 0; k < taken; ++k) fs::SetShown(checkmarks[static_cast<size_t>(k)], true);

    // Opened by itself once nothing it must not cover is shown.
    if (openWhenFree_) {
        bool covered = false;
        for (const auto& other : waitFor) covered = covered || fs::Shown(other);
        if (!covered) {
            openWhenFree_ = false;
            OpenPanel();
        }
    }
}

void DailyBonus::ClaimButton() {
    if (!ClaimDue()) return;  // one claim a day, however the button was reached
    const Cycle cycle = ReadCycle();
    // 1. The claim's moment.
    StoreNow(prefs(), keys::DailyBonus, services().clock);
    // 2. The step due is paid, whatever the panel shows at the moment.
    const DailyBonusStep& s = DailyBonusSteps[static_cast<size_t>(cycle.step)];
    prefs().Add(s.currency == BonusCurrency::Cash ? keys::cash : keys::gold, s.amount);
    if (fs::Image* img = rewardImg.get()) img->sprite = s.currency == BonusCurrency::Cash ? cashimg : goldimg;
    if (fs::Text* t = rewardText.get()) t->SetText(s.line);
    if (fs::Text* t = rewardTitle.get()) t->SetText(s.title);
    // 3-5. The popup; the button goes, and stays gone (the claim was a moment ago). The highlight
    // stays on the step just paid until the next start of the menu.
    if (fs::Popup* p = rewardPanel.get()) p->Open();
    fs::SetShown(claimButton, false);
    fs::SetShown(comeBackNote, true);
    DayCheck();
    // 6. The cycle moves on; after the fifth step it starts again and the ticks clear.
    if (cycle.step == DailyBonusStepCount - 1) {
        prefs().Set(keys::BonusDay, 0);
        prefs().Set(keys::bonustaken, 0);
    } else {
        prefs().Set(keys::BonusDay, cycle.step + 1);
        prefs().Set(keys::bonustaken, cycle.taken + 1);
    }
}

void DailyBonus::OpenPanel() {
    fs::Object* o = panel.get();
    if (!o) return;
    if (fs::Popup* p = o->Get<fs::Popup>())
        p->Open();
    else
        o->Show();
}

void DailyBonus::ClosePanel() {
    fs::Object* o = panel.get();
    if (!o) return;
    if (fs::Popup* p = o->Get<fs::Popup>())
        p->Close();
    else
        o->Hide();
}
