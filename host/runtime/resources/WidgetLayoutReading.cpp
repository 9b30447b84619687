/*
 * Reads panel and dialog layouts from JSON into trees of WidgetResource. ReadPanelLayout and
 * ReadDialogLayout check the top-level keys and call ReadIdentity at level 1. ReadIdentity reads
 * the fields common to every widget and then calls ReadWidgets, which reads each child through
 * ReadWidget at level + 1. ReadWidget calls ReadIdentity again, so the three functions recurse one
 * call per layout level. ReadWidget rejects any level past kDeepestWidgetTree before reading
 * anything, which bounds that recursion.
 */
#include "runtime/resources/WidgetLayoutReading.h"

#include "runtime/resources/StoredDataReading.h"

#include <limits>
#include <map>

namespace host {

namespace {

using namespace json_reading;

// Declared ahead because ReadIdentity calls it while it in turn calls ReadWidget, which calls
// ReadIdentity.
std::vector<WidgetResource> ReadWidgets(const Json& owner, const std::string& where, int level);

// [left, top, right, bottom], no edge before the one it faces.
PMRect ReadFrame(const Json& frame, const std::string& where) {
    if (!frame.is_array() || frame.size() != 4)
        Fail(where, "must be an array of four numbers: left, top, right, bottom");
    PMReal edges[4];
    for (std::size_t i = 0; i < 4; ++i)
        edges[i] = Real(frame[i], where + "[" + std::to_string(i) + "]");
    // Zero width or height passes: [10, 10, 10, 10] is accepted, while [20, 0, 10, 5] fails
    // because its right edge lies left of its left edge.
    if (edges[2] < edges[0] || edges[3] < edges[1])
        Fail(where, "has its right edge left of its left edge or its bottom above its top");
    return PMRect(edges[0], edges[1], edges[2], edges[3]);
}

// The edges of the parent that the widget is bound to: "left", "top", "right", "bottom".
FrameBinding ReadBinding(const Json& binding, const std::string& where) {
    static const std::map<std::string, FrameBinding> kEdges{
        {"left", kBindLeft}, {"top", kBindTop}, {"right", kBindRight}, {"bottom", kBindBottom}};
    // Starting from kBindNone means an empty array binds nothing, and OR-ing makes a repeated edge
    // harmless: ["left", "left"] equals ["left"].
    FrameBinding read = kBindNone;
    EachElement(binding, where, [&](const Json& edge, const std::string& at) {
        const auto found = kEdges.find(Text(edge, at));
        if (found == kEdges.end())
            Fail(at, "is none of \"left\", \"top\", \"right\" and \"bottom\"");
        read |= found->second;
    });
    return read;
}

// What every widget has, panels and dialogs included: the widget ID and class, and optionally its frame,
// resource ID, stored data and widgets; `level` is its depth in the layout, the panel or dialog 1.
WidgetResource ReadIdentity(const Json& widget, const std::string& where, int level) {
    WidgetResource read;
    // Only widgetID and class are required (through Member); every other field keeps its
    // WidgetResource default unless its key is present.
    read.id = WidgetID{Number(Member(widget, where, "widgetID"), where + ".widgetID")};
    read.boss = ClassID{Number(Member(widget, where, "class"), where + ".class")};
    if (widget.contains("frame"))
        read.frame = ReadFrame(widget["frame"], where + ".frame");
    if (widget.contains("rsrcID"))
        read.rsrcID = Number(widget["rsrcID"], where + ".rsrcID");
    if (widget.contains("data"))
        read.data = ReadStoredData(widget["data"], where + ".data");
    // Children are read last; with no "widgets" key the result is empty.
    read.widgets = ReadWidgets(widget, where, level);
    return read;
}

WidgetResource ReadWidget(const Json& widget, const std::string& where, int level) {
    // Checked before anything is read. With the limit at 64 and the panel at level 1, a widget at
    // level 65 fails, so the deepest accepted tree has 64 levels.
    if (level > kDeepestWidgetTree)
        Fail(where, "lies deeper than " + std::to_string(kDeepestWidgetTree) + " levels of widgets");
    // A child widget's keys are the panel's keys plus binding and the initial values text, state,
    // items, selected, visible and enabled.
    ExpectKeys(widget, where,
               {"widgetID", "class", "frame", "binding", "rsrcID", "text", "state", "items", "selected",
                "visible", "enabled", "data", "widgets"});
    WidgetResource read = ReadIdentity(widget, where, level);
    if (widget.contains("binding"))
        read.binding = ReadBinding(widget["binding"], where + ".binding");
    if (widget.contains("text"))
        read.text = Text(widget["text"], where + ".text");
    // Tri-state value: only 0, 1 or 2 is accepted.
    if (widget.contains("state"))
        read.state = Integer(widget["state"], where + ".state", 0, 2);
    if (widget.contains("items")) {
        EachElement(widget["items"], where + ".items",
                    [&](const Json& item, const std::string& at) { read.items.push_back(Text(item, at)); });
    }
    // -1 means none; the value is not checked against the number of items.
    if (widget.contains("selected"))
        read.selected =
            Integer(widget["selected"], where + ".selected", -1, std::numeric_limits<int32>::max());
    // Absent visible or enabled keeps the default true.
    if (widget.contains("visible"))
        read.visible = Flag(widget["visible"], where + ".visible");
    if (widget.contains("enabled"))
        read.enabled = Flag(widget["enabled"], where + ".enabled");
    return read;
}

std::vector<WidgetResource> ReadWidgets(const Json& owner, const std::string& where, int level) {
    std::vector<WidgetResource> widgets;
    if (owner.contains("widgets")) {
        EachElement(owner["widgets"], where + ".widgets", [&](const Json& each, const std::string& at) {
            // A panel's direct children are read at level 2.
            widgets.push_back(ReadWidget(each, at, level + 1));
        });
    }
    return widgets;
}

} // namespace

WidgetResource ReadPanelLayout(const Json& panel, const std::string& where) {
    // No binding or value keys here, so a panel keeps kBindNone and the default values.
    ExpectKeys(panel, where, {"widgetID", "class", "frame", "rsrcID", "data", "widgets"});
    return ReadIdentity(panel, where, 1);
}

DialogResource ReadDialogLayout(const Json& dialog, const std::string& where) {
    // The braced initialiser evaluates left to right, so a missing resourceID is reported before
    // any error inside the layout.
    ExpectKeys(dialog, where, {"resourceID", "widgetID", "class", "frame", "rsrcID", "data", "widgets"});
    return DialogResource{Number(Member(dialog, where, "resourceID"), where + ".resourceID"),
                          ReadIdentity(dialog, where, 1)};
}

} // namespace host
