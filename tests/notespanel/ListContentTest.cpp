/*
 * Tests ListContent, the row store behind the notes list box: how it orders two rows under a list
 * of sort keys, how it draws one cell of a column, and how it finds rows by note UID as rows are
 * appended, erased and cleared. Rows are built with Row and At, and SortedRows repeats the list
 * box kit's tie-break, so that each expected order can be written as plain row indices. Drawing
 * goes through the CellPainterFixture's context, whose port records each command as text; alerts
 * are read back the same way. A fixed regional setting keeps the drawn dates from depending on the
 * machine.
 */
#include "notespanel/ListContent.h"

#include "framework/frame/PlugInState.h"
#include "framework/text/TextConversions.h"
#include "notespanel/NoteListColumns.h"
#include "runtime/database/Documents.h"
#include "runtime/graphics/colors/HostColorData.h"
#include "sdk/database/IDataBase.h"
#include "sdk/document/IDocument.h"
#include "sdk/graphics/PMRect.h"
#include "tests/listbox/CellPainterFixture.h"
#include "tests/support/AlertTexts.h"
#include "tests/support/RegionalSettingsScope.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The tag that ListContent's warnings carry; the unknown-key test expects exactly one alert code
// built from it.
constexpr FileTag kContentTag = MakeFileTag("lbct");

// Every row falls on the same day, so created and modified times differ only by the time of day
// given here.
IDTime At(int32 iHour, int32 iMinute, int32 iSecond) {
    IDTime time;
    time.SetTime(2026, 3, 4, iHour, iMinute, iSecond);
    return time;
}

// The excerpt is made untranslatable, as MakeNoteExcerpt makes it, so rows built here hold the
// same kind of excerpt as rows the panel builds; the article name defaults to empty.
NoteRow Row(const char16_t* iAuthor, const char* iExcerpt, IDTime iCreated, IDTime iModified, UID iNote,
            const char16_t* iArticle = u"") {
    NoteRow row;
    row.author = WideString(iAuthor);
    row.excerpt = PMString(iExcerpt);
    row.excerpt.SetTranslatable(kFalse);
    row.created = iCreated;
    row.modified = iModified;
    row.noteUID = iNote;
    row.articleName = WideString(iArticle);
    return row;
}

class ListContentTest : public CellPainterFixture {
protected:
    // The rows in the order that the keys and the kit's tie-break by row index give.
    std::vector<int32> SortedRows(ListContent& ioContent, const std::vector<SCListBoxSortSpec>& iKeys) {
        // Starts from the row indices 0 to n - 1, so the result reads directly as the expected
        // order.
        std::vector<int32> rows(static_cast<std::size_t>(ioContent.CountRows()));
        std::iota(rows.begin(), rows.end(), 0);
        // Ties take the direction of the last key, and ascending when there are no keys, so "no
        // keys" yields plain row order.
        const bool lastAscending = iKeys.empty() || iKeys.back().ascending != 0;
        std::stable_sort(rows.begin(), rows.end(), [&](int32 a, int32 b) {
            const int32 order = ioContent.Compare(a, b, iKeys);
            if (order != 0)
                return order < 0;
            // Example: authors bob, Anna, anna sorted by author descending; bob comes first, then
            // the tie between rows 1 and 2 is reversed, giving {0, 2, 1}.
            return lastAscending ? a < b : a > b;
        });
        return rows;
    }

    // Fixing locale and time zone makes the created and modified cells draw as short US dates in
    // UTC, which is what the drawing cases expect.
    RegionalSettingsScope mSettings{"en_US", "UTC"};
};

TEST_F(ListContentTest, SortsByEachColumnInBothDirections) {
    // Three rows on which each column orders them differently, so a wrong column or direction
    // changes the order: created 9, 11, 10 o'clock, modified 12, 10, 11, excerpts and articles in
    // mixed case.
    ListContent content(/*editorialColumn=*/true);
    content.AppendRow(Row(u"bob", "zebra", At(9, 0, 0), At(12, 0, 0), 10, u"Sports"));
    content.AppendRow(Row(u"Anna", "apple", At(11, 0, 0), At(10, 0, 0), 11, u"economy"));
    content.AppendRow(Row(u"anna", "Mango", At(10, 0, 0), At(11, 0, 0), 12, u"Culture"));
    struct Case {
        const char* what;
        std::vector<SCListBoxSortSpec> keys;
        std::vector<int32> order;
    };
    // Author compares without case, so "Anna" and "anna" tie and row order decides; a second key
    // breaks that tie, e.g. created descending puts row 1 (11:00) before row 2 (10:00), ascending
    // the reverse.
    const std::vector<Case> cases = {
        {"author, case apart, ties by row", {{kAuthorColumnID, 1}}, {1, 2, 0}},
        {"author descending, ties reversed", {{kAuthorColumnID, 0}}, {0, 2, 1}},
        {"author then created", {{kAuthorColumnID, 1}, {kCreatedColumnID, 0}}, {1, 2, 0}},
        {"author then created ascending", {{kAuthorColumnID, 1}, {kCreatedColumnID, 1}}, {2, 1, 0}},
        {"excerpt without case", {{kExcerptColumnID, 1}}, {1, 2, 0}},
        {"excerpt descending", {{kExcerptColumnID, 0}}, {0, 2, 1}},
        {"created", {{kCreatedColumnID, 1}}, {0, 2, 1}},
        {"created descending: newest first", {{kCreatedColumnID, 0}}, {1, 2, 0}},
        {"article without case", {{kArticleColumnID, 1}}, {2, 1, 0}},
        {"article descending", {{kArticleColumnID, 0}}, {0, 1, 2}},
        {"modified", {{kModifiedColumnID, 1}}, {1, 2, 0}},
        {"modified descending", {{kModifiedColumnID, 0}}, {0, 2, 1}},
        {"no keys: row order", {}, {0, 1, 2}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        EXPECT_EQ(SortedRows(content, test.keys), test.order);
    }
}

// The rows keep their names folded once; the order must stay the one CompareNoCase gives, also after a
// name changed in place.
TEST_F(ListContentTest, NamesCompareAsCompareNoCaseDoes) {
    // Case variants, a prefix, a longer name, a trailing blank, the empty name, accented, dotted,
    // sharp-s and Greek forms: names on which a fold kept once could go apart from CompareNoCase.
    const std::vector<std::u32string> names = {U"anna",
                                               U"Anna",
                                               U"ANNA",
                                               U"Ann",
                                               U"Annabel",
                                               U"\u00C4nna",
                                               U"\u00E4NNA",
                                               U"Zo\u00EB",
                                               U"ZOE",
                                               U"\u0130lker",
                                               U"ilker",
                                               U"STRA\u1E9E",
                                               U"stra\u00DFe",
                                               U"\u03A3\u039F\u03A6\u0399\u0391",
                                               U"",
                                               U"Anna "};
    ListContent content(/*editorialColumn=*/true);
    // Each name goes in as the article at append and as the author through SetAuthor, so the
    // author column is checked after a change made in place.
    for (std::size_t i = 0; i < names.size(); ++i) {
        NoteRow row = Row(u"", "x", At(9, 0, 0), At(9, 0, 0), static_cast<UID>(i + 1));
        row.articleName = WideString(names[i]);
        content.AppendRow(row);
        content.SetAuthor(static_cast<int32>(i), WideString(names[i]));
    }
    // Only the sign is compared, since the two comparisons need agree only on the order, not on
    // the size of the difference.
    const auto sign = [](int32 iOrder) { return (iOrder > 0) - (iOrder < 0); };
    // Every ordered pair, both directions and each name against itself, in both name columns.
    for (const uint64 column : {kAuthorColumnID, kArticleColumnID}) {
        for (std::size_t a = 0; a < names.size(); ++a) {
            for (std::size_t b = 0; b < names.size(); ++b) {
                SCOPED_TRACE(testing::Message() << "column " << column << ", names " << a << " and " << b);
                const int32 expected = CompareNoCase(WideString(names[a]), WideString(names[b]));
                EXPECT_EQ(sign(content.Compare(static_cast<int32>(a), static_cast<int32>(b), {{column, 1}})),
                          sign(expected));
            }
        }
    }
}

// Both times fall in the same second; the descending sort then ties and reverses by row, giving
// {1, 0}.
TEST_F(ListContentTest, NotesOfTheSameSecondCompareEqual) {
    ListContent content(false);
    content.AppendRow(Row(u"a", "x", At(9, 0, 5), At(9, 0, 5), 1));
    content.AppendRow(Row(u"b", "y", At(9, 0, 5), At(9, 0, 5), 2));
    EXPECT_EQ(content.Compare(0, 1, {{kCreatedColumnID, 0}}), 0);
    EXPECT_EQ(SortedRows(content, {{kCreatedColumnID, 0}}), (std::vector<int32>{1, 0}));
}

TEST_F(ListContentTest, AnArticleKeyWithoutTheArticleColumnComparesEqual) {
    // With the article column off, an article key is ignored and the rows compare equal; after
    // turning it on, "Zeta" sorts after "Alpha".
    ListContent content(/*editorialColumn=*/false);
    content.AppendRow(Row(u"a", "x", At(9, 0, 0), At(9, 0, 0), 1, u"Zeta"));
    content.AppendRow(Row(u"a", "x", At(9, 0, 0), At(9, 0, 0), 2, u"Alpha"));
    EXPECT_EQ(content.Compare(0, 1, {{kArticleColumnID, 1}}), 0);
    content.SetEditorialColumn(true);
    EXPECT_GT(content.Compare(0, 1, {{kArticleColumnID, 1}}), 0);
}

TEST_F(ListContentTest, AnUnknownSortColumnWarnsOncePerRebuildAndIsSkipped) {
    // Turns debug warnings on so that the unknown-key warning is recorded as an alert.
    DebugWarningsOn = 1;
    ListContent content(false);
    content.AppendRow(Row(u"b", "x", At(9, 0, 0), At(9, 0, 0), 1));
    content.AppendRow(Row(u"a", "x", At(9, 0, 0), At(9, 0, 0), 2));
    content.AppendRow(Row(u"c", "x", At(9, 0, 0), At(9, 0, 0), 3));
    // Column 7 is no known column, so it is skipped and author decides: a, b, c gives rows {1, 0,
    // 2}. Many comparisons run in the sort, yet only one warning comes out.
    const std::vector<SCListBoxSortSpec> keys = {{7, 1}, {kAuthorColumnID, 1}};
    EXPECT_EQ(SortedRows(content, keys), (std::vector<int32>{1, 0, 2}));
    EXPECT_THAT(AlertTexts(), ElementsAre(MakeAlertCode('W', kContentTag, 100).data()));
    host::AlertRecorder::Clear();
    // After the reset the next comparison warns once more and the one after does not, so exactly
    // one alert is recorded again.
    content.ResetUnknownSortKeyWarning();
    EXPECT_GT(content.Compare(0, 1, keys), 0);
    EXPECT_GT(content.Compare(0, 1, keys), 0);
    EXPECT_THAT(AlertTexts(), ElementsAre(MakeAlertCode('W', kContentTag, 100).data()));
}

TEST_F(ListContentTest, ARowPastTheRowsComparesEqualAndDrawsNothing) {
    ListContent content(false);
    content.AppendRow(Row(u"a", "x", At(9, 0, 0), At(9, 0, 0), 1));
    // Rows before the first and past the last both compare equal in either position, and drawing
    // them leaves no commands and no alerts.
    for (int32 row : {-1, 1, 5}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(content.Compare(0, row, {{kAuthorColumnID, 1}}), 0);
        EXPECT_EQ(content.Compare(row, 0, {{kAuthorColumnID, 1}}), 0);
        content.DrawCell(&mContext, PMRect(0, 0, 100, 17), row, kAuthorColumnID, 1, 0, 0, 0, nullptr,
                         nullptr);
    }
    EXPECT_THAT(Drawn(), IsEmpty());
    EXPECT_THAT(AlertTexts(), IsEmpty());
}

TEST_F(ListContentTest, DrawsEachColumnOfARow) {
    // An open document's database is needed to hold the colour object that the article column
    // reads its colour from.
    IDataBase* dataBase = TheHost().OpenDocuments().Open()->GetDocDataBase();
    const UID article = host::HostColorData::Create(dataBase, 5, {0.25, 0.5, 1.0});
    ListContent content(true);
    NoteRow row = Row(u"Anna", "Hello world", At(15, 4, 5), At(16, 7, 8), 1, u"Sports");
    // The author's box colour comes from these fields on the row, not from a database object.
    row.authorRed = 1.0;
    row.authorGreen = 0.5;
    row.authorBlue = 0.0;
    row.articleUID = article;
    row.story = UIDRef(dataBase, 1);
    content.AppendRow(row);
    // A second row with unset times and no article object, to show what is left out of the
    // drawing.
    NoteRow plain = Row(u"Bob", "", IDTime(), IDTime(), 2, u"No article");
    plain.story = UIDRef(dataBase, 1);
    content.AppendRow(plain);

    // A cell 200 wide and 17 tall; the expected commands show text starting 3 in from the left, or
    // 16 in beside an 8-point box, on a baseline at 111.5.
    const PMRect cell(20, 100, 220, 117);
    struct Case {
        const char* what;
        int32 row;
        uint64 column;
        std::vector<std::string> drawn;
    };
    const std::vector<Case> cases = {
        {"author: colour box centred in the height, name beside it",
         0,
         kAuthorColumnID,
         {"SaveState", "SetRGBColor 1 0.5 0", "FillRect 23 105 31 113", "SetGray 0",
          "StrokeRect 23 105 31 113", "RestoreState", "SaveState", "SetRGBColor 0 0 0",
          "ShowText 36 111.5 font 263 \"Anna\"", "RestoreState"}},
        {"excerpt",
         0,
         kExcerptColumnID,
         {"SaveState", "SetRGBColor 0 0 0", "ShowText 23 111.5 font 263 \"Hello world\"", "RestoreState"}},
        {"created",
         0,
         kCreatedColumnID,
         {"SaveState", "SetRGBColor 0 0 0", "ShowText 23 111.5 font 263 \"3/4/26 3:04 PM\"", "RestoreState"}},
        {"modified",
         0,
         kModifiedColumnID,
         {"SaveState", "SetRGBColor 0 0 0", "ShowText 23 111.5 font 263 \"3/4/26 4:07 PM\"", "RestoreState"}},
        {"article: its colour object, name beside it",
         0,
         kArticleColumnID,
         {"SaveState", "SetRGBColor 0.25 0.5 1", "FillRect 23 105 31 113", "SetGray 0",
          "StrokeRect 23 105 31 113", "RestoreState", "SaveState", "SetRGBColor 0 0 0",
          "ShowText 36 111.5 font 263 \"Sports\"", "RestoreState"}},
        {"no article: no box, the name still 13 in",
         1,
         kArticleColumnID,
         {"SaveState", "SetRGBColor 0 0 0", "ShowText 36 111.5 font 263 \"No article\"", "RestoreState"}},
        {"unset times draw nothing", 1, kCreatedColumnID, {}},
        {"unknown column draws nothing", 0, 7, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // The port is cleared before each case so that Drawn holds only that one cell's commands.
        Port().Clear();
        content.DrawCell(&mContext, cell, test.row, test.column, 1, 0, 0, 0, nullptr, nullptr);
        EXPECT_EQ(Drawn(), test.drawn);
    }
    EXPECT_THAT(AlertTexts(), IsEmpty());
}

TEST_F(ListContentTest, FindsRowsByNoteUidAsRowsComeAndGo) {
    ListContent content(false);
    // Rows are appended in an order that is not sorted by UID, so the lookup cannot rely on UID
    // order.
    for (UID note : {30u, 10u, 20u, 40u})
        content.AppendRow(Row(u"a", "x", At(9, 0, 0), At(9, 0, 0), note));
    EXPECT_EQ(content.FindRowByNoteUID(20), 2);
    EXPECT_EQ(content.FindRowByNoteUID(99), -1);
    // Erasing row 1 removes UID 10 and moves each later row down one: 20 goes from 2 to 1, 40 from
    // 3 to 2.
    content.EraseRow(1);
    EXPECT_EQ(content.FindRowByNoteUID(10), -1);
    EXPECT_EQ(content.FindRowByNoteUID(20), 1);
    EXPECT_EQ(content.FindRowByNoteUID(40), 2);
    content.EraseRow(2);
    EXPECT_EQ(content.FindRowByNoteUID(40), -1);
    // AppendRow returns the new row's index, and a UID erased earlier can come back at that new
    // index.
    EXPECT_EQ(content.AppendRow(Row(u"a", "x", At(9, 0, 0), At(9, 0, 0), 10)), 2);
    EXPECT_EQ(content.FindRowByNoteUID(10), 2);
    content.ClearRows();
    EXPECT_EQ(content.FindRowByNoteUID(30), -1);
    EXPECT_EQ(content.CountRows(), 0);
}

} // namespace
