#pragma once

#include "sdk/base/IPMUnknown.h"
#include "sdk/text/PMString.h"

#include <functional>

namespace host {

// The error-string services the host asks for the text of an error; the first that owns the error
// answers. Tests register their own.
class ErrorStringServices {
public:
    using Owns = std::function<bool(ErrorCode, IPMUnknown*)>;
    using Text = std::function<PMString(ErrorCode, IPMUnknown*)>;
    // Answers a handle for Remove.
    static int Add(Owns owns, Text text);
    static void Remove(int handle);
    static void Clear();
    // The text of the first service that owns the error; empty when none does.
    static PMString TextFor(ErrorCode code, IPMUnknown* errorInfo);
};

} // namespace host
