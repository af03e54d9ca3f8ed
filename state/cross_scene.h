#pragma once
// The static fields that carry state between scenes and between the parts of one scene, in one
// home. They are grouped by the class that owns them (`GeneralState` for `General`), one header
// per subsystem, and each class inherits its group: `General::fail` is `GeneralState::fail`. Code
// that has the class at hand names the field through it; code in another folder that needs only
// the field includes the group and names it through the group, so no folder includes another's
// behaviour just to reach a flag.
//
// They live for the whole process and start at 0, false or null (the advert switches of
// `Constants` excepted, as their group says), as the screens that own them expect; a screen clears its own fields when its rules say so, and a field nobody clears keeps
// the last value written since launch.

#include "state/ads_state.h"
#include "state/armory_state.h"
#include "state/campaign_state.h"
#include "state/characters_state.h"
#include "state/frontend_state.h"
#include "state/mission_state.h"

/// Puts every group above back to its start value, as a new launch finds them. Tests call it
/// before they play, since one test process plays many launches; the game never needs it.
void ResetCrossSceneState();
