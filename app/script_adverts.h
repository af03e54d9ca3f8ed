#pragma once
// The input script's commands for the adverts shown over the game.

class App;
class Script;

/// Adds "close-advert [SECONDS]" to a script.
void AddAdvertCommands(Script& script, App& app);
