#include "runtime/errors/GlobalErrorState.h"

#include "sdk/errors/ErrorUtils.h"

#include <optional>
#include <utility>

namespace {

// The error info is released by ClearGlobalErrorState when the Host goes, while the object model and the
// plug-in that made the info still exist; a static destructor at exit would come too late.
struct GlobalError {
    ErrorCode code = kSuccess;
    std::optional<PMString> message;
    IPMUnknown* errorInfo = nullptr;
};

GlobalError& State() {
    static GlobalError state;
    return state;
}

} // namespace

namespace ErrorUtils {

void PMSetGlobalErrorCode(ErrorCode code, const PMString* message, IPMUnknown* errorInfo, const PMString*) {
    GlobalError& state = State();
    IPMUnknown* newInfo = code == kSuccess ? nullptr : errorInfo;
    if (newInfo)
        newInfo->AddRef();
    // The old info goes last: releasing it may run code that reads the state.
    IPMUnknown* oldInfo = std::exchange(state.errorInfo, newInfo);
    state.code = code;
    if (code != kSuccess && message)
        state.message = *message;
    else
        state.message.reset();
    if (oldInfo)
        oldInfo->Release();
}

ErrorCode PMGetGlobalErrorCode() {
    return State().code;
}

IPMUnknown* PMQueryGlobalErrorInfo() {
    IPMUnknown* info = State().errorInfo;
    if (info)
        info->AddRef();
    return info;
}

} // namespace ErrorUtils

namespace host {

const PMString* GlobalErrorMessage() {
    const std::optional<PMString>& message = State().message;
    return message ? &*message : nullptr;
}

void ClearGlobalErrorState() {
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
}

} // namespace host
