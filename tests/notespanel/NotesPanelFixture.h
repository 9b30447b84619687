#pragma once

#include "framework/frame/PPlugIn.h"
#include "listbox/ISCListBoxController.h"
#include "notespanel/ListContent.h"
#include "notespanel/NotesPanelWidgets.h"
#include "notespanel/PIOverviewPanelObserver.h"
#include "runtime/resources/ResourceSet.h"
#include "runtime/widgets/UserInterface.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/widgets/IControlView.h"
#include "sdk/widgets/IPanelControlData.h"
#include "sdk/widgets/ITextControlData.h"
#include "tests/support/AlertTexts.h"
#include "tests/support/BugAlertCodes.h"
#include "tests/support/HostFixture.h"

#include <string>

// A host with the plug-in's implementations and its own resources: the notes panel as the user sees it,
// its observer reached as the module's class. Bug alerts show just their code. The panel is closed at the
// end of each test, so its observer lets everything go before the fixture counts the bosses.
class NotesPanelFixture : public HostFixture {
protected:
    static constexpr WidgetID kNotesPanel{0x81C21};

    void SetUp() override {
        HostFixture::SetUp();
        ThePlugIn.RegisterImplementations(PluginID{0x81C20});
        TheHost().LoadResources(host::ResourceSet::FromFile(QLRY_RESOURCES_PATH));
        LoadBugAlertCodes(TheHost());
    }

    void TearDown() override {
        HidePanel();
        HostFixture::TearDown();
    }

    void ShowPanel() { ASSERT_TRUE(TheHost().UI().Panels().Show(kNotesPanel)); }
    void HidePanel() {
        if (TheHost().UI().Panels().IsOpen(kNotesPanel))
            TheHost().UI().Panels().Close(TheHost().UI().Panels().GetUID(kNotesPanel));
    }

    IControlView* Panel() { return TheHost().UI().Panels().Find(kNotesPanel); }
    PIOverviewPanelObserver& Observer() {
        const InterfacePtr<IObserver> observer(Panel());
        return *static_cast<PIOverviewPanelObserver*>(observer.get());
    }
    ListContent& Content() { return *Observer().GetListContent(); }
    IControlView* Widget(WidgetID iWidget) {
        return InterfacePtr<IPanelControlData>(Panel())->FindWidget(iWidget, 1);
    }
    InterfacePtr<ISCListBoxController> ListBox() {
        return InterfacePtr<ISCListBoxController>(Widget(kNotesListWidgetID));
    }
    std::string CountText() {
        return InterfacePtr<ITextControlData>(Widget(kNoteCountWidgetID))->GetString().GetUTF8String();
    }
};
