#pragma once

#include "sdk/base/HostAPI.h"
#include "sdk/base/PMTypes.h"

#include <string>

// A file of the file system, named by its path in the system's wide characters.
class HOST_API IDFile {
public:
    constexpr IDFile() = default;
    explicit IDFile(std::u16string path) : mPath(std::move(path)) {}

    void SetTString(const char16_t* path) { mPath = path ? path : u""; }
    const std::u16string& GetTString() const { return mPath; }
    bool IsEmpty() const { return mPath.empty(); }
    bool operator==(const IDFile& other) const = default;

private:
    std::u16string mPath;
};
