/*
 * Answers the file recorded in mInfo as the resource file.
 */
#include "sdk/plugin/WBaseResourceAccess.h"

IDFile WBaseResourceAccess::GetResourceFile() const {
    return mInfo.file;
}
