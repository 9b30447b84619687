#pragma once

#include "sdk/base/HostAPI.h"
#include "sdk/base/PMTypes.h"

#include <string>

class IPMStream;
class PMString;

// The host's plain Unicode text, indexed by code point.
class HOST_API WideString {
public:
    WideString() = default;
    explicit WideString(std::u32string codePoints) : mText(std::move(codePoints)) {}
    explicit WideString(const PMString& text);
    explicit WideString(const char16_t* utf16);

    int32 CharCount() const { return static_cast<int32>(mText.size()); }
    bool empty() const { return mText.empty(); }
    char32_t operator[](int32 index) const { return mText.at(static_cast<std::size_t>(index)); }
    const std::u32string& GetCodePoints() const { return mText; }
    std::u16string GetUTF16() const;

    // Full Unicode lower case, as the host's locale-independent case mapping gives it.
    void ToLower();
    // <0, 0, >0 by code point.
    int32 compare(const WideString& other) const;
    // -1 when not found at or after the start position (a negative start searches from 0).
    int32 IndexOf(const WideString& search, int32 start = 0) const;
    // Replaces what of [position, position + count) lies inside the text; a position outside
    // [0, CharCount()] throws std::out_of_range.
    void replace(int32 position, int32 count, const WideString& with);
    void Append(char32_t codePoint) { mText.push_back(codePoint); }
    void Append(const WideString& text) { mText += text.mText; }

    // The text through the stream in the Unicode form of PMString::ReadWrite (as UTF-16), so either type
    // reads what the other wrote. A read that fails leaves the text as it was.
    void ReadWrite(IPMStream* stream);

    bool operator==(const WideString& other) const { return mText == other.mText; }

private:
    std::u32string mText;
};
