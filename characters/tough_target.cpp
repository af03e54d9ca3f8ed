#include "characters/tough_target.h"

#include "characters/character_generic_handler.h"
#include "platform/core/time.h"
#include "state/mission_state.h"

void ToughTarget::Start() {
    // After the character's own start, which gives every character 100.
    if (CharacterGenericHandler* c = character.get()) c->health = HitDamage * static_cast<float>(hits);
    lastHealth_ = HitDamage * static_cast<float>(hits);
}

void ToughTarget::Update() {
    CharacterGenericHandler* c = character.get();
    if (!c || c->dead || c->health >= lastHealth_) return;
    lastHealth_ = c->health;
    ++taken_;
    if (c->health > 0) StartRoutine(BackToTheScope());
}

fs::Routine ToughTarget::BackToTheScope() {
    // The bullet hands the view back when it goes, two seconds after its hit.
    co_await fs::WaitUntil([this] { return FindWithTag("MainCamera") != nullptr; });
    if (fs::Object* controls = playerControls.get()) controls->Show();
    // The bullet leaves the scene at half speed; the chase goes on at full speed, unless a panel
    // has frozen it meanwhile.
    if (!GeneralState::pause && !GeneralState::complete && !GeneralState::fail && time().timeScale() > 0)
        time().SetTimeScale(1);
}
