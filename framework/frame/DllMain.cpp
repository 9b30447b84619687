#include "framework/frame/DllMain.h"

#include "win/WinError.h"
#include "win/WinModule.h"

#include <string>

namespace {

// Windows' longest path, with its terminating null.
constexpr DWORD kLongestPathSize = 32768;

// The module's full path, or empty when Windows cannot name the module. Windows cuts a path that does not
// fit the buffer and tells so only through the last error; a cut path would send the host to a resource
// file that does not exist, so the buffer grows until the whole path fits.
std::u16string ModulePath(HMODULE iModule) {
    std::u16string buffer;
    for (DWORD size = MAX_PATH;; size *= 2) {
        buffer.resize(size);
        const DWORD length = GetModuleFileNameW(iModule, buffer.data(), size);
        if (length < size) {
            buffer.resize(length);
            return buffer;
        }
        if (GetLastError() != ERROR_INSUFFICIENT_BUFFER || size >= kLongestPathSize)
            return {};
    }
}

// What the Windows loader does once the static initialisers have run: tells the module that it is
// attached, naming it by an address inside it.
__attribute__((constructor)) void AttachModule() {
    HMODULE module = nullptr;
    if (GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                               GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                           reinterpret_cast<const WCHAR*>(&ResourceFileInfo()), &module))
        DllMain(module, DLL_PROCESS_ATTACH, nullptr);
}

} // namespace

BOOL DllMain(HINSTANCE iModule, DWORD iReason, LPVOID) {
    if (iReason == DLL_PROCESS_ATTACH) {
        const std::u16string path = ModulePath(iModule);
        ResourceFileInfo().file.SetTString(path.c_str());
        ResourceFileInfo().language = 0;
        ResourceFileInfo().flags = 0;
        ResourceFileInfo().moduleHandle = 0;
    }
    return TRUE;
}

WBaseResourceAccess::ResourceFileInfo& ResourceFileInfo() {
    // Not a constinit global: the record holds a string, whose constructor clang 14 with libstdc++ 12
    // does not evaluate at compile time.
    static WBaseResourceAccess::ResourceFileInfo record;
    return record;
}

WResourceAccess::~WResourceAccess() = default;
