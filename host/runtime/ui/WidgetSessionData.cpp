/*
 * Saves and restores, through session data, the stored data of the implementations in panel
 * widgets. ForEachKept walks each panel's layout tree and finds each widget's view in the built
 * panel. It visits the implementations of that view's boss that the layout gives stored data,
 * skipping data that holds UIDs. Save and Load run it over every panel in build order, keyed by
 * panel, widget and implementation.
 */
#include "runtime/ui/WidgetSessionData.h"

#include "runtime/Host.h"
#include "runtime/base/HexID.h"
#include "runtime/objectmodel/Boss.h"
#include "runtime/objectmodel/PersistentData.h"
#include "runtime/ui/UserInterface.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/widgets/IControlView.h"
#include "sdk/widgets/IPanelControlData.h"

#include <algorithm>
#include <functional>

namespace host {

namespace {

// True when any stored value is of kind kUID; an empty list of values gives false.
bool NamesWidgets(const StoredData& stored) {
    return std::any_of(stored.values.begin(), stored.values.end(),
                       [](const StoredValue& each) { return each.kind == StoredValue::Kind::kUID; });
}

// Each implementation of the panel's widgets whose stored data the session keeps, with its key, in the
// order of the layout; a widget that its panel no longer holds is passed over.
void ForEachKept(Host& host, WidgetID panelID,
                 const std::function<void(const WidgetDataKey&, const Boss::Implementation&)>& visit) {
    const WidgetResource* layout = host.UI().Panels().LayoutOf(panelID);
    IControlView* panel = host.UI().Panels().Find(panelID);
    const InterfacePtr<IPanelControlData> widgets(panel, IPanelControlData::kDefaultIID);
    std::function<void(const WidgetResource&)> walk = [&](const WidgetResource& widget) {
        // The layout's root is the panel itself; inner widgets are searched through the panel's
        // control data, deepest tree included, and are null when not found there.
        IControlView* view = widget.id == layout->id ? panel
                             : widgets               ? widgets->FindWidget(widget.id, kDeepestWidgetTree)
                                                     : nullptr;
        if (view) {
            const InterfacePtr<IPMUnknown> boss(view, IID_IUNKNOWN);
            // The reference cast throws std::bad_cast for a widget whose boss is not a host Boss.
            for (const Boss::Implementation& each : dynamic_cast<const Boss&>(*boss).Implementations()) {
                // An implementation is matched to the layout's stored data by its record ID;
                // implementations the layout gives no data are skipped.
                const auto stored =
                    std::find_if(widget.data.begin(), widget.data.end(), [&](const StoredData& data) {
                        return data.implementation == each.record.id;
                    });
                if (stored != widget.data.end() && !NamesWidgets(*stored))
                    visit(WidgetDataKey{panelID, widget.id, each.record.id}, each);
            }
        }
        // Children are walked even when their parent's view was not found, so deeper widgets still
        // take part.
        for (const WidgetResource& inner : widget.widgets)
            walk(inner);
    };
    walk(*layout);
}

std::string Place(const WidgetDataKey& key) {
    return "session data of panel " + HexID(key.panel) + " widget " + HexID(key.widget) + " implementation " +
           HexID(key.implementation);
}

} // namespace

void SaveWidgetData(Host& host, SessionData& data) {
    for (const WidgetID panel : host.UI().Panels().IDs()) {
        ForEachKept(host, panel, [&](const WidgetDataKey& key, const Boss::Implementation& implementation) {
            // Assignment replaces any earlier entry for the key; Place names the panel, widget and
            // implementation in an error.
            data.widgets[key] = TakePersistentData(implementation, Place(key));
        });
    }
}

void LoadWidgetData(Host& host, const SessionData& data) {
    for (const WidgetID panel : host.UI().Panels().IDs()) {
        ForEachKept(host, panel, [&](const WidgetDataKey& key, const Boss::Implementation& implementation) {
            const auto entry = data.widgets.find(key);
            // A key missing from the data leaves that implementation untouched.
            if (entry != data.widgets.end())
                HandOverPersistentData(implementation, entry->second, Place(key));
        });
    }
}

} // namespace host
