#pragma once
// Put on a root object: when it wakes up it moves to the scene of objects kept across loads, so it
// outlives the scene it was built in.

#include "platform/core/behaviour.h"
#include "platform/core/scene.h"

namespace fs {

class KeepAcrossLoads : public Behaviour {
public:
    void Awake() override { scene().KeepAcrossLoads(object()); }
};

}  // namespace fs
