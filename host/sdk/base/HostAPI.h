#pragma once

// Everything the host runtime offers to plug-ins is exported from its shared library with default
// visibility; plug-ins build with hidden visibility and must still reach these symbols.
#define HOST_API __attribute__((visibility("default")))
