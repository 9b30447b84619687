#pragma once

#include "framework/frame/PPlugIn.h"
#include "framework/frame/PlugInState.h"
#include "listbox/ISCListBoxController.h"
#include "notespanel/ListContent.h"
#include "notespanel/NotesPanelWidgets.h"
#include "notespanel/PIOverviewPanelObserver.h"
#include "runtime/observer/ObserverLedger.h"
#include "runtime/resources/ResourceSet.h"
#include "runtime/ui/UserInterface.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/widgets/IControlView.h"
#include "sdk/widgets/IPanelControlData.h"
#include "sdk/widgets/ITextControlData.h"
#include "tests/host/document/DocumentFixture.h"
#include "tests/support/AlertTexts.h"
#include "tests/support/BugAlertCodes.h"
#include "tests/support/ModuleState.h"

#include <algorithm>
#include <string>
#include <vector>

// A host with the plug-in's implementations and its own resources: the notes panel as the user sees it,
// its observer reached as the module's class, and documents made from descriptions. Bug alerts show just
// their code. The panel is closed at the end of each test, so its observer lets everything go before the
// fixture counts the bosses.
class NotesPanelFixture : public DocumentFixture {
protected:
    static constexpr WidgetID kNotesPanel{0x81C21};

    void SetUp() override {
        ResetModuleState();
        DocumentFixture::SetUp();
        ThePlugIn.RegisterImplementations(PluginID{0x81C20});
        TheHost().LoadResources(host::ResourceSet::FromFile(QLRY_RESOURCES_PATH));
        LoadBugAlertCodes(TheHost());
        PlugInState = kPlugInRunning;
    }

    void TearDown() override {
        HidePanel();
        DocumentFixture::TearDown();
        ResetModuleState();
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
    // The panel observer's attachments, sorted.
    std::vector<std::string> Attachments() {
        std::vector<std::string> lines = host::ObserverLedger::AttachmentsOf(Panel());
        std::sort(lines.begin(), lines.end());
        return lines;
    }

    // The authors of the rows in the order the list box shows them, with each row's excerpt.
    std::vector<std::string> ShownRows() {
        std::vector<std::string> rows;
        const InterfacePtr<ISCListBoxController> listBox = ListBox();
        for (int32 i = 0; i < listBox->CountRows(); ++i) {
            const SCListBoxContentRow shown = listBox->GetRow(i).contentRow;
            if (shown.row < 0 || shown.row >= Content().CountRows()) {
                ADD_FAILURE() << "list row " << i << " shows content row " << shown.row;
                continue;
            }
            const NoteRow& row = Content().GetRow(shown.row);
            rows.push_back(PMString(row.author).GetUTF8String() + ": " + row.excerpt.GetUTF8String());
        }
        return rows;
    }
};
