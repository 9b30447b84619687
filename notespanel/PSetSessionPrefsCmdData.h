#pragma once

#include "framework/frame/PlainImplementation.h"
#include "notespanel/IQLRYSetSessionPrefsCmdData.h"

// The set-session-prefs command's data: the values to apply.
class PSetSessionPrefsCmdData : public PlainImplementation<IQLRYSetSessionPrefsCmdData> {
public:
    explicit PSetSessionPrefsCmdData(IPMUnknown* iBossP) : PlainImplementation(iBossP) {}
};
