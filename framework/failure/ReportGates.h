#pragma once

// When a failure may be reported and how: to the host while its session runs, to the user in an alert
// while the plug-in runs too, and never as a question while a script runs.

// A session exists and still runs (its state is at most 2): the host takes errors from plug-ins.
bool IsSessionRunning();
// The session runs and the plug-in is not being de-initialised (PlugInState at most 2): alerts may be
// shown.
bool CanShowAlerts();
// True while the host runs a script (utility 30485); then nothing may wait for the user. False when the
// host offers no scripting utility.
bool IsScriptRunning();
