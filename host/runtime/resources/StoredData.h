#pragma once

#include "sdk/base/IDSpaces.h"

#include <string>
#include <vector>

namespace host {

// One value of an implementation's stored data in a layout. The host writes it into the stream that the
// implementation's persistence function reads, with the transfer of its kind.
struct StoredValue {
    enum class Kind {
        kFlag,           // XferBool, 0 or 1
        kInt16,          // XferInt16
        kInt32,          // XferInt32: 32 bits, signed or not
        kReal,           // XferReal
        kString,         // the Unicode form of PMString::ReadWrite and WideString::ReadWrite
        kPlatformString, // the platform form that PMString::ReadPlatformWriteUnicode reads
        kUID,            // XferReference: the UID of a widget of the same layout
    };

    Kind kind = Kind::kInt32;
    // Of a flag, an i16 or an i32.
    int32 whole = 0;
    double real = 0.0;
    // Of either string, in UTF-8.
    std::string text;
    // Of a UID: the widget whose UID is written; 0 writes kInvalidUID.
    WidgetID widget;
};

// The stored data of one implementation of a widget's class, in the order its reader reads it.
struct StoredData {
    ImplementationID implementation;
    std::vector<StoredValue> values;
};

} // namespace host
