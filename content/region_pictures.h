#pragma once
// The regions' backgrounds, painted at start-up, 640x360: the train yard at dusk, the ship in the
// harbour at night, the camp among the dunes, the abandoned city in its green haze. The region
// level screen shows one behind its panels; the mission list shows them small on its region cards.

#include "platform/ui/widgets.h"

namespace content {

enum class RegionPicture { TrainYard, Ship, Camp, AbandonedCity };

/// A fresh picture of `which` (about 20 ms: paint each once per run).
fs::SpriteRef PaintRegion(RegionPicture which);

}  // namespace content
