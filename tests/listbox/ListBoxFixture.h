#pragma once

#include "framework/frame/PPlugIn.h"
#include "framework/widgets/PanoramaOffsets.h"
#include "listbox/IListBoxUtils.h"
#include "listbox/ISCListBoxAttributes.h"
#include "listbox/ISCListBoxController.h"
#include "listbox/ListBoxMessages.h"
#include "listbox/model/ListBoxColumnID.h"
#include "listbox/views/PCSCListBoxPanorama.h"
#include "runtime/HostWidgetClasses.h"
#include "runtime/objectmodel/HostImplementationRecord.h"
#include "runtime/objectmodel/ObjectModel.h"
#include "runtime/observer/HostSubject.h"
#include "runtime/resources/ResourceSet.h"
#include "runtime/ui/UserInterface.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/database/PersistUtils.h"
#include "sdk/errors/ErrorUtils.h"
#include "sdk/objectmodel/CreateObject.h"
#include "sdk/widgets/ICursorProvider.h"
#include "sdk/widgets/IDragDropSource.h"
#include "sdk/widgets/IEventHandler.h"
#include "sdk/widgets/IPanelControlData.h"
#include "sdk/widgets/IPanorama.h"
#include "sdk/widgets/ITracker.h"
#include "sdk/widgets/IWidgetParent.h"
#include "tests/framework/frame/GuardedHostFixture.h"
#include "tests/host/observer/RecordingObserver.h"
#include "tests/listbox/FakeContent.h"
#include "tests/listbox/FocusableHandler.h"
#include "tests/listbox/RecordingRowsView.h"
#include "tests/listbox/RowModelChecker.h"

#include <functional>
#include <string>
#include <vector>

// A panel of the host holding a list box of the module's attributes, controller and panorama over a rows view
// that records what it is asked (RecordingRowsView), and its title strip, whose panorama is linked to the
// list box's. Frames in the panel's coordinates: the title strip (10, 0, 210, 20), the list box (10, 20, 210,
// 115), so that five rows of the row height 20.0 (19.0 apart) fill the rows view. The visible columns are
// kTextColumn 60.0 wide, kNumberColumn 40.0 and kOtherColumn 50.0; there are no sort keys. The list box's
// event handler can hold the key focus once the panel is open (OpenPanel). A list box whose control view is
// no rows view stands beside them, and a class with the controller alone. Everything runs inside a guard; bug
// alerts show their code.
class ListBoxFixture : public GuardedHostFixture {
protected:
    static constexpr FileTag kControllerTag = MakeFileTag("*LCT");
    static constexpr uint64 kTextColumn = FakeContent::kTextColumn;
    static constexpr uint64 kNumberColumn = FakeContent::kNumberColumn;
    static constexpr uint64 kOtherColumn = 12;
    static constexpr PMReal kRowPitch = 19.0;
    // The list-box tracker's class, with Input::kModule.
    static constexpr ClassID kTrackerBoss{0x81C54};
    // A boss with the controller alone.
    static constexpr ClassID kControllerOnlyBoss{0x9B05};

    void SetUp() override {
        GuardedHostFixture::SetUp();
        ListBoxViewLog::sLines.clear();
        ThePlugIn.RegisterImplementations(PluginID{0x81C20});
        host::ObjectModel& objects = TheHost().Objects();
        objects.RegisterImplementation(
            host::HostImplementationRecord<RecordingRowsView, IControlView>(kRowsViewImpl));
        objects.RegisterImplementation(
            host::HostImplementationRecord<RecordingTitleStripView, IControlView>(kTitleStripViewImpl));
        const host::ClassInterface attributes{ISCListBoxAttributes::kDefaultIID, ImplementationID{0x81C52}};
        const host::ClassInterface controller{ISCListBoxController::kDefaultIID, ImplementationID{0x81C54}};
        const host::ClassInterface panorama{IPanorama::kDefaultIID, ImplementationID{0x81C5A}};
        const host::ClassInterface subject{ISubject::kDefaultIID, host::kHostSubjectImpl};
        const host::ClassInterface parent{IWidgetParent::kDefaultIID, host::kHostWidgetParentImpl};
        objects.RegisterImplementation(
            host::HostImplementationRecord<FocusableHandler, IEventHandler>(kEventHandlerImpl));
        const Input input = GetInput();
        const bool moduleInput = input != Input::kFocusOnly;
        const host::ClassInterface eventHandler{IEventHandler::kDefaultIID,
                                                moduleInput ? kModuleEventHandlerImpl : kEventHandlerImpl};
        const ImplementationID titleStripView =
            input == Input::kModuleAndTitleStrip ? kModuleTitleStripViewImpl : kTitleStripViewImpl;
        std::vector<host::ClassInterface> listBox = {
            attributes, controller,  {IControlView::kDefaultIID, kRowsViewImpl}, panorama, subject,
            parent,     eventHandler};
        std::vector<host::ClassInterface> titleStrip = {
            {IControlView::kDefaultIID, titleStripView}, panorama, parent};
        if (input == Input::kModuleAndTitleStrip)
            listBox.push_back({IListBoxUtils::kDefaultIID, ImplementationID{0x81C56}});
        if (moduleInput) {
            listBox.push_back({IDragDropSource::kDefaultIID, host::kHostDragDropSourceImpl});
            titleStrip.push_back(eventHandler);
            titleStrip.push_back({ICursorProvider::kDefaultIID, kModuleCursorProviderImpl});
            objects.DefineClass(kTrackerBoss, "list-box tracker",
                                {{ITracker::kDefaultIID, kModuleTrackerImpl}});
        }
        objects.DefineClass(kListBoxBoss, "list box", listBox);
        objects.DefineClass(kTitleStripBoss, "title strip", titleStrip);
        objects.DefineClass(
            kViewlessListBoxBoss, "list box without rows view",
            {attributes, controller, {IControlView::kDefaultIID, kTitleStripViewImpl}, panorama, parent});
        objects.DefineClass(kControllerOnlyBoss, "controller alone", {controller});
        TheHost().LoadResources(host::ResourceSet::FromJson(R"({
            "panels": [{"widgetID": "0x9B10", "class": "0x140", "frame": [0, 0, 300, 300], "widgets": [
                {"widgetID": "0x9B12", "class": "0x9B01", "frame": [10, 0, 210, 20]},
                {"widgetID": "0x9B11", "class": "0x9B00", "frame": [10, 20, 210, 115]},
                {"widgetID": "0x9B13", "class": "0x9B02", "frame": [10, 150, 210, 250]}]}]
        })"));
        PCSCListBoxPanorama* rowsPanoramaP = ListBoxPanoramaOf(Panorama().get());
        PCSCListBoxPanorama* titlePanoramaP =
            ListBoxPanoramaOf(InterfacePtr<IPanorama>(Widget(kTitleStrip)).get());
        rowsPanoramaP->SetLinkedPanorama(titlePanoramaP);
        RecordingView().titleStripUID = GetUID(Widget(kTitleStrip));

        mAttributes = InterfacePtr<ISCListBoxAttributes>(RowsView());
        mController = InterfacePtr<ISCListBoxController>(RowsView());
        const PMString noTitle;
        mAttributes->AddColumn(kTextColumn, noTitle, 1, 60.0, 10.0, 5);
        mAttributes->AddColumn(kNumberColumn, noTitle, 1, 40.0, 10.0, 5);
        mAttributes->AddColumn(kOtherColumn, noTitle, 1, 50.0, 10.0, 5);
        mAttributes->SetRowHeight(20.0, 0);
        ASSERT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kSuccess);
    }

    // Who handles the list box's input: a handler that can hold the key focus and does nothing else, or
    // the module's event handler, tracker and cursor provider (the title strip's too), with the host's
    // recording drag source; with kModuleAndTitleStrip the title strip is the module's header view too, in
    // place of the one that records what the tracker asks of it.
    enum class Input { kFocusOnly, kModule, kModuleAndTitleStrip };
    virtual Input GetInput() const { return Input::kFocusOnly; }

    void TearDown() override {
        if (mClientObserver)
            InterfacePtr<ISubject>(RowsView())
                ->DetachObserver(mClientObserver.get(), kListBoxProtocol, IObserver::kDefaultIID);
        mClientObserver.reset();
        mController.reset();
        mAttributes.reset();
        GuardedHostFixture::TearDown();
    }

    IControlView* Widget(WidgetID iWidgetID) {
        return InterfacePtr<IPanelControlData>(TheHost().UI().Panels().Find(kPanel))
            ->FindWidget(iWidgetID, 9);
    }
    IControlView* RowsView() { return Widget(kListBox); }
    IControlView* TitleStrip() { return Widget(kTitleStrip); }
    void OpenPanel() { TheHost().UI().Panels().Show(kPanel); }
    void ClosePanel() { TheHost().UI().Panels().Close(TheHost().UI().Panels().GetUID(kPanel)); }
    RecordingRowsView& RecordingView() { return dynamic_cast<RecordingRowsView&>(*RowsView()); }
    InterfacePtr<IPanorama> Panorama() { return InterfacePtr<IPanorama>(RowsView()); }
    // The rows view shows its content from (x, y).
    void ScrollTo(PMReal iX, PMReal iY) { ScrollPanoramaTo(Panorama().get(), PMPoint(iX, iY), 1, nullptr); }
    // The controller of the list box whose control view is no rows view.
    InterfacePtr<ISCListBoxController> ViewlessController() {
        return InterfacePtr<ISCListBoxController>(Widget(kViewlessListBox));
    }

    // The content's rows, shown as the list box's content.
    void Show(std::vector<FakeContent::Value> iValues) {
        mContent.values = std::move(iValues);
        mController->SetContent(&mContent, kInvalidColumnID);
    }
    // iCount rows "row 0", "row 1", ... numbered 0, 1, ..., shown in that order.
    void ShowRows(int iCount) {
        std::vector<FakeContent::Value> values;
        for (int row = 0; row < iCount; ++row)
            values.push_back({"row " + std::to_string(row), row});
        Show(values);
    }
    // The content gets a new last row, which is inserted as the notes panel inserts a note.
    void Append(FakeContent::Value iValue, uint32 iRedrawMode = 1) {
        mContent.values.push_back(std::move(iValue));
        mController->InsertContentRows(&mContent, kInvalidColumnID, mContent.CountRows() - 1, 1,
                                       kInvalidColumnID, iRedrawMode);
    }

    // The visible columns, left to right.
    std::vector<uint64> Visible() {
        std::vector<uint64> columnIDs;
        mAttributes->GetVisibleColumnIDs(&columnIDs);
        return columnIDs;
    }
    // The rows selected by the calls a client makes, under multiple selection, without redraw or message.
    void SelectOnly(const std::vector<int32>& iRows) {
        const uint16 multiple = mAttributes->IsMultipleSelection();
        mAttributes->SetMultipleSelection(1);
        mController->DeselectAll(0, kFalse);
        for (int32 row : iRows) {
            int32 selected = row;
            mController->SelectRow(&selected, kFalse, 0, kFalse);
        }
        mAttributes->SetMultipleSelection(multiple);
    }
    // Hands each message the list box sends its client, as "selection", "double-click" or "other", to the
    // function, from now until the test ends.
    void ObserveClientMessages(std::function<void(const std::string&)> iLog) {
        DefineObserverBoss(TheHost().Objects());
        mClientObserver = NewRecordingObserver("client");
        mClientObserver->mOnUpdate = [log = std::move(iLog)](ChangeID iChange) {
            log(iChange == kListBoxSelectionChangedMessage ? "selection"
                : iChange == kListBoxDoubleClickMessage    ? "double-click"
                                                           : "other");
        };
        InterfacePtr<ISubject>(RowsView())
            ->AttachObserver(mClientObserver.get(), kListBoxProtocol, IObserver::kDefaultIID);
    }

    std::vector<SCListBoxSortSpec> SortKeys() {
        std::vector<SCListBoxSortSpec> keys;
        mAttributes->GetSortSpecs(&keys);
        return keys;
    }
    // The rows are the content's rows given, in key order, after whatever the test did.
    testing::AssertionResult Consistent(const std::vector<int32>& iShownRows) {
        return ListBoxRowsAreConsistent(*mController, SortKeys(), iShownRows);
    }
    testing::AssertionResult ShowsAllRows() {
        std::vector<int32> rows;
        for (int32 row = 0; row < mContent.CountRows(); ++row)
            rows.push_back(row);
        return Consistent(rows);
    }
    // The content rows of the list, first to last.
    std::vector<int32> ShownRowNumbers() {
        std::vector<int32> rows;
        for (int32 index = 0; index < mController->CountRows(); ++index)
            rows.push_back(mController->GetRow(index).contentRow.row);
        return rows;
    }

    // The call reports exactly these bug alerts; the error it leaves pending is taken back.
    static void ExpectBugAlerts(const std::function<void()>& iCall,
                                const std::vector<std::string>& iBugTexts) {
        host::AlertRecorder::Clear();
        iCall();
        EXPECT_EQ(AlertTexts(), iBugTexts);
        host::AlertRecorder::Clear();
        ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    }

    static std::vector<std::string>& ViewCalls() { return ListBoxViewLog::sLines; }
    // What the next call asks of the views, and only that.
    static void ForgetViewCalls() { ListBoxViewLog::sLines.clear(); }

    FakeContent mContent;
    InterfacePtr<RecordingObserver> mClientObserver;
    InterfacePtr<ISCListBoxAttributes> mAttributes;
    InterfacePtr<ISCListBoxController> mController;

private:
    static constexpr ClassID kListBoxBoss{0x9B00};
    static constexpr ClassID kTitleStripBoss{0x9B01};
    static constexpr ClassID kViewlessListBoxBoss{0x9B02};
    static constexpr ImplementationID kRowsViewImpl{0x9B03};
    static constexpr ImplementationID kTitleStripViewImpl{0x9B04};
    static constexpr ImplementationID kModuleTitleStripViewImpl{0x81C59};
    static constexpr ImplementationID kEventHandlerImpl{0x9B06};
    static constexpr ImplementationID kModuleEventHandlerImpl{0x81C58};
    static constexpr ImplementationID kModuleCursorProviderImpl{0x81C55};
    static constexpr ImplementationID kModuleTrackerImpl{0x81C5B};
    static constexpr WidgetID kPanel{0x9B10};
    static constexpr WidgetID kListBox{0x9B11};
    static constexpr WidgetID kTitleStrip{0x9B12};
    static constexpr WidgetID kViewlessListBox{0x9B13};
};
