#include "runtime/resources/WidgetLayoutReading.h"

#include "runtime/resources/StoredDataReading.h"

#include <limits>

namespace host {

namespace {

using namespace json_reading;

std::vector<WidgetResource> ReadWidgets(const Json& owner, const std::string& where);

// What every widget may have, panels and dialogs included: its widget ID, class, stored data and widgets.
WidgetResource ReadIdentity(const Json& widget, const std::string& where) {
    WidgetResource read;
    read.id = WidgetID{Number(Member(widget, where, "widgetID"), where + ".widgetID")};
    read.boss = ClassID{Number(Member(widget, where, "class"), where + ".class")};
    if (widget.contains("data"))
        read.data = ReadStoredData(widget["data"], where + ".data");
    read.widgets = ReadWidgets(widget, where);
    return read;
}

WidgetResource ReadWidget(const Json& widget, const std::string& where) {
    ExpectKeys(
        widget, where,
        {"widgetID", "class", "text", "state", "items", "selected", "visible", "enabled", "data", "widgets"});
    WidgetResource read = ReadIdentity(widget, where);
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

std::vector<WidgetResource> ReadWidgets(const Json& owner, const std::string& where) {
    std::vector<WidgetResource> widgets;
    if (owner.contains("widgets")) {
        EachElement(owner["widgets"], where + ".widgets", [&](const Json& each, const std::string& at) {
            widgets.push_back(ReadWidget(each, at));
        });
    }
    return widgets;
}

} // namespace

WidgetResource ReadPanelLayout(const Json& panel, const std::string& where) {
    ExpectKeys(panel, where, {"widgetID", "class", "data", "widgets"});
    return ReadIdentity(panel, where);
}

DialogResource ReadDialogLayout(const Json& dialog, const std::string& where) {
    ExpectKeys(dialog, where, {"resourceID", "widgetID", "class", "data", "widgets"});
    return DialogResource{Number(Member(dialog, where, "resourceID"), where + ".resourceID"),
                          ReadIdentity(dialog, where)};
}

} // namespace host
