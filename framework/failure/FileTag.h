#pragma once

#include "sdk/base/PMTypes.h"

// Every report names its place by a four-character tag of its source unit and a source line.
using FileTag = uint32;
using SourceLine = int16;

// The first character goes to the most significant byte: MakeFileTag("*FLI") == 0x2A464C49.
consteval FileTag MakeFileTag(const char (&tag)[5]) {
    return (static_cast<uint32>(static_cast<unsigned char>(tag[0])) << 24) |
           (static_cast<uint32>(static_cast<unsigned char>(tag[1])) << 16) |
           (static_cast<uint32>(static_cast<unsigned char>(tag[2])) << 8) |
           static_cast<uint32>(static_cast<unsigned char>(tag[3]));
}
