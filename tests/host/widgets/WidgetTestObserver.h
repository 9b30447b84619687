#pragma once

#include "runtime/HostWidgetClasses.h"
#include "runtime/base/HexID.h"
#include "runtime/objectmodel/HostImplementationRecord.h"
#include "runtime/objectmodel/ObjectModel.h"
#include "runtime/observer/HostSubject.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/observer/CObserver.h"
#include "sdk/session/ISession.h"
#include "sdk/widgets/IControlView.h"
#include "sdk/widgets/IDialog.h"
#include "sdk/widgets/IPanelControlData.h"

#include <string>
#include <vector>

// The observer of a test's panel or dialog: writes what it is told into a log shared by all of them
// ("AutoAttach", "AutoDetach", "0x81C45 sent 0x1582 on 0x62B"); an AutoDetach without a session, which
// a panel's observer could not detach anything in, is written "AutoDetach without a session".
class WidgetTestObserver : public CObserver {
public:
    using CObserver::CObserver;

    static inline std::vector<std::string> sLog;

    void AutoAttach() override { sLog.push_back("AutoAttach"); }
    void AutoDetach() override {
        sLog.push_back(GetExecutionContextSession() ? "AutoDetach" : "AutoDetach without a session");
    }
    void Update(ChangeID iChange, ISubject*, ProtocolID iProtocol, IPMUnknown* iChangedBy) override {
        const InterfacePtr<IControlView> sender(iChangedBy, IControlView::kDefaultIID);
        sLog.push_back((sender ? host::HexID(sender->GetWidgetID()) : std::string("nobody")) + " sent " +
                       host::HexID(iChange) + " on " + host::HexID(iProtocol));
    }
};

inline constexpr ImplementationID kWidgetTestObserverImpl{0x9600};
// A panel with the test observer, as a plug-in defines one: the host's view, subject and panel data.
inline constexpr ClassID kTestPanelBoss{0x9601};
// The same as a dialog.
inline constexpr ClassID kTestDialogBoss{0x9602};
// A widget with a view and nothing else: no subject, no data.
inline constexpr ClassID kTestBareWidgetBoss{0x9603};

// Registers the observer and defines the classes; clears the log.
inline void DefineTestPanelClasses(host::ObjectModel& ioObjects) {
    WidgetTestObserver::sLog.clear();
    ioObjects.RegisterImplementation(
        host::HostImplementationRecord<WidgetTestObserver, IObserver>(kWidgetTestObserverImpl));
    const std::vector<host::ClassInterface> panel{
        {IControlView::kDefaultIID, host::kHostControlViewImpl},
        {ISubject::kDefaultIID, host::kHostSubjectImpl},
        {IPanelControlData::kDefaultIID, host::kHostPanelControlDataImpl},
        {IObserver::kDefaultIID, kWidgetTestObserverImpl}};
    ioObjects.DefineClass(kTestPanelBoss, "test panel", panel);
    std::vector<host::ClassInterface> dialog = panel;
    dialog.push_back({IDialog::kDefaultIID, host::kHostDialogImpl});
    ioObjects.DefineClass(kTestDialogBoss, "test dialog", dialog);
    ioObjects.DefineClass(kTestBareWidgetBoss, "test bare widget",
                          {{IControlView::kDefaultIID, host::kHostControlViewImpl}});
}
