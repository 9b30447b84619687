/*
 * Checks the emulated module calls against the running process. HostLibrary finds the host
 * library's handle from an address inside it, and GetModuleFileNameW must report that library's
 * path, or the program's, cutting short as Windows does when the buffer is too small.
 * GetModuleHandleExW must accept only the find-by-address form, and the last error must be kept
 * per thread.
 */
#include "win/WinModule.h"

#include "runtime/Host.h"
#include "win/WinError.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace {

// Set as the last error before a call, so a test can tell whether the call wrote the last error at
// all.
constexpr DWORD kUntouched = 0xDEAD;

// Widens each byte to one character, which matches only for ASCII paths.
std::u16string Wide(const std::string& ascii) {
    return std::u16string(ascii.begin(), ascii.end());
}

std::string ProgramPath() {
    // On Linux the /proc/self/exe link points at the running program.
    return std::filesystem::read_symlink("/proc/self/exe").string();
}

// The host library lies beside the test program (the build puts everything that runs in one folder).
std::string HostLibraryPath() {
    return (std::filesystem::path(ProgramPath()).parent_path() / "libquillary_host.so").string();
}

HMODULE HostLibrary() {
    // The address of host::Host::Current lies inside the host library, so the module found from it
    // is that library. EXPECT_TRUE records a failure but still returns, possibly null.
    HMODULE module = nullptr;
    EXPECT_TRUE(GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS,
                                   reinterpret_cast<const WCHAR*>(&host::Host::Current), &module));
    return module;
}

TEST(GetModuleFileNameWTest, CutsAPathThatDoesNotFitAsWindowsDoes) {
    const std::u16string path = Wide(HostLibraryPath());
    const auto length = static_cast<DWORD>(path.size());
    struct Case {
        DWORD size;
        DWORD answer;
        std::u16string text;
        DWORD lastError;
    };
    // When the path and its null fit, the full length comes back and the last error is left alone.
    // Otherwise the path is cut to size minus one characters plus a null, the size comes back and
    // ERROR_INSUFFICIENT_BUFFER is set. For example, size 2 keeps one character and size 1 only
    // the null.
    const Case cases[] = {
        {length + 10, length, path, kUntouched},
        {length + 1, length, path, kUntouched},
        {length, length, path.substr(0, length - 1), ERROR_INSUFFICIENT_BUFFER},
        {2, 2, path.substr(0, 1), ERROR_INSUFFICIENT_BUFFER},
        {1, 1, u"", ERROR_INSUFFICIENT_BUFFER},
    };
    const HMODULE module = HostLibrary();
    for (const Case& each : cases) {
        // A fresh buffer per case, filled with '#' so text left by an earlier case cannot pass for
        // this one's.
        auto buffer = std::make_unique<WCHAR[]>(length + 10);
        std::fill_n(buffer.get(), length + 10, u'#');
        SetLastError(kUntouched);
        EXPECT_EQ(GetModuleFileNameW(module, buffer.get(), each.size), each.answer) << "size " << each.size;
        EXPECT_EQ(std::u16string(buffer.get()), each.text) << "size " << each.size;
        EXPECT_EQ(GetLastError(), each.lastError) << "size " << each.size;
    }
}

TEST(GetModuleFileNameWTest, ABufferOfNoSizeTakesNothing) {
    WCHAR buffer[1] = {u'#'};
    // Size zero writes nothing, not even a null, so the '#' must survive.
    EXPECT_EQ(GetModuleFileNameW(HostLibrary(), buffer, 0), 0u);
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
    EXPECT_EQ(buffer[0], u'#');
}

TEST(GetModuleFileNameWTest, TheNullModuleAndTheProgramsOwnBaseNameTheProgram) {
    WCHAR buffer[MAX_PATH * 4];
    ASSERT_GT(GetModuleFileNameW(nullptr, buffer, MAX_PATH * 4), 0u);
    EXPECT_EQ(std::u16string(buffer), Wide(ProgramPath()));

    // A static object lies in the program's own image, so the module found from its address is the
    // program and must name the same path as the null module.
    static const int kInTheProgram = 0;
    HMODULE program = nullptr;
    ASSERT_TRUE(GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS,
                                   reinterpret_cast<const WCHAR*>(&kInTheProgram), &program));
    ASSERT_GT(GetModuleFileNameW(program, buffer, MAX_PATH * 4), 0u);
    EXPECT_EQ(std::u16string(buffer), Wide(ProgramPath()));
}

TEST(GetModuleFileNameWTest, AnAddressThatIsNoModulesBaseIsNoModule) {
    int onTheStack = 0;
    // Sixteen bytes past the library's base is inside the library but is not its base. A handle
    // must be the exact base, so both this and a stack address name no module.
    const auto insideTheLibrary = static_cast<HMODULE>(static_cast<char*>(HostLibrary()) + 16);
    for (HMODULE module : {static_cast<HMODULE>(&onTheStack), insideTheLibrary}) {
        WCHAR buffer[MAX_PATH];
        SetLastError(kUntouched);
        EXPECT_EQ(GetModuleFileNameW(module, buffer, MAX_PATH), 0u);
        EXPECT_EQ(GetLastError(), ERROR_MOD_NOT_FOUND);
    }
}

TEST(GetModuleHandleExWTest, OffersOnlyTheFormThatFindsAModuleByAddress) {
    const auto address = reinterpret_cast<const WCHAR*>(&host::Host::Current);
    // A zero value, 0x1, the unchanged-refcount flag alone and the find-by-address flag with 0x1
    // added are all refused. Each refusal also sets the out handle to null, which is why it starts
    // non-null.
    const DWORD refused[] = {0, 0x1, GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                             GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | 0x1};
    for (DWORD flags : refused) {
        HMODULE module = HostLibrary();
        SetLastError(kUntouched);
        EXPECT_FALSE(GetModuleHandleExW(flags, address, &module)) << "flags " << flags;
        EXPECT_EQ(module, nullptr);
        EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    }
    EXPECT_FALSE(GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, address, nullptr));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);

    HMODULE module = nullptr;
    // The unchanged-refcount flag is accepted when combined with the find-by-address flag.
    EXPECT_TRUE(GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                                       GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                                   address, &module));
    EXPECT_EQ(module, HostLibrary());
}

TEST(GetModuleHandleExWTest, AnAddressOutsideEveryModuleFindsNone) {
    int onTheStack = 0;
    HMODULE module = HostLibrary();
    EXPECT_FALSE(GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS,
                                    reinterpret_cast<const WCHAR*>(&onTheStack), &module));
    EXPECT_EQ(module, nullptr);
    EXPECT_EQ(GetLastError(), ERROR_MOD_NOT_FOUND);
}

TEST(LastErrorTest, BelongsToTheThreadThatSetIt) {
    SetLastError(ERROR_ACCESS_DENIED);
    DWORD seenByOther = kUntouched;
    // A new thread starts with ERROR_SUCCESS, and what it sets does not reach the thread that
    // started it.
    std::thread other([&] {
        seenByOther = GetLastError();
        SetLastError(ERROR_FILE_NOT_FOUND);
    });
    other.join();
    EXPECT_EQ(seenByOther, ERROR_SUCCESS);
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
}

} // namespace
