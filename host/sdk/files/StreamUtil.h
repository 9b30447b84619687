#pragma once

#include "sdk/base/HostAPI.h"
#include "sdk/files/IDFile.h"
#include "sdk/stream/IPMStream.h"

#include <memory>

// Streams over files, in the host's byte order (big-endian). The caller owns the stream it gets: the
// file is closed when the stream is destroyed.
namespace StreamUtil {

// Open modes.
inline constexpr uint32 kOpenIn = 0x1;
inline constexpr uint32 kOpenOut = 0x2;

// A reading stream over the whole file (mode kOpenIn), or null when the mode is another or the file
// cannot be read. File type and creator name file kinds of another platform; this one has none.
HOST_API std::unique_ptr<IPMStream> CreateFileStreamRead(const IDFile& file, uint32 mode = kOpenIn,
                                                         uint32 fileType = 0, uint32 creator = 0);
// A writing stream into the file (mode kOpenOut), which is created or emptied first; null when the mode
// is another or the file cannot be written (its folder is missing, it is a folder or read-only). A
// transfer that fails to write makes the stream not good.
HOST_API std::unique_ptr<IPMStream> CreateFileStreamWrite(const IDFile& file, uint32 mode = kOpenOut,
                                                          uint32 fileType = 0, uint32 creator = 0);

} // namespace StreamUtil
