// The mapping of Windows paths into the file-system root (MapWindowsPath) over any path, in a root with
// links that lead in, out and in circles (FileSystemSandbox). A path is the input as UTF-8, or, when the
// first byte is 0xFF, the rest as UTF-16 units (little-endian), lone surrogates included. A path mapped
// lies below the root, names no "..", and leads into the root with every link followed; a path
// refused is refused with one of the documented errors.

#include "fuzz/support/FileSystemSandbox.h"
#include "fuzz/support/FuzzCheck.h"
#include "fuzz/support/FuzzTarget.h"
#include "runtime/text/UnicodeConversion.h"
#include "runtime/win/WinFileSystemRoot.h"
#include "win/WinError.h"

#include <algorithm>
#include <filesystem>
#include <string>

namespace {

std::u16string PathOf(const std::uint8_t* iData, std::size_t iSize) {
    if (iSize == 0 || iData[0] != 0xFF)
        return host::UTF8ToUTF16(std::string_view(reinterpret_cast<const char*>(iData), iSize));
    std::u16string units;
    for (std::size_t i = 1; i + 1 < iSize; i += 2)
        units.push_back(static_cast<char16_t>(iData[i] | iData[i + 1] << 8));
    return units;
}

bool IsDocumentedError(DWORD iError) {
    return iError == ERROR_PATH_NOT_FOUND || iError == ERROR_INVALID_NAME ||
           iError == ERROR_INVALID_PARAMETER || iError == ERROR_ACCESS_DENIED ||
           iError == ERROR_CANT_RESOLVE_FILENAME;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Mapping changes nothing, so one layout serves every input.
    static const fuzz::FileSystemSandbox sandbox;
    WinHostPlace place;
    const DWORD error = MapWindowsPath(PathOf(data, size), place);
    if (error != ERROR_SUCCESS) {
        fuzz::Check(IsDocumentedError(error), "a path was refused with an undocumented error");
        return 0;
    }
    const std::filesystem::path mapped(place.hostPath);
    const std::filesystem::path below = mapped.lexically_relative(sandbox.Root());
    fuzz::Check(!below.empty() && *below.begin() != "..", "a mapped path lies outside the root");
    fuzz::Check(std::ranges::none_of(below, [](const std::filesystem::path& name) { return name == ".."; }),
                "a mapped path names \"..\"");
    fuzz::Check(sandbox.LeadsInsideRoot(mapped), "a mapped path leads out of the root through a link");
    return 0;
}
