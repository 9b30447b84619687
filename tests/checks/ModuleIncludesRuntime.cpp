// Built with the module's include roots: it must fail to find the host runtime's headers.
#include "runtime/Host.h"
