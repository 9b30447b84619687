#include "framework/frame/ResourceFileInfo.h"

constinit WBaseResourceAccess::ResourceFileInfo ResourceFileInfo;
