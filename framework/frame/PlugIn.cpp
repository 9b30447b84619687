/*
 * Holds the default plug-in answers: loadable, compatible and not model-only. The ID the host sets
 * is kept in a member, resources come from the module's file record, and implementations come from
 * the linked ImplementationList.
 */
#include "framework/frame/PlugIn.h"

#include "framework/frame/DllMain.h"
#include "framework/frame/ImplementationRegistry.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/objectmodel/IImplementationRegistry.h"
#include "sdk/session/ISession.h"

bool16 PlugIn::CanLoad() const {
    return kTrue;
}

bool16 PlugIn::IsCompatible() const {
    return kTrue;
}

bool16 PlugIn::IsModelOnly() const {
    return kFalse;
}

// Answers de-initialised; PCPlugIn overrides this with the life-cycle state.
bool16 PlugIn::IsDeinitialised() const {
    return kTrue;
}

void PlugIn::PrepareForUnload() {}

PluginID PlugIn::GetPluginID() const {
    return mPluginID;
}

void PlugIn::SetPluginID(PluginID iPluginID) {
    mPluginID = iPluginID;
}

IDFile PlugIn::GetResourceFile() const {
    const WResourceAccess access(ResourceFileInfo());
    return access.GetResourceFile();
}

void PlugIn::RegisterImplementations(PluginID iPluginID) {
    const InterfacePtr<IImplementationRegistry> registry(GetExecutionContextSession());
    // Without the session's registry nothing is registered and no error is raised.
    if (!registry)
        return;
    // The list is linked through next and ends at null; each record's fields are passed on as they
    // stand.
    for (const ImplementationFactoryRecord* record = ImplementationList; record; record = record->next)
        registry->RegisterImplementation(iPluginID, record->implementationID, record->create, record->destroy,
                                         record->size, record->persist, record->reserved1, record->reserved2,
                                         record->served);
}
