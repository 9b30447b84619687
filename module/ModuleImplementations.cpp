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
#include "listbox/PCSCListBoxController.h"
#include "listbox/layout/PCSCListBoxAttributes.h"
#include "listbox/menu/PCSCListBoxActionComponent.h"
#include "listbox/menu/PCSCListBoxDynamicMenu.h"
#include "listbox/views/PCSCListBoxContentView.h"
#include "listbox/views/PCSCListBoxCursorProvider.h"
#include "listbox/views/PCSCListBoxEventHandler.h"
#include "listbox/views/PCSCListBoxHeaderView.h"
#include "listbox/views/PCSCListBoxPanorama.h"
#include "listbox/views/PCSCListBoxTracker.h"
#include "notespanel/PIOverviewPanelObserver.h"
#include "notespanel/PISessionPrefs.h"
#include "notespanel/PSetSessionPrefsCmd.h"
#include "notespanel/PSetSessionPrefsCmdData.h"
#include "sdk/objectmodel/ServedInterfaces.h"

#include <array>

namespace {

// One implementation's registration data: its ID, its factory functions, an optional persist
// function and the interface IDs it serves.
struct ModuleImplementation {
    ImplementationID id;
    CreateImplementationFn create;
    DestroyImplementationFn destroy;
    ImplementationSizeFn size;
    PersistImplementationFn persist;
    ServedInterfaces served;
};

// Faces: the interfaces a boss may serve the implementation as (an interface under its own ID, or a
// ServedAs); it must derive from each. They are what the resources' classes may pair with its ID.
template <class Implementation, class... Faces> constexpr ModuleImplementation NotPersisted(uint32 iID) {
    using Functions = FactoryFunctions<Implementation>;
    // Create, Destroy and Size come from FactoryFunctions; persist stays null, and the served IDs
    // are computed from the Faces at compile time.
    return {ImplementationID{iID},
            &Functions::Create,
            &Functions::Destroy,
            &Functions::Size,
            nullptr,
            ServedIIDs<Implementation, Faces...>::Get()};
}

// The host streams the instance through its ReadWrite.
template <class Implementation, class... Faces> constexpr ModuleImplementation Persisted(uint32 iID) {
    // The same record with FactoryFunctions' Persist filled in.
    ModuleImplementation implementation = NotPersisted<Implementation, Faces...>(iID);
    implementation.persist = &FactoryFunctions<Implementation>::Persist;
    return implementation;
}

// In the order in which the records are added: the host receives them from the last to the first.
constexpr std::array kModuleImplementations{
    NotPersisted<PSetSessionPrefsCmd, ICommand>(0x81C25),
    NotPersisted<PSetSessionPrefsCmdData, IQLRYSetSessionPrefsCmdData>(0x81C26),
    NotPersisted<PISessionObserver, ServedAs<IObserver, kSessionObserverIID.Get()>>(0x81C6A),
    NotPersisted<PIStartUpShutDown, IStartupShutdownService>(0x81C6B),
    Persisted<PISessionPrefs, IQLRYSessionPrefs>(0x81C24),
    NotPersisted<PIActionComponent, IActionComponent>(0x81C23),
    NotPersisted<PIOverviewPanelObserver, IObserver>(0x81C61),
    NotPersisted<PCIdleTask, IIdleTask>(0x81C21),
    NotPersisted<PCStartupShutdown, IStartupShutdownService>(0x81C22),
    NotPersisted<PCAboutDialogObserver, IObserver>(0x81C60),
    NotPersisted<PCErrorStringService, IErrorStringService>(0x81C20),
    Persisted<PCResizablePanelView, IControlView>(0x81C50),
    Persisted<PCSCITriStateControlData, ISCTriStateControlData>(0x81C69),
    Persisted<PCSCIconButtonControlView, IControlView>(0x81C65),
    NotPersisted<PCSCIconButtonEventHandler, IEventHandler>(0x81C67),
    NotPersisted<PCSCIconButtonTip, ITip>(0x81C66),
    NotPersisted<PCSCIconButtonTracker, ITracker>(0x81C68),
    NotPersisted<PCSCListBoxActionComponent, IActionComponent>(0x81C51),
    Persisted<PCSCListBoxAttributes, ISCListBoxAttributes>(0x81C52),
    Persisted<PCSCListBoxContentView, IControlView>(0x81C53),
    NotPersisted<PCSCListBoxController, ISCListBoxController>(0x81C54),
    NotPersisted<PCSCListBoxCursorProvider, ICursorProvider>(0x81C55),
    NotPersisted<PCSCListBoxDynamicMenu, IDynamicMenu>(0x81C57),
    NotPersisted<PCSCListBoxEventHandler, IEventHandler>(0x81C58),
    Persisted<PCSCListBoxHeaderView, IControlView>(0x81C59),
    NotPersisted<PCSCListBoxPanorama, IPanorama>(0x81C5A),
    NotPersisted<PCSCListBoxTracker, ITracker>(0x81C5B),
    NotPersisted<ListBoxUtils, IListBoxUtils>(0x81C56),
};

// One factory record per table entry, at the same index. It has static storage, so the records
// handed to the host stay valid after registration.
std::array<ImplementationFactoryRecord, kModuleImplementations.size()> ModuleRecords;

// Registers every entry from a constructor that runs during static initialization of this file.
// ModuleRecords is declared earlier, so it is initialized before the constructor fills it.
struct ModuleRecordsRegistration {
    ModuleRecordsRegistration() {
        // Entries are added from index 0 upwards, which gives the host its last-to-first order.
        for (std::size_t i = 0; i < kModuleImplementations.size(); ++i) {
            const ModuleImplementation& implementation = kModuleImplementations[i];
            RegisterImplementation(&ModuleRecords[i], implementation.id, implementation.create,
                                   implementation.destroy, implementation.size, implementation.persist,
                                   nullptr, nullptr, implementation.served);
        }
    }
};

// Registration happens as a side effect of constructing this object; nothing else uses it.
const ModuleRecordsRegistration Registration;

} // namespace
