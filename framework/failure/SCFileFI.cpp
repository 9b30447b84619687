/*
 * Attaches a file's path as the failure detail, converted from an IDFile or given as text.
 */
#include "framework/failure/SCFileFI.h"

#include "sdk/files/FileUtils.h"

SCFileFI::SCFileFI(const IDFile& iFile) {
    PMString path = FileUtils::SysFileToPMString(iFile);
    path.SetTranslatable(kFalse);
    AttachDetail(path);
}

SCFileFI::SCFileFI(const PMString& iPath) {
    AttachDetail(iPath);
}
