#pragma once

#include "framework/failure/SCFailInfo.h"

class IDFile;

// The failure of a file operation; its detail is the file's path. Its code is the pending failure code.
class SCFileFI : public SCFailInfo {
public:
    explicit SCFileFI(const IDFile& iFile);
    explicit SCFileFI(const PMString& iPath);
};
