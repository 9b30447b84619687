#pragma once

#include "sdk/base/PMTypes.h"

class IDFile;
class PMString;

// A file operation failed: its Windows error (or 258 for a missing file or folder) becomes the pending
// failure code and SCFileFI is thrown for the file. A call that failed without leaving an error must not
// pass as a success, so the code 0 becomes the host's generic failure code.
[[noreturn]] void SCThrowFileFailure(uint32 iCode, const IDFile& iFile);
[[noreturn]] void SCThrowFileFailure(uint32 iCode, const PMString& iPath);
