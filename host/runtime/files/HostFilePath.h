#pragma once

#include "sdk/files/IDFile.h"

#include <string>

namespace host {

// Where the file's Windows path lives in the host's file system; false when the path can name no file
// there (runtime/win/WinFileSystemRoot.h tells which).
bool HostPathOfFile(const IDFile& iFile, std::string& oHostPath);

} // namespace host
