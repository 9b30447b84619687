/*
 * Finishes building a layout by feeding each widget's stored values to its implementations. For
 * every widget that has stored data, all named implementations are checked first. Then, in the
 * class's implementation order, each value list is serialized into a memory stream, with widget
 * references resolved to database UIDs. The bytes are handed to the implementation's persistence
 * function. Every error goes through ThrowAtPlace with a place naming the widget and
 * implementation.
 */
#include "runtime/views/StoredDataHandOver.h"

#include "runtime/base/HexID.h"
#include "runtime/base/ThrowAtPlace.h"
#include "runtime/database/DataBase.h"
#include "runtime/objectmodel/Boss.h"
#include "runtime/objectmodel/PersistentData.h"
#include "runtime/stream/MemoryStream.h"
#include "runtime/text/TextStreamForms.h"
#include "runtime/text/UnicodeConversion.h"
#include "sdk/base/InterfacePtr.h"

#include <algorithm>

namespace host {

namespace {

using Kind = StoredValue::Kind;

// Resolves a widget ID written in stored data to the UID the database gave that widget's view.
UID UIDOfWidget(WidgetID widget, const std::vector<BuiltWidget>& widgets, const DataBase& dataBase,
                const std::string& where) {
    // The empty widget ID stands for no reference and resolves to kInvalidUID without searching.
    if (widget == WidgetID{})
        return kInvalidUID;
    // Counts first so that the error can tell a missing widget from a duplicated one.
    const auto count = std::count_if(widgets.begin(), widgets.end(),
                                     [&](const BuiltWidget& each) { return each.layout->id == widget; });
    if (count != 1)
        ThrowAtPlace(where, "a UID names widget " + HexID(widget) + ", which the layout has " +
                                (count == 0 ? "not" : std::to_string(count) + " times"));
    // The count of exactly 1 guarantees that find_if lands on a widget here.
    auto named = std::find_if(widgets.begin(), widgets.end(),
                              [&](const BuiltWidget& each) { return each.layout->id == widget; });
    return dataBase.GetUID(named->view);
}

void Write(IPMStream& stream, const StoredValue& value, const std::vector<BuiltWidget>& widgets,
           const DataBase& dataBase, const std::string& where) {
    // Each kind makes exactly one transfer, in the order of the stored values, so the reader must
    // read in the same order.
    switch (value.kind) {
    case Kind::kFlag: {
        bool16 flag = value.whole ? kTrue : kFalse;
        stream.XferBool(flag);
        break;
    }
    case Kind::kInt16: {
        // The whole value is narrowed to int16 before writing.
        auto word = static_cast<int16>(value.whole);
        stream.XferInt16(word);
        break;
    }
    case Kind::kInt32: {
        int32 word = value.whole;
        stream.XferInt32(word);
        break;
    }
    case Kind::kReal: {
        double real = value.real;
        stream.XferReal(real);
        break;
    }
    case Kind::kString: {
        std::u16string text = UTF8ToUTF16(value.text);
        TransferUnicodeForm(stream, text);
        break;
    }
    case Kind::kPlatformString:
        WritePlatformForm(stream, value.text);
        break;
    case Kind::kUID: {
        UID uid = UIDOfWidget(value.widget, widgets, dataBase, where);
        stream.XferReference(uid);
        break;
    }
    }
}

void HandOver(const Boss::Implementation& implementation, const StoredData& data,
              const std::vector<BuiltWidget>& widgets, const DataBase& dataBase, const std::string& where) {
    // Checked before anything is written, so a missing persistence function fails without
    // serializing the values.
    if (!implementation.record.persist)
        ThrowAtPlace(where, "its factory record has no persistence function");
    MemoryStream written;
    for (const StoredValue& each : data.values)
        Write(written, each, widgets, dataBase, where);
    // All values of one implementation go over in one buffer, read by the implementation in one
    // go.
    HandOverPersistentData(implementation, written.Bytes(), where);
}

std::string Place(const BuiltWidget& widget, ImplementationID implementation) {
    return widget.where + ": stored data of implementation " + HexID(implementation);
}

} // namespace

// Validation of a widget finishes before any of its handovers, but widgets earlier in the list
// have already handed theirs over when a later one throws.
void HandOverStoredData(const std::vector<BuiltWidget>& widgets, const DataBase& dataBase) {
    for (const BuiltWidget& widget : widgets) {
        const std::vector<StoredData>& stored = widget.layout->data;
        if (stored.empty())
            continue;
        const InterfacePtr<IPMUnknown> boss(widget.view, IID_IUNKNOWN);
        // The boss must be the host's Boss type, because its implementation list is read straight
        // from it.
        const auto& instances = dynamic_cast<const Boss&>(*boss).Implementations();
        for (const StoredData& data : stored) {
            if (std::none_of(instances.begin(), instances.end(), [&](const Boss::Implementation& each) {
                    return each.record.id == data.implementation;
                }))
                ThrowAtPlace(Place(widget, data.implementation),
                             "class " + HexID(widget.layout->boss) + " has no such implementation");
        }
        // In the order of the class, whatever the order of the resource.
        for (const Boss::Implementation& instance : instances) {
            // If the resource gives the same implementation twice, only the first entry is handed
            // over.
            auto data = std::find_if(stored.begin(), stored.end(), [&](const StoredData& each) {
                return each.implementation == instance.record.id;
            });
            if (data != stored.end())
                HandOver(instance, *data, widgets, dataBase, Place(widget, data->implementation));
        }
    }
}

} // namespace host
