#pragma once

#include "sdk/base/IDSpaces.h"

#include <vector>

// What the host collected for one lazy delivery: every change broadcast on the protocol through the
// subject since the observer's last delivery, in the order they were broadcast.
struct LazyNotificationData {
    std::vector<ChangeID> changes;
};
