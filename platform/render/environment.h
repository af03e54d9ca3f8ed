#pragma once
// The light and air of a scene: one sun, the sky's colours, ambient light from sky and ground,
// and distance fog that melts far things into the horizon. One per scene, with defaults that give
// a clear late-afternoon sky over the town.

#include "platform/core/color.h"
#include "platform/core/math.h"
#include "platform/core/scene.h"

namespace fs {

/// The values of a scene's lighting.
struct Lighting {
    /// Direction the sunlight travels (normalised when used).
    Vec3 sunDirection{-0.45f, -0.62f, 0.64f};
    Color sunColor{1.0f, 0.93f, 0.80f, 1};
    float sunIntensity = 1.05f;
    /// Ambient light from above and from below (a hemisphere), added to every lit surface.
    Color ambientSky{0.50f, 0.58f, 0.70f, 1};
    Color ambientGround{0.34f, 0.30f, 0.26f, 1};

    Color skyTop{0.22f, 0.45f, 0.78f, 1};
    Color skyHorizon{0.78f, 0.86f, 0.93f, 1};
    /// Below the horizon, where no ground is drawn.
    Color skyGround{0.52f, 0.54f, 0.55f, 1};
    /// The warm glow around the sun on the sky.
    Color sunGlow{1.0f, 0.86f, 0.62f, 1};

    bool fog = true;
    /// Units from the eye where fog starts and where it hides everything.
    float fogStart = 60;
    float fogEnd = 520;
    /// Fog colour; the horizon colour reads most natural.
    Color fogColor{0.76f, 0.84f, 0.91f, 1};
};

/// Lighting of a scene: `scene.System<Environment>().fogEnd = 400;`.
class Environment : public SceneSystem, public Lighting {
public:
    explicit Environment(Scene&) {}
};

/// The sun as an object: its forward axis is the light's direction (overrides the Environment's
/// sunDirection while it is shown).
class Light : public Component {
public:
    Color color{1.0f, 0.93f, 0.80f, 1};
    float intensity = 1.05f;
};

}  // namespace fs
