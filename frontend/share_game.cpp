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
    fs::Text* t = note.get();
    // The phone's own sheet says what it did; only a desktop's clipboard needs the note.
    if (!t || result == fs::ShareResult::Shared) return;
    t->SetText(result == fs::ShareResult::Copied ? CopiedNote : FailedNote);
    t->object().Show();
    StopRoutine(noteRoutine_);
    noteRoutine_ = Invoke([n = note] {
        if (fs::Text* text = n.get()) text->object().Hide();
    }, NoteSeconds);
}
