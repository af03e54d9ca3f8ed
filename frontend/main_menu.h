#pragma once
// The main menu.

#include "platform/core/behaviour.h"

class MainMenu : public fs::Behaviour {
public:
    static inline float sensitivity = 0;          ///< look sensitivity
    static inline int qualityLevel = 0;           ///< 1 low, 2 medium, 3 high
    static inline int leveltoload = 0;            ///< scene the loading screen opens next
    static inline bool connectionStatus = false;  ///< the last connectivity probe succeeded
};
