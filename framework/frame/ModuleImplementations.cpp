// Every implementation of the module gets its factory record here, before the host can call the module.

#include "framework/failure/PCErrorStringService.h"
#include "framework/frame/FactoryFunctions.h"
#include "framework/frame/ImplementationRegistry.h"
#include "framework/frame/PCAboutDialogObserver.h"
#include "framework/frame/PCIdleTask.h"
#include "framework/frame/PCStartupShutdown.h"
#include "framework/frame/PIActionComponent.h"
#include "framework/frame/PISessionObserver.h"
#include "framework/frame/PIStartUpShutDown.h"
#include "framework/widgets/PCResizablePanelView.h"
#include "framework/widgets/PCSCITriStateControlData.h"
#include "framework/widgets/PCSCIconButtonControlView.h"
#include "framework/widgets/PCSCIconButtonEventHandler.h"
#include "framework/widgets/PCSCIconButtonTip.h"
#include "framework/widgets/PCSCIconButtonTracker.h"
#include "listbox/ListBoxUtils.h"
#include "listbox/PCSCListBoxActionComponent.h"
#include "listbox/PCSCListBoxAttributes.h"
#include "listbox/PCSCListBoxContentView.h"
#include "listbox/PCSCListBoxController.h"
#include "listbox/PCSCListBoxCursorProvider.h"
#include "listbox/PCSCListBoxDynamicMenu.h"
#include "listbox/PCSCListBoxEventHandler.h"
#include "listbox/PCSCListBoxHeaderView.h"
#include "listbox/PCSCListBoxPanorama.h"
#include "listbox/PCSCListBoxTracker.h"
#include "notespanel/PIOverviewPanelObserver.h"
#include "notespanel/PISessionPrefs.h"
#include "notespanel/PSetSessionPrefsCmd.h"
#include "notespanel/PSetSessionPrefsCmdData.h"

#include <array>

namespace {

// Holds the five fields that differ between implementations. The two reserved functions are passed
// as null for every record.
struct ModuleImplementation {
    ImplementationID id;
    CreateImplementationFn create;
    DestroyImplementationFn destroy;
    ImplementationSizeFn size;
    PersistImplementationFn persist;
};

// Create, destroy and size come from FactoryFunctions. The persist entry stays null, so the record
// gives the host no function for streaming the instance.
template <class Implementation> constexpr ModuleImplementation NotPersisted(uint32 iID) {
    using Functions = FactoryFunctions<Implementation>;
    return {ImplementationID{iID}, &Functions::Create, &Functions::Destroy, &Functions::Size, nullptr};
}

// The host streams the instance through its ReadWrite.
template <class Implementation> constexpr ModuleImplementation Persisted(uint32 iID) {
    using Functions = FactoryFunctions<Implementation>;
    // Taking &Functions::Persist instantiates it, and it forwards to ReadWrite. An implementation
    // listed as Persisted without a matching ReadWrite therefore fails to compile here.
    return {ImplementationID{iID}, &Functions::Create, &Functions::Destroy, &Functions::Size,
            &Functions::Persist};
}

// In the order in which the records are added: the host receives them from the last to the first.
constexpr std::array kModuleImplementations{
    NotPersisted<PSetSessionPrefsCmd>(0x81C25),
    NotPersisted<PSetSessionPrefsCmdData>(0x81C26),
    NotPersisted<PISessionObserver>(0x81C6A),
    NotPersisted<PIStartUpShutDown>(0x81C6B),
    Persisted<PISessionPrefs>(0x81C24),
    NotPersisted<PIActionComponent>(0x81C23),
    NotPersisted<PIOverviewPanelObserver>(0x81C61),
    NotPersisted<PCIdleTask>(0x81C21),
    NotPersisted<PCStartupShutdown>(0x81C22),
    NotPersisted<PCAboutDialogObserver>(0x81C60),
    NotPersisted<PCErrorStringService>(0x81C20),
    Persisted<PCResizablePanelView>(0x81C50),
    Persisted<PCSCITriStateControlData>(0x81C69),
    Persisted<PCSCIconButtonControlView>(0x81C65),
    NotPersisted<PCSCIconButtonEventHandler>(0x81C67),
    NotPersisted<PCSCIconButtonTip>(0x81C66),
    NotPersisted<PCSCIconButtonTracker>(0x81C68),
    NotPersisted<PCSCListBoxActionComponent>(0x81C51),
    Persisted<PCSCListBoxAttributes>(0x81C52),
    Persisted<PCSCListBoxContentView>(0x81C53),
    NotPersisted<PCSCListBoxController>(0x81C54),
    NotPersisted<PCSCListBoxCursorProvider>(0x81C55),
    NotPersisted<PCSCListBoxDynamicMenu>(0x81C57),
    NotPersisted<PCSCListBoxEventHandler>(0x81C58),
    Persisted<PCSCListBoxHeaderView>(0x81C59),
    NotPersisted<PCSCListBoxPanorama>(0x81C5A),
    NotPersisted<PCSCListBoxTracker>(0x81C5B),
    NotPersisted<ListBoxUtils>(0x81C56),
};

// Holds one record slot per table entry, sized from the table, so adding an entry also adds a
// slot. Slot i is filled from entry i. As a namespace-scope object it lives as long as the list
// that points into it.
std::array<ImplementationFactoryRecord, kModuleImplementations.size()> ModuleRecords;

// Registration runs in this object's constructor, during the module's static initialisation.
struct ModuleRecordsRegistration {
    ModuleRecordsRegistration() {
        // The table is walked front to back and each record is pushed in front. This leaves the
        // record for ListBoxUtils at the head of ImplementationList and the one for
        // PSetSessionPrefsCmd at its tail.
        for (std::size_t i = 0; i < kModuleImplementations.size(); ++i) {
            const ModuleImplementation& implementation = kModuleImplementations[i];
            RegisterImplementation(&ModuleRecords[i], implementation.id, implementation.create,
                                   implementation.destroy, implementation.size, implementation.persist,
                                   nullptr, nullptr);
        }
    }
};

// This is defined after ModuleRecords, so within this file the slots are constructed before the
// constructor writes into them. ImplementationList needs no such ordering, because constinit makes
// it null before any dynamic initialisation runs.
const ModuleRecordsRegistration Registration;

} // namespace
