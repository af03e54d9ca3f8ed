#pragma once
// The blast of a red barrel (or of the truck it rides on): everyone within its radius dies where
// he stands, a passer-by as surely as a target, and other barrels in reach go up with it.

#include "platform/core/behaviour.h"

class ExplosionBlast : public fs::Behaviour {
public:
    float radius = 7;  ///< units from the blast's centre

    void Start() override;
    /// How many it killed.
    int killed() const { return killed_; }

private:
    int killed_ = 0;
};
