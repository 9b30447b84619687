/*
 * Checks that DrawPlaceholderFrame strokes a rectangle's outline and both diagonals between
 * SaveState and RestoreState. It also checks that an exception thrown by the port's Stroke is
 * caught inside the call, which ends the drawing early but still restores the state.
 */
#include "framework/widgets/DrawPlaceholderFrame.h"

#include "tests/framework/widgets/PainterFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

class DrawPlaceholderFrameTest : public PainterFixture {};

TEST_F(DrawPlaceholderFrameTest, DrawsTheOutlineAndBothDiagonalsInASavedState) {
    DrawPlaceholderFrame(&Port(), PMRect(1.5, 2, 30, 12));
    EXPECT_THAT(Drawn(), ElementsAreArray(Placeholder("1.5", "2", "30", "12")));
}

// A port whose strokes fail.
class FailingStrokePort : public host::RecordingViewPort {
public:
    void Stroke() override { throw std::runtime_error("no strokes"); }
};

TEST_F(DrawPlaceholderFrameTest, AFailureEndsTheDrawingWithTheStateRestored) {
    FailingStrokePort port;
    EXPECT_NO_THROW(DrawPlaceholderFrame(&port, PMRect(0, 0, 1, 1)));
    // The recording stops at the first diagonal's Stroke, which throws, and only RestoreState
    // follows it.
    EXPECT_THAT(port.Texts(),
                ElementsAre("SaveState", "SetRGBColor 0 0 0", "SetLineWidth 1", "StrokeRect 0 0 1 1",
                            "NewPath", "MoveTo 0 0", "LineTo 1 1", "RestoreState"));
    // No saved state is left over once the exception has been swallowed.
    EXPECT_EQ(port.SavedStates(), 0);
}

} // namespace
