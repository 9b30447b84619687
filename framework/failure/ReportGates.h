#pragma once

// A session exists and still runs (its state is at most 2): the host takes errors from plug-ins.
bool IsSessionRunning();
// The session runs and the plug-in is not being de-initialised (PlugInState at most 2): alerts may be
// shown.
bool CanShowAlerts();
