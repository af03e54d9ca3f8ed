#pragma once

/// Load state of one advert kind.
enum class AdLoadingStatus : int { NotLoaded = 0, Loading = 1, Loaded = 2, NoInventory = 3 };
