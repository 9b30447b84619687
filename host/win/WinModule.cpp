/*
 * Implements the two Windows module calls over the dynamic loader, naming each module by the base
 * address dladdr reports. GetModuleFileNameW turns a handle into a path and copies it as UTF-16,
 * cutting it when the buffer is short. Null or the program's base reads /proc/self/exe; any other
 * handle must be exactly a loaded object's base. GetModuleHandleExW only maps an address to the
 * base of the object that contains it.
 */
#include "win/WinModule.h"

#include "runtime/text/UnicodeConversion.h"
#include "win/WinError.h"

#include <dlfcn.h>
#include <elf.h>
#include <link.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>

namespace {

// A module is named by the base address that dladdr reports for it.
void* ModuleBase(const void* address) {
    Dl_info info{};
    return dladdr(address, &info) != 0 ? info.dli_fbase : nullptr;
}

// The first object that dl_iterate_phdr visits is the program itself.
void* ProgramBase() {
    void* base = nullptr;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            // Starts at the largest address so that any PT_LOAD segment lowers it; an object with
            // no loadable segment leaves base null.
            auto lowest = std::numeric_limits<ElfW(Addr)>::max();
            for (ElfW(Half) i = 0; i < info->dlpi_phnum; ++i) {
                if (info->dlpi_phdr[i].p_type == PT_LOAD)
                    lowest = std::min(lowest, info->dlpi_phdr[i].p_vaddr);
            }
            if (lowest != std::numeric_limits<ElfW(Addr)>::max())
                *static_cast<void**>(data) = ModuleBase(reinterpret_cast<void*>(info->dlpi_addr + lowest));
            // Returning nonzero stops dl_iterate_phdr after the first object.
            return 1;
        },
        &base);
    return base;
}

std::optional<std::string> ProgramPath() {
    std::error_code error;
    std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return std::nullopt;
    return path.string();
}

// The module's full path, as it was loaded; nothing for an address that is no module's base.
std::optional<std::string> ModulePath(HMODULE module) {
    if (!module || module == ProgramBase())
        return ProgramPath();
    Dl_info info{};
    // An address inside a module but not at its base is refused, so only base addresses, as
    // GetModuleHandleExW answers them, name a module.
    if (dladdr(module, &info) == 0 || info.dli_fbase != module || !info.dli_fname || !*info.dli_fname)
        return std::nullopt;
    std::error_code error;
    std::filesystem::path path = std::filesystem::absolute(info.dli_fname, error);
    // If the absolute path cannot be formed, the name as the loader holds it is answered instead.
    return error ? std::string(info.dli_fname) : path.string();
}

} // namespace

DWORD GetModuleFileNameW(HMODULE module, WCHAR* buffer, DWORD size) {
    std::optional<std::string> path = ModulePath(module);
    if (!path) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return 0;
    }
    if (!buffer && size > 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::u16string wide = host::UTF8ToUTF16(*path);
    // Strict less-than keeps room for the terminating null: a path of 10 characters needs a size
    // of at least 11.
    if (wide.size() < size) {
        std::copy(wide.begin(), wide.end(), buffer);
        buffer[wide.size()] = u'\0';
        return static_cast<DWORD>(wide.size());
    }
    // Too small: as much as fits with the terminating null, and the buffer's size as the answer.
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    if (size == 0)
        return 0;
    // For a 10-character path and size 8, seven characters and a null are written and 8 is
    // answered.
    std::copy_n(wide.begin(), size - 1, buffer);
    buffer[size - 1] = u'\0';
    return size;
}

BOOL GetModuleHandleExW(DWORD flags, const WCHAR* moduleNameOrAddress, HMODULE* module) {
    // Cleared first, so every failure after a non-null pointer check leaves the caller's handle
    // null.
    if (module)
        *module = nullptr;
    constexpr DWORD kOffered =
        GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT;
    if (!module || !(flags & GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS) || (flags & ~kOffered)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    void* base = moduleNameOrAddress ? ModuleBase(moduleNameOrAddress) : nullptr;
    if (!base) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return FALSE;
    }
    *module = base;
    return TRUE;
}
