#pragma once

#include "sdk/base/PMTypes.h"

// Creates the plug-in's dialog from its view resource (for the host's UI locale), opens it and answers
// what the dialog's wait answers. A missing session, application, dialog manager or dialog is a
// programming error.
int32 OpenPlugInDialog(uint32 iResourceID, bool iFlag);
