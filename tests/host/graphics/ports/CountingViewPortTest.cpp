/*
 * Checks that CountingViewPort keeps a separate count for each graphics operation and a total
 * across all of them. It also checks that the interface handed out by AsViewPort releases its
 * references.
 */
#include "runtime/graphics/ports/CountingViewPort.h"

#include "sdk/base/InterfacePtr.h"
#include "sdk/text/PMString.h"

#include <gtest/gtest.h>

namespace {

using Operation = host::CountingViewPort::Operation;

TEST(CountingViewPortTest, CountsEachOperationOnItsOwn) {
    host::CountingViewPort viewPort;
    {
        InterfacePtr<IGraphicsPort> port(viewPort.AsViewPort());
        ASSERT_TRUE(port);
        port->SaveState();
        port->FillRect(PMRect(0, 0, 1, 1));
        port->FillRect(PMRect(0, 0, 2, 2));
        port->ShowText(0, 0, PMString("A"), InterfaceFontInfo{});
        port->DrawArt(HostArt{}, PMMatrix(), kFalse);
        port->DrawArt(HostArt{}, PMMatrix(), kTrue);
        port->RestoreState();
    }
    EXPECT_EQ(viewPort.Calls(Operation::kFillRect), 2u);
    EXPECT_EQ(viewPort.Calls(Operation::kShowText), 1u);
    EXPECT_EQ(viewPort.Calls(Operation::kDrawArt), 2u) << "dimmed or not";
    EXPECT_EQ(viewPort.Calls(Operation::kStroke), 0u);
    // The total is 7: SaveState, two FillRects, ShowText, two DrawArts and RestoreState, so save
    // and restore count even though no per-operation count is checked for them.
    EXPECT_EQ(viewPort.AllCalls(), 7u);
    EXPECT_EQ(viewPort.References(), 0);
    // Clear resets the total as well as each per-operation count.
    viewPort.Clear();
    EXPECT_EQ(viewPort.AllCalls(), 0u);
}

} // namespace
