#include "frontend/share_game.h"

#include "platform/bridge/bridge.h"
#include "platform/core/services.h"
#include "state/build_settings.h"

ShareGame::ShareGame() : link(Quoted(BuildSettings::storeUrl)) {}

void ShareGame::shareText() {
    fs::ShareResult result = fs::ShareResult::Failed;
    // The share sheet's call may fail in any way; the game goes on.
    try {
        if (fs::DeviceBridge* bridge = services().bridge) result = bridge->ShareText(link);
    } catch (...) {
        result = fs::ShareResult::Failed;
    }
    // The phone's own sheet says what it did; only a desktop's clipboard needs the note.
    fs::Object* panel = notePanel.get();
    if (!panel || result == fs::ShareResult::Shared) return;
    if (fs::Text* t = note.get()) t->SetText(result == fs::ShareResult::Copied ? CopiedNote : FailedNote);
    panel->Show();
    StopRoutine(noteRoutine_);
    noteRoutine_ = Invoke([p = notePanel] {
        if (fs::Object* o = p.get()) o->Hide();
    }, NoteSeconds);
}
