/*
 * Looks up the advert handler once at start; without one, ShowRewarded does nothing.
 */
#include "services/skip_rewarded_script.h"

#include "platform/core/scene_manager.h"
#include "services/mediation_handler.h"

void SkipRewardedScript::Start() { mediationHandler = scenes().FindObjectOfType<MediationHandler>(); }

void SkipRewardedScript::ShowRewarded() {
    if (MediationHandler* m = mediationHandler.get()) {
        // The callback may outlive this object, so it checks a Ref instead of capturing this.
        fs::Ref<SkipRewardedScript> self(this);
        m->ShowRewardedVideo([self] {
            if (SkipRewardedScript* s = self.get()) s->GiveReward();
        });
    }
}
