/*
 * Tests how DeinitPlugIn moves the plug-in state and writes its log line, and the order the panel
 * registry keeps. The fixture loads a resource string so the de-initialisation message has text.
 * From any state before kPlugInDeinitialised, DeinitPlugIn sets kPlugInDeinitRequested, overwrites
 * the reason and logs one line per call. Once kPlugInDeinitialised is reached, it changes and logs
 * nothing.
 */
#include "framework/frame/PlugInState.h"
#include "framework/frame/PanelRegistry.h"
#include "runtime/errors/ErrorLogRecorder.h"
#include "runtime/resources/ResourceSet.h"
#include "tests/support/HostFixture.h"

namespace {

class PlugInStateTest : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        TheHost().LoadResources(host::ResourceSet::FromJson(
            R"({"strings": {"0x81C20pifString_Log_Deinited": "The plug-in has stopped."}})"));
    }
};

// The loaded resource string with a bracketed prefix added by the logger.
const std::string kDeinitLine = "[Quillary] The plug-in has stopped.";

TEST_F(PlugInStateTest, DeinitRequestsLogEachTimeUntilDeinitialised) {
    PlugInState = kPlugInRunning;

    DeinitPlugIn(kDeinitStartupHookFailed);
    EXPECT_EQ(PlugInState, kPlugInDeinitRequested);
    EXPECT_EQ(DeinitReason, kDeinitStartupHookFailed);
    EXPECT_EQ(host::ErrorLogRecorder::Lines(), std::vector<std::string>{kDeinitLine});

    // A second request while one is already pending is not ignored: the reason is replaced and
    // another line is logged.
    DeinitPlugIn(kDeinitAfterBugQuit);
    EXPECT_EQ(PlugInState, kPlugInDeinitRequested);
    EXPECT_EQ(DeinitReason, kDeinitAfterBugQuit);
    EXPECT_EQ(host::ErrorLogRecorder::Lines(), (std::vector<std::string>{kDeinitLine, kDeinitLine}));

    // Once deinitialised, a request leaves the state, the reason and the log untouched.
    PlugInState = kPlugInDeinitialised;
    DeinitPlugIn(kDeinitStartupHookFailed);
    EXPECT_EQ(PlugInState, kPlugInDeinitialised);
    EXPECT_EQ(DeinitReason, kDeinitAfterBugQuit);
    EXPECT_EQ(host::ErrorLogRecorder::Lines().size(), 2u);
}

TEST_F(PlugInStateTest, DeinitFromEveryStateBeforeDeinitialised) {
    for (const uint32 state : {kPlugInConstructed, kPlugInStarting, kPlugInRunning}) {
        SCOPED_TRACE(state);
        // Each state starts from reset globals and an empty log, so no iteration leaks into the
        // next.
        ResetModuleState();
        host::ErrorLogRecorder::Clear();
        PlugInState = state;

        DeinitPlugIn(kDeinitAfterBugQuit);

        EXPECT_EQ(PlugInState, kPlugInDeinitRequested);
        EXPECT_EQ(DeinitReason, kDeinitAfterBugQuit);
        EXPECT_EQ(host::ErrorLogRecorder::Lines(), std::vector<std::string>{kDeinitLine});
    }
}

// The registry is a plain sequence, so a repeated widget ID adds a new entry instead of replacing
// the first.
TEST_F(PlugInStateTest, PanelsAreKeptInRegistrationOrderWithRepeats) {
    const WidgetID panel{0x81C21};
    RegisterPlugInPanel(panel, PMString("first"));
    RegisterPlugInPanel(WidgetID{0x81C31}, PMString("other"));
    RegisterPlugInPanel(panel, PMString("second"));

    ASSERT_EQ(PanelRegistry.size(), 3u);
    EXPECT_EQ(PanelRegistry[0].widgetID, panel);
    EXPECT_EQ(PanelRegistry[0].nameKey, PMString("first"));
    EXPECT_EQ(PanelRegistry[1].widgetID, WidgetID{0x81C31});
    EXPECT_EQ(PanelRegistry[2].widgetID, panel);
    EXPECT_EQ(PanelRegistry[2].nameKey, PMString("second"));
}

} // namespace
