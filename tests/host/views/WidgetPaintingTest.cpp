/*
 * Tests how the host's own widgets paint. WidgetPaintingTest loads a panel holding a static text
 * and a check box, shows it, points its window at a 120 by 80 picture port, and develops each
 * paint into pixels. It then checks where ink lands in the bright and dark looks, how a disabled
 * widget dims, and which update region a data change leaves. WidgetFacesTest creates single
 * widgets outside any layout and draws each into a recording port. It checks that every recorded
 * call stays inside the frame, collects the texts shown, and places a scroll bar's thumb.
 */
#include "runtime/HostWidgetClasses.h"
#include "runtime/graphics/ports/PicturePort.h"
#include "runtime/graphics/ports/RecordingViewPort.h"
#include "runtime/resources/ResourceSet.h"
#include "runtime/text/TextMetrics.h"
#include "runtime/ui/UserInterface.h"
#include "runtime/views/HostScrollBarValue.h"
#include "runtime/windows/Desktop.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/objectmodel/CreateObject.h"
#include "sdk/widgets/IControlView.h"
#include "sdk/widgets/IDropDownListController.h"
#include "sdk/widgets/IPanelControlData.h"
#include "sdk/widgets/IScrollBarValue.h"
#include "sdk/widgets/IStringListControlData.h"
#include "sdk/widgets/ITextControlData.h"
#include "sdk/widgets/ITriStateControlData.h"
#include "tests/host/graphics/AreaText.h"
#include "tests/host/graphics/DevelopedPicture.h"
#include "tests/support/GraphicsHostScope.h"
#include "tests/support/HostOnlyFixture.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using Pixel = DevelopedPicture::Pixel;

// The host's own widgets as a window paints them into a picture 20 units wider and higher than the
// panel, frames in the panel's coordinates:
//   0x1 panel (0, 0, 100, 60)
//     0x2 static text (10, 8, 90, 20): "0x81C20diGreeting", "Hello" in English
//     0x3 check box (10, 30, 90, 46), on: "0x81C20diAgree", "Agree"; its box (10, 32, 22, 44)
class WidgetPaintingTest : public HostOnlyFixture, protected DevelopedPicture {
protected:
    static constexpr WidgetID kPanel{0x1};
    static constexpr WidgetID kText{0x2};
    static constexpr WidgetID kCheckBox{0x3};

    // The check box starts on through its "state" entry. The panel is shown before the port is
    // set, because Window() dereferences the window found for kPanel.
    void SetUp() override {
        HostOnlyFixture::SetUp();
        TheHost().LoadResources(host::ResourceSet::FromJson(R"({
            "pluginID": "0x81C20",
            "strings": {"0x81C20diGreeting": "Hello", "0x81C20diAgree": "Agree"},
            "panels": [{"widgetID": "0x1", "class": "0x140", "frame": [0, 0, 100, 60], "widgets": [
                {"widgetID": "0x2", "class": "0x141", "frame": [10, 8, 90, 20], "text": "0x81C20diGreeting"},
                {"widgetID": "0x3", "class": "0x142", "frame": [10, 30, 90, 46], "text": "0x81C20diAgree",
                 "state": 2}]}]
        })"));
        TheHost().UI().Panels().Show(kPanel);
        Window().SetPort(&mPicture);
    }

    // Valid only once the panel has been shown, since the found window is dereferenced unchecked.
    host::Window& Window() { return *TheHost().Desktop().Windows().Find(kPanel); }
    IControlView* Widget(WidgetID iWidgetID) {
        return InterfacePtr<IPanelControlData>(TheHost().UI().Panels().Find(kPanel))
            ->FindWidget(iWidgetID, 1);
    }

    // The window's paint step into the picture, read back.
    void PaintAndDevelop() {
        // Paint draws into mPicture, which Develop then reads back as pixels for Count, CountIf
        // and At.
        Window().Paint();
        Develop(mPicture);
    }

    // The darkest level of a grey area.
    int Darkest(int iLeft, int iTop, int iRight, int iBottom) const {
        // Starts at 255 and keeps the lowest first channel, which is enough for grey. The visitor
        // returns false, so CountIf's count is ignored and it serves only to visit each pixel.
        int darkest = 255;
        CountIf(iLeft, iTop, iRight, iBottom, [&](const Pixel& iPixel) {
            darkest = std::min(darkest, iPixel[0]);
            return false;
        });
        return darkest;
    }

    GraphicsHostScope mGraphics;
    // 20 units wider and higher than the 100 by 60 panel, so the strips right of and below it must
    // stay kSentinel.
    host::PicturePort mPicture{120, 80};
};

// The panel is invalidated after each change of look, so the whole panel repaints in that look. A
// pixel counts as ink when its first channel differs from the ground by more than 60.
TEST_F(WidgetPaintingTest, AWindowPaintsThePanelAndItsWidgetsAtTheirFramesInEitherLook) {
    struct Look {
        bool bright;
        int background;
        int frame;
    };
    for (const Look& look : {Look{true, 240, 122}, Look{false, 83, 150}}) {
        mGraphics.SetUIBright(look.bright);
        TheHost().UI().Panels().Find(kPanel)->Invalidate();
        PaintAndDevelop();
        const Pixel background{look.background, look.background, look.background};
        const auto ink = [&](const Pixel& iPixel) { return std::abs(iPixel[0] - look.background) > 60; };
        SCOPED_TRACE(look.bright ? "bright" : "dark");

        // 20 columns by 80 rows, 1600 pixels, are never painted.
        EXPECT_EQ(Count(100, 0, 120, 80, kSentinel), 20 * 80) << "right of the panel nothing painted";
        EXPECT_EQ(Count(0, 60, 100, 80, kSentinel), 100 * 20) << "below the panel";
        EXPECT_EQ(Count(0, 0, 100, 8, background), 100 * 8) << "the panel's ground above the text";
        EXPECT_EQ(Count(0, 20, 100, 30, background), 100 * 10) << "between the widgets";
        EXPECT_EQ(Count(0, 0, 10, 60, background) + Count(90, 0, 100, 60, background), 2 * 10 * 60)
            << "beside the widgets: each paints within its frame";

        // "Hello" is five advances of 6, 30 units, so it ends at 40. Any ink from 40 to 90 would
        // mean the longer key was drawn instead of its translation.
        EXPECT_GT(CountIf(10, 8, 40, 20, ink), 20)
            << "\"Hello\", five advances of 6 from the text's left edge";
        EXPECT_EQ(CountIf(40, 8, 90, 20, ink), 0) << "the translation, not its key, which is longer";
        // The box spans (10, 32, 22, 44), so (10, 32) is the top-left pixel of its outline.
        EXPECT_EQ(At(10, 32), (Pixel{look.frame, look.frame, look.frame})) << "the check box's outline";
        EXPECT_GT(CountIf(12, 34, 21, 43, ink), 5) << "its tick";
        // "Agree" is also five advances of 6, from 27 to 57, so nothing is drawn from 57 to 90.
        EXPECT_GT(CountIf(27, 30, 57, 46, ink), 20) << "its label \"Agree\" beside the box";
        EXPECT_EQ(CountIf(57, 30, 90, 46, ink), 0);
    }
}

TEST_F(WidgetPaintingTest, ADisabledWidgetPaintsDimmed) {
    PaintAndDevelop();
    EXPECT_LT(Darkest(27, 30, 57, 46), 60) << "ordinary text, black";

    // Only the check box is disabled. Its label, outline and tick all move to lighter greys, with
    // 150 as the darkest text and 190 for the outline.
    Widget(kCheckBox)->Enable(kFalse);
    PaintAndDevelop();
    EXPECT_GE(Darkest(27, 30, 57, 46), 150) << "disabled text, grey 150 at its darkest";
    EXPECT_EQ(At(10, 32), (Pixel{190, 190, 190})) << "a dimmed outline";
    EXPECT_GE(Darkest(12, 34, 21, 43), 150) << "a dimmed tick";
}

TEST_F(WidgetPaintingTest, ADataChangeWithTheInvalidateFlagRedrawsTheWidget) {
    PaintAndDevelop();
    const InterfacePtr<ITriStateControlData> state(Widget(kCheckBox));
    const InterfacePtr<ITextControlData> text(Widget(kText));
    struct Case {
        const char* what;
        std::function<void(bool16)> change;
        const char* region;
    };
    // Each region is the frame of the widget the change touches, written as left, top, right,
    // bottom.
    const Case cases[] = {
        {"state",
         [&](bool16 iInvalidate) { state->SetState(ITriStateControlData::kUnselected, iInvalidate, kFalse); },
         "[10 30 90 46]"},
        {"text", [&](bool16 iInvalidate) { text->SetString(PMString("Bye"), iInvalidate, kFalse, kFalse); },
         "[10 8 90 20]"},
    };
    // The change without the flag must leave the update region empty. Painting after the flagged
    // change clears the region before the next case.
    for (const Case& each : cases) {
        each.change(kFalse);
        EXPECT_EQ(AreaText(Window().UpdateRegion()), "") << each.what << " without the flag";
        each.change(kTrue);
        EXPECT_EQ(AreaText(Window().UpdateRegion()), each.region) << each.what;
        PaintAndDevelop();
    }
    // The state case set the box to unselected, so the final paint leaves no dark pixels inside
    // it.
    EXPECT_EQ(CountDark(12, 34, 21, 43), 0) << "the box without its tick";
}

// Each kind of widget drawn alone into a recording port, which clips nothing: everything it paints lies
// within its frame, and it shows the text it should, shortened to fit.
class WidgetFacesTest : public HostOnlyFixture {
protected:
    void SetUp() override {
        HostOnlyFixture::SetUp();
        // Only the greeting key has a translation, "Hello there", which is long enough to need
        // shortening in every widget that shows it.
        TheHost().LoadResources(host::ResourceSet::FromJson(R"({
            "pluginID": "0x81C20", "strings": {"0x81C20diGreeting": "Hello there"}})"));
    }

    // Each widget is created alone with WidgetID 0x7 and is in no panel. The resource ID defaults
    // to 0, and only the scroll bar cases pass one.
    static InterfacePtr<IControlView> NewWidget(ClassID iClass, const PMRect& iFrame, RsrcID iRsrcID = 0) {
        InterfacePtr<IControlView> view(CreateObject<IControlView>(iClass));
        view->Init(WidgetID{0x7}, iFrame, iRsrcID);
        return view;
    }

    // The rectangles painted (fills and outlines), after checking that every call stays in the frame.
    static std::vector<PMRect> PaintedWithin(IControlView* iView, std::vector<std::string>& oTexts) {
        // The port records calls without clipping, so bounds must be checked call by call. Zero
        // references and saved states after Draw mean every save and reference was balanced.
        host::RecordingViewPort port;
        iView->Draw(port.AsViewPort(), nullptr);
        EXPECT_EQ(port.References(), 0);
        EXPECT_EQ(port.SavedStates(), 0);
        const PMRect frame = iView->GetFrame();
        // Drawing is in the widget's own coordinates, so the frame is checked as a rectangle at
        // the origin of the same size.
        const PMRect area(0, 0, frame.Width(), frame.Height());
        std::vector<PMRect> painted;
        for (const host::GraphicsCall& each : port.Calls()) {
            if (each.operation == "FillRect" || each.operation == "StrokeRect") {
                const PMRect rect(each.numbers[0], each.numbers[1], each.numbers[2], each.numbers[3]);
                EXPECT_TRUE(rect.Left() >= area.Left() && rect.Top() >= area.Top() &&
                            rect.Right() <= area.Right() && rect.Bottom() <= area.Bottom())
                    << each.ToString();
                painted.push_back(rect);
            } else if (each.operation == "LineTo" || each.operation == "MoveTo") {
                EXPECT_TRUE(area.PointIn(PMPoint(each.numbers[0], each.numbers[1]))) << each.ToString();
            } else if (each.operation == "ShowText") {
                // A text's end is found by measuring it with the interface font. A text that
                // starts inside but runs past the right edge fails.
                const PMReal width = host::TextWidth(PMString(each.text->utf8.c_str()), InterfaceFontInfo{});
                EXPECT_TRUE(each.numbers[0] >= 0 && each.numbers[0] + width <= area.Right())
                    << each.ToString();
                oTexts.push_back(each.text->utf8);
            }
        }
        return painted;
    }
};

// Every case must paint at least one rectangle, its ground. The texts must match exactly: an empty
// list means the widget showed no text at all.
TEST_F(WidgetFacesTest, EachKindPaintsWithinItsFrameAndShowsItsTextShortenedToFit) {
    struct Case {
        const char* what;
        InterfacePtr<IControlView> view;
        std::vector<std::string> texts;
    };
    // The helpers change the data with every flag off, so no invalidation or message is involved
    // before drawing.
    auto withText = [](InterfacePtr<IControlView> iView, const char* iText) {
        InterfacePtr<ITextControlData>(iView.get())->SetString(PMString(iText), kFalse, kFalse, kFalse);
        return iView;
    };
    auto withState = [](InterfacePtr<IControlView> iView, int32 iState) {
        InterfacePtr<ITriStateControlData>(iView.get())->SetState(iState, kFalse, kFalse);
        return iView;
    };
    auto withEntries = [](InterfacePtr<IControlView> iView, int32 iSelected) {
        const InterfacePtr<IStringListControlData> entries(iView.get());
        entries->AddString(PMString("0x81C20diGreeting"));
        entries->AddString(PMString("Bob"));
        InterfacePtr<IDropDownListController>(iView.get())->Select(iSelected, kFalse, kFalse);
        return iView;
    };
    std::vector<Case> cases;
    // 40 wide: six advances of 6, five units and the ellipsis.
    cases.push_back(
        {"static text",
         withText(NewWidget(host::kStaticTextWidgetBoss, PMRect(5, 5, 45, 17)), "0x81C20diGreeting"),
         {"Hello…"}});
    for (int32 state :
         {ITriStateControlData::kUnselected, ITriStateControlData::kMixed, ITriStateControlData::kSelected}) {
        cases.push_back(
            {"check box",
             withState(withText(NewWidget(host::kCheckBoxWidgetBoss, PMRect(0, 0, 50, 16)), "Agree"), state),
             {"Agree"}});
    }
    // At 8 by 8 the check box has no room for its label, yet it still paints within its frame
    // while on.
    cases.push_back({"check box smaller than its box, on",
                     withState(withText(NewWidget(host::kCheckBoxWidgetBoss, PMRect(0, 0, 8, 8)), "Agree"),
                               ITriStateControlData::kSelected),
                     {}});
    // Only "Canc" and the ellipsis fit in 40.
    cases.push_back(
        {"button", withText(NewWidget(host::kButtonWidgetBoss, PMRect(0, 0, 40, 20)), "Cancel"), {"Canc…"}});
    // Entry 0 is the greeting key, so the drop-down shows its translation shortened. With no
    // selection, or when narrower than its arrow, it shows no text.
    cases.push_back({"drop-down",
                     withEntries(NewWidget(host::kDropDownListWidgetBoss, PMRect(0, 0, 60, 20)), 0),
                     {"Hello…"}});
    cases.push_back({"drop-down without a selection",
                     withEntries(NewWidget(host::kDropDownListWidgetBoss, PMRect(0, 0, 60, 20)), -1),
                     {}});
    cases.push_back({"drop-down narrower than its arrow",
                     withEntries(NewWidget(host::kDropDownListWidgetBoss, PMRect(0, 0, 10, 10)), 1),
                     {}});
    cases.push_back({"panel", NewWidget(host::kPanelWidgetBoss, PMRect(3, 3, 50, 50)), {}});
    for (Case& each : cases) {
        std::vector<std::string> texts;
        const std::vector<PMRect> painted = PaintedWithin(each.view.get(), texts);
        EXPECT_FALSE(painted.empty()) << each.what << " paints its ground";
        EXPECT_EQ(texts, each.texts) << each.what;
    }
}

// The bar's axis comes from the resource ID in these cases: 109 is vertical and 110 horizontal,
// while 0 follows the frame's longer side. Maximum 0 gives no thumb. 20 of 40 is half of 75, or
// 37.5, and the expected 38 shows that the start is rounded. A bar 10 long, or 15 across a tall
// frame drawn horizontally, is all thumb at 0.
TEST_F(WidgetFacesTest, AScrollBarPlacesItsThumbByItsValueAlongItsAxis) {
    struct Case {
        RsrcID rsrcID;
        PMRect frame;
        bool horizontal;
        PMReal value;
        PMReal maximum;
        // Where the thumb starts along the bar's axis, or none.
        std::optional<PMReal> thumbStart;
    };
    const PMRect tall(0, 0, 15, 100);
    const PMRect wide(0, 0, 100, 15);
    // 100 long: the thumb is 25 long and moves over 75; a bar shorter than 16 is all thumb.
    const Case cases[] = {
        {109, tall, false, 0, 0, std::nullopt}, {109, tall, false, 0, 50, 0.0},
        {109, tall, false, 50, 50, 75.0},       {109, tall, false, 20, 40, 38.0},
        {110, wide, true, 50, 50, 75.0},        {0, wide, true, 50, 50, 75.0},
        {0, tall, false, 50, 50, 75.0},         {109, PMRect(0, 0, 15, 10), false, 5, 10, 0.0},
        {110, tall, true, 50, 50, 0.0},
    };
    for (const Case& each : cases) {
        const InterfacePtr<IControlView> bar = NewWidget(host::kScrollBarWidgetBoss, each.frame, each.rsrcID);
        // The dynamic_cast assumes the scroll bar's IScrollBarValue is the host's own class, which
        // is the one that has ShowPosition.
        dynamic_cast<host::HostScrollBarValue&>(*InterfacePtr<IScrollBarValue>(bar.get()))
            .ShowPosition(each.value, each.maximum);
        std::vector<std::string> texts;
        const std::vector<PMRect> painted = PaintedWithin(bar.get(), texts);
        ASSERT_FALSE(painted.empty());
        // The first rectangle painted is the track, filling the whole frame. The thumb, if there
        // is one, is the second.
        EXPECT_EQ(painted.front(), PMRect(0, 0, each.frame.Width(), each.frame.Height())) << "the track";
        if (!each.thumbStart) {
            EXPECT_EQ(painted.size(), 1u) << "nothing to scroll, no thumb";
            continue;
        }
        ASSERT_EQ(painted.size(), 2u);
        EXPECT_EQ(each.horizontal ? painted[1].Left() : painted[1].Top(), *each.thumbStart)
            << each.rsrcID << " at " << each.value << " of " << each.maximum;
    }
}

} // namespace
