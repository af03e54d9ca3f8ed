#pragma once
// The blood pools of a ragdoll copy: shown under the body a moment after it has fallen.

#include "platform/core/behaviour.h"

/// Shows the pool 1.5 s after the body appears, 0.2 units below its marker.
class Ragdoll : public fs::Behaviour {
public:
    fs::Ref<fs::Object> blood;
    fs::Ref<fs::Object> bloodPoint;
    void Awake() override;

private:
    fs::Routine ShowBlood();
};

/// Lays the pool flat and shows it 3 s after the body appears, exactly at its marker.
class RagdollHandler : public fs::Behaviour {
public:
    fs::Ref<fs::Object> blood;
    fs::Ref<fs::Object> bloodPoint;
    void Awake() override;

private:
    fs::Routine ShowBlood();
};
