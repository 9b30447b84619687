#pragma once

#include "sdk/base/HostAPI.h"
#include "sdk/files/IDFile.h"

namespace afl {

// The host's file-system view of one file: whether its path can name a file at all, its times, and
// touching it.
class HOST_API AFile {
public:
    // The time attributes of GetAttribute.
    static constexpr int32 kModificationTime = 2;

    explicit AFile(const IDFile& file) : mFile(file) {}

    // True when the path can name a file of the file system; the file need not exist.
    bool HasValidPath() const;
    // The time as IDTime ticks. False, with ticks left as they were, for a time attribute the host does
    // not know or a file that cannot be found.
    bool GetAttribute(int32 timeAttribute, uint64& ticks) const;
    // Sets the file's modification time to now. False when the file cannot be found or is read-only; a
    // missing file is not created.
    bool Touch();

private:
    IDFile mFile;
};

} // namespace afl
