#include "sdk/files/FileUtils.h"

namespace FileUtils {

IDFile PMStringToIDFile(const PMString& path) {
    return IDFile(path.GetUTF16());
}

PMString IDFileToPMString(const IDFile& file) {
    return SysFileToPMString(file);
}

} // namespace FileUtils
