// The bare numbers that go with '*FIL' to the guarded entries, checks and bug alerts below are report
// lines: fixed numbers that say where a report comes from, not this file's line numbers.

#include "framework/files/PCFile.h"

#include "framework/failure/BugAlert.h"
#include "framework/failure/FailThrow.h"
#include "framework/files/FolderPaths.h"
#include "framework/files/SCPath.h"
#include "sdk/files/AFile.h"
#include "sdk/files/FileUtils.h"
#include "sdk/files/StreamUtil.h"
#include "sdk/text/WideString.h"
#include "win/WinError.h"
#include "win/WinFiles.h"

namespace {

constexpr FileTag kPCFileTag = MakeFileTag("*FIL");
// File type and creator of the streams: no particular kind.
constexpr uint32 kAnyFileKind = 0x3F3F3F3F;

// A name within the file's own folder: not empty, no separator, and neither "." nor "..".
bool IsPlainName(const PMString& iName) {
    // Both separators are rejected because Windows takes '/' as well as '\', so neither
    // "sub\new.txt" nor "../x" can move the file out of its folder.
    const std::u16string& name = iName.GetUTF16();
    return !name.empty() && name != u"." && name != u".." &&
           name.find_first_of(u"\\/") == std::u16string::npos;
}

} // namespace

// Goes through the unforced path assignment, so a path whose folder is missing leaves an empty
// IDFile inside a specified object.
PCFile::PCFile(const PMString& iPath) {
    AssignPath(iPath, false);
}

void PCFile::ClearSpecified() {
    mSpecified = false;
}

const IDFile& PCFile::GetIDFile() const {
    // Stops callers from reading a cleared object; an object specified with an unusable path still
    // passes and returns an empty IDFile.
    if (!mSpecified)
        SCCheckFailed(kPCFileTag, 151, "mSpecified");
    return mIDFile;
}

bool PCFile::IsSpecified() const {
    return mSpecified;
}

void PCFile::SetPath(const WideString& iPath, bool iForce) {
    // Converts and forwards, so both overloads share AssignPath's folder check.
    SetPath(PMString(iPath), iForce);
}

void PCFile::SetPath(const PMString& iPath, bool iForce) {
    AssignPath(iPath, iForce);
}

void PCFile::SetIDFile(const IDFile& iFile) {
    // Unlike SetPath, takes the file as given, with no folder check.
    mIDFile = iFile;
    mSpecified = true;
}

void PCFile::CopyTo(const SCPath& iFolder, const PMString& iName) {
    CopyTo(iFolder, &iName);
}

void PCFile::CopyTo(const SCPath& iFolder, const PMString* iNameP) {
    const SCPath target = TargetIn(iFolder, iNameP);
    // FALSE lets the copy overwrite an existing target; a failure reports this file's path rather
    // than the target's.
    if (!CopyFileW(WindowsPath(), target.GetText().GetUTF16().c_str(), FALSE))
        SCThrowFileFailure(GetLastError(), mIDFile);
}

void PCFile::CopyToFile(const PCFile& iFolder, const PMString* iNameP) {
    if (!Exists())
        SCCheckFailed(kPCFileTag, 228, "Exists()");
    // With a name, the check covers the folder itself: folder "C:\Out" with name "a.txt" checks
    // that "C:\Out\" exists. Without a name only "C:\" is checked, since the last component counts
    // as a file name.
    const SCPath folder(iFolder.GetIDFile());
    SCPath checked(folder);
    if (iNameP != nullptr)
        checked.AppendComponent(*iNameP);
    if (!IsUsablePath(checked))
        SCThrowFileFailure(kSCFileNotFoundCode, iFolder.GetIDFile());
    CopyTo(folder, iNameP);
}

void PCFile::Delete() {
    if (!mSpecified) {
        // An unspecified object only draws a warning here, where the other methods fail a check.
        DebugWarning(kPCFileTag, 372);
        return;
    }
    if (DeleteFileW(WindowsPath()))
        return;
    // A file that is already gone counts as deleted; any other error throws.
    if (const DWORD error = GetLastError(); error != ERROR_FILE_NOT_FOUND)
        SCThrowFileFailure(error, mIDFile);
}

bool PCFile::Exists() const {
    if (!mSpecified)
        SCCheckFailed(kPCFileTag, 412, "mSpecified");
    // An empty IDFile, as an unforced assignment of an unusable path leaves, answers false before
    // any Windows call.
    if (!afl::AFile(mIDFile).HasValidPath())
        return false;
    return GetFileAttributesW(WindowsPath()) != INVALID_FILE_ATTRIBUTES;
}

PMString PCFile::GetPath() const {
    PMString path = FileUtils::IDFileToPMString(mIDFile);
    path.SetTranslatable(kFalse);
    return path;
}

bool PCFile::CanOpenReadWrite() const {
    // Share mode 0 makes the open fail while any other handle is open, and OPEN_EXISTING fails on
    // a missing file; the handle is closed at once, so the answer holds only for that moment.
    const HANDLE handle = CreateFileW(WindowsPath(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    CloseHandle(handle);
    return true;
}

bool PCFile::IsReadOnly() const {
    const DWORD attributes = GetFileAttributesW(WindowsPath());
    return attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

void PCFile::MoveTo(const SCPath& iFolder) {
    const SCPath target = TargetIn(iFolder, nullptr);
    // MOVEFILE_COPY_ALLOWED lets the move cross volumes by copying and deleting, and WRITE_THROUGH
    // returns only once that is done; without MOVEFILE_REPLACE_EXISTING, an existing target makes
    // the move fail.
    if (!MoveFileExW(WindowsPath(), target.GetText().GetUTF16().c_str(),
                     MOVEFILE_COPY_ALLOWED | MOVEFILE_WRITE_THROUGH))
        SCThrowFileFailure(GetLastError(), mIDFile);
}

void PCFile::MoveTo(const PCFile& iFolder) {
    MoveTo(SCPath(iFolder.GetIDFile()));
}

void PCFile::Rename(const PMString& iNewName) {
    if (!mSpecified)
        SCCheckFailed(kPCFileTag, 587, "mSpecified");
    // A path in place of the name would move the file elsewhere.
    if (!IsPlainName(iNewName))
        SCThrowFileFailure(ERROR_INVALID_NAME, iNewName);
    SCPath renamed(mIDFile);
    // Keeping the separator lets the new name join directly: "C:\d\old.txt" becomes "C:\d\", then
    // "C:\d\new.txt".
    renamed.RemoveLastComponent(true);
    renamed.Append(iNewName);
    if (!MoveFileW(WindowsPath(), renamed.GetText().GetUTF16().c_str()))
        SCThrowFileFailure(GetLastError(), mIDFile);
    // Reached only after a successful move, so a failed rename leaves the object naming the old
    // file.
    renamed.ToIDFile(&mIDFile);
}

void PCFile::AssertSpecified() const {
    if (!mSpecified)
        SCCheckFailed(kPCFileTag, 636, "mSpecified");
}

std::unique_ptr<IPMStream> PCFile::CreateWriteStream(uint32 iMode) {
    return StreamUtil::CreateFileStreamWrite(mIDFile, iMode | StreamUtil::kOpenOut, kAnyFileKind,
                                             kAnyFileKind);
}

std::unique_ptr<IPMStream> PCFile::CreateReadStream(uint32 iMode) {
    return StreamUtil::CreateFileStreamRead(mIDFile, iMode | StreamUtil::kOpenIn, kAnyFileKind, kAnyFileKind);
}

uint32 PCFile::GetSize(int16 iDataFork) const {
    return FileUtils::GetFileSize(mIDFile, iDataFork);
}

IDTime PCFile::GetModificationTime() const {
    // Stays 0 when the attribute cannot be read, which yields the no-time result.
    uint64 ticks = 0;
    afl::AFile(mIDFile).GetAttribute(afl::AFile::kModificationTime, ticks);
    return IDTime(ticks);
}

bool PCFile::Touch() {
    return afl::AFile(mIDFile).Touch();
}

void PCFile::AssignPath(const PMString& iPath, bool iForce) {
    // Without force an unusable path names no file at all: keeping the old one would let a later
    // delete, move or copy act on a file that the caller no longer means.
    if (!iForce && !IsUsablePath(SCPath(iPath)))
        mIDFile = IDFile();
    else
        mIDFile = FileUtils::PMStringToIDFile(iPath);
    // Set on both branches, so an object that holds no file still counts as specified.
    mSpecified = true;
}

SCPath PCFile::TargetIn(const SCPath& iFolder, const PMString* iNameP) const {
    SCPath target(iFolder);
    // The separator lets the name be appended as plain text: "C:\Out" with "a.txt" gives
    // "C:\Out\a.txt", and an empty folder gives "\a.txt".
    target.EnsureTrailingSeparator();
    if (iNameP != nullptr) {
        target.Append(*iNameP);
    } else {
        PMString ownName;
        // This file's own name is the text after the last separator of its path.
        SCPath(mIDFile).GetFileName(ownName);
        target.Append(ownName);
    }
    return target;
}
