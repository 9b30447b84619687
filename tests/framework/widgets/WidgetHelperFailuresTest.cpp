/*
 * Checks that each widget helper, when given a null or incomplete object, raises exactly one bug
 * alert tagged with the helper's source line and then aborts with the silent fail code. The case
 * table pairs each call with its expected line. The loop clears the alerts, runs the call, catches
 * SCFailInfo and compares both. Several cases share a line: 164 is reported for any owner without
 * panel data, and lines such as 228, 441, 547 and 603 are reported for both a view form and its
 * widget form. At the end, no widget must have been changed by any case.
 */
#include "framework/failure/FailThrow.h"
#include "framework/widgets/WidgetHelpers.h"
#include "tests/framework/widgets/WidgetHelperFixture.h"

#include <functional>

namespace {

// Combined with a case's line to give the expected alert text.
constexpr FileTag kWidgetTag = MakeFileTag("*UIW");
// Any protocol serves here, since every case fails before an attachment is made or removed.
constexpr ProtocolID kWidgetProtocol{1579};

// What the cases hand the helpers.
struct Objects {
    // The panel's observer, which has both panel data and an observer, so its cases fail only
    // further on.
    const IPMUnknown* owner;
    const IPMUnknown* ownerWithoutPanelData; // a check box's view
    const IPMUnknown* ownerWithoutObserver;  // a group of the panel, which holds kInnerText
    // A static text view, passed where a drop-down or a tri-state view is required.
    IControlView* text;
    // A drop-down view, passed where text data is required.
    IControlView* dropDown;
};

struct Case {
    const char* name;
    std::function<void(const Objects&)> call;
    // The source line in the helpers that is expected to report this case.
    SourceLine line;
};

class WidgetHelperFailuresTest : public WidgetHelperFixture {};

// Every missing object is a programming error: a bug alert with the line, then the silent abort.
TEST_F(WidgetHelperFailuresTest, EachMissingObjectIsReportedWithItsLine) {
    // A widget ID the panel does not hold, so a lookup by it finds nothing.
    const WidgetID none = kNoSuchWidget;
    // Every case fails before this text could be set, so its content does not matter.
    const PMString text("x");
    const Case cases[] = {
        {"FindPanelWidget without owner", [](const Objects&) { FindPanelWidget(nullptr, WidgetID{1}); }, 160},
        {"FindPanelWidget without panel data",
         [](const Objects& o) { FindPanelWidget(o.ownerWithoutPanelData, WidgetID{1}); }, 164},
        {"AttachToWidget without owner",
         [](const Objects&) { AttachToWidget(nullptr, WidgetID{1}, kWidgetProtocol); }, 50},
        {"AttachToWidget without panel data",
         [](const Objects& o) { AttachToWidget(o.ownerWithoutPanelData, WidgetID{1}, kWidgetProtocol); },
         164},
        {"AttachToWidget without widget",
         [=](const Objects& o) { AttachToWidget(o.owner, none, kWidgetProtocol); }, 53},
        {"AttachToWidget without observer",
         [](const Objects& o) { AttachToWidget(o.ownerWithoutObserver, kInnerText, kWidgetProtocol); }, 56},
        {"AttachToWidget without subject",
         [](const Objects& o) { AttachToWidget(o.owner, kBareWidget, kWidgetProtocol); }, 59},
        {"DetachFromWidget without owner",
         [](const Objects&) { DetachFromWidget(nullptr, WidgetID{1}, kWidgetProtocol); }, 77},
        {"DetachFromWidget without panel data",
         [](const Objects& o) { DetachFromWidget(o.ownerWithoutPanelData, WidgetID{1}, kWidgetProtocol); },
         164},
        {"DetachFromWidget without observer",
         [](const Objects& o) { DetachFromWidget(o.ownerWithoutObserver, kInnerText, kWidgetProtocol); }, 83},
        {"DetachFromWidget without subject",
         [](const Objects& o) { DetachFromWidget(o.owner, kBareWidget, kWidgetProtocol); }, 86},
        {"EnableWidgetView without view", [](const Objects&) { EnableWidgetView(nullptr, true); }, 126},
        {"EnableWidget without owner", [](const Objects&) { EnableWidget(nullptr, kText, true); }, 141},
        {"EnableWidget without panel data",
         [](const Objects& o) { EnableWidget(o.ownerWithoutPanelData, kText, true); }, 164},
        {"EnableWidget without widget", [=](const Objects& o) { EnableWidget(o.owner, none, true); }, 144},
        {"GetDropDownSelection without view", [](const Objects&) { GetDropDownSelection(nullptr); }, 224},
        {"GetDropDownSelection without drop-down", [](const Objects& o) { GetDropDownSelection(o.text); },
         228},
        {"GetWidgetDropDownSelection without owner",
         [](const Objects&) { GetWidgetDropDownSelection(nullptr, kDropDown); }, 241},
        {"GetWidgetDropDownSelection without panel data",
         [](const Objects& o) { GetWidgetDropDownSelection(o.ownerWithoutPanelData, kDropDown); }, 164},
        {"GetWidgetDropDownSelection without widget",
         [=](const Objects& o) { GetWidgetDropDownSelection(o.owner, none); }, 244},
        {"GetWidgetDropDownSelection without drop-down",
         [](const Objects& o) { GetWidgetDropDownSelection(o.owner, kText); }, 228},
        {"SetDropDownSelection without view", [](const Objects&) { SetDropDownSelection(nullptr, 0, true); },
         437},
        {"SetDropDownSelection without drop-down",
         [](const Objects& o) { SetDropDownSelection(o.text, 0, true); }, 441},
        {"SetWidgetDropDownSelection without owner",
         [](const Objects&) { SetWidgetDropDownSelection(nullptr, kDropDown, 0, true); }, 456},
        {"SetWidgetDropDownSelection without panel data",
         [](const Objects& o) { SetWidgetDropDownSelection(o.ownerWithoutPanelData, kDropDown, 0, true); },
         164},
        {"SetWidgetDropDownSelection without widget",
         [=](const Objects& o) { SetWidgetDropDownSelection(o.owner, none, 0, true); }, 459},
        {"SetWidgetDropDownSelection without drop-down",
         [](const Objects& o) { SetWidgetDropDownSelection(o.owner, kText, 0, true); }, 441},
        {"IsWidgetSelected without owner", [](const Objects&) { IsWidgetSelected(nullptr, kCheckBox); }, 392},
        {"IsWidgetSelected without panel data",
         [](const Objects& o) { IsWidgetSelected(o.ownerWithoutPanelData, kCheckBox); }, 164},
        {"IsWidgetSelected without widget", [=](const Objects& o) { IsWidgetSelected(o.owner, none); }, 395},
        {"IsWidgetSelected without tri-state", [](const Objects& o) { IsWidgetSelected(o.owner, kText); },
         379},
        {"SetViewChecked without view", [](const Objects&) { SetViewChecked(nullptr, true, true); }, 543},
        {"SetViewChecked without tri-state", [](const Objects& o) { SetViewChecked(o.text, true, true); },
         547},
        {"SetWidgetChecked without owner",
         [](const Objects&) { SetWidgetChecked(nullptr, kCheckBox, 1, true); }, 580},
        {"SetWidgetChecked without panel data",
         [](const Objects& o) { SetWidgetChecked(o.ownerWithoutPanelData, kCheckBox, 1, true); }, 164},
        {"SetWidgetChecked without widget",
         [=](const Objects& o) { SetWidgetChecked(o.owner, none, 1, true); }, 583},
        {"SetWidgetChecked without tri-state",
         [](const Objects& o) { SetWidgetChecked(o.owner, kText, 1, true); }, 547},
        {"SetViewTextIfChanged without view", [=](const Objects&) { SetViewTextIfChanged(nullptr, text); },
         599},
        {"SetViewTextIfChanged without text",
         [=](const Objects& o) { SetViewTextIfChanged(o.dropDown, text); }, 603},
        {"SetWidgetText without owner", [=](const Objects&) { SetWidgetText(nullptr, kText, text); }, 636},
        {"SetWidgetText without panel data",
         [=](const Objects& o) { SetWidgetText(o.ownerWithoutPanelData, kText, text); }, 164},
        {"SetWidgetText without widget", [=](const Objects& o) { SetWidgetText(o.owner, none, text); }, 639},
        {"SetWidgetText without text", [=](const Objects& o) { SetWidgetText(o.owner, kDropDown, text); },
         603},
    };
    // Holds a reference to the owner while the raw pointer in objects is used by the cases.
    const InterfacePtr<IObserver> owner = Owner();
    // The check box's view serves as an owner without panel data, and the group serves as an owner
    // without an observer.
    const Objects objects{owner.get(), Widget(kCheckBox), Widget(kGroup), Widget(kText), Widget(kDropDown)};
    for (const Case& each : cases) {
        // Cleared before each call so the comparison sees only this call's alert.
        host::AlertRecorder::Clear();
        // Stays kSuccess if the helper returns normally, which makes the expectation below fail.
        ErrorCode thrown = kSuccess;
        try {
            each.call(objects);
        } catch (const SCFailInfo& failure) {
            thrown = failure.GetCode();
        }
        // The silent code aborts without a second alert, so exactly one alert is expected.
        EXPECT_EQ(thrown, SCSilentFailCode) << each.name;
        EXPECT_EQ(AlertTexts(), std::vector<std::string>{BugCode(kWidgetTag, each.line)}) << each.name;
    }
    // Checked once after all the cases, so no failing call changed any widget before it aborted.
    EXPECT_TRUE(WidgetCalls().empty()) << "nothing was changed on the way";
}

} // namespace
