#pragma once
// Pictures of the rifles for the armory's panels, drawn from the rifle models themselves.
//
// They are drawn on the processor, on first use, by a small rasteriser of the model's triangles
// (depth-tested, flat-lit by a sun, smoothed by drawing at twice the size): so every build, the
// headless one and a future phone or web build alike, shows the same picture without a graphics
// context, and the picture can never drift from the model it shows.

#include "platform/ui/widgets.h"

namespace content {

/// Rifle `model` (1 to 9) seen from its right side, a little from above and in front, muzzle to
/// the right, filling `width` x `height` pixels on a clear background with a faint light rim so a
/// black rifle reads on a dark panel. Made once per model and size for the whole run.
fs::SpriteRef RiflePicture(int model, int width = 384, int height = 144);

}  // namespace content
