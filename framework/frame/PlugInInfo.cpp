/*
 * Asks the session's plug-in list for one plug-in's name, version and description, and fills only
 * the outputs that are given.
 */
#include "framework/frame/PlugInInfo.h"

#include "sdk/base/InterfacePtr.h"
#include "sdk/session/IPlugInList.h"
#include "sdk/session/ISession.h"

bool GetPlugInInfo(ISession* iSessionP, PluginID iPlugIn, PMString* oName, uint32* oMajorVersion,
                   uint32* oMinorVersion, PMString* oSecondText) {
    const InterfacePtr<IPlugInList> plugIns(iSessionP, IPlugInList::kDefaultIID);
    uint32 major = 0;
    uint32 minor = 0;
    // The chain stops at the first failing check, so the version is asked only of a present and
    // loaded plug-in; otherwise major and minor stay 0.
    const bool known = plugIns && plugIns->IsPluginPresent(iPlugIn) != kFalse &&
                       plugIns->IsPluginLoaded(iPlugIn) != kFalse &&
                       plugIns->GetPluginVersion(iPlugIn, major, minor) != kFalse;
    if (oName) {
        if (known)
            *oName = plugIns->GetPluginName(iPlugIn);
        else
            oName->Clear();
    }
    if (oMajorVersion)
        *oMajorVersion = known ? major : 0;
    if (oMinorVersion)
        *oMinorVersion = known ? minor : 0;
    PMString secondText;
    // A failing description lookup leaves oSecondText as it was rather than clearing it.
    if (oSecondText && known && plugIns->GetPluginDescription(iPlugIn, secondText) != kFalse) {
        *oSecondText = secondText;
        oSecondText->SetTranslatable(kFalse);
    }
    return known;
}
