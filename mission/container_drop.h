#pragma once
// A container falling from a crane whose wire was shot through: it drops under its own weight and
// crushes whoever stands beneath it when it comes down, a passer-by as surely as a soldier. Put on
// the container's own object (its origin at the container's middle, a rigid body to fall with).

#include <functional>

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/scene.h"

class ContainerDrop : public fs::Behaviour {
public:
    /// Half the container's size, in its own frame (long along X).
    fs::Vec3 halfSize{6.1f, 1.3f, 1.22f};
    /// How far outside its sides it still catches a man (his shoulders, its swing).
    float margin = 0.35f;
    /// How tall a man is, from his feet.
    static constexpr float ManHeight = 1.9f;
    /// What stays where it was when the container goes (the cut wire on the jib).
    fs::Ref<fs::Object> leftBehind;
    /// Called once, when it has come to rest on what was under it (the crash, the dust).
    std::function<void()> onLanded;

    void Start() override;
    void FixedUpdate() override;
    /// How many it crushed.
    int killed() const { return killed_; }
    bool landed() const { return landed_; }

private:
    /// True when a man standing with his feet at `feet` is under the container as it comes down
    /// `ahead` further.
    bool Beneath(fs::Vec3 feet, float ahead) const;
    int killed_ = 0;
    bool landed_ = false;
    float fastest_ = 0;
};
