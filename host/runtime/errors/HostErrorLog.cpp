#include "runtime/errors/ErrorLogRecorder.h"
#include "sdk/errors/MessageLog.h"

namespace {

// The host's error log: every line goes to the recorder as "[module] text".
class HostErrorLog : public MessageLog {
public:
    void Write(const PMString& message, const PMString& moduleName, bool16 translate) override {
        PMString text = message;
        if (translate != kFalse)
            text.Translate();
        host::ErrorLogRecorder::Record("[" + moduleName.GetUTF8String() + "] " + text.GetUTF8String());
    }
};

// Constant-initialised: gErrorLog points at it before any static initialiser of a plug-in runs.
constinit HostErrorLog sHostErrorLog;

} // namespace

MessageLog* gErrorLog = &sHostErrorLog;
