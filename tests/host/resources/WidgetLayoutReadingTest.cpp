/*
 * Checks how ResourceSet::FromJson turns the JSON of a plug-in's panels and dialogs into trees of
 * WidgetResource. Each widget yields its ID, its class, its optional text, state, items and
 * selection, whether it is visible and enabled, its frame, resource ID, edge bindings and its
 * stored data per implementation, with every child kept in its parent's widgets. A dialog also
 * carries a resource ID and keeps its top widget as its layout. The rejecting tests give bad JSON
 * to ExpectEachRejected, each case paired with text expected in the error, which names the
 * offending place by its JSON path. Two helpers build a layout nested to any depth and the place
 * the reader names at a given level.
 */
#include "runtime/resources/ResourceSet.h"
#include "tests/host/resources/RejectedResources.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using host::ResourceSet;
using host::WidgetResource;

// A layout of "panels" or "dialogs" whose widgets nest `levels` deep, the panel or dialog the first: each
// a group holding the next.
std::string NestedLayout(const std::string& part, int levels) {
    // Every level uses this same widget, so only the depth tells the levels apart.
    const char* widget = R"("widgetID": "0x1", "class": "0x140")";
    // Only the outermost object gets a resourceID, since a dialog needs one and panels take none.
    // With levels 1, this line and the final return give {"panels": [{"widgetID": "0x1", "class":
    // "0x140"}]}.
    std::string json = "{\"" + part + "\": [{" + (part == "dialogs" ? R"("resourceID": "1", )" : "") + widget;
    // Each further level opens a widgets array inside the previous widget and adds the next
    // widget, left open. For levels 3 this appends two such openings.
    for (int level = 2; level <= levels; ++level)
        json += std::string(R"(, "widgets": [{)") + widget;
    // Closes the object and the array opened by each level from 2 on, innermost first, so the
    // brackets balance.
    for (int level = 2; level <= levels; ++level)
        json += "}]";
    // Closes the outermost widget, the panels or dialogs array, and the root object.
    return json + "}]}";
}

// The place the reader names for the widget at `level` of NestedLayout.
std::string NestedPlace(const std::string& part, int level) {
    // Error places start with "resources: " and the part's first element. Level 1 is the outermost
    // widget itself.
    std::string place = "resources: " + part + "[0]";
    // Adds one .widgets[0] per level below the first, so level 3 gives "resources:
    // panels[0].widgets[0].widgets[0]: ".
    for (int below = 2; below <= level; ++below)
        place += ".widgets[0]";
    // The message text follows the trailing colon and space.
    return place + ": ";
}

TEST(WidgetLayoutReadingTest, ReadsAPanelWithItsWidgetTree) {
    // The text value is kept as written, not looked up, and the group's two children are read in
    // JSON order.
    const ResourceSet resources = ResourceSet::FromJson(R"({
        "panels": [{"widgetID": "0x81C21", "class": "0x9601", "widgets": [
            {"widgetID": "0x81C44", "class": "0x141", "text": "0x81C20diCount"},
            {"widgetID": "0x81C46", "class": "0x140", "visible": false, "enabled": false, "widgets": [
                {"widgetID": "0x81C45", "class": "0x142", "state": 2},
                {"widgetID": "0x81C40", "class": "0x144", "items": ["0x81C20diAll", "Bob"], "selected": -1}
            ]}
        ]}]
    })");
    ASSERT_EQ(resources.panels.size(), 1u);
    const WidgetResource& panel = resources.panels[0];
    // The JSON class key is stored in boss.
    EXPECT_EQ(panel.id, WidgetID{0x81C21});
    EXPECT_EQ(panel.boss, ClassID{0x9601});
    ASSERT_EQ(panel.widgets.size(), 2u);

    const WidgetResource& text = panel.widgets[0];
    EXPECT_EQ(text.id, WidgetID{0x81C44});
    EXPECT_EQ(text.text, "0x81C20diCount");
    // Keys left out stay absent or take defaults: no state, and both visible and enabled are true.
    EXPECT_FALSE(text.state.has_value());
    EXPECT_TRUE(text.visible);
    EXPECT_TRUE(text.enabled);

    const WidgetResource& group = panel.widgets[1];
    EXPECT_FALSE(group.visible);
    EXPECT_FALSE(group.enabled);
    ASSERT_EQ(group.widgets.size(), 2u);
    // state and selected are read as whole numbers. -1 is the lowest selection the reader accepts,
    // as the rejections below show.
    EXPECT_EQ(group.widgets[0].state, 2);
    EXPECT_EQ(group.widgets[1].items, (std::vector<std::string>{"0x81C20diAll", "Bob"}));
    EXPECT_EQ(group.widgets[1].selected, -1);
}

TEST(WidgetLayoutReadingTest, ReadsFramesBindingsAndResourceIDs) {
    const ResourceSet resources = ResourceSet::FromJson(R"({
        "panels": [{"widgetID": "0x1", "class": "0x140", "frame": [0, 0, 300, 200.5], "widgets": [
            {"widgetID": "0x2", "class": "0x141", "frame": [-10, 2.25, -10, 8], "rsrcID": "109",
             "binding": ["bottom", "left", "right"]},
            {"widgetID": "0x3", "class": "0x141", "rsrcID": "0x6E", "binding": []}
        ]}]
    })");
    const WidgetResource& panel = resources.panels[0];
    // A frame's four numbers are left, top, right and bottom, the order the edge checks in
    // NamesWhatIsWrong depend on, and fractions are kept.
    EXPECT_EQ(panel.frame, PMRect(0, 0, 300, 200.5));
    // A panel without rsrcID reads as 0.
    EXPECT_EQ(panel.rsrcID, 0u);
    EXPECT_EQ(panel.widgets[0].frame, PMRect(-10, 2.25, -10, 8)) << "no width is a frame too";
    // rsrcID strings are read as decimal, or as hexadecimal with 0x: "109" is 109 and "0x6E" is
    // 110.
    EXPECT_EQ(panel.widgets[0].rsrcID, 109u);
    EXPECT_EQ(panel.widgets[1].frame, PMRect()) << "without a frame";
    EXPECT_EQ(panel.widgets[1].rsrcID, 110u);
    // Binding names are ORed into one mask whatever order they are listed in. An empty list gives
    // kBindNone.
    EXPECT_EQ(panel.widgets[0].binding, kBindLeft | kBindRight | kBindBottom);
    EXPECT_EQ(panel.widgets[1].binding, kBindNone);
}

TEST(WidgetLayoutReadingTest, ReadsADialogByItsResourceID) {
    const ResourceSet resources = ResourceSet::FromJson(R"({
        "dialogs": [{"resourceID": "34600", "widgetID": "0x81C30", "class": "0x145",
                     "widgets": [{"widgetID": "0x81C31", "class": "0x141"}]}]
    })");
    ASSERT_EQ(resources.dialogs.size(), 1u);
    // resourceID is a decimal string here and reads as 34600.
    EXPECT_EQ(resources.dialogs[0].resourceID, 34600u);
    // The dialog's own widget keys describe its layout, the top of its widget tree.
    EXPECT_EQ(resources.dialogs[0].layout.id, WidgetID{0x81C30});
    EXPECT_EQ(resources.dialogs[0].layout.boss, ClassID{0x145});
    ASSERT_EQ(resources.dialogs[0].layout.widgets.size(), 1u);
    // With no text key there is no text at all, not an empty string.
    EXPECT_FALSE(resources.dialogs[0].layout.widgets[0].text.has_value());
}

TEST(WidgetLayoutReadingTest, ReadsStoredDataPerImplementationInOrder) {
    // data maps an implementation ID to an ordered list of one-key objects, each key naming the
    // value's kind. All nine kinds are read below.
    const ResourceSet resources = ResourceSet::FromJson(R"({
        "panels": [{"widgetID": "0x81C21", "class": "0x9601", "data": {"0x81C50": [{"real": 20}]}, "widgets": [
            {"widgetID": "0x81C47", "class": "0x9610", "data": {"0x81C52": [
                {"flag": true}, {"i16": -3}, {"i32": -4}, {"i32": "0xFFFFFFFF"}, {"real": 18.5},
                {"string": "0x81C20Title"}, {"platformString": "T\u00e4g"}, {"uid": "0x81C21"}, {"uid": "0"}]}}]}]
    })");
    using Kind = host::StoredValue::Kind;
    const WidgetResource& panel = resources.panels[0];
    ASSERT_EQ(panel.data.size(), 1u);
    EXPECT_EQ(panel.data[0].implementation, ImplementationID{0x81C50});
    EXPECT_EQ(panel.data[0].values[0].real, 20.0);
    // at(0) makes a widget without data fail the test instead of indexing past the list.
    const auto& values = panel.widgets[0].data.at(0).values;
    ASSERT_EQ(values.size(), 9u);
    EXPECT_EQ(values[0].kind, Kind::kFlag);
    // A flag is stored as the whole number 1 for true.
    EXPECT_EQ(values[0].whole, 1);
    EXPECT_EQ(values[1].kind, Kind::kInt16);
    EXPECT_EQ(values[1].whole, -3);
    EXPECT_EQ(values[2].kind, Kind::kInt32);
    EXPECT_EQ(values[2].whole, -4);
    EXPECT_EQ(values[3].whole, -1) << "an ID string gives the 32 bits as they stand";
    EXPECT_EQ(values[4].kind, Kind::kReal);
    EXPECT_EQ(values[4].real, 18.5);
    EXPECT_EQ(values[5].kind, Kind::kString);
    EXPECT_EQ(values[5].text, "0x81C20Title");
    EXPECT_EQ(values[6].kind, Kind::kPlatformString);
    EXPECT_EQ(values[6].text, "T\xC3\xA4g");
    EXPECT_EQ(values[7].kind, Kind::kUID);
    EXPECT_EQ(values[7].widget, WidgetID{0x81C21});
    // "uid": "0" reads as the default WidgetID.
    EXPECT_EQ(values[8].widget, WidgetID{});
}

TEST(WidgetLayoutReadingTest, NamesWhatIsWrong) {
    // Each case pairs bad JSON with text expected in the error. Several texts are only part of a
    // message, such as those starting at "widgets[0]", so each one is looked for within the
    // message. The class case shows that the reader quotes the bad value. The two frame-edge cases
    // share one sentence naming both faults, and the first expected text is its start. For
    // selected, an unsigned 2^64-1 is refused like -2 rather than read as a negative.
    const RejectedResources cases[] = {
        {R"({"panels": {}})", "panels: must be an array"},
        {R"({"panels": [{"class": "0x140"}]})", "panels[0]: lacks \"widgetID\""},
        {R"({"panels": [{"widgetID": "0x1"}]})", "panels[0]: lacks \"class\""},
        {R"({"panels": [{"widgetID": "0x1", "class": "0x140", "text": "x"}]})",
         "panels[0]: unknown key \"text\""},
        {R"({"panels": [{"widgetID": "0x1", "class": "0x140", "widgets": [{"widgetID": "0x2", "class": "1x"}]}]})",
         "panels[0].widgets[0].class: \"1x\""},
        {R"({"panels": [{"widgetID": "0x1", "class": "0x140", "widgets": [
            {"widgetID": "0x2", "class": "0x140", "widgets": [{"widgetID": "0x3", "class": "0x142", "state": 3}]}]}]})",
         "panels[0].widgets[0].widgets[0].state: must be a whole number from 0 to 2"},
        {R"({"panels": [{"widgetID": "0x1", "class": "0x140", "widgets": [{"widgetID": "0x2", "class": "0x142", "state": "2"}]}]})",
         "widgets[0].state: must be a whole number"},
        {R"({"panels": [{"widgetID": "0x1", "class": "0x140", "widgets": [{"widgetID": "0x2", "class": "0x144", "selected": -2}]}]})",
         "widgets[0].selected: must be a whole number from -1"},
        {R"({"panels": [{"widgetID": "0x1", "class": "0x140", "widgets": [{"widgetID": "0x2", "class": "0x144", "selected": 18446744073709551615}]}]})",
         "widgets[0].selected: must be a whole number from -1"},
        {R"({"panels": [{"widgetID": "0x1", "class": "0x140", "widgets": [{"widgetID": "0x2", "class": "0x144", "items": "a"}]}]})",
         "widgets[0].items: must be an array"},
        {R"({"panels": [{"widgetID": "0x1", "class": "0x140", "widgets": [{"widgetID": "0x2", "class": "0x144", "items": [1]}]}]})",
         "widgets[0].items[0]: must be a string"},
        {R"({"panels": [{"widgetID": "0x1", "class": "0x140", "widgets": [{"widgetID": "0x2", "class": "0x141", "visible": 0}]}]})",
         "widgets[0].visible: must be true or false"},
        {R"({"panels": [{"widgetID": "0x1", "class": "0x140", "frame": [0, 0, 10]}]})",
         "panels[0].frame: must be an array of four numbers"},
        {R"({"panels": [{"widgetID": "0x1", "class": "0x140", "widgets": [{"widgetID": "0x2", "class": "0x141", "frame": [0, "0", 10, 10]}]}]})",
         "widgets[0].frame[1]: must be a finite number"},
        {R"({"panels": [{"widgetID": "0x1", "class": "0x140", "frame": [10, 0, 0, 10]}]})",
         "panels[0].frame: has its right edge left of its left edge"},
        {R"({"panels": [{"widgetID": "0x1", "class": "0x140", "frame": [0, 10, 10, 9.5]}]})",
         "panels[0].frame: has its right edge left of its left edge or its bottom above its top"},
        {R"({"panels": [{"widgetID": "0x1", "class": "0x140", "rsrcID": 109}]})",
         "panels[0].rsrcID: must be a string"},
        {R"({"panels": [{"widgetID": "0x1", "class": "0x140", "binding": ["left"]}]})",
         "panels[0]: unknown key \"binding\""},
        {R"({"panels": [{"widgetID": "0x1", "class": "0x140", "widgets": [{"widgetID": "0x2", "class": "0x141", "binding": "left"}]}]})",
         "widgets[0].binding: must be an array"},
        {R"({"panels": [{"widgetID": "0x1", "class": "0x140", "widgets": [{"widgetID": "0x2", "class": "0x141", "binding": ["left", "centre"]}]}]})",
         "widgets[0].binding[1]: is none of \"left\", \"top\", \"right\" and \"bottom\""},
        {R"({"dialogs": [{"widgetID": "0x1", "class": "0x145"}]})", "dialogs[0]: lacks \"resourceID\""},
        {R"({"dialogs": [{"resourceID": "34600", "widgetID": "0x1", "class": "0x145", "state": 1}]})",
         "dialogs[0]: unknown key \"state\""},
    };
    // Top-level panels refuse text and binding, and dialogs refuse state, though child widgets
    // accept these keys. rsrcID must be a string even when its value is a plain number. A frame
    // needs exactly four finite numbers, and a non-number is reported at its own index.
    ExpectEachRejected(cases);
}

TEST(WidgetLayoutReadingTest, ALayoutNestsWidgetsAtMost64LevelsDeep) {
    // Walking the first child of each widget counts the levels of the deepest tree the reader
    // takes.
    const ResourceSet resources = ResourceSet::FromJson(NestedLayout("panels", host::kDeepestWidgetTree));
    int levels = 1;
    for (const WidgetResource* widget = &resources.panels.at(0); !widget->widgets.empty();
         widget = &widget->widgets[0])
        ++levels;
    // Counted this way, with the outermost widget included, the limit is 64.
    EXPECT_EQ(levels, 64);

    // Level 65 is refused in panels and dialogs alike and named at the 65th widget. In the
    // 10000-level layout the JSON depth limit fires first. Widget n's object sits at depth 2n + 1,
    // so widget 128's is at 257, the first past 256, and the error names widget 128 rather than
    // widget 65.
    const RejectedResources cases[] = {
        {NestedLayout("panels", 65), NestedPlace("panels", 65) + "lies deeper than 64 levels of widgets"},
        {NestedLayout("dialogs", 65), NestedPlace("dialogs", 65) + "lies deeper than 64 levels of widgets"},
        // Half a megabyte, refused where the JSON nests deeper than any resource may: two levels of JSON
        // per widget, below the top level's object and the panels' array.
        {NestedLayout("panels", 10000),
         NestedPlace("panels", 128) + "arrays and objects nest deeper than 256 levels"},
    };
    ExpectEachRejected(cases);
}

TEST(WidgetLayoutReadingTest, NamesWhatIsWrongInStoredData) {
    // Stored data must be an object keyed by 32-bit implementation IDs. "0x10" and "16" are the
    // same ID, 16, so the second is refused. Each value is an array of objects with exactly one
    // key, and that key must be a known kind. Whole kinds are range-checked: 32768 is one past the
    // i16 top, 2147483648 is one past the i32 top, and "0x100000000" needs 33 bits.
    const RejectedResources cases[] = {
        {R"({"panels": [{"widgetID": "0x1", "class": "0x140", "data": []}]})",
         "panels[0].data: must be an object of implementation IDs"},
        {R"({"panels": [{"widgetID": "0x1", "class": "0x140", "data": {"impl": []}}]})",
         "panels[0].data.impl: \"impl\" is no 32-bit number"},
        {R"({"panels": [{"widgetID": "0x1", "class": "0x140", "data": {"0x10": [], "16": []}}]})",
         "has stored data under another key already"},
        {R"({"panels": [{"widgetID": "0x1", "class": "0x140", "data": {"0x10": {"i32": 1}}}]})",
         "data.0x10: must be an array"},
        {R"({"panels": [{"widgetID": "0x1", "class": "0x140", "data": {"0x10": [7]}}]})",
         "data.0x10[0]: must be an object of one key"},
        {R"({"panels": [{"widgetID": "0x1", "class": "0x140", "data": {"0x10": [{"i32": 1, "i16": 2}]}}]})",
         "data.0x10[0]: must be an object of one key"},
        {R"({"panels": [{"widgetID": "0x1", "class": "0x140", "data": {"0x10": [{"int": 1}]}}]})",
         "data.0x10[0]: unknown kind \"int\""},
        {R"({"panels": [{"widgetID": "0x1", "class": "0x140", "data": {"0x10": [{"flag": 1}]}}]})",
         "data.0x10[0].flag: must be true or false"},
        {R"({"panels": [{"widgetID": "0x1", "class": "0x140", "data": {"0x10": [{"i16": 32768}]}}]})",
         "data.0x10[0].i16: must be a whole number from -32768 to 32767"},
        {R"({"panels": [{"widgetID": "0x1", "class": "0x140", "data": {"0x10": [{"i32": 2147483648}]}}]})",
         "data.0x10[0].i32: must be a whole number from -2147483648 to 2147483647"},
        {R"({"panels": [{"widgetID": "0x1", "class": "0x140", "data": {"0x10": [{"i32": "0x100000000"}]}}]})",
         "data.0x10[0].i32: \"0x100000000\" is no 32-bit number"},
        {R"({"panels": [{"widgetID": "0x1", "class": "0x140", "data": {"0x10": [{"i32": 1.5}]}}]})",
         "data.0x10[0].i32: must be a whole number"},
        {R"({"panels": [{"widgetID": "0x1", "class": "0x140", "data": {"0x10": [{"real": "1"}]}}]})",
         "data.0x10[0].real: must be a number"},
        {R"({"panels": [{"widgetID": "0x1", "class": "0x140", "data": {"0x10": [{"string": 1}]}}]})",
         "data.0x10[0].string: must be a string"},
        {R"({"panels": [{"widgetID": "0x1", "class": "0x140", "data": {"0x10": [{"uid": 5}]}}]})",
         "data.0x10[0].uid: must be a string"},
        {R"({"panels": [{"widgetID": "0x1", "class": "0x140", "widgets": [
            {"widgetID": "0x2", "class": "0x141", "data": {"0x10": [{"platformString": null}]}}]}]})",
         "panels[0].widgets[0].data.0x10[0].platformString: must be a string"},
    };
    // Number kinds refuse strings, and string kinds refuse numbers and null. The last case shows
    // the full path through a child widget.
    ExpectEachRejected(cases);
}

} // namespace
