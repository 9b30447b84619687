#pragma once

#include "runtime/resources/ResourceSet.h"
#include "runtime/ui/UserInterface.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/session/IApplication.h"
#include "sdk/session/ISession.h"
#include "sdk/widgets/IPanelMgr.h"
#include "tests/host/widgets/WidgetTestObserver.h"
#include "tests/support/HostOnlyFixture.h"

// A host with the notes panel's layout (0x81C21) of plug-in 0x81C20 loaded, its panel class carrying the
// test observer:
//   0x81C44 static text "0x81C20diCount" (a key), 0x81C45 check box (state 0),
//   0x81C46 group (hidden, disabled) holding 0x81C40 drop-down ("0x81C20diAll", "Bob", "Eve"; entry 1
//   selected) and 0x81C47 check box (state 1).
class PanelFixture : public HostOnlyFixture {
protected:
    static constexpr WidgetID kPanel{0x81C21};
    static constexpr WidgetID kCountText{0x81C44};
    static constexpr WidgetID kCheckBox{0x81C45};
    static constexpr WidgetID kGroup{0x81C46};
    static constexpr WidgetID kDropDown{0x81C40};
    static constexpr WidgetID kInnerCheckBox{0x81C47};

    static constexpr const char* kPanelLayout = R"({
        "pluginID": "0x81C20",
        "strings": {"0x81C20diCount": "Notes", "0x81C20diAll": "All"},
        "panels": [{"widgetID": "0x81C21", "class": "0x9601", "widgets": [
            {"widgetID": "0x81C44", "class": "0x141", "text": "0x81C20diCount"},
            {"widgetID": "0x81C45", "class": "0x142"},
            {"widgetID": "0x81C46", "class": "0x140", "visible": false, "enabled": false, "widgets": [
                {"widgetID": "0x81C40", "class": "0x144", "items": ["0x81C20diAll", "Bob", "Eve"], "selected": 1},
                {"widgetID": "0x81C47", "class": "0x142", "state": 1}
            ]}
        ]}]
    })";

    void SetUp() override {
        HostOnlyFixture::SetUp();
        DefineTestPanelClasses(TheHost().Objects());
        TheHost().LoadResources(host::ResourceSet::FromJson(kPanelLayout));
    }

    host::UserInterface& UI() { return TheHost().UI(); }

    // The panel manager as the module reaches it: on the session's application object.
    static InterfacePtr<IPanelMgr> PanelManager() {
        const InterfacePtr<IApplication> application(GetExecutionContextSession()->QueryApplication());
        return InterfacePtr<IPanelMgr>(application.get());
    }

    IControlView* Panel() { return UI().Panels().Find(kPanel); }

    IControlView* Widget(WidgetID iWidgetID) {
        return InterfacePtr<IPanelControlData>(Panel())->FindWidget(iWidgetID, 9999);
    }

    static std::vector<std::string>& ObserverLog() { return WidgetTestObserver::sLog; }
};
