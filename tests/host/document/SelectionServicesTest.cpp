/*
 * Tests the selection services the host gives plug-ins over one fixed document. These are the
 * current caret, finding a note's position from any index of its span, and text range selection
 * through the newer or older suite. They also include opening notes, preparing text targets and
 * the active context. A CaretWatcher, attached once the document is open, records each
 * active-selection change. The host's NoteNavigation record is read back to check what each call
 * asked for.
 */
#include "runtime/HostWidgetClasses.h"
#include "runtime/document/DocumentContent.h"
#include "runtime/selection/IDocumentSelection.h"
#include "sdk/database/PersistUtils.h"
#include "sdk/notes/INoteOpenUtils.h"
#include "sdk/objectmodel/UtilsBoss.h"
#include "sdk/observer/ActiveSelectionObserver.h"
#include "sdk/selection/IActiveContextUtils.h"
#include "sdk/selection/ITextRangeSelection.h"
#include "sdk/selection/ITextSelectionUtils.h"
#include "tests/host/document/DocumentFixture.h"
#include "tests/host/selection/ObserverClass.h"

#include <optional>

namespace {

// Class and implementation IDs under which SetUp registers CaretWatcher with the host's object
// model.
constexpr ClassID kCaretWatcherBoss{0x9720};
constexpr ImplementationID kCaretWatcherImpl{0x9721};

// Notes the caret the host reports each time the active selection changes, and whether the test was
// still inside its call when it heard it.
class CaretWatcher : public ActiveSelectionObserver {
public:
    using ActiveSelectionObserver::ActiveSelectionObserver;

    // The test sets this flag around its own calls. A notification recorded as true was therefore
    // delivered during the call, not afterwards.
    static inline bool sInsideCall = false;

    void SelectionChanged() override {
        UIDRef story;
        int32 start = -1;
        // Reads the caret back through the same utility a plug-in would use, not from the
        // notification.
        UtilsBoss::Query<ITextSelectionUtils>()->GetCurrentTextSelection(story, start);
        heard.push_back({story, start, sInsideCall});
    }

    struct Heard {
        UIDRef story;
        int32 start;
        bool insideCall;
        // Defaulted equality lets whole recorded sequences be compared in one EXPECT_EQ.
        bool operator==(const Heard&) const = default;
    };
    std::vector<Heard> heard;
};

// Story 0: "ab" [note "hi"] "cd" [table: one cell "x" [note "in"]] "e": the main flow 0 to 9 with the
// note's span 2 to 5 and the table at 8, the cell's thread 10 to 14 with the note's span 11 to 14.
// Story 1: plain text.
class SelectionServicesTest : public DocumentFixture {
protected:
    // Only the class is defined here. The watcher is made in OpenDocument, since some tests change
    // the host first or act before any document opens.
    void SetUp() override {
        DocumentFixture::SetUp();
        DefineObserverClass<CaretWatcher>(TheHost().Objects(), kCaretWatcherBoss, kCaretWatcherImpl);
    }

    void TearDown() override {
        // Tests that never call OpenDocument have no watcher to detach.
        if (mWatcher)
            mWatcher->AutoDetach();
        mWatcher = {};
        DocumentFixture::TearDown();
    }

    void OpenDocument() {
        host::DocumentDescription description;
        description.stories.push_back(
            {"main",
             false,
             {},
             {U"ab", Note(U"Anna", "2026-12-01T09:00:00Z", U"hi"), U"cd",
              Table(1, {{U"x", Note(U"Bob", "2026-12-01T09:00:00Z", U"in")}}), U"e"}});
        description.stories.push_back({"plain", false, {}, {U"plain text"}});
        mDocument = Open(description);
        mStory = StoryRef(mDocument, 0);
        // The watcher is attached after opening, so it hears only selections made by the test.
        mWatcher = NewObserver<CaretWatcher>(kCaretWatcherBoss);
        mWatcher->AutoAttach();
    }

    InterfacePtr<IPMUnknown> SelectionTarget() const {
        const InterfacePtr<host::IDocumentSelection> selection(mDocument);
        // The selection target is queried as a bare IPMUnknown, so each test can ask it for
        // whichever suite it needs.
        return InterfacePtr<IPMUnknown>(selection->QuerySelectionTarget());
    }

    static std::optional<int32> NotePosition(const UIDRef& story, int32 index) {
        // The starting value is discarded unless the lookup succeeds.
        int32 position = -7;
        if (!UtilsBoss::Query<ITextSelectionUtils>()->FindNotePosition(story, index, position))
            return std::nullopt;
        return position;
    }

    host::NoteNavigation& Navigation() { return TheHost().OpenDocuments().Navigation(); }

    IDocument* mDocument = nullptr;
    UIDRef mStory;
    InterfacePtr<CaretWatcher> mWatcher;
};

TEST_F(SelectionServicesTest, TheCurrentTextSelectionIsTheFrontDocumentsCaret) {
    // The outputs start from non-default values so the test shows the call overwrites both even
    // with no document.
    UIDRef story(reinterpret_cast<IDataBase*>(8), 8);
    int32 start = 8;
    UtilsBoss::Query<ITextSelectionUtils>()->GetCurrentTextSelection(story, start);
    EXPECT_FALSE(story.IsValid()) << "no document";
    EXPECT_EQ(start, 0);

    OpenDocument();
    UtilsBoss::Query<ITextSelectionUtils>()->GetCurrentTextSelection(story, start);
    // After opening, before any selection, the story comes back as a default UIDRef.
    EXPECT_EQ(story, UIDRef()) << "nothing selected yet";
    TheHost().OpenDocuments().SelectText(mDocument, mStory.GetUID(), 6, 7);
    UtilsBoss::Query<ITextSelectionUtils>()->GetCurrentTextSelection(story, start);
    EXPECT_EQ(story, mStory);
    // The caret reported is the start of the selected range 6 to 7.
    EXPECT_EQ(start, 6);
}

TEST_F(SelectionServicesTest, ANotesPositionIsFoundFromAnyIndexOfItsSpan) {
    OpenDocument();
    struct PositionCase {
        int32 index;
        std::optional<int32> position;
    };
    const PositionCase cases[] = {
        {1, std::nullopt},  {2, 2},   {3, 2},   {5, 2},   {6, std::nullopt},  {8, std::nullopt},
        {10, std::nullopt}, {11, 11}, {12, 11}, {14, 11}, {15, std::nullopt}, {-1, std::nullopt},
    };
    for (const PositionCase& each : cases)
        EXPECT_EQ(NotePosition(mStory, each.index), each.position) << each.index;
    // The plain story has no notes, and 999 names no story; both give nothing.
    EXPECT_EQ(NotePosition(StoryRef(mDocument, 1), 2), std::nullopt);
    EXPECT_EQ(NotePosition(UIDRef(mStory.GetDataBase(), 999), 2), std::nullopt);

    const auto utils = UtilsBoss::Query<ITextSelectionUtils>();
    EXPECT_EQ(utils->GetAnchorPosition(mStory, 2), 2);
    EXPECT_EQ(utils->GetAnchorPosition(mStory, 11), 11);
    // Unlike FindNotePosition, GetAnchorPosition answers only on a note's anchor itself, so index
    // 3 inside the span gives -1.
    EXPECT_EQ(utils->GetAnchorPosition(mStory, 3), -1);
    EXPECT_EQ(utils->GetAnchorPosition(mStory, 8), -1) << "a table's anchor";
}

TEST_F(SelectionServicesTest, SelectingARangeTellsTheActiveSelectionFromInsideTheCall) {
    OpenDocument();
    const InterfacePtr<ITextSelectionSuite> suite(SelectionTarget().get());
    ASSERT_TRUE(suite);
    // Both selections below are made with the flag set, so each notification must arrive before
    // the call returns to record true.
    CaretWatcher::sInsideCall = true;
    EXPECT_TRUE(suite->SelectTextRange(mStory, RangeData(3, 3, RangeData::Lean::kLeanForward),
                                       SelectionScroll::kScrollIntoView, SelectionMerge::kReplace));
    EXPECT_TRUE(suite->SelectTextRange(mStory, RangeData(40, 50, RangeData::Lean::kLeanForward),
                                       SelectionScroll::kScrollIntoView, SelectionMerge::kReplace));
    CaretWatcher::sInsideCall = false;
    // The range 40 to 50 is clipped to 15, the story's total length (10 main-flow characters plus
    // 5 in the cell thread).
    EXPECT_EQ(mWatcher->heard, (std::vector<CaretWatcher::Heard>{{mStory, 3, true}, {mStory, 15, true}}))
        << "a range past the text is clipped to its end";
    // Only successful selections are recorded, each with the suite IID it came through.
    ASSERT_EQ(Navigation().selected.size(), 2u);
    EXPECT_EQ(Navigation().selected[0].through, ITextSelectionSuite::kDefaultIID);
    EXPECT_EQ(Navigation().selected[0].range, RangeData(3, 3, RangeData::Lean::kLeanForward));
    EXPECT_EQ(Navigation().selected[0].scroll, SelectionScroll::kScrollIntoView);

    // An unknown story fails, and neither the watcher nor the count checked just below sees
    // anything new.
    EXPECT_FALSE(suite->SelectTextRange(UIDRef(mStory.GetDataBase(), 999),
                                        RangeData(0, 0, RangeData::Lean::kLeanForward),
                                        SelectionScroll::kLeaveView, SelectionMerge::kReplace));
    EXPECT_EQ(mWatcher->heard.size(), 2u);
}

TEST_F(SelectionServicesTest, AHostWithTheOlderTextSelectionOnlyOffersIt) {
    // Removing the newer suite from the selection target's boss before opening leaves only the
    // older one on that document's target.
    TheHost().Objects().RemoveInterface(host::kSelectionTargetBoss, ITextSelectionSuite::kDefaultIID);
    OpenDocument();
    EXPECT_FALSE(InterfacePtr<ITextSelectionSuite>(SelectionTarget().get()));
    const InterfacePtr<ITextSelectionSuiteOld> older(SelectionTarget().get());
    ASSERT_TRUE(older);
    EXPECT_TRUE(older->SelectTextRange(mStory, RangeData(11, 11, RangeData::Lean::kLeanForward),
                                       SelectionScroll::kScrollIntoView, SelectionMerge::kReplace));
    EXPECT_EQ(mWatcher->heard.back().start, 11);
    // The recorded IID shows the selection came through the older suite.
    EXPECT_EQ(Navigation().selected.back().through, ITextSelectionSuiteOld::kDefaultIID);
}

TEST_F(SelectionServicesTest, OpeningNotesAndPreparingTargetsAreRecorded) {
    OpenDocument();
    const auto open = UtilsBoss::Query<INoteOpenUtils>();
    // The flag is read from the host's navigation record, so setting it there changes the answer.
    EXPECT_FALSE(open->GetOpenNoteWhenShown());
    Navigation().openNoteWhenShown = true;
    EXPECT_TRUE(open->GetOpenNoteWhenShown());

    const UIDRef document = GetUIDRef(mDocument);
    const UID note = TheHost().OpenDocuments().ContentOf(mDocument)->NoteAt(
        *TheHost().OpenDocuments().ContentOf(mDocument)->Story(mStory.GetUID()), 12);
    EXPECT_TRUE(
        open->OpenNote(document, mStory, note, OpenNoteFocus::kActivateNote, OpenNoteSelection::kKeepCaret));
    EXPECT_FALSE(open->OpenNote(document, StoryRef(mDocument, 1), note, OpenNoteFocus::kActivateNote,
                                OpenNoteSelection::kKeepCaret))
        << "the note is not in that story";
    EXPECT_FALSE(open->OpenNote(document, mStory, mStory.GetUID(), OpenNoteFocus::kActivateNote,
                                OpenNoteSelection::kKeepCaret))
        << "a story is no note";
    // Only the one successful OpenNote is recorded.
    ASSERT_EQ(Navigation().opened.size(), 1u);
    EXPECT_EQ(Navigation().opened[0].note, note);
    EXPECT_EQ(Navigation().opened[0].story, mStory);
    EXPECT_EQ(Navigation().opened[0].focus, OpenNoteFocus::kActivateNote);

    // PrepareTextTarget is recorded with the position and story it was given.
    UtilsBoss::Query<ITextSelectionUtils>()->PrepareTextTarget(SelectionTarget().get(), 10, mStory);
    ASSERT_EQ(Navigation().prepared.size(), 1u);
    EXPECT_EQ(Navigation().prepared[0].position, 10);
    EXPECT_EQ(Navigation().prepared[0].story, mStory);
}

TEST_F(SelectionServicesTest, TheActiveContextIsTheFrontDocumentsAndItsRestoreIsRecorded) {
    const auto utils = UtilsBoss::Query<IActiveContextUtils>();
    // With no document open, there is no active context object.
    EXPECT_EQ(utils->QueryActiveContextObject(IActiveContextState::kDefaultIID), nullptr) << "no document";
    OpenDocument();
    // The state is taken from the host's navigation record, so the value 5 flows back through
    // IActiveContextState.
    Navigation().activeContextState = 5;
    const InterfacePtr<IActiveContextState> state(
        static_cast<IActiveContextState*>(utils->QueryActiveContextObject(IActiveContextState::kDefaultIID)));
    ASSERT_TRUE(state);
    EXPECT_EQ(state->GetState(), 5);
    utils->RestoreActiveContext(state.get(), state->GetState());
    // RestoreActiveContext is recorded once, with the state passed to it.
    EXPECT_EQ(Navigation().restoredContextStates, (std::vector<int32>{5}));
}

} // namespace
