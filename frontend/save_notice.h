#pragma once
// The notice over every screen while the player's progress cannot be saved (a full disk, a data
// folder that cannot be written): a thin bar at the top that says why, gone again once the store
// has saved everything it kept waiting.

#include <string>

#include "platform/core/behaviour.h"
#include "platform/store/preference_store.h"
#include "platform/ui/widgets.h"

class SaveNotice : public fs::Behaviour {
public:
    fs::Ref<fs::Object> bar;    ///< shown while progress is not saved
    fs::Ref<fs::Text> message;  ///< "Progress cannot be saved: the disk is full"

    void Update() override;

    /// The notice's words for a state of the store ("" while progress is saved).
    static std::string Text(fs::SaveHealth health);
};
