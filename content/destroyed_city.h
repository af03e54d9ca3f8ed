#pragma once
// The destroyed city's pieces as low-poly meshes: gutted buildings with broken tops, black window
// holes, soot and the odd fire still burning inside; burnt-out cars and a burnt bus; heaps of
// rubble; bent lamp posts; and the car broken down in the road with its bonnet up. Every piece is
// built around its own origin, standing on y = 0, facing +Z; the world layout places and turns them.

#include <cstdint>

#include "content/shapes.h"

namespace content {

/// A gutted building of `size` (width X, full height Y, depth Z), its street front to +Z: walls
/// broken off at uneven heights (one corner fallen in), black window holes, soot over them, a few
/// lit by fire, floor slabs showing through the breaks and rubble at its foot; `seed` varies it.
Mesh RuinedBuilding(Vec3 size, int colour, uint32_t seed);
/// A burnt-out car on its rims (`bus`: a burnt bus, 11 units long), its front to +Z.
Mesh BurntCar(uint32_t seed, bool bus);
/// A heap of broken concrete and brick about `size` across, with bent reinforcing bars.
Mesh Rubble(float size, uint32_t seed);
/// A street lamp bent over by a blast.
Mesh BentLamp(uint32_t seed);

namespace city {
inline constexpr float CarSill = 0.95f;  ///< the broken-down car's window sills
inline constexpr float CarBoot = -2.05f;  ///< where its folded hood lies behind the back seat (z)
}  // namespace city

/// The broken-down car's body below its windows and its roof on its pillars, bonnet raised,
/// hazard lights on; the window band is open, so the people inside can be seen (and shot).
Mesh BrokenDownCar();

}  // namespace content
