/*
 * Reports the message of the pending global error through GlobalErrorMessage, which gives null
 * when no message is pending.
 */
#include "runtime/session/HostErrorMessage.h"

#include "runtime/errors/GlobalErrorState.h"

namespace host {

bool16 HostErrorMessage::HasMessage() const {
    return GlobalErrorMessage() ? kTrue : kFalse;
}

PMString HostErrorMessage::GetMessage() const {
    const PMString* message = GlobalErrorMessage();
    // An empty PMString when no message is pending.
    return message ? *message : PMString();
}

} // namespace host
