#pragma once

#include "framework/frame/PPlugIn.h"
#include "framework/frame/PanelRegistry.h"
#include "runtime/idle/IdleTasks.h"
#include "runtime/resources/ResourceSet.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/objectmodel/CreateObject.h"
#include "sdk/session/IIdleTask.h"
#include "sdk/session/IStartupShutdownService.h"
#include "tests/host/observer/RecordingObserver.h"
#include "tests/support/AlertTexts.h"
#include "tests/support/BugAlertCodes.h"
#include "tests/support/HostFixture.h"

// A host with the module's implementations registered as the plug-in's resources would set them up: the
// program's start-up service class with its idle task, the framework's own service on a class of the
// test's, the set-session-prefs command, the session observer on the session, and two panels of the
// plug-in in its panel registry. Bug alerts show just their code.
class LifeCycleFixture : public HostFixture {
protected:
    static constexpr PluginID kQuillary{0x81C20};
    static constexpr ClassID kProgramServiceBoss{0x81C20};
    // The framework's own service (0x81C22) is started through a class of the test's: the plug-in's
    // resources start only the program's service.
    static constexpr ClassID kFrameworkServiceBoss{0x9A00};
    // A service without an idle task.
    static constexpr ClassID kTasklessServiceBoss{0x9A01};
    static constexpr ClassID kSetSessionPrefsCmdBoss{0x81C23};
    static constexpr WidgetID kNotesPanel{0x81C21};
    static constexpr WidgetID kOtherPanel{0x81C31};

    void SetUp() override {
        HostFixture::SetUp();
        ThePlugIn.RegisterImplementations(kQuillary);
        LoadBugAlertCodes(TheHost());
        TheHost().LoadResources(host::ResourceSet::FromJson(R"json({
            "pluginID": "0x81C20",
            "bossClasses": [
                {"id": "0x81C20", "interfaces": [{"iid": "0x5", "impl": "0x81C6B"}, {"iid": "0x1F2", "impl": "0x81C21"}]},
                {"id": "0x9A00", "interfaces": [{"iid": "0x5", "impl": "0x81C22"}, {"iid": "0x1F2", "impl": "0x81C21"}]},
                {"id": "0x9A01", "interfaces": [{"iid": "0x5", "impl": "0x81C6B"}]},
                {"id": "0x81C23", "interfaces": [{"iid": "0x4", "impl": "0x81C25"}, {"iid": "0x81C21", "impl": "0x81C26"}]}
            ],
            "addIns": [{"class": "0x100", "interfaces": [{"iid": "0x81C28", "impl": "0x81C6A"}]}],
            "panels": [{"widgetID": "0x81C21", "class": "0x140"}, {"widgetID": "0x81C31", "class": "0x140"}]
        })json"));
        RegisterPlugInPanel(kNotesPanel, PMString("0x81C20diOverview_PanelName"));
        RegisterPlugInPanel(kOtherPanel, PMString("0x81C20diOther"));
        DefineObserverBoss(TheHost().Objects());
    }

    static InterfacePtr<IStartupShutdownService> NewService(ClassID iClass) {
        return InterfacePtr<IStartupShutdownService>(CreateObject<IStartupShutdownService>(iClass));
    }
    static InterfacePtr<IIdleTask> TaskOf(const IStartupShutdownService* iServiceP) {
        return InterfacePtr<IIdleTask>(iServiceP);
    }
    bool IsInstalled(const InterfacePtr<IIdleTask>& iTask) {
        return TheHost().InstalledIdleTasks().IsInstalled(iTask.get());
    }
};
