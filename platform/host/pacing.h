#pragma once
// How the runners' frame loops wait. On a desktop a loop simply sleeps. In a web browser the game
// runs on the page's own thread, which draws the canvas, delivers input and plays sound only while
// the game gives it its turn: there a wait hands the page the time, and a long fixed-time run
// hands it a moment now and then so the page stays alive.

#include <chrono>

namespace fs {

/// Waits until `due`. In a browser the page runs meanwhile, and it always gets a turn, even when
/// `due` has passed, so that the frame just drawn is shown.
void SleepUntil(std::chrono::steady_clock::time_point due);

/// Called between the frames of a run that goes as fast as it can: in a browser, lets the page
/// run for a moment about twenty times a second; nothing on a desktop.
void LetHostRun();

}  // namespace fs
