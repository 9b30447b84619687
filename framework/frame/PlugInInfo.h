#pragma once

#include "sdk/base/IDSpaces.h"
#include "sdk/text/PMString.h"

class ISession;

// Whether the host has the plug-in loaded and knows its version: true only when the session's plug-in
// list (270) reports it present, then loaded, and then gives its version. Each output is filled only when
// given: the name (the list's name when true, else emptied), the version numbers (0 unless true) and the
// second text (only when true and the list has one: copied, untranslatable; else left as it was).
bool GetPlugInInfo(ISession* iSessionP, PluginID iPlugIn, PMString* oName, uint32* oMajorVersion,
                   uint32* oMinorVersion, PMString* oSecondText);
