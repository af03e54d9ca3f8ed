#pragma once
// The popup kit: a panel that opens with a short grow-and-fade and closes the same way before it
// hides (the welcome gift, the reward popup). It runs on real time, so it animates behind panels
// that freeze the game.

#include "platform/core/behaviour.h"

namespace fs {

class UiGroup;

class Popup : public Behaviour {
public:
    /// Seconds of real time for each way.
    float duration = 0.22f;
    /// A dimmed screen behind the popup (drawn by the kit while it is shown).
    bool dimBackground = true;

    /// Shows the panel and plays the opening.
    void Open();
    /// Plays the closing, then hides the panel; closing a hidden popup does nothing.
    void Close();
    /// Shown and not closing.
    bool isOpen() const;
    /// 0 (closed) to 1 (fully open): how far the animation has come.
    float openness() const { return t_; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void Apply();
    UiGroup* group_ = nullptr;
    float t_ = 0;
    bool closing_ = false;
};

}  // namespace fs
