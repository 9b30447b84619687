#include "framework/frame/ResourceFileInfo.h"

WBaseResourceAccess::ResourceFileInfo& ResourceFileInfo() {
    // Not a constinit global: the record holds a string, whose constructor clang 14 with libstdc++ 12
    // does not evaluate at compile time.
    static WBaseResourceAccess::ResourceFileInfo record;
    return record;
}
