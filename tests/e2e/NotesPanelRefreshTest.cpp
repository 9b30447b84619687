/*
 * Tests the notes panel of the real plug-in with the sample document open, and checks that nothing
 * outlives each test. SetUp notes the live boss count and clears the observer and alert records
 * before building the host and loader in unique_ptrs. It then loads the module, opens the document
 * and shows the panel, and TearDown destroys the loader and then the host before comparing against
 * those baselines. Cell texts are read by drawing each row into a recording port and joining its
 * text calls. Panel refreshes are counted as LazyUpdate deliveries to the panel boss class during
 * one idle step.
 */
#include "listbox/ISCListBoxAttributes.h"
#include "listbox/ISCListBoxController.h"
#include "runtime/Host.h"
#include "runtime/database/Documents.h"
#include "runtime/document/DocumentClasses.h"
#include "runtime/document/DocumentContent.h"
#include "runtime/document/DocumentEdits.h"
#include "runtime/document/DocumentFile.h"
#include "runtime/errors/AlertRecorder.h"
#include "runtime/graphics/ports/RecordingViewPort.h"
#include "runtime/idle/IdleStep.h"
#include "runtime/loader/PlugInLoader.h"
#include "runtime/objectmodel/ObjectModel.h"
#include "runtime/observer/ObserverLedger.h"
#include "runtime/ui/UserInterface.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/graphics/AGMGraphicsContextWith.h"
#include "sdk/widgets/IControlView.h"
#include "sdk/widgets/IPanelControlData.h"
#include "sdk/widgets/ITextControlData.h"
#include "sdk/widgets/ITriStateControlData.h"
#include "tests/e2e/PlugInIDs.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

constexpr ClassID kNotesPanelBoss{0x81C24};
constexpr WidgetID kStoryFilter{0x81C45};
// Column ID of the excerpt, as passed to DrawRow.
constexpr uint64 kExcerptColumn = 1;

// The real plug-in in a host with the sample document open and the notes panel shown; at the end the
// panel, the document and the module go, and no boss or attachment is left behind.
class SampleDocumentPanelTest : public testing::Test {
protected:
    // Records and the boss baseline are taken before the host exists, so TearDown's comparison
    // covers every boss this test creates.
    void SetUp() override {
        host::AlertRecorder::Clear();
        host::ObserverLedger::ClearRecords();
        mLiveBosses = host::ObjectModel::LiveBossCount();
        mHost = std::make_unique<host::Host>();
        mLoader = std::make_unique<host::PlugInLoader>(*mHost);
        mLoader->Load(QLRY_MODULE_PATH, kQuillary);
        mDocument = mHost->OpenDocuments().Open(host::ReadDocumentFile(QLRY_SAMPLE_DOCUMENT));
        // An ASSERT in SetUp keeps the test body from running when the panel cannot be shown.
        ASSERT_TRUE(mHost->UI().Panels().Show(kNotesPanel));
    }
    void TearDown() override {
        // The loader goes before the host it was built on. After both are gone, the live boss
        // count must be back to the baseline.
        mLoader.reset();
        mHost.reset();
        EXPECT_EQ(host::ObjectModel::LiveBossCount(), mLiveBosses);
        // Lists any observer whose subject went away while it was still attached.
        EXPECT_THAT(host::ObserverLedger::GoneWhileAttached(), IsEmpty());
        EXPECT_THAT(host::AlertRecorder::Alerts(), IsEmpty());
    }

    IControlView* Widget(WidgetID iWidget) {
        return InterfacePtr<IPanelControlData>(mHost->UI().Panels().Find(kNotesPanel))
            ->FindWidget(iWidget, 1);
    }
    InterfacePtr<ISCListBoxController> List() {
        return InterfacePtr<ISCListBoxController>(Widget(kNotesList));
    }
    std::string Count() {
        return InterfacePtr<ITextControlData>(Widget(kNoteCount))->GetString().GetUTF8String();
    }
    // What each row's excerpt cell draws, in the list's order.
    std::vector<std::string> Excerpts() { return CellTexts(kExcerptColumn); }
    // What each row's cell of the column draws, in the list's order.
    std::vector<std::string> CellTexts(uint64 iColumnID) {
        // Each row is drawn into its own fresh recording port, and the text of every text call is
        // joined. A cell drawn in several calls therefore reads as one string, and a row with no
        // text gives an empty string.
        std::vector<std::string> texts;
        const InterfacePtr<ISCListBoxController> list = List();
        for (int32 row = 0; row < list->CountRows(); ++row) {
            host::RecordingViewPort port;
            AGMGraphicsContextWith context(port.AsViewPort(), nullptr, nullptr);
            list->DrawRow(&context, row, iColumnID);
            std::string text;
            for (const host::GraphicsCall& call : port.Calls())
                if (call.text)
                    text += call.text->utf8;
            texts.push_back(text);
        }
        return texts;
    }
    // The LazyUpdate calls an idle step made to the notes panel.
    std::size_t PanelRefreshesOfIdleStep() {
        std::size_t refreshes = 0;
        // Only deliveries whose observer class is the panel boss count, so refreshes of other
        // observers in the same step are ignored.
        for (const host::LazyDelivery& delivery : mHost->RunIdle(0).lazyDeliveries)
            refreshes += delivery.observerClass == kNotesPanelBoss ? 1 : 0;
        return refreshes;
    }
    UID FirstNote() {
        const host::DocumentContent& content = *mHost->OpenDocuments().ContentOf(mDocument);
        // Takes the first inline item of note class in the first story, or kInvalidUID when there
        // is none.
        for (const host::InlineItem& item : content.Story(content.Stories().front())->items)
            if (item.classID == host::kNoteBoss)
                return item.uid;
        return kInvalidUID;
    }

    std::unique_ptr<host::Host> mHost;
    std::unique_ptr<host::PlugInLoader> mLoader;
    IDocument* mDocument = nullptr;

private:
    // Baseline taken in SetUp and compared in TearDown.
    int mLiveBosses = 0;
};

TEST_F(SampleDocumentPanelTest, ListsTheSampleNotesOnceEachAndCountsThem) {
    // Eight rows for nine notes, because the note inside a nested table is not listed.
    EXPECT_EQ(List()->CountRows(), 8) << "nine notes, one of them in a nested table";
    EXPECT_EQ(Count(), "8");
    EXPECT_THAT(Excerpts(), Contains("Hello world"));
}

TEST_F(SampleDocumentPanelTest, TheDefaultLayoutShowsWholeDatesAndFitsTheFiveColumns) {
    const InterfacePtr<ISCListBoxAttributes> attributes(Widget(kNotesList));
    std::vector<uint64> columns;
    attributes->GetVisibleColumnIDs(&columns);
    // Five visible columns, with column 3 last.
    EXPECT_THAT(columns, testing::ElementsAre(0u, 1u, 2u, 4u, 3u)) << "with the editorial column";
    PMReal total = 0.0;
    // The list's total column width must not exceed its frame width.
    EXPECT_LE(attributes->GetTotalWidth(total), Widget(kNotesList)->GetFrame().Width()) << "no scrolling";
    // Columns 2 and 4 hold dates, and none of their cells may contain an ellipsis, which would
    // show the date was cut.
    for (const uint64 dateColumn : {2u, 4u})
        for (const std::string& date : CellTexts(dateColumn))
            EXPECT_THAT(date, Not(testing::HasSubstr("\u2026"))) << "column " << dateColumn << ": " << date;
}

TEST_F(SampleDocumentPanelTest, EditsRefreshThePanelOnceAtTheNextIdleStep) {
    // Runs once with one edit and once with ten. Each edit writes "Edited a", "Edited b" and so
    // on, and only the last is looked for: 'a' + 10 - 1 gives "Edited j".
    for (int edits : {1, 10}) {
        SCOPED_TRACE(edits);
        for (int i = 0; i < edits; ++i)
            ASSERT_EQ(host::DocumentEdits::EditNoteText(mDocument, FirstNote(),
                                                        U"Edited " + std::u32string(1, U'a' + i)),
                      kSuccess);
        // Before the idle step the panel still draws the older text, so the edits alone do not
        // refresh it.
        EXPECT_THAT(Excerpts(),
                    Not(Contains("Edited " + std::string(1, static_cast<char>('a' + edits - 1)))));
        // However many edits came before, one idle step delivers exactly one refresh, and the next
        // step delivers none.
        EXPECT_EQ(PanelRefreshesOfIdleStep(), 1u);
        EXPECT_THAT(Excerpts(), Contains("Edited " + std::string(1, static_cast<char>('a' + edits - 1))));
        EXPECT_EQ(PanelRefreshesOfIdleStep(), 0u);
    }
}

TEST_F(SampleDocumentPanelTest, TheStoryFilterLeavesOutTheHiddenStory) {
    // The excerpt cell cuts the note's text to its column.
    const auto hiddenNote = testing::StartsWith("The story fil");
    EXPECT_THAT(Excerpts(), Contains(hiddenNote));
    // Selecting the story filter takes the list from 8 rows to 7, and unselecting it brings the
    // count back to 8.
    InterfacePtr<ITriStateControlData>(Widget(kStoryFilter))->SetState(ITriStateControlData::kSelected);
    EXPECT_EQ(List()->CountRows(), 7);
    EXPECT_EQ(Count(), "7");
    EXPECT_THAT(Excerpts(), Not(Contains(hiddenNote)));
    InterfacePtr<ITriStateControlData>(Widget(kStoryFilter))->SetState(ITriStateControlData::kUnselected);
    EXPECT_EQ(Count(), "8");
}

TEST_F(SampleDocumentPanelTest, ClosingAndReopeningTheDocumentEmptiesAndRefillsTheList) {
    mHost->OpenDocuments().Close(mDocument);
    EXPECT_EQ(List()->CountRows(), 0);
    // With no document open the count text is expected to be empty rather than "0".
    EXPECT_EQ(Count(), "");
    // mDocument is reassigned so that FirstNote and TearDown work with the reopened document.
    mDocument = mHost->OpenDocuments().Open(host::ReadDocumentFile(QLRY_SAMPLE_DOCUMENT));
    EXPECT_EQ(List()->CountRows(), 8);
    EXPECT_EQ(Count(), "8");
}

} // namespace
