#pragma once

#include "sdk/objectmodel/HostImplementation.h"
#include "sdk/session/IErrorMessage.h"

namespace host {

// Session interface 323: the message given with the pending global error (ErrorUtils::PMSetGlobalErrorCode).
class HostErrorMessage : public HostImplementation<IErrorMessage> {
public:
    using HostImplementation::HostImplementation;

    bool16 HasMessage() const override;
    PMString GetMessage() const override;
};

} // namespace host
