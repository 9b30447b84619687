#pragma once

#include <string>

namespace kx::formatting {

// The context, " Error: " and the reason of the calling thread's last Windows error ("Invalid Parameter",
// or the error number for errors without a text of their own). Read it right after the failed call.
std::string Win32ErrorText(const std::string& iContext);

} // namespace kx::formatting
