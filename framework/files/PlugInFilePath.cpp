// The bare numbers that go with '*PTH' to the guarded entries, checks and bug alerts below are report
// lines: fixed numbers that say where a report comes from, not this file's line numbers.

#include "framework/files/PlugInFilePath.h"
#include "framework/frame/OwnPlugInID.h"

#include "framework/failure/BugAlert.h"
#include "framework/files/PathTag.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/files/FileUtils.h"
#include "sdk/session/IPlugInList.h"
#include "sdk/session/ISession.h"

void GetPlugInFilePath(PMString& oPath) {
    const InterfacePtr<IPlugInList> plugIns(GetExecutionContextSession(), IPlugInList::kDefaultIID);
    if (!plugIns)
        FailBug(kPathTag, 693);
    IDFile file;
    if (!plugIns->GetPluginFile(kOwnPlugInID, file))
        FailBug(kPathTag, 697);
    oPath = FileUtils::IDFileToPMString(file);
    oPath.SetTranslatable(kFalse);
}
