#pragma once
// Brings the game-analytics service up when the boot scene is made.

#include "platform/core/behaviour.h"

class GameAnalyticsInit : public fs::Behaviour {
public:
    void Awake() override;

    // On a platform that asks the player about tracking, each answer initializes the service all the
    // same; the desktop build never asks.
    void GameAnalyticsATTListenerNotDetermined() { Initialize(); }
    void GameAnalyticsATTListenerRestricted() { Initialize(); }
    void GameAnalyticsATTListenerDenied() { Initialize(); }
    void GameAnalyticsATTListenerAuthorized() { Initialize(); }

private:
    void Initialize();
};
