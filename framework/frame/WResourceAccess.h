#pragma once

#include "sdk/plugin/WBaseResourceAccess.h"

// The module's access to its resource-file record; the host's base answers the file.
class WResourceAccess : public WBaseResourceAccess {
public:
    using WBaseResourceAccess::WBaseResourceAccess;
    ~WResourceAccess() override;
};
