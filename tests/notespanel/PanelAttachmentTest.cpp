/*
 * Shows the notes panel with no document open and checks that it binds no document, leaves the
 * count text empty and the list box without rows, disables the four filter widgets, and raises no
 * alert.
 */
#include "runtime/observer/ObserverLedger.h"
#include "tests/notespanel/NotesPanelFixture.h"

namespace {

using NotesPanelAttachmentTest = NotesPanelFixture;

TEST_F(NotesPanelAttachmentTest, WithNoDocumentTheFiltersAreResetAndDisabledAndTheListIsEmpty) {
    ShowPanel();
    EXPECT_EQ(Observer().GetBoundDocument(), nullptr);
    EXPECT_EQ(CountText(), "");
    EXPECT_EQ(ListBox()->CountRows(), 0);
    for (WidgetID widget : {kUserFilterWidgetID, kFromDateWidgetID, kToDateWidgetID, kStoryFilterWidgetID}) {
        SCOPED_TRACE(widget.Get());
        EXPECT_FALSE(Widget(widget)->IsEnabled());
    }
    EXPECT_THAT(AlertTexts(), testing::IsEmpty());
}

} // namespace
