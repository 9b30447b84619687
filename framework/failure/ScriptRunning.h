#pragma once

// True while the host runs a script (utility 30485); then nothing may wait for the user. False when the
// host offers no scripting utility.
bool IsScriptRunning();
