#include "runtime/resources/WidgetLayoutReading.h"

#include <limits>

namespace host {

namespace {

using namespace json_reading;

std::vector<WidgetResource> ReadWidgets(const Json& owner, const std::string& where, int level);

// The widget ID and class that every widget has, panels and dialogs included; `level` is its depth in the
// layout, the panel or dialog 1.
WidgetResource ReadIdentity(const Json& widget, const std::string& where, int level) {
    WidgetResource read;
    read.id = WidgetID{Number(Member(widget, where, "widgetID"), where + ".widgetID")};
    read.boss = ClassID{Number(Member(widget, where, "class"), where + ".class")};
    read.widgets = ReadWidgets(widget, where, level);
    return read;
}

WidgetResource ReadWidget(const Json& widget, const std::string& where, int level) {
    if (level > kDeepestWidgetTree)
        Fail(where, "lies deeper than " + std::to_string(kDeepestWidgetTree) + " levels of widgets");
    ExpectKeys(widget, where,
               {"widgetID", "class", "text", "state", "items", "selected", "visible", "enabled", "widgets"});
    WidgetResource read = ReadIdentity(widget, where, level);
    if (widget.contains("text"))
        read.text = Text(widget["text"], where + ".text");
    if (widget.contains("state"))
        read.state = Integer(widget["state"], where + ".state", 0, 2);
    if (widget.contains("items")) {
        EachElement(widget["items"], where + ".items",
                    [&](const Json& item, const std::string& at) { read.items.push_back(Text(item, at)); });
    }
    if (widget.contains("selected"))
        read.selected =
            Integer(widget["selected"], where + ".selected", -1, std::numeric_limits<int32>::max());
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
            widgets.push_back(ReadWidget(each, at, level + 1));
        });
    }
    return widgets;
}

} // namespace

WidgetResource ReadPanelLayout(const Json& panel, const std::string& where) {
    ExpectKeys(panel, where, {"widgetID", "class", "widgets"});
    return ReadIdentity(panel, where, 1);
}

DialogResource ReadDialogLayout(const Json& dialog, const std::string& where) {
    ExpectKeys(dialog, where, {"resourceID", "widgetID", "class", "widgets"});
    return DialogResource{Number(Member(dialog, where, "resourceID"), where + ".resourceID"),
                          ReadIdentity(dialog, where, 1)};
}

} // namespace host
