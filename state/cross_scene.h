#pragma once
// The static fields that carry state between scenes and between the parts of one scene, in one
// home. They are grouped by the class that owns them, one header per subsystem, and each class
// inherits its group, so `General::fail` and `MainMenu::leveltoload` read as the game names them
// while a screen that only reads another's field includes the group, not the other screen.
//
// They live for the whole process and start at 0, false or null, as the screens that own them
// expect; a screen clears its own fields when its rules say so, and a field nobody clears keeps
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
