#include "campaign/region_choice.h"

#include "campaign/region_catalogue.h"
#include "platform/core/scene_manager.h"
#include "platform/store/preference_store.h"
#include "state/keys.h"
#include "state/scenes.h"

bool RegionChoice::Opens(int n) {
    const Region* r = RegionOf(n);
    return r && r->levelCount() > 0;
}

void RegionChoice::ChooseRegion(int n) {
    if (!Opens(n)) return;
    prefs().Set(keys::selectedregion, n);
    StartRoutine(LoadAsync(scenes::RegionLevels));
}

fs::Routine RegionChoice::LoadAsync(int index) {
    if (fs::Object* p = loadingPanel.get()) p->Show();
    if (fs::Object* s = loadingImage.get()) s->Show();
    auto load = scenes().LoadAsync(index);
    while (load && !load->isDone()) co_await fs::NextFrame();
}
