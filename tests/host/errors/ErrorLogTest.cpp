/*
 * Checks that each write to gErrorLog becomes one recorded line "[module] message", with the
 * message looked up in the string table only when the third argument is kTrue. The fixture adds
 * one translation and clears the recorder, its listener and the table afterwards, since all of
 * them outlive a test and the listener may capture a test's locals.
 */
#include "runtime/errors/ErrorLogRecorder.h"
#include "runtime/text/StringTable.h"
#include "sdk/errors/MessageLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using host::ErrorLogRecorder;

class ErrorLogTest : public testing::Test {
protected:
    ErrorLogTest() {
        host::StringTable::Add("0x81C20pifString_Log_Deinited", "Plug-in stopped.");
        ErrorLogRecorder::Clear();
    }
    ~ErrorLogTest() override {
        ErrorLogRecorder::Clear();
        ErrorLogRecorder::SetListener(nullptr);
        host::StringTable::Clear();
    }
};

TEST_F(ErrorLogTest, RecordsTheModuleAndTheTranslatedMessage) {
    gErrorLog->Write(PMString("0x81C20pifString_Log_Deinited"), PMString("Quillary"), kTrue);
    EXPECT_EQ(ErrorLogRecorder::Lines(), std::vector<std::string>{"[Quillary] Plug-in stopped."});
}

TEST_F(ErrorLogTest, WithoutTranslationTheKeyIsWrittenAsItStands) {
    // kFalse skips the lookup, so the key itself follows the bracketed module.
    gErrorLog->Write(PMString("0x81C20pifString_Log_Deinited"), PMString("Quillary"), kFalse);
    EXPECT_EQ(ErrorLogRecorder::Lines(),
              std::vector<std::string>{"[Quillary] 0x81C20pifString_Log_Deinited"});
}

TEST_F(ErrorLogTest, TheListenerSeesEachLine) {
    std::vector<std::string> seen;
    ErrorLogRecorder::SetListener([&seen](const std::string& line) { seen.push_back(line); });
    gErrorLog->Write(PMString("one"), PMString("M"), kFalse);
    gErrorLog->Write(PMString("two"), PMString("M"), kFalse);
    EXPECT_EQ(seen, (std::vector<std::string>{"[M] one", "[M] two"}));
    // Clear empties the recorded lines; the listener stays set until the fixture removes it.
    ErrorLogRecorder::Clear();
    EXPECT_TRUE(ErrorLogRecorder::Lines().empty());
}

} // namespace
