#pragma once

// Puts every module-wide value back to what it is when the module has been loaded: the plug-in state, its
// companions and the singleton, the panel registry, the failure bookkeeping, the shared date and time
// formatters and the list boxes' shared sort keys. Every module fixture calls it before and after its test.
void ResetModuleState();
