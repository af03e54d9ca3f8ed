#pragma once
// The game's sounds, synthesised at start-up: no recordings ship with the game. Each function
// builds a fresh clip (mono, 48 kHz); a scene builder makes the ones it needs once and hands them
// to its sources. Music clips loop seamlessly.

#include "platform/audio/audio.h"

namespace content {

fs::ClipRef RifleShot();        ///< the sniper rifle: a hard crack, a low boom and the town's echo
fs::ClipRef RifleReload();      ///< a bolt worked up, back, forward and down
fs::ClipRef ZoomIn();           ///< a scope ring click, a little higher
fs::ClipRef ZoomOut();          ///< the same click, a little lower
fs::ClipRef EnemyGunfire();     ///< distant automatic bursts, for looping
fs::ClipRef SirenLoop();        ///< a wailing siren, one rise and fall per two seconds, loops
fs::ClipRef CalmMusic();        ///< a slow, quiet loop for the mission before the alarm
fs::ClipRef AlarmMusic();       ///< a driving loop for after the alarm
fs::ClipRef CompletionSting();  ///< a rising fanfare
fs::ClipRef FailureSting();     ///< a falling, sagging phrase
fs::ClipRef Attack();           ///< a heavy stab: the enemy has found you
fs::ClipRef Blast();            ///< a barrel going up: a deep thud, a roar of fire and debris, a rolling echo
fs::ClipRef PlayerHit();        ///< a thump and a ringing in the ears
fs::ClipRef Death();            ///< two heartbeats and a fading drone
fs::ClipRef HeadshotDing();     ///< a bright bell
fs::ClipRef BulletWhoosh();     ///< the bullet flying past, rising and falling
fs::ClipRef TypingTick();       ///< one key of the briefing's typewriter
fs::ClipRef ButtonClick();      ///< a soft interface click
fs::ClipRef MenuMusic();        ///< the main menu's loop

}  // namespace content
