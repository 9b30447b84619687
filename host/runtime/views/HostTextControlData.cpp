/*
 * Stores a widget's text. On request it marks the widget for redraw and broadcasts a text-changed
 * message through the widget's subject.
 */
#include "runtime/views/HostTextControlData.h"

#include "runtime/views/WidgetCalls.h"
#include "sdk/widgets/WidgetMessages.h"

namespace host {

void HostTextControlData::SetString(const PMString& text, bool16 invalidate, bool16 notify,
                                    bool16 immediate) {
    LogWidgetCall(WidgetIDOf(this), "SetString", text, invalidate, notify, immediate);
    // The text is stored before invalidating or broadcasting, so observers that call GetString see
    // the new text.
    mText = text;
    if (invalidate)
        InvalidateWidget(this);
    if (notify)
        BroadcastWidgetChange(this, kTextChangedMessage, kTextControlProtocol);
}

PMString HostTextControlData::GetString() const {
    return mText;
}

} // namespace host
