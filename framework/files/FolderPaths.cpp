// The bare numbers that go with '*PTH' to the guarded entries, checks and bug alerts below are report
// lines: fixed numbers that say where a report comes from, not this file's line numbers.

#include "framework/files/FolderPaths.h"

#include "framework/failure/BugAlert.h"
#include "framework/failure/FailThrow.h"
#include "framework/failure/GuardedEntry.h"
#include "framework/failure/SCFailInfo.h"
#include "framework/files/SCPath.h"
#include "framework/frame/PlugInState.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/files/FileUtils.h"
#include "sdk/session/IPlugInList.h"
#include "sdk/session/ISession.h"
#include "win/WinError.h"
#include "win/WinFiles.h"

#include <string>

namespace {

constexpr std::size_t kNone = std::u16string::npos;

void CheckFolderExists(const SCPath& iPath) {
    const std::u16string& text = iPath.GetText().GetUTF16();
    const std::size_t separator = text.rfind(SCPath::kSeparator);
    const std::u16string folder = separator == kNone ? text : text.substr(0, separator + 1);
    if (GetFileAttributesW(folder.c_str()) == INVALID_FILE_ATTRIBUTES)
        SCThrowFileFailure(kSCFileNotFoundCode, iPath.GetText());
}

// The separator that ends the path's first folder, which is never created: a drive, a relative first
// folder, or on a network path the server and its share.
std::size_t EndOfFirstFolder(const std::u16string& iText) {
    if (!iText.starts_with(u"\\\\"))
        return iText.find(SCPath::kSeparator);
    const std::size_t endOfServer = iText.find(SCPath::kSeparator, 2);
    return endOfServer == kNone ? kNone : iText.find(SCPath::kSeparator, endOfServer + 1);
}

void CreateFolders(const SCPath& iPath) {
    const std::u16string& text = iPath.GetText().GetUTF16();
    std::size_t separator = EndOfFirstFolder(text);
    if (separator == kNone)
        return;
    while ((separator = text.find(SCPath::kSeparator, separator + 1)) != kNone) {
        const std::u16string folder = text.substr(0, separator);
        if (CreateDirectoryW(folder.c_str(), nullptr))
            continue;
        if (const DWORD error = GetLastError(); error != ERROR_ALREADY_EXISTS)
            SCThrowFileFailure(error, PMString(folder.c_str()));
    }
}

} // namespace

void CreateFolderPath(const SCPath& iPath, bool iCreate) {
    if (iPath.IsEmpty())
        SCThrowFileFailure(kSCFileNotFoundCode, iPath.GetText());
    if (iCreate)
        CreateFolders(iPath);
    else
        CheckFolderExists(iPath);
}

bool IsUsablePath(const SCPath& iPath) {
    if (iPath.IsEmpty())
        return false;
    // The failure is expected and caught right here, so it is no unguarded throw to report as a bug.
    SCFailGuard guard;
    try {
        CreateFolderPath(iPath, false);
        return true;
    } catch (const SCFailInfo&) {
        return false;
    }
}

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
