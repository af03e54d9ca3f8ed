#pragma once
// The boot screen: a bar fills, an interstitial is asked for after 8 seconds, and the main menu
// opens 3 seconds later.

#include "platform/core/behaviour.h"
#include "platform/ui/widgets.h"
#include "state/frontend_state.h"

/// Marks `played` (its `SplashState`) when it starts.
class Splash : public fs::Behaviour, public SplashState {
public:
    fs::Ref<fs::Image> bar;

    void Start() override;
    /// The bar grows by a fixed step a frame (not a second): at 30 frames a second it is not full
    /// when the main menu opens.
    void Update() override;

private:
    fs::Routine LoadLevel();
};

/// The reduced boot screen: the main menu after 5 seconds, nothing else.
class LoadingScript : public fs::Behaviour, public SplashState {
public:
    void Start() override;

private:
    fs::Routine LoadLevel();
};
