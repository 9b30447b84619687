#pragma once

#include "framework/failure/FileTag.h"
#include "sdk/files/IDFile.h"
#include "sdk/text/PMString.h"

class WideString;

// The reports of the path helpers: SCPath's and the plug-in file paths'.
inline constexpr FileTag kPathTag = MakeFileTag("*PTH");

// A file or folder path as text, always with the backslash as separator.
class SCPath {
public:
    static constexpr char16_t kSeparator = u'\\';

    SCPath() = default;
    // The file's path, untranslatable.
    explicit SCPath(const IDFile& iFile);
    // The text with every '/' turned into '\'.
    explicit SCPath(const PMString& iPath);
    explicit SCPath(const WideString& iPath);

    const PMString& GetText() const { return mText; }
    bool IsEmpty() const { return mText.IsEmpty(); }

    // Appends the text unchanged.
    void Append(const PMString& iText);
    // Appends a name as the path's last component, with a separator before it unless the path is empty.
    void AppendComponent(const PMString& iName);
    // An empty path becomes a lone separator.
    void EnsureTrailingSeparator();
    // The text after the last separator (the whole text without one), untranslatable; oNameAgainP, when
    // given, gets the same.
    void GetFileName(PMString& oName, PMString* oNameAgainP = nullptr) const;
    // Cuts the text before its last separator, or after it when the separator is kept; a text without a
    // separator stays as it is.
    void RemoveLastComponent(bool iKeepSeparator);
    void NormaliseSeparators();
    // The file that the text names; a null out argument is a failed argument check.
    void ToIDFile(IDFile* oIDFile) const;

private:
    // The index of the last separator, or -1.
    int32 LastSeparatorIndex() const;

    PMString mText;
};
