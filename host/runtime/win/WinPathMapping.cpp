#include "runtime/win/HostPathWalk.h"
#include "runtime/win/WinFileSystemRoot.h"
#include "win/WinError.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace {

constexpr char16_t kSeparator = u'\\';
// Relative paths start here: the host's current folder never changes.
constexpr std::u16string_view kCurrentDrive = u"C";

bool IsForbiddenInName(char16_t iCharacter) {
    return iCharacter < 0x20 ||
           std::u16string_view(u"<>:\"|?*").find(iCharacter) != std::u16string_view::npos;
}

bool IsDriveLetter(char16_t iCharacter) {
    return (iCharacter >= u'A' && iCharacter <= u'Z') || (iCharacter >= u'a' && iCharacter <= u'z');
}

bool IsUsableName(std::u16string_view iName) {
    return !iName.empty() && iName != u"." && iName != u".." &&
           std::ranges::none_of(iName, IsForbiddenInName);
}

// The text up to the next separator; iText then starts behind that separator (or is empty).
std::u16string_view TakeComponent(std::u16string_view& ioText) {
    const std::size_t end = ioText.find(kSeparator);
    const std::u16string_view component = ioText.substr(0, end);
    ioText = end == std::u16string_view::npos ? std::u16string_view() : ioText.substr(end + 1);
    return component;
}

// A Windows path split into its volume (drive letter, or UNC, server and share) and the names below it,
// with "." and ".." resolved as Windows resolves them, except that ".." never climbs above the volume.
struct ParsedPath {
    std::vector<std::u16string> volume;
    std::vector<std::u16string_view> names;
    bool trailingSeparator = false;
};

DWORD ParseVolume(std::u16string_view& ioText, ParsedPath& oPath) {
    if (ioText.starts_with(u"\\\\")) {
        ioText.remove_prefix(2);
        const std::u16string_view server = TakeComponent(ioText);
        const std::u16string_view share = TakeComponent(ioText);
        if (!IsUsableName(server) || !IsUsableName(share))
            return ERROR_INVALID_NAME;
        oPath.volume = {u"UNC", std::u16string(server), std::u16string(share)};
        return ERROR_SUCCESS;
    }
    if (ioText.size() >= 2 && ioText[1] == u':' && IsDriveLetter(ioText[0])) {
        oPath.volume = {std::u16string(1, static_cast<char16_t>(ioText[0] & ~0x20))};
        // "C:name" is relative to the drive's current folder, which is always its root here.
        ioText.remove_prefix(ioText.size() > 2 && ioText[2] == kSeparator ? 3 : 2);
        return ERROR_SUCCESS;
    }
    if (ioText.starts_with(kSeparator))
        return ERROR_INVALID_PARAMETER;
    oPath.volume = {std::u16string(kCurrentDrive)};
    return ERROR_SUCCESS;
}

DWORD ParseNames(std::u16string_view iText, ParsedPath& ioPath) {
    ioPath.trailingSeparator = iText.ends_with(kSeparator);
    while (!iText.empty()) {
        const std::u16string_view name = TakeComponent(iText);
        if (name.empty() || name == u".")
            continue;
        if (name == u"..") {
            if (ioPath.names.empty())
                return ERROR_ACCESS_DENIED;
            ioPath.names.pop_back();
            continue;
        }
        if (!IsUsableName(name))
            return ERROR_INVALID_NAME;
        ioPath.names.push_back(name);
    }
    return ERROR_SUCCESS;
}

bool LiesInside(const std::filesystem::path& iPlace, const std::filesystem::path& iRoot) {
    return std::mismatch(iRoot.begin(), iRoot.end(), iPlace.begin(), iPlace.end()).first == iRoot.end();
}

// The names below the root that lead to the path's place: the volume's, then the path's own.
std::vector<std::filesystem::path> NamesBelowRoot(const ParsedPath& iPath) {
    std::vector<std::filesystem::path> names;
    for (const std::u16string& part : iPath.volume)
        names.emplace_back(part);
    for (const std::u16string_view name : iPath.names)
        names.emplace_back(std::u16string(name));
    return names;
}

// Walks from the root to the place, following every link, and the place's folder without following the
// last name. Both must stay inside the root.
DWORD WalkToPlace(const std::filesystem::path& iRoot, const std::vector<std::filesystem::path>& iNames,
                  WinHostPlace& oPlace) {
    HostPathWalk walk(iRoot);
    for (std::size_t index = 0; index + 1 < iNames.size(); ++index) {
        if (const DWORD error = walk.Enter(iNames[index]); error != ERROR_SUCCESS)
            return error;
    }
    const std::filesystem::path name = walk.Place() / iNames.back();
    if (const DWORD error = walk.Enter(iNames.back()); error != ERROR_SUCCESS)
        return error;
    if (!LiesInside(name, iRoot) || !LiesInside(walk.Place(), iRoot))
        return ERROR_ACCESS_DENIED;
    oPlace.hostPath = walk.Place().string();
    oPlace.namePath = name.string();
    return ERROR_SUCCESS;
}

} // namespace

DWORD MapWindowsPath(std::u16string_view iWindowsPath, WinHostPlace& oPlace) {
    const std::filesystem::path root = GetFileSystemRoot();
    if (root.empty() || iWindowsPath.empty())
        return ERROR_PATH_NOT_FOUND;
    std::u16string text(iWindowsPath);
    std::ranges::replace(text, u'/', kSeparator);

    ParsedPath parsed;
    std::u16string_view rest = text;
    if (const DWORD error = ParseVolume(rest, parsed); error != ERROR_SUCCESS)
        return error;
    if (const DWORD error = ParseNames(rest, parsed); error != ERROR_SUCCESS)
        return error;

    std::vector<std::filesystem::path> names;
    try {
        names = NamesBelowRoot(parsed);
    } catch (const std::exception&) {
        // A lone surrogate: no name of the host's file system.
        return ERROR_INVALID_NAME;
    }
    WinHostPlace place;
    if (const DWORD error = WalkToPlace(root, names, place); error != ERROR_SUCCESS)
        return error;
    place.isVolume = parsed.names.empty();
    if (parsed.trailingSeparator && !place.isVolume) {
        place.hostPath += '/';
        place.namePath += '/';
    }
    oPlace = std::move(place);
    return ERROR_SUCCESS;
}
