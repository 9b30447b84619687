#pragma once

#include "sdk/base/PMTypes.h"
#include "sdk/files/IDFile.h"

// The mouse cursor that a cursor provider (9) chooses. An empty one (every field empty) leaves the cursor
// to the host: its default cursor.
struct CursorSpec {
    // A cursor of the host's (278: resize a column); 0 for none.
    uint32 cursorID = 0;
    // The host's further ways of naming a cursor (of a plug-in, from a file, of the system, with options),
    // which no provider of the module fills; the stand-in reads them only to tell an empty cursor.
    uint32 pluginID = 0;
    IDFile file;
    uint64 systemCursor = 0;
    uint32 options = 0;

    bool IsHostDefault() const { return *this == CursorSpec(); }
    bool operator==(const CursorSpec&) const = default;
};
