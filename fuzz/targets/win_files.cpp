// The Windows file services (win/WinFiles.h) and the host's file types over them (streams, AFile,
// FileUtils), driven by a script: one call per line, its parts separated by '|', numbers in decimal or
// 0x-hexadecimal, paths in UTF-8:
//   attr|P   copy|P|Q|failIfExists   move|P|Q   movex|P|Q|flags   delete|P   mkdir|P
//   open|P|access|share|disposition   close|n (the n-th open handle)
//   write|P|text (a file stream)   read|P   touch|P   time|P   size|P   valid|P
// Each input starts from the same root (FileSystemSandbox), which has links leading out of it. Checked:
// a failed Windows call left an error, and after the script nothing beside the root changed.

#include "fuzz/support/FileSystemSandbox.h"
#include "fuzz/support/FuzzCheck.h"
#include "fuzz/support/FuzzTarget.h"
#include "runtime/text/UnicodeConversion.h"
#include "sdk/files/AFile.h"
#include "sdk/files/FileUtils.h"
#include "sdk/files/StreamUtil.h"
#include "win/WinError.h"
#include "win/WinFiles.h"

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Enough for every interplay of calls; more only slows fuzzing down.
constexpr std::size_t kMostCalls = 32;

// One line of the script: the call's name and its arguments.
class CallLine {
public:
    explicit CallLine(std::string_view iLine) {
        for (std::size_t start = 0;;) {
            const std::size_t end = iLine.find('|', start);
            mParts.emplace_back(iLine.substr(start, end - start));
            if (end == std::string_view::npos)
                return;
            start = end + 1;
        }
    }

    const std::string& Operation() const { return mParts[0]; }
    std::u16string Path(std::size_t iAt) const { return host::UTF8ToUTF16(Text(iAt)); }
    std::string Text(std::size_t iAt) const { return iAt < mParts.size() ? mParts[iAt] : std::string(); }
    DWORD Number(std::size_t iAt) const {
        return static_cast<DWORD>(std::strtoul(Text(iAt).c_str(), nullptr, 0));
    }

private:
    std::vector<std::string> mParts;
};

class FileCalls {
public:
    ~FileCalls() {
        for (HANDLE handle : mHandles)
            fuzz::Check(CloseHandle(handle) != FALSE, "an open handle could not be closed");
    }

    void Run(const CallLine& iCall) {
        const std::string& operation = iCall.Operation();
        const std::u16string path = iCall.Path(1);
        const WCHAR* first = path.c_str();
        const std::u16string second = iCall.Path(2);
        SetLastError(ERROR_SUCCESS);
        if (operation == "attr")
            Expect(GetFileAttributesW(first) != INVALID_FILE_ATTRIBUTES);
        else if (operation == "copy")
            Expect(CopyFileW(first, second.c_str(), static_cast<BOOL>(iCall.Number(3))) != FALSE);
        else if (operation == "move")
            Expect(MoveFileW(first, second.c_str()) != FALSE);
        else if (operation == "movex")
            Expect(MoveFileExW(first, second.c_str(), iCall.Number(3)) != FALSE);
        else if (operation == "delete")
            Expect(DeleteFileW(first) != FALSE);
        else if (operation == "mkdir")
            Expect(CreateDirectoryW(first, nullptr) != FALSE);
        else if (operation == "open")
            Open(first, iCall);
        else if (operation == "close")
            Close(iCall.Number(1));
        else
            RunHostFileCall(operation, IDFile(path), iCall.Text(2));
    }

private:
    static void Expect(bool iSucceeded) {
        fuzz::Check(iSucceeded || GetLastError() != ERROR_SUCCESS, "a failed file call left no error");
    }

    void Open(const WCHAR* iPath, const CallLine& iCall) {
        const HANDLE handle =
            CreateFileW(iPath, iCall.Number(2), iCall.Number(3), nullptr, iCall.Number(4), 0, nullptr);
        Expect(handle != INVALID_HANDLE_VALUE);
        if (handle != INVALID_HANDLE_VALUE)
            mHandles.push_back(handle);
    }

    void Close(std::size_t iIndex) {
        if (mHandles.empty()) {
            Expect(CloseHandle(INVALID_HANDLE_VALUE) != FALSE);
            return;
        }
        const auto handle = mHandles.begin() + static_cast<long>(iIndex % mHandles.size());
        fuzz::Check(CloseHandle(*handle) != FALSE, "an open handle could not be closed");
        mHandles.erase(handle);
    }

    static void RunHostFileCall(const std::string& iOperation, const IDFile& iFile,
                                const std::string& iText) {
        if (iOperation == "write") {
            if (const auto stream = StreamUtil::CreateFileStreamWrite(iFile)) {
                for (char each : iText) {
                    auto byte = static_cast<uint8>(each);
                    stream->XferByte(byte);
                }
            }
        } else if (iOperation == "read") {
            if (const auto stream = StreamUtil::CreateFileStreamRead(iFile)) {
                for (uint8 byte = 0; stream->IsGood();)
                    stream->XferByte(byte);
            }
        } else if (iOperation == "touch") {
            afl::AFile(iFile).Touch();
        } else if (iOperation == "time") {
            uint64 ticks = 0;
            afl::AFile(iFile).GetAttribute(afl::AFile::kModificationTime, ticks);
        } else if (iOperation == "size") {
            FileUtils::GetFileSize(iFile);
        } else if (iOperation == "valid") {
            afl::AFile(iFile).HasValidPath();
        }
    }

    std::vector<HANDLE> mHandles;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::FileSystemSandbox sandbox;
    sandbox.Reset();
    std::string_view script(reinterpret_cast<const char*>(data), size);
    {
        FileCalls calls;
        for (std::size_t count = 0; !script.empty() && count < kMostCalls; ++count) {
            const std::size_t end = script.find('\n');
            calls.Run(CallLine(script.substr(0, end)));
            script = end == std::string_view::npos ? std::string_view() : script.substr(end + 1);
        }
    }
    sandbox.CheckOutsideUntouched();
    return 0;
}
