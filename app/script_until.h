#pragma once
// The input script's command that plays on until something shows or goes (a wheel that stops, a
// panel that opens by itself), so a script need not know how long it takes.

class App;
class Script;

/// Adds "until shown|hidden OBJECT [SECONDS]" to a script.
void AddUntilCommands(Script& script, App& app);
