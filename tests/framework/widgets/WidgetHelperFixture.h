#pragma once

#include "runtime/base/OperationLog.h"
#include "runtime/resources/ResourceSet.h"
#include "runtime/ui/UserInterface.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/observer/IObserver.h"
#include "sdk/widgets/IPanelControlData.h"
#include "tests/host/widgets/WidgetTestObserver.h"
#include "tests/support/AlertTexts.h"
#include "tests/support/BugAlertCodes.h"
#include "tests/support/CatchFailure.h"
#include "tests/support/GuardedCall.h"
#include "tests/support/HostFixture.h"

#include <string>
#include <vector>

// A fresh host with a panel of the plug-in, inside a guard as when the host calls the module. Bug alerts
// show just their code. The panel 0x81C21, whose observer is the owner the helpers are given, holds:
//   0x81C44 static text "0x81C20diCount" (a key: "Notes"), 0x81C45 check box (0), 0x81C48 check box (1),
//   0x81C49 hidden check box (0), 0x81C40 drop-down ("All", "Bob"; entry 0 selected), 0x81C4A a widget
//   without subject or data, and 0x81C46, a group without an observer holding 0x81C47 static text "".
class WidgetHelperFixture : public GuardedCall<HostFixture> {
protected:
    static constexpr WidgetID kPanel{0x81C21};
    static constexpr WidgetID kText{0x81C44};
    static constexpr WidgetID kCheckBox{0x81C45};
    static constexpr WidgetID kMixedCheckBox{0x81C48};
    static constexpr WidgetID kHiddenCheckBox{0x81C49};
    static constexpr WidgetID kDropDown{0x81C40};
    static constexpr WidgetID kBareWidget{0x81C4A};
    static constexpr WidgetID kGroup{0x81C46};
    static constexpr WidgetID kInnerText{0x81C47};
    static constexpr WidgetID kNoSuchWidget{0x81C99};

    void SetUp() override {
        GuardedCall::SetUp();
        DefineTestPanelClasses(TheHost().Objects());
        LoadBugAlertCodes(TheHost());
        TheHost().LoadResources(host::ResourceSet::FromJson(R"json({
            "pluginID": "0x81C20",
            "strings": {
                "0x81C20diCount": "Notes",
                "0x81C20diAll": "All"
            },
            "panels": [{"widgetID": "0x81C21", "class": "0x9601", "widgets": [
                {"widgetID": "0x81C44", "class": "0x141", "text": "0x81C20diCount"},
                {"widgetID": "0x81C45", "class": "0x142", "state": 0},
                {"widgetID": "0x81C48", "class": "0x142", "state": 1},
                {"widgetID": "0x81C49", "class": "0x142", "visible": false},
                {"widgetID": "0x81C40", "class": "0x144", "items": ["All", "Bob"], "selected": 0},
                {"widgetID": "0x81C4A", "class": "0x9603"},
                {"widgetID": "0x81C46", "class": "0x140", "widgets": [
                    {"widgetID": "0x81C47", "class": "0x141", "text": ""}
                ]}
            ]}]
        })json"));
    }

    host::UserInterface& UI() { return TheHost().UI(); }

    // The owner the helpers get: the panel's observer, any interface of the panel's boss would do.
    InterfacePtr<IObserver> Owner() { return InterfacePtr<IObserver>(UI().Panels().Find(kPanel)); }

    IControlView* Widget(WidgetID iWidgetID) {
        return InterfacePtr<IPanelControlData>(UI().Panels().Find(kPanel))->FindWidget(iWidgetID, 9999);
    }

    const std::vector<std::string>& WidgetCalls() { return TheHost().WidgetCalls().Lines(); }
    static std::vector<std::string>& ObserverLog() { return WidgetTestObserver::sLog; }
};
