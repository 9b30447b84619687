#include "framework/files/FileFailure.h"

#include "framework/failure/FailThrow.h"
#include "framework/failure/SCFailInfo.h"

namespace {

void SetPendingCode(uint32 iCode) {
    SCPendingFailCode = iCode != 0 ? iCode : static_cast<uint32>(kFailure);
}

} // namespace

void SCThrowFileFailure(uint32 iCode, const IDFile& iFile) {
    SetPendingCode(iCode);
    SCThrowFailInfo(SCFileFI(iFile));
}

void SCThrowFileFailure(uint32 iCode, const PMString& iPath) {
    // A path is never a string key, whatever text it was made from.
    PMString path(iPath);
    path.SetTranslatable(kFalse);
    SetPendingCode(iCode);
    SCThrowFailInfo(SCFileFI(path));
}
