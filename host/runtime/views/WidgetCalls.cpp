/*
 * Helpers that widget data implementations share to log their calls, redraw their widget and
 * broadcast changes. Each helper reaches the widget's control view or subject through the boss and
 * does nothing when the interface is missing.
 */
#include "runtime/views/WidgetCalls.h"

#include "runtime/Host.h"
#include "runtime/base/HexID.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/observer/ISubject.h"
#include "sdk/text/PMString.h"
#include "sdk/widgets/IControlView.h"

namespace host {

WidgetID WidgetIDOf(const IPMUnknown* widget) {
    const InterfacePtr<IControlView> view(widget);
    // A boss without a control view reports the empty widget ID.
    return view ? view->GetWidgetID() : WidgetID{};
}

OperationLog* RecordingWidgetLog() {
    Host* current = Host::Current();
    // With no current host there is no log, so nothing is recorded.
    OperationLog* log = current ? &current->WidgetCalls() : nullptr;
    return log && log->IsRecording() ? log : nullptr;
}

std::string FormatWidgetCall(WidgetID widget, const char* operation,
                             std::initializer_list<std::string> arguments) {
    std::string line = HexID(widget) + " " + operation + "(";
    for (const std::string& each : arguments) {
        // Compares addresses so that only the first argument goes without a separator: "2", "1",
        // "0" give "SetState(2, 1, 0)".
        if (&each != arguments.begin())
            line += ", ";
        line += each;
    }
    return line + ")";
}

std::string CallArgument(int32 value) {
    return std::to_string(value);
}

std::string CallArgument(const PMString& text) {
    // The text is written in UTF-8 between double quotes.
    return "\"" + text.GetUTF8String() + "\"";
}

void BroadcastWidgetChange(const IPMUnknown* widget, ChangeID change, ProtocolID protocol) {
    const InterfacePtr<ISubject> subject(widget);
    const InterfacePtr<IControlView> view(widget);
    // The control view may be missing; the change is still broadcast, with a null changed-by
    // object.
    if (subject)
        subject->Change(change, protocol, view.get());
}

void InvalidateWidget(const IPMUnknown* widget) {
    if (const InterfacePtr<IControlView> view{widget})
        view->Invalidate();
}

} // namespace host
