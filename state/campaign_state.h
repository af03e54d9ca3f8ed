#pragma once
// What the level lists leave for the scenes they open: the mission chosen and the texts the
// mission intro types after the list's own scene has gone. Each group is inherited by the
// behaviour that owns it (see state/cross_scene.h).

#include <string>

#include "platform/core/ref.h"

class RegionSelection;

/// The chapter-1 mission list's shared fields (`RegionSelection`).
struct RegionSelectionState {
    static inline fs::Ref<RegionSelection> instance;  ///< the mission list; the intro reads its texts
    static inline int selectedMission = 0;            ///< the mission chosen, 1 to 30
    /// The description and objective the list showed last (empty until it has shown one). The
    /// intro types them in the mission scene, after the list's own texts have gone with its scene.
    static inline std::string shownDetails, shownObjective;

    /// Every field back to its start value.
    static void Reset() {
        instance.reset();
        selectedMission = 0;
        shownDetails.clear();
        shownObjective.clear();
    }
};

/// The region level chosen (`LevelsHandler`). The region level screen is not built yet; its
/// behaviour inherits this group when it is.
struct LevelsHandlerState {
    static inline int levelNumber = 0;  ///< the region level chosen, 1 to 15

    /// Every field back to its start value.
    static void Reset() { levelNumber = 0; }
};
