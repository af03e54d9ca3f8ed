/*
 * Shows the panel in each frame in which the current number is below the new one and the stored
 * flag is not 1; continuing sets that flag, while updating leaves it alone.
 */
#include "frontend/version_check.h"

#include "platform/bridge/bridge.h"
#include "platform/core/services.h"
#include "platform/store/preference_store.h"
#include "state/keys.h"

void VersionCheck::Update() {
    if (currentVersion < newVersion && prefs().Get(keys::versioncheck) != 1)
        if (fs::Object* p = versionPanel.get()) p->Show();
}

void VersionCheck::ContimueButton() {
    if (fs::Object* p = versionPanel.get()) p->Hide();
    prefs().Set(keys::versioncheck, 1);
}

void VersionCheck::UpdateButton() {
    if (fs::DeviceBridge* bridge = services().bridge) bridge->OpenUrl(storeUrl);
}
