#pragma once

#include "sdk/base/HostAPI.h"
#include "sdk/files/IDFile.h"
#include "sdk/text/PMString.h"

namespace FileUtils {
// The file's full path as text, untranslatable.
HOST_API PMString SysFileToPMString(const IDFile& file);

// The file that the path text names, the text taken as it stands.
HOST_API IDFile PMStringToIDFile(const PMString& path);
// The file's path as text, untranslatable.
HOST_API PMString IDFileToPMString(const IDFile& file);
// The size in bytes of the file's data (dataFork non-zero) or of its resource part (dataFork 0), which
// files of this platform do not have. 0 for a file that cannot be found or is a folder; a size beyond
// the 32-bit range answers 0xFFFFFFFF.
HOST_API uint32 GetFileSize(const IDFile& file, int16 dataFork = 1);
} // namespace FileUtils
