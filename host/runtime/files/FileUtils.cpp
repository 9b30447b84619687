/*
 * Turns a file's path into a PMString marked not to be translated.
 */
#include "sdk/files/FileUtils.h"

namespace FileUtils {

PMString SysFileToPMString(const IDFile& file) {
    PMString path(file.GetTString().c_str());
    path.SetTranslatable(kFalse);
    return path;
}

} // namespace FileUtils
