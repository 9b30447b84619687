#pragma once

#include "sdk/base/HostAPI.h"
#include "sdk/text/PMString.h"

// A log of the host's that plug-ins write lines to; each line names the module that wrote it.
class HOST_API MessageLog {
public:
    virtual ~MessageLog() = default;
    // With translate set, a message that is a key is written translated.
    virtual void Write(const PMString& message, const PMString& moduleName, bool16 translate) = 0;
};

// The host's error log.
HOST_API extern MessageLog* gErrorLog;
