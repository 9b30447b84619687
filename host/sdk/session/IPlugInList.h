#pragma once

#include "sdk/base/IPMUnknown.h"
#include "sdk/files/IDFile.h"
#include "sdk/text/PMString.h"

// Session interface 270: the plug-ins the host knows. A plug-in is present when it is installed, whether
// the host loaded it or not.
class IPlugInList : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{270};

    virtual bool16 IsPluginPresent(PluginID plugin) const = 0;
    virtual bool16 IsPluginLoaded(PluginID plugin) const = 0;
    // The version of a present plug-in; kFalse, with the numbers left as they were, when the plug-in is
    // not present or its version is unknown.
    virtual bool16 GetPluginVersion(PluginID plugin, uint32& major, uint32& minor) const = 0;
    // The plug-in's name, untranslatable; empty for a plug-in that is not present.
    virtual PMString GetPluginName(PluginID plugin) const = 0;
    // The plug-in's description; kFalse, with the text left as it was, when the host has none.
    virtual bool16 GetPluginDescription(PluginID plugin, PMString& text) const = 0;
    // The module file of a loaded plug-in; kFalse, with the file left as it was, for a plug-in that is not
    // loaded or whose file the host does not know.
    virtual bool16 GetPluginFile(PluginID plugin, IDFile& file) const = 0;
};
