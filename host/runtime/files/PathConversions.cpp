/*
 * Converts paths both ways: an IDFile from a PMString's UTF-16 text, and an IDFile back to an
 * untranslatable PMString.
 */
#include "sdk/files/FileUtils.h"

namespace FileUtils {

PMString SysFileToPMString(const IDFile& file) {
    PMString path(file.GetTString().c_str());
    path.SetTranslatable(kFalse);
    return path;
}

IDFile PMStringToIDFile(const PMString& path) {
    return IDFile(path.GetUTF16());
}

PMString IDFileToPMString(const IDFile& file) {
    return SysFileToPMString(file);
}

} // namespace FileUtils
