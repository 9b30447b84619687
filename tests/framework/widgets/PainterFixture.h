#pragma once

#include "runtime/graphics/ports/RecordingViewPort.h"
#include "sdk/graphics/AGMGraphicsContextWith.h"
#include "tests/framework/failure/FailureFixture.h"
#include "tests/support/GraphicsHostScope.h"

#include <memory>
#include <string>
#include <vector>

class IControlView;

// A host that draws (utility 1664, a bright UI at scale 1.0, no icons unless a test loads some) and a
// recording port with a graphics context over it. At the end the painters hold no reference of the port
// and left no graphics state saved.
class PainterFixture : public GuardedFailureFixture {
protected:
    void SetUp() override {
        GuardedFailureFixture::SetUp();
        mGraphics = std::make_unique<GraphicsHostScope>();
    }

    void TearDown() override {
        EXPECT_EQ(mPort.References(), 0) << "a painter kept a reference of the port";
        EXPECT_EQ(mPort.SavedStates(), 0) << "a painter left a graphics state saved";
        mGraphics.reset();
        GuardedFailureFixture::TearDown();
    }

    GraphicsHostScope& Graphics() { return *mGraphics; }
    host::RecordingViewPort& Port() { return mPort; }
    std::vector<std::string> Drawn() const { return mPort.Texts(); }

    // A view that the host's look services answer for; they never look inside it.
    static const IControlView* AnyView() {
        static int sView;
        return reinterpret_cast<const IControlView*>(&sView);
    }

    // The port's calls for the placeholder of the frame "l t r b".
    static std::vector<std::string> Placeholder(const std::string& iLeft, const std::string& iTop,
                                                const std::string& iRight, const std::string& iBottom) {
        return {"SaveState",
                "SetRGBColor 0 0 0",
                "SetLineWidth 1",
                "StrokeRect " + iLeft + " " + iTop + " " + iRight + " " + iBottom,
                "NewPath",
                "MoveTo " + iLeft + " " + iTop,
                "LineTo " + iRight + " " + iBottom,
                "Stroke",
                "NewPath",
                "MoveTo " + iRight + " " + iTop,
                "LineTo " + iLeft + " " + iBottom,
                "Stroke",
                "RestoreState"};
    }

private:
    // Before the context, which is built over it.
    host::RecordingViewPort mPort;

protected:
    // The host's context over the recording port, drawing the view.
    AGMGraphicsContextWith mContext{mPort.AsViewPort(), nullptr, nullptr};

private:
    std::unique_ptr<GraphicsHostScope> mGraphics;
};
