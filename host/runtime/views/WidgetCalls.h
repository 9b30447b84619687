#pragma once

#include "sdk/base/IPMUnknown.h"

#include "runtime/base/OperationLog.h"

#include <initializer_list>
#include <string>

class PMString;

namespace host {

// The widget ID of the widget whose boss answers through the object; 0 without a control view.
WidgetID WidgetIDOf(const IPMUnknown* widget);

// The arguments of a logged call as the log writes them: flags as 0 or 1, texts quoted in UTF-8.
std::string CallArgument(int32 value);
std::string CallArgument(const PMString& text);

// The current host's widget log while it records; null without a host, or while the log is switched off
// or quiet.
OperationLog* RecordingWidgetLog();
// "0x81C45 SetState(2, 1, 0)".
std::string FormatWidgetCall(WidgetID widget, const char* operation,
                             std::initializer_list<std::string> arguments);

// Records a call of a widget in the current host's widget log: LogWidgetCall(id, "SetState", 2, kTrue,
// kFalse) is "0x81C45 SetState(2, 1, 0)". While the log records nothing, nothing is formatted either: a
// paint that shows and hides widgets allocates no lines.
template <class... Arguments>
void LogWidgetCall(WidgetID widget, const char* operation, const Arguments&... arguments) {
    if (OperationLog* log = RecordingWidgetLog())
        log->Record(FormatWidgetCall(widget, operation, {CallArgument(arguments)...}));
}

// Broadcasts a change of the widget's data through the widget's subject, with the widget's control view
// as the changed-by object; nothing when the widget's boss carries no subject.
void BroadcastWidgetChange(const IPMUnknown* widget, ChangeID change, ProtocolID protocol);

// A widget whose data changed with the invalidate flag set is redrawn with the next paint (its control
// view's Invalidate); nothing without a view.
void InvalidateWidget(const IPMUnknown* widget);

} // namespace host
