/*
 * Tests the module's plug-in object ThePlugIn, the PlugIn and PPlugIn classes, and the module
 * globals they share: the state, the de-initialisation reason, the warnings flag, the singleton
 * pointer and the panel registry. These globals and ThePlugIn outlive a single test. For that
 * reason the fixture resets the module state before and after each test and clears ThePlugIn's ID
 * at the end.
 */
#include "framework/frame/DllMain.h"
#include "framework/frame/PPlugIn.h"
#include "framework/frame/PanelRegistry.h"
#include "framework/frame/PlugInState.h"
#include "tests/support/ModuleState.h"

#include <gtest/gtest.h>

namespace {

class PlugInObjectTest : public ::testing::Test {
protected:
    void SetUp() override { ResetModuleState(); }
    void TearDown() override {
        ResetModuleState();
        ThePlugIn.SetPluginID(PluginID{});
    }
};

// Each GetPlugIn call registers the panel again, so two calls leave two identical entries, and the
// name key is stored untranslated.
TEST_F(PlugInObjectTest, GetPlugInAnswersTheOneObjectAndRecordsThePanelEachTime) {
    IPlugIn* first = GetPlugIn();
    IPlugIn* second = GetPlugIn();

    EXPECT_EQ(first, &ThePlugIn);
    EXPECT_EQ(second, first);
    ASSERT_EQ(PanelRegistry.size(), 2u);
    for (const PanelRegistryEntry& entry : PanelRegistry) {
        EXPECT_EQ(entry.widgetID, WidgetID{0x81C21});
        EXPECT_EQ(entry.nameKey, PMString("0x81C20diOverview_PanelName"));
        EXPECT_FALSE(entry.nameKey.HasTranslated());
    }
}

TEST_F(PlugInObjectTest, AnswersTheHostsFixedQuestions) {
    IPlugIn& plugIn = ThePlugIn;
    EXPECT_EQ(plugIn.CanLoad(), kTrue);
    EXPECT_EQ(plugIn.IsCompatible(), kTrue);
    EXPECT_EQ(plugIn.IsModelOnly(), kFalse);
    plugIn.PrepareForUnload();
}

TEST_F(PlugInObjectTest, KeepsThePlugInIDItIsGiven) {
    PlugIn plugIn;
    // A new PlugIn has the zero ID until one is set.
    EXPECT_EQ(plugIn.GetPluginID(), PluginID{0});
    plugIn.SetPluginID(PluginID{0x81C20});
    EXPECT_EQ(plugIn.GetPluginID(), PluginID{0x81C20});
}

TEST_F(PlugInObjectTest, TheBareObjectCallsItselfDeinitialised) {
    const PlugIn plugIn;
    EXPECT_EQ(plugIn.IsDeinitialised(), kTrue);
}

TEST_F(PlugInObjectTest, IsDeinitialisedOnlyInTheFinalState) {
    const struct {
        uint32 state;
        bool16 deinitialised;
    } cases[] = {
        {kPlugInConstructed, kFalse},     {kPlugInStarting, kFalse},     {kPlugInRunning, kFalse},
        {kPlugInDeinitRequested, kFalse}, {kPlugInDeinitialised, kTrue},
    };
    // Only kPlugInDeinitialised answers kTrue; a requested but unfinished de-initialisation still
    // answers kFalse.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        PlugInState = c.state;
        EXPECT_EQ(ThePlugIn.IsDeinitialised(), c.deinitialised);
    }
}

TEST_F(PlugInObjectTest, ConstructionResetsThePlugInStateAndBecomesTheSingleton) {
    PlugInState = kPlugInDeinitRequested;
    DeinitReason = kDeinitAfterBugQuit;
    DebugWarningsOn = 1;

    // Constructing a PPlugIn resets all three globals and makes the new object PlugInSingleton,
    // overwriting what an earlier life cycle left.
    const PPlugIn another;

    EXPECT_EQ(PlugInState, kPlugInConstructed);
    EXPECT_EQ(DeinitReason, kDeinitNotRequested);
    EXPECT_EQ(DebugWarningsOn, 0);
    EXPECT_EQ(PlugInSingleton, &another);
}

TEST_F(PlugInObjectTest, TheResourceFileIsTheRecordedModuleFile) {
    // The module's recorded file is saved and restored afterwards, so later tests see it
    // unchanged.
    const IDFile saved = ResourceFileInfo().file;
    ResourceFileInfo().file = IDFile(u"/opt/host/Plug-Ins/Quillary.pln");

    EXPECT_EQ(ThePlugIn.GetResourceFile(), IDFile(u"/opt/host/Plug-Ins/Quillary.pln"));

    ResourceFileInfo().file = saved;
}

} // namespace
