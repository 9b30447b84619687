#pragma once

#include "sdk/base/HostAPI.h"
#include "sdk/files/IDFile.h"
#include "sdk/text/PMString.h"

namespace FileUtils {
// The file's full path as text, untranslatable.
HOST_API PMString SysFileToPMString(const IDFile& file);
} // namespace FileUtils
