/*
 * Checks ClassifyPanelNotification against a table of cases. Each row gives a protocol, a change,
 * whether a finished command sent the change, and whether editorial changes are heard, along with
 * the panel action the row expects. Rows often come in pairs that differ only in command state or
 * editorial state, which shows which input decides the action. One loop runs every row, and a
 * trace names the failing row's inputs.
 */
#include "notespanel/PanelNotifications.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Action = PanelNotificationAction;
// These short aliases keep each case on one line. The enum values themselves are what the
// classifier receives, so a row reads as its four inputs and one expected action.
constexpr auto kFinished = SentByFinishedCommand::kYes;
constexpr auto kUnfinished = SentByFinishedCommand::kNo;
constexpr auto kHeard = EditorialChanges::kHeard;
constexpr auto kIgnored = EditorialChanges::kIgnored;

// Protocol and change are kept as raw numbers and wrapped into ProtocolID and ChangeID only at the
// call. That way a row can be written in the decimal or hex form its group uses.
struct NotificationCase {
    uint32 protocol;
    uint32 change;
    SentByFinishedCommand finished;
    EditorialChanges editorial;
    Action expected;
};

// A pair of rows that differ only in the finished flag shows that the change waits for a finished
// command. A single row marked unfinished that still expects a refresh shows the change counts
// regardless of command state.
TEST(PanelNotificationsTest, ClassifiesEachProtocolChangeAndCommandState) {
    const std::vector<NotificationCase> cases = {
        // Notes: most changes count once their command finished; 42118 always does.
        {42029, 42114, kFinished, kIgnored, Action::kRefresh},
        {42029, 42114, kUnfinished, kIgnored, Action::kNothing},
        {42029, 47950, kFinished, kIgnored, Action::kRefresh},
        {42029, 47925, kFinished, kIgnored, Action::kRefresh},
        {42029, 42116, kFinished, kIgnored, Action::kRefresh},
        {42029, 42116, kUnfinished, kIgnored, Action::kNothing},
        {42029, 42118, kUnfinished, kIgnored, Action::kRefresh},
        {42029, 42118, kFinished, kIgnored, Action::kRefresh},
        {42029, 42115, kFinished, kIgnored, Action::kNothing},
        // Text: two changes always, two after a finished command, three only at a note.
        {514, 582, kUnfinished, kIgnored, Action::kRefresh},
        {514, 0x17408, kUnfinished, kIgnored, Action::kRefresh},
        {514, 0x20716, kFinished, kIgnored, Action::kRefresh},
        {514, 0x20716, kUnfinished, kIgnored, Action::kNothing},
        {514, 0x20713, kFinished, kIgnored, Action::kRefresh},
        {514, 535, kFinished, kIgnored, Action::kRefreshWhenSelectionAtNote},
        {514, 538, kFinished, kIgnored, Action::kRefreshWhenSelectionAtNote},
        {514, 560, kFinished, kIgnored, Action::kRefreshWhenSelectionAtNote},
        {514, 560, kUnfinished, kIgnored, Action::kNothing},
        {514, 583, kFinished, kIgnored, Action::kNothing},
        // Tables and users.
        {42033, 42120, kFinished, kIgnored, Action::kRefresh},
        {42033, 42120, kUnfinished, kIgnored, Action::kNothing},
        {42033, 42121, kFinished, kIgnored, Action::kNothing},
        {98305, 0x18004, kFinished, kIgnored, Action::kRefresh},
        {98305, 0x18004, kUnfinished, kIgnored, Action::kNothing},
        {98305, 0x18005, kFinished, kIgnored, Action::kNothing},
        // The editorial system only while a configuration was found.
        {3586, 0x56C09, kFinished, kHeard, Action::kRefresh},
        {3586, 0x56C10, kFinished, kHeard, Action::kRefresh},
        {3586, 0x56C11, kFinished, kHeard, Action::kRefresh},
        {3586, 0x56C12, kFinished, kHeard, Action::kRefresh},
        {3586, 0x56C12, kUnfinished, kHeard, Action::kNothing},
        {3586, 0x56C09, kFinished, kIgnored, Action::kNothing},
        {3586, 0x56C13, kFinished, kHeard, Action::kNothing},
        // Document structure: any change; the document: one change.
        {11345, 1, kUnfinished, kIgnored, Action::kRefresh},
        {11345, 99999, kFinished, kIgnored, Action::kRefresh},
        {42018, 42013, kUnfinished, kIgnored, Action::kRefresh},
        {42018, 42014, kFinished, kIgnored, Action::kNothing},
        // The session preferences' own change, and everything else: the widgets'.
        {0x81C20, 0x81C23, kFinished, kIgnored, Action::kNothing},
        {1579, 0x1582, kUnfinished, kIgnored, Action::kWidgetChange},
        {1591, 0x1590, kUnfinished, kIgnored, Action::kWidgetChange},
        {0x81C23, 0x81C56, kUnfinished, kIgnored, Action::kWidgetChange},
        {0x81C24, 0x81C50, kUnfinished, kIgnored, Action::kWidgetChange},
    };
    // A row that fails does not stop the loop, because EXPECT_EQ records the failure and carries
    // on, so all mismatched rows are reported in one run.
    for (const NotificationCase& test : cases) {
        // The trace is attached to every failure in this iteration. "editorial" is printed only
        // when editorial changes are heard, so an ignored row shows just its protocol, change and
        // command state.
        SCOPED_TRACE(::testing::Message() << "protocol " << test.protocol << " change " << test.change
                                          << (test.finished == kFinished ? " finished" : " unfinished")
                                          << (test.editorial == kHeard ? " editorial" : ""));
        // The result is compared with EXPECT_EQ, so the action type must support equality and
        // printing through gtest.
        EXPECT_EQ(ClassifyPanelNotification(ProtocolID{test.protocol}, ChangeID{test.change}, test.finished,
                                            test.editorial),
                  test.expected);
    }
}

} // namespace
