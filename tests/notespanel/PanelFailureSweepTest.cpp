#include "framework/failure/FailThrow.h"
#include "listbox/ListBoxMessages.h"
#include "listbox/menu/ListBoxTitleMenu.h"
#include "runtime/database/Documents.h"
#include "runtime/document/DocumentContent.h"
#include "runtime/document/DocumentEdits.h"
#include "runtime/errors/AlertRecorder.h"
#include "runtime/errors/ErrorStringServices.h"
#include "runtime/errors/HostCallFaults.h"
#include "runtime/idle/IdleStep.h"
#include "runtime/objectmodel/ObjectModel.h"
#include "sdk/errors/ErrorUtils.h"
#include "sdk/widgets/IDropDownListController.h"
#include "sdk/widgets/ITriStateControlData.h"
#include "tests/listbox/RowModelChecker.h"
#include "tests/listbox/TitleMenuFixture.h"

#include <algorithm>
#include <functional>
#include <sstream>

// Each host call that the notes panel's rebuild, filter, navigation and title-menu paths make is made to fail
// in turn, one at a time: a lookup answering nil, leaving an error pending or throwing, a PreDirty or command
// failing. After each: the list box shows the content's rows consistently, the failure is reported at most
// once, nothing is left behind, and once the host works again the next rebuild shows the rows a run without
// a fault shows.

namespace {

using host::HostCallFault;
using host::HostCallFaults;
using host::HostCallKind;

constexpr ErrorCode kSweepError = 0x7E570;
constexpr uint64 kSweepCreatedColumn = 2;

class PanelFailureSweepTest;

// One path: brings the panel to where the path starts and answers the user's action, every object of the
// test's own found already, so that only the host's and the module's calls happen while a fault is armed.
struct SweepPath {
    const char* name;
    std::function<std::function<void()>(PanelFailureSweepTest&)> arrange;
};

struct SweepFault {
    const char* name;
    HostCallFault fault;
};

const SweepFault kSweepFaults[] = {
    {"missing interface", HostCallFault::kMissingInterface},
    {"pending error", HostCallFault::kPendingError},
    {"throwing call", HostCallFault::kThrowingCall},
    {"failing PreDirty or command", HostCallFault::kFailingChange},
};

class PanelFailureSweepTest : public TitleMenuFixture, public testing::WithParamInterface<SweepPath> {
public:
    // Two stories of four notes, one in a table cell; the second story is one that the story filter leaves
    // out.
    static host::DocumentDescription SweepDocument() {
        host::DocumentDescription document;
        document.users = {{U"Ann", 1}, {U"Bob", 2}, {U"Carl", 3}, {U"Zoe", 4}};
        document.stories.push_back(
            {"Main", false, "",
             host::Flow{std::u32string(U"Opening."), Note(U"Bob", "2026-12-03T10:15:07Z", U"First note."),
                        Note(U"Ann", "2026-12-03T10:16:42Z", U"Second note."),
                        Table(1, {host::Flow{Note(U"Zoe", "2026-12-03T11:00:30Z", U"In a cell.")}})}});
        document.stories.push_back(
            {"Side", true, "", host::Flow{Note(U"Carl", "2026-12-04T08:00:00Z", U"Side.")}});
        return document;
    }

    void SetUp() override {
        NotesPanelFixture::SetUp();
        host::ErrorStringServices::Add(
            [](ErrorCode iCode, IPMUnknown*) { return iCode == kSweepError; },
            [](ErrorCode, IPMUnknown*) { return PMString("A host call failed."); });
        mDocument = Open(SweepDocument());
        ShowPanel();
    }
    void TearDown() override {
        HostCallFaults::Off();
        ErrorUtils::PMSetGlobalErrorCode(kSuccess);
        TitleMenuFixture::TearDown();
    }

    // The user's actions, each prepared outside the fault.
    std::function<void()> PickEntry(WidgetID iDropDown, int32 iEntry) {
        const InterfacePtr<IDropDownListController> dropDown(Widget(iDropDown));
        dropDown->Select(0, kTrue, kTrue);
        return [dropDown, iEntry] { dropDown->Select(iEntry, kTrue, kTrue); };
    }
    std::function<void()> CheckStoryFilter() {
        const InterfacePtr<ITriStateControlData> checkBox(Widget(kStoryFilterWidgetID));
        checkBox->SetState(0);
        return [checkBox] { checkBox->SetState(2); };
    }
    void PutCaretAtTheStart() {
        TheHost().OpenDocuments().SelectText(mDocument, StoryRef(mDocument, 0).GetUID(), 0, 0);
    }
    int32 RowOf(const char* iAuthor) {
        for (int32 row = 0; row < Content().CountRows(); ++row)
            if (PMString(Content().GetRow(row).author).GetUTF8String() == iAuthor)
                return row;
        ADD_FAILURE() << "no row of " << iAuthor;
        return 0;
    }
    std::function<void()> ClickRow(const char* iAuthor, ChangeID iThen) {
        PutCaretAtTheStart();
        const InterfacePtr<ISCListBoxController> listBox = ListBox();
        listBox->DeselectAll(0, kFalse);
        const SCListBoxContentRow row{&Content(), RowOf(iAuthor)};
        if (iThen == kListBoxDoubleClickMessage) {
            listBox->SelectContentRows({row}, kTrue, 2, kFalse);
            return [listBox] { listBox->Broadcast(kListBoxDoubleClickMessage, nullptr); };
        }
        return [listBox, row] { listBox->SelectContentRows({row}, kTrue, 2, kTrue); };
    }
    std::function<void()> MoveCaretInto(const char* iAuthor) {
        PutCaretAtTheStart();
        ListBox()->DeselectAll(0, kFalse);
        const NoteRow& row = Content().GetRow(RowOf(iAuthor));
        const host::NoteContent* note = TheHost().OpenDocuments().ContentOf(mDocument)->Note(row.noteUID);
        const UID story = row.story.GetUID();
        const int32 caret = note->anchor + 1;
        host::Documents* documents = &TheHost().OpenDocuments();
        IDocument* document = mDocument;
        return [documents, document, story, caret] { documents->SelectText(document, story, caret, caret); };
    }
    std::function<void()> EditBobsNote() {
        const UID note = Content().GetRow(RowOf("Bob")).noteUID;
        host::DocumentEdits::EditNoteText(mDocument, note, U"First note.");
        TheHost().RunIdle(0);
        host::DocumentEdits::EditNoteText(mDocument, note, U"First note, edited.");
        host::Host* theHost = &TheHost();
        return [theHost] { theHost->RunIdle(0); };
    }
    std::function<void()> ReopenPanel() {
        ForgetTitleStrip();
        HidePanel();
        host::Host* theHost = &TheHost();
        return [theHost] { theHost->UI().Panels().Show(kNotesPanel); };
    }
    std::function<void()> HideCreatedFromTheTitleMenu() {
        TheHost().UI().Menus().Dismiss();
        ListBox()->ShowColumn(kSweepCreatedColumn, kInvalidColumnID);
        FindTitleStrip();
        auto click = std::make_shared<host::HostEvent>(TitleStripClick(kSweepCreatedColumn));
        const InterfacePtr<IEventHandler> strip = mStripHandler;
        host::Host* theHost = &TheHost();
        return [strip, click, theHost] {
            if (strip->RButtonDn(click.get()))
                theHost->UI().Menus().Choose(kHideColumnActionID);
        };
    }

    // One run of the path; what escaped the action, if anything.
    std::string RunAction(const std::function<void()>& iAction) {
        try {
            iAction();
        } catch (const std::exception& failure) {
            return failure.what();
        } catch (...) {
            return "an exception of no standard type";
        }
        return "";
    }

    // The rebuild that follows once the host works again; its rows are what the user sees then.
    void Rebuild() {
        if (!TheHost().UI().Panels().IsOpen(kNotesPanel))
            ShowPanel();
        try {
            Observer().RebuildNoteList(/*fillUsers=*/true, /*fillDates=*/true);
        } catch (...) {
            ADD_FAILURE() << "the rebuild after the fault failed";
        }
    }
    std::vector<std::string> ShownRowsSorted() {
        std::vector<std::string> rows = ShownRows();
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    testing::AssertionResult ListBoxShowsItsContent() {
        if (!TheHost().UI().Panels().IsOpen(kNotesPanel))
            return testing::AssertionSuccess();
        const InterfacePtr<ISCListBoxController> listBox = ListBox();
        const InterfacePtr<ISCListBoxAttributes> attributes(Widget(kNotesListWidgetID));
        std::vector<SCListBoxSortSpec> keys;
        attributes->GetSortSpecs(&keys);
        std::vector<int32> rows;
        if (listBox->GetContent() == &Content())
            for (int32 row = 0; row < Content().CountRows(); ++row)
                rows.push_back(row);
        return ListBoxRowsAreConsistent(*listBox, keys, rows);
    }
    // Alerts shown and an error left for the host; the silent abort that follows a bug alert is no report.
    int Reports() {
        const ErrorCode pending = ErrorUtils::PMGetGlobalErrorCode();
        const bool errorLeft = pending != kSuccess && pending != SCSilentFailCode;
        return static_cast<int>(host::AlertRecorder::Alerts().size()) + (errorLeft ? 1 : 0);
    }
    void ForgetReports() {
        host::AlertRecorder::Clear();
        ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    }

    IDocument* mDocument = nullptr;
};

TEST_P(PanelFailureSweepTest, EveryHostCallOfThePathFailsInTurnWithoutHarm) {
    const SweepPath& path = GetParam();
    // Without a fault: how many calls of each kind the path makes, and what the user sees after it. The first
    // run makes what every later one finds (the title menu's actions, ...), so the second is counted.
    std::function<void()> action = path.arrange(*this);
    ASSERT_EQ(RunAction(action), "");
    action = path.arrange(*this);
    HostCallFaults::Count();
    ASSERT_EQ(RunAction(action), "");
    const int lookups = HostCallFaults::Counted(HostCallKind::kInterfaceLookup);
    const int changes = HostCallFaults::Counted(HostCallKind::kChange);
    HostCallFaults::Off();
    ASSERT_EQ(Reports(), 0);
    Rebuild();
    const std::vector<std::string> expectedRows = ShownRowsSorted();
    ASSERT_FALSE(expectedRows.empty());
    std::printf("[ sweep    ] %s: %d lookups, %d changes\n", path.name, lookups, changes);

    int cases = 0;
    // A run may make a call or two fewer than the counted one (a menu entry found already): those cases
    // have nothing to fail.
    int fired = 0;
    for (const SweepFault& fault : kSweepFaults) {
        const int calls = host::KindOf(fault.fault) == HostCallKind::kChange ? changes : lookups;
        for (int n = 1; n <= calls; ++n, ++cases) {
            const std::string where =
                std::string(path.name) + ", " + fault.name + " at call " + std::to_string(n);
            action = path.arrange(*this);
            ForgetReports();
            const int liveBosses = host::ObjectModel::LiveBossCount();

            HostCallFaults::Fail(fault.fault, n, kSweepError);
            const std::string escaped = RunAction(action);
            fired += HostCallFaults::Fired() ? 1 : 0;
            HostCallFaults::Off();

            // The host's own part of the action (showing the panel, the drop-down's broadcast, the idle step)
            // may throw past the module to its caller; the module's entry points let nothing out.
            EXPECT_TRUE(escaped.empty() || escaped == host::HostCallThrow().what())
                << where << ": " << escaped;
            EXPECT_TRUE(ListBoxShowsItsContent()) << where;
            EXPECT_LE(Reports(), 1) << where
                                    << ": reported more than once: " << testing::PrintToString(AlertTexts());
            ForgetReports();

            Rebuild();
            action = path.arrange(*this);
            EXPECT_EQ(RunAction(action), "") << where << ": the path after the fault";
            Rebuild();
            EXPECT_EQ(ShownRowsSorted(), expectedRows) << where;
            EXPECT_TRUE(ListBoxShowsItsContent()) << where;
            EXPECT_EQ(Reports(), 0) << where
                                    << ": the path after the fault: " << testing::PrintToString(AlertTexts());
            action = path.arrange(*this);
            EXPECT_EQ(host::ObjectModel::LiveBossCount(), liveBosses) << where << ": objects left behind";
        }
    }
    std::printf("[ sweep    ] %s: %d cases, %d failed a call\n", path.name, cases, fired);
}

const SweepPath kSweepPaths[] = {
    {"OpenThePanel", [](PanelFailureSweepTest& test) { return test.ReopenPanel(); }},
    {"RefreshAfterAnEdit", [](PanelFailureSweepTest& test) { return test.EditBobsNote(); }},
    {"PickAnAuthor", [](PanelFailureSweepTest& test) { return test.PickEntry(kUserFilterWidgetID, 2); }},
    {"PickAFromDate", [](PanelFailureSweepTest& test) { return test.PickEntry(kFromDateWidgetID, 2); }},
    {"CheckTheStoryFilter", [](PanelFailureSweepTest& test) { return test.CheckStoryFilter(); }},
    {"ClickARow",
     [](PanelFailureSweepTest& test) { return test.ClickRow("Zoe", kListBoxSelectionChangedMessage); }},
    {"DoubleClickARow",
     [](PanelFailureSweepTest& test) { return test.ClickRow("Ann", kListBoxDoubleClickMessage); }},
    {"MoveTheCaretIntoANote", [](PanelFailureSweepTest& test) { return test.MoveCaretInto("Ann"); }},
    {"HideAColumnFromTheTitleMenu",
     [](PanelFailureSweepTest& test) { return test.HideCreatedFromTheTitleMenu(); }},
};

INSTANTIATE_TEST_SUITE_P(Paths, PanelFailureSweepTest, testing::ValuesIn(kSweepPaths),
                         [](const testing::TestParamInfo<SweepPath>& info) { return info.param.name; });

} // namespace
