/*
 * Checks the host's alert recorder through CAlert: each modal or warning alert is stored with its
 * translated text, its buttons, its default, its icon and its answer, and is passed to a listener
 * if one is set. Answers come from a queue filled by QueueAnswer, first in, first out, and fall
 * back to the default button once the queue is empty. The fixture fills the string table before
 * each test and empties the recorder, the listener and the table afterwards, because all three are
 * static and would carry into the next test.
 */
#include "sdk/errors/CAlert.h"
#include "runtime/errors/AlertRecorder.h"
#include "runtime/text/StringTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using host::AlertRecorder;
using host::RecordedAlert;

class CAlertTest : public testing::Test {
protected:
    CAlertTest() {
        host::StringTable::Add("0x81C20aipifBug_Msg", "Something went wrong.");
        host::StringTable::Add("0x81C20aipifBug_QuitPlugin", "Quit");
        AlertRecorder::Clear();
    }
    ~CAlertTest() override {
        AlertRecorder::Clear();
        AlertRecorder::SetListener(nullptr);
        host::StringTable::Clear();
    }

    // Asks with a translatable message key, three buttons, an empty fourth, the given default and
    // icon 3; only the "Quit" key has a table entry, so "Continue" and "Later" stay as written.
    static int16 AskThreeButtons(int16 iDefault) {
        return CAlert::ModalAlert(PMString("0x81C20aipifBug_Msg"), PMString("Continue"),
                                  PMString("0x81C20aipifBug_QuitPlugin"), PMString("Later"), kNullString,
                                  iDefault, 3);
    }
};

TEST_F(CAlertTest, RecordsTheTranslatedTextsAndLeavesOutEmptyButtons) {
    AskThreeButtons(1);
    ASSERT_EQ(AlertRecorder::Alerts().size(), 1u);
    const RecordedAlert& alert = AlertRecorder::Alerts().front();
    EXPECT_EQ(alert.kind, RecordedAlert::Kind::kModal);
    EXPECT_EQ(alert.text, "Something went wrong.");
    // kNullString in the fourth place adds no button, so three remain.
    EXPECT_EQ(alert.buttons, (std::vector<std::string>{"Continue", "Quit", "Later"}));
    EXPECT_EQ(alert.defaultButton, 1);
    EXPECT_EQ(alert.iconID, 3);
}

TEST_F(CAlertTest, AnswersTheDefaultButtonWithoutAQueuedAnswer) {
    EXPECT_EQ(AskThreeButtons(3), 3);
    EXPECT_EQ(AlertRecorder::Alerts().back().answer, 3);
}

TEST_F(CAlertTest, AnswersFromTheQueueInOrder) {
    AlertRecorder::QueueAnswer(2);
    AlertRecorder::QueueAnswer(3);
    EXPECT_EQ(AskThreeButtons(1), 2);
    EXPECT_EQ(AskThreeButtons(1), 3);
    // Both queued answers are used up, so the third ask gets its default of 1.
    EXPECT_EQ(AskThreeButtons(1), 1);
}

TEST_F(CAlertTest, AWarningIsRecordedWithOKAndTakesNoQueuedAnswer) {
    AlertRecorder::QueueAnswer(2);
    CAlert::WarningAlert(PMString("0x81C20aipifBug_Msg"));
    const RecordedAlert& warning = AlertRecorder::Alerts().back();
    EXPECT_EQ(warning.kind, RecordedAlert::Kind::kWarning);
    EXPECT_EQ(warning.text, "Something went wrong.");
    EXPECT_EQ(warning.buttons, std::vector<std::string>{"OK"});
    EXPECT_EQ(warning.answer, 1);
    // The 2 queued before the warning is still waiting, so the next modal alert takes it.
    EXPECT_EQ(AskThreeButtons(1), 2);
}

TEST_F(CAlertTest, ClearForgetsAlertsAndQueuedAnswers) {
    AlertRecorder::QueueAnswer(2);
    AskThreeButtons(1);
    AlertRecorder::QueueAnswer(3);
    AlertRecorder::Clear();
    EXPECT_TRUE(AlertRecorder::Alerts().empty());
    // With the queue emptied, the ask answers its default again.
    EXPECT_EQ(AskThreeButtons(1), 1);
}

TEST_F(CAlertTest, TheListenerSeesEachAlertAsItIsShown) {
    std::vector<std::string> shown;
    AlertRecorder::SetListener([&shown](const RecordedAlert& alert) { shown.push_back(alert.text); });
    AskThreeButtons(1);
    // "careful" has no table entry and reaches the listener unchanged.
    CAlert::WarningAlert(PMString("careful"));
    EXPECT_EQ(shown, (std::vector<std::string>{"Something went wrong.", "careful"}));
}

} // namespace
