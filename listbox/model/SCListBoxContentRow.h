#pragma once

#include "sdk/base/PMTypes.h"

class PCSCListBoxContent;

// A row as the client knows it: the content that owns it and the row's index inside that content. The
// default names no row.
struct SCListBoxContentRow {
    PCSCListBoxContent* contentP = nullptr;
    int32 row = -1;

    bool operator==(const SCListBoxContentRow&) const = default;
};
