#include "frontend/save_notice.h"

std::string SaveNotice::Text(fs::SaveHealth health) {
    if (health == fs::SaveHealth::Saved) return "";
    return "Progress cannot be saved: " + std::string(fs::SaveProblem(health));
}

void SaveNotice::Update() {
    // The store's writer may recover or fail at any moment: the bar follows it every frame.
    const std::string text = Text(prefs().saveHealth());
    if (fs::Text* t = message.get(); t && !text.empty() && t->text() != text) t->SetText(text);
    if (fs::Object* b = bar.get()) b->SetActive(!text.empty());
}
