#pragma once
// The between-scenes loader.

#include "platform/core/behaviour.h"

class LoadingBetweenScenesScript : public fs::Behaviour {
public:
    static inline int LevelToLoad = 0;  ///< scene the between-scenes loader opens
};
