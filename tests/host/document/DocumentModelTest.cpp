/*
 * Tests the document model the host builds from a description, using one fixed story layout. The
 * layout has a main flow with a note and a table, cell threads appended after the main flow, and a
 * nested table. The tests cover the story list, the text model's characters and owned items, and
 * note data and spans. They also cover table cells and their threads, hidden stories, user lookup
 * and colours, and release on close. A second fixture opens editorial documents and checks the
 * editorial plug-in, configuration values and article assignment.
 */
#include "runtime/document/DocumentClasses.h"
#include "runtime/document/DocumentContent.h"
#include "runtime/document/UserColorPalette.h"
#include "sdk/database/PersistUtils.h"
#include "sdk/document/IUserUtils.h"
#include "sdk/editorial/EditorialIDs.h"
#include "sdk/editorial/IEditorialArticleID.h"
#include "sdk/editorial/IEditorialConfiguration.h"
#include "sdk/editorial/IEditorialObject.h"
#include "sdk/editorial/IEditorialStoryArticle.h"
#include "sdk/graphics/IColorData.h"
#include "sdk/notes/INoteData.h"
#include "sdk/notes/INoteStoryUtils.h"
#include "sdk/notes/INoteText.h"
#include "sdk/objectmodel/UtilsBoss.h"
#include "sdk/session/IPlugInList.h"
#include "sdk/session/ISession.h"
#include "sdk/session/IUserColors.h"
#include "sdk/table/ITableCellText.h"
#include "sdk/table/ITableModel.h"
#include "sdk/table/ITableModelOwner.h"
#include "sdk/text/ITextModel.h"
#include "sdk/text/TextChars.h"
#include "sdk/text/TextIterator.h"
#include "tests/host/document/DocumentFixture.h"

namespace {

// Story 0: "ab" [note "hi"] "cd" [table] "ef", the main flow of 11 characters (0 to 10); then the
// threads of the table's two cells: "x" [note "in cell"] (11 to 20) and [nested table] (21); then the
// nested table's cell: [note "nested"] (22 to 29). Story 1 is hidden and holds one note.
class DocumentModelTest : public DocumentFixture {
protected:
    void SetUp() override {
        DocumentFixture::SetUp();
        host::DocumentDescription description;
        // Two users whose names differ only in case, with indices 1 and 7, so that lookup can be
        // shown to match by exact name.
        description.users = {{U"Anna", 1}, {U"anna", 7}};
        host::Flow nested{Note(U"Chen", "2026-12-01T10:00:00Z", U"nested")};
        host::Flow firstCell{U"x", Note(U"Bob", "2026-12-01T11:00:00Z", U"in cell")};
        // The second cell holds only a one-column table whose single cell holds the note by Chen.
        host::Flow secondCell{Table(1, {nested})};
        description.stories.push_back({"main",
                                       false,
                                       {},
                                       {U"ab", Note(U"Anna", "2026-12-01T09:00:00Z", U"hi"), U"cd",
                                        Table(2, {firstCell, secondCell}), U"ef"}});
        description.stories.push_back(
            {"aside", true, {}, {Note(U"anna", "2026-12-02T09:00:00Z", U"hidden")}});
        mDocument = Open(description);
        mStory = StoryRef(mDocument, 0);
        mText = Get<ITextModel>(mStory);
    }

    // The text model is released before the base teardown so the test holds no reference into the
    // document past that point.
    void TearDown() override {
        mText = InterfacePtr<ITextModel>();
        DocumentFixture::TearDown();
    }

    // Lists the items anchored between first and last inclusive, through the owned-item utility.
    OwnedItemDataList MainFlowItems(const ITextModel* text, int32 first, int32 last) const {
        OwnedItemDataList items;
        UtilsBoss::Query<IOwnedItemUtils>()->GetOwnedItems(text, first, last, items);
        return items;
    }

    // Reads a note's text out of the text model that holds it. Reading starts at GetTextStart and
    // runs for GetTextLength characters, so the anchor and closing characters are not included.
    std::u32string NoteTextOf(UID note) const {
        const auto noteText = Get<INoteText>(UIDRef(mStory.GetDataBase(), note));
        const InterfacePtr<ITextModel> model(noteText->QueryTextModel());
        std::u32string text;
        TextIterator each(model.get(), noteText->GetTextStart());
        for (int32 i = 0; i < noteText->GetTextLength(); ++i, ++each)
            text += *each;
        return text;
    }

    IDocument* mDocument = nullptr;
    UIDRef mStory;
    InterfacePtr<ITextModel> mText;
};

TEST_F(DocumentModelTest, TheStoryListNamesTheStoriesInOrder) {
    const InterfacePtr<IStoryList> stories(mDocument);
    ASSERT_EQ(stories->GetStoryCount(), 2);
    EXPECT_EQ(mStory.GetDataBase(), mDocument->GetDocDataBase());
    EXPECT_EQ(mStory.GetDataBase()->GetClass(mStory.GetUID()), host::kStoryBoss);
    EXPECT_NE(stories->GetNthStoryRef(1).GetUID(), mStory.GetUID());
    // Index 2 is one past the last of the two stories, and -1 is below the first; both give an
    // invalid reference.
    EXPECT_FALSE(stories->GetNthStoryRef(2).IsValid());
    EXPECT_FALSE(stories->GetNthStoryRef(-1).IsValid());
}

TEST_F(DocumentModelTest, TheTextModelHoldsTheMainFlowThenTheCellThreads) {
    // 11 main-flow characters, then 10 for the first cell (11 to 20), 1 for the second (21) and 8
    // for the nested cell (22 to 29) give 30.
    ASSERT_EQ(mText->TotalLength(), 30);
    const std::u32string a = {kTextChar_ObjectAnchor}, e = {kTextChar_NoteEnd};
    std::u32string text;
    for (TextIterator each(mText.get(), 0); each.Position() < mText->TotalLength(); ++each)
        text += *each;
    EXPECT_EQ(text,
              U"ab" + a + U"hi" + e + U"cd" + a + U"ef" + U"x" + a + U"in cell" + e + a + a + U"nested" + e);
    // Reading outside 0 to 29, past the end or below zero, yields 0 rather than a character.
    EXPECT_EQ(mText->GetChar(30), 0u);
    EXPECT_EQ(mText->GetChar(-1), 0u);
}

TEST_F(DocumentModelTest, TheStorysOwnedItemsCoverItsMainFlowOnly) {
    const OwnedItemDataList items = MainFlowItems(mText.get(), 0, mText->TotalLength() - 1);
    ASSERT_EQ(items.size(), 2u);
    // The note's anchor sits after "ab" at 2. The table's anchor sits after "ab", the note's four
    // characters and "cd" at 8.
    EXPECT_EQ(items[0].textIndex, 2u);
    EXPECT_EQ(items[0].classID, host::kNoteBoss);
    EXPECT_EQ(items[1].textIndex, 8u);
    EXPECT_EQ(items[1].classID, kTableBoss);
    // The range 3 to 8 starts after the note's anchor at 2 and ends on the table's anchor at 8, so
    // only the table is listed.
    EXPECT_EQ(MainFlowItems(mText.get(), 3, 8).size(), 1u) << "a range lists what is anchored inside it";
    EXPECT_TRUE(MainFlowItems(mText.get(), 11, 29).empty()) << "the cell threads are the table's";
    EXPECT_TRUE(MainFlowItems(nullptr, 0, 10).empty());
}

TEST_F(DocumentModelTest, ANoteAnswersItsAuthorTimesAndText) {
    // The first owned item of the main flow is the note anchored at 2.
    const UID note = MainFlowItems(mText.get(), 0, 10)[0].uid;
    const auto data = Get<INoteData>(UIDRef(mStory.GetDataBase(), note));
    ASSERT_TRUE(data);
    EXPECT_EQ(data->GetAuthor(), WideString(std::u32string(U"Anna")));
    EXPECT_EQ(data->GetModificationTime(), GlobalTime(2026, 12, 1, 9, 0, 0));
    EXPECT_EQ(NoteTextOf(note), U"hi");
    int32 anchor = -1, length = -1;
    const auto utils = UtilsBoss::Query<INoteStoryUtils>();
    ASSERT_TRUE(utils->GetNoteSpan(mText.get(), note, anchor, length));
    EXPECT_EQ(anchor, 2);
    // The span runs from the anchor at 2 through "hi" at 3 and 4 to the closing character at 5.
    EXPECT_EQ(length, 4) << "anchor, two letters, closing character";
}

TEST_F(DocumentModelTest, TimesLoseTheirFractionOfASecond) {
    host::DocumentDescription description;
    host::NoteDescription note = Note(U"Anna", "2026-12-01T10:15:59.999Z", U"late");
    // Half a second before the epoch is -500 ms. Truncating to the second must round down to
    // 23:59:59 on the last day of 1969, not up to midnight.
    note.createdMillis = host::ParseUtcTime("1969-12-31T23:59:59.500Z").value();
    description.stories.push_back({"one", false, {}, {note}});
    const UIDRef story = StoryRef(Open(description), 0);
    // The test reaches the note as the UID right after its story's UID.
    const auto data = Get<INoteData>(UIDRef(story.GetDataBase(), story.GetUID() + 1));
    // The .999 fraction is dropped, not rounded up to the next second.
    EXPECT_EQ(data->GetModificationTime(), GlobalTime(2026, 12, 1, 10, 15, 59));
    EXPECT_EQ(data->GetCreationTime(), GlobalTime(1969, 12, 31, 23, 59, 59));
}

TEST_F(DocumentModelTest, ATableListsItsCellsInModelOrderAndTheirItemsPerThread) {
    const UID table = MainFlowItems(mText.get(), 0, 10)[1].uid;
    const auto owner = Get<ITableModelOwner>(UIDRef(mStory.GetDataBase(), table));
    const InterfacePtr<ITableModel> model(owner->QueryModel());
    ASSERT_TRUE(model);
    EXPECT_EQ(model->GetRowCount(), 1);
    EXPECT_EQ(model->GetColumnCount(), 2);
    std::vector<GridID> cells(model->begin(), model->end());
    // Cells come in row-major order as row, column pairs.
    EXPECT_EQ(cells, (std::vector<GridID>{{0, 0}, {0, 1}}));
    const InterfacePtr<ITableTextAccess> access(static_cast<ITableTextAccess*>(model->QueryCellTextAccess()));
    ASSERT_TRUE(access);
    // Row 1 does not exist in a one-row table, so no cell text is returned.
    EXPECT_EQ(access->GetCellText({1, 0}), nullptr);

    const ITableCellText* first = access->GetCellText({0, 0});
    ASSERT_EQ(first->GetThreadCount(), 1);
    OwnedItemDataList items;
    first->GetOwnedItems(first->GetThreadKey(0), items);
    ASSERT_EQ(items.size(), 1u);
    // The index counts in the story's whole text model. The cell thread starts at 11 after "x", so
    // the note's anchor is at 12.
    EXPECT_EQ(items[0].textIndex, 12u);
    EXPECT_EQ(NoteTextOf(items[0].uid), U"in cell");

    const ITableCellText* second = access->GetCellText({0, 1});
    items.clear();
    second->GetOwnedItems(second->GetThreadKey(0), items);
    // The nested table's note lives in the nested table's own cell, so the outer cell lists only
    // the table's anchor.
    ASSERT_EQ(items.size(), 1u) << "the nested table, not its note";
    EXPECT_EQ(items[0].classID, kTableBoss);
    items.clear();
    // The key belongs to the first cell, so asking the second cell with it yields nothing.
    second->GetOwnedItems(first->GetThreadKey(0), items);
    EXPECT_TRUE(items.empty()) << "a key of another cell";
}

TEST_F(DocumentModelTest, TheStoryTestReportsHiddenStories) {
    const auto utils = UtilsBoss::Query<INoteStoryUtils>();
    EXPECT_FALSE(utils->IsHiddenStory(mText.get()));
    EXPECT_TRUE(utils->IsHiddenStory(Get<ITextModel>(StoryRef(mDocument, 1)).get()));
    // A null text model is reported as not hidden.
    EXPECT_FALSE(utils->IsHiddenStory(nullptr));
}

TEST_F(DocumentModelTest, AuthorsFindTheirUserByExactNameAndOthersTheFixedIndex) {
    const auto users = UtilsBoss::Query<IUserUtils>();
    IDataBase* dataBase = mDocument->GetDocDataBase();
    EXPECT_EQ(users->GetUserIndex(dataBase, WideString(std::u32string(U"Anna"))), 1);
    EXPECT_EQ(users->GetUserIndex(dataBase, WideString(std::u32string(U"anna"))), 7);
    // Lookup is case sensitive, so "ANNA" matches neither user.
    EXPECT_EQ(users->GetUserIndex(dataBase, WideString(std::u32string(U"ANNA"))), kUnknownUserIndex);
    // Without a database no user can be found, whatever the name.
    EXPECT_EQ(users->GetUserIndex(nullptr, WideString(std::u32string(U"Anna"))), kUnknownUserIndex);
    const InterfacePtr<IUserColors> colors(GetExecutionContextSession());
    ASSERT_TRUE(colors);
    EXPECT_EQ(colors->GetUserColor(7), host::UserColor(7));
    // Every index without its own colour shares the colour of the unknown index, 999 included.
    EXPECT_EQ(colors->GetUserColor(kUnknownUserIndex), colors->GetUserColor(999));
    EXPECT_NE(colors->GetUserColor(1), colors->GetUserColor(kUnknownUserIndex));
}

TEST_F(DocumentModelTest, ClosingADocumentTakesItsObjectsWithIt) {
    // The count of live bosses before closing is the baseline the drop is measured against.
    const auto before = host::ObjectModel::LiveBossCount();
    TheHost().OpenDocuments().Close(mDocument);
    // The fixture's own reference to the story's text model is dropped before counting.
    mText = InterfacePtr<ITextModel>();
    EXPECT_LT(host::ObjectModel::LiveBossCount(), before);
}

class EditorialDocumentTest : public DocumentFixture {
protected:
    // Builds a description with plug-in version 3.1, the given configuration map and one article
    // "a" named "Front page" with an RGB colour. The first story is assigned to article "a"; the
    // second story is assigned to none.
    IDocument* OpenEditorial(std::map<int32, int32> configuration) {
        host::DocumentDescription description;
        description.editorial = host::EditorialDescription{
            {3, 1}, std::move(configuration), {{"a", U"Front page", {0.5, 0.25, 1.0}}}};
        description.stories.push_back({"assigned", false, "a", {}});
        description.stories.push_back({"free", false, {}, {}});
        return Open(description);
    }

    InterfacePtr<IPlugInList> PlugIns() const {
        return InterfacePtr<IPlugInList>(GetExecutionContextSession());
    }
};

TEST_F(EditorialDocumentTest, TheEditorialPlugInIsThereWhileADocumentWithItsSectionIsOpen) {
    EXPECT_FALSE(PlugIns()->IsPluginPresent(kEditorialPlugInID));
    // A description without an editorial section must not bring the plug-in in.
    IDocument* plain = Open({});
    IDocument* editorial = OpenEditorial({});
    EXPECT_TRUE(PlugIns()->IsPluginLoaded(kEditorialPlugInID));
    uint32 major = 0, minor = 0;
    EXPECT_TRUE(PlugIns()->GetPluginVersion(kEditorialPlugInID, major, minor));
    EXPECT_EQ(major, 3u);
    EXPECT_EQ(minor, 1u);
    // Bringing the plain document to the front moves the editorial document behind it.
    TheHost().OpenDocuments().BringToFront(plain);
    EXPECT_TRUE(PlugIns()->IsPluginLoaded(kEditorialPlugInID))
        << "a document behind the front one still has it";
    TheHost().OpenDocuments().Close(editorial);
    // Closing the only editorial document unloads the plug-in again.
    EXPECT_FALSE(PlugIns()->IsPluginPresent(kEditorialPlugInID));
}

TEST_F(EditorialDocumentTest, TheConfigurationAnswersTheDocumentsValuesAndMinusOneForOthers) {
    const InterfacePtr<IEditorialConfiguration> configuration(GetExecutionContextSession());
    ASSERT_TRUE(configuration);
    // With no editorial document open, every key answers -1.
    EXPECT_EQ(configuration->GetConfigurationValue(10), -1) << "no editorial document";
    OpenEditorial({{10, 0}, {6, 4}});
    EXPECT_EQ(configuration->GetConfigurationValue(10), 0);
    EXPECT_EQ(configuration->GetConfigurationValue(6), 4);
    // A key missing from the open document's map also answers -1.
    EXPECT_EQ(configuration->GetConfigurationValue(7), -1);
}

TEST_F(EditorialDocumentTest, AnAssignedStoryLeadsToItsArticlesNameAndColour) {
    IDocument* document = OpenEditorial({});
    const UIDRef assigned = StoryRef(document, 0);
    const auto story = Get<IEditorialObject>(assigned);
    EXPECT_TRUE(story->IsAssigned());
    EXPECT_TRUE(story->IsAssignedToArticle());
    const UID article = Get<IEditorialStoryArticle>(assigned)->GetArticleUID();
    ASSERT_NE(article, kInvalidUID);
    const UIDRef articleRef(assigned.GetDataBase(), article);
    // The article object reports its own UID, matching the UID reached from the story.
    EXPECT_EQ(Get<IEditorialArticleID>(articleRef)->GetArticleUID(), article);
    EXPECT_EQ(Get<IEditorialObject>(articleRef)->GetArticleName(), WideString(std::u32string(U"Front page")));
    // The name is available both as a WideString and as a PMString.
    EXPECT_EQ(Get<IEditorialObject>(articleRef)->GetName(), PMString("Front page"));
    const auto color = Get<IColorData>(articleRef);
    EXPECT_EQ(color->GetColorSpace(), kColorSpaceRGB);
    EXPECT_EQ(color->GetColorComponents(), (std::vector<PMReal>{0.5, 0.25, 1.0}));

    const UIDRef free = StoryRef(document, 1);
    EXPECT_FALSE(Get<IEditorialObject>(free)->IsAssigned());
    // A story with no article gives kInvalidUID rather than a missing interface.
    EXPECT_EQ(Get<IEditorialStoryArticle>(free)->GetArticleUID(), kInvalidUID);
}

} // namespace
