#pragma once
// The bomb set piece.

#include "platform/core/behaviour.h"

class Mission4 : public fs::Behaviour {
public:
    static inline bool explode = false;   ///< the bomb has gone off
    static inline bool chutiyap = false;  ///< the worker has finished its work and runs
};
