#pragma once

#include "sdk/base/HostAPI.h"
#include "sdk/base/PMTypes.h"
#include "sdk/graphics/PMReal.h"

#include <string>

class IPMStream;
class WideString;

// The host's text type: UTF-16 text that may be a string key. A translatable text is a key until it is
// translated against the string tables of the loaded plug-ins; untranslatable text is shown as it stands.
// Text from UTF-8 that is not well-formed keeps every readable character; each broken sequence becomes
// U+FFFD. The translation flags do not change when the text is edited.
class HOST_API PMString {
public:
    enum TranslateDuringCall { kDontTranslateDuringCall = 0, kTranslateDuringCall = 1 };
    // The encoding argument of the C-string constructor; -1 is UTF-8, the only encoding of this host.
    static constexpr int32 kEncodingUTF8 = -1;

    PMString() = default;
    explicit PMString(const char* utf8, TranslateDuringCall translate = kDontTranslateDuringCall);
    PMString(const char* utf8, int32 encoding);
    explicit PMString(const char16_t* utf16);
    explicit PMString(const WideString& text);

    // Makes this text the key and, with kTranslateDuringCall, its translation at once.
    void SetKey(const char* key, TranslateDuringCall translate);
    // Translates a translatable key that is not translated yet; leaves any other text alone.
    void Translate();
    void SetTranslatable(bool16 translatable) { mTranslatable = translatable != kFalse; }
    bool16 IsTranslatable() const { return mTranslatable ? kTrue : kFalse; }
    bool16 HasTranslated() const { return mTranslated ? kTrue : kFalse; }
    void SetTranslated() { mTranslated = true; }

    int32 CharCount() const { return static_cast<int32>(mText.size()); }
    bool IsEmpty() const { return mText.empty(); }
    char16_t operator[](int32 index) const { return mText.at(static_cast<std::size_t>(index)); }
    const std::u16string& GetUTF16() const { return mText; }
    std::string GetUTF8String() const;
    void SetUTF8String(const std::string& utf8);
    void Clear() { mText.clear(); }

    // -1 when the text does not occur at or after the start position (a negative start searches from 0).
    int32 IndexOfString(const PMString& search, int32 start = 0) const;
    // Removes what of [position, position + count) lies inside the text.
    void Remove(int32 position, int32 count);
    // A position outside the text inserts at the nearer end.
    void Insert(const PMString& text, int32 position);
    void Append(const PMString& text);
    void Append(const char* utf8);
    void Append(char16_t character);
    void AppendNumber(int32 number);
    // The text becomes the number in decimal (the translation flags stay).
    void AsNumber(int32 number);
    // The text becomes the number with at most `decimals` digits after the point (0 to 15; a value beyond
    // is taken as the nearest end): cut off, or rounded half away from zero with `round`, from the
    // shortest decimal form that reads back as the same double (so 2.675 rounds to 2.68). Without
    // `trailingZeros` the zeros at the end of the fraction go, and the point with them: 5.0 is "5".
    // "-0" is "0"; infinities and NaN are "inf", "-inf" and "nan".
    void AsNumber(PMReal number, int32 decimals, bool16 round, bool16 trailingZeros);

    // -1, 0 or 1 as this text sorts before, with or after the other, by Unicode code point. Without
    // caseSensitive both are compared in their full Unicode case folding, so "Straße" equals "STRASSE"
    // and "anna" equals "Anna".
    int32 Compare(bool16 caseSensitive, const PMString& other) const;

    // The text through the stream in the host's Unicode form: a 32-bit count of UTF-16 units, then each
    // unit as a 16-bit transfer. A read that fails (see IPMStream) leaves the text as it was; the
    // translation flags stay in either direction.
    void ReadWrite(IPMStream* stream);
    // Reads the platform form of older data (a 32-bit count of bytes, then the bytes in the platform
    // encoding: UTF-8, the only one of this host, whatever the encoding argument says) and writes the
    // Unicode form of ReadWrite. The flag is the host's further argument; it changes nothing here.
    void ReadPlatformWriteUnicode(IPMStream* stream, int32 encoding, bool16 flag);

    bool operator==(const PMString& other) const { return mText == other.mText; }

private:
    std::u16string mText;
    bool mTranslatable = true;
    bool mTranslated = false;
};

// The host's shared empty text.
HOST_API extern const PMString kNullString;
