/*
 * Keeps a hosted widget's ID and its enabled and visible flags as plain fields, and logs each
 * Enable, Show and Hide call. The state is not passed to any other view.
 */
#include "sdk/widgets/DVHostedWidgetView.h"

#include "runtime/widgets/WidgetCalls.h"

using host::LogWidgetCall;

void DVHostedWidgetView::SetWidgetID(WidgetID id) {
    mWidgetID = id;
}

WidgetID DVHostedWidgetView::GetWidgetID() const {
    return mWidgetID;
}

void DVHostedWidgetView::Enable(bool16 enable, bool16 invalidate) {
    LogWidgetCall(mWidgetID, "Enable", enable, invalidate);
    // Stored only as kTrue or kFalse, so any nonzero argument reads back as kTrue.
    mEnabled = enable ? kTrue : kFalse;
}

bool16 DVHostedWidgetView::IsEnabled() const {
    return mEnabled;
}

void DVHostedWidgetView::Show(bool16 show) {
    LogWidgetCall(mWidgetID, "Show", show);
    mVisible = show ? kTrue : kFalse;
}

void DVHostedWidgetView::Hide() {
    LogWidgetCall(mWidgetID, "Hide");
    mVisible = kFalse;
}

bool16 DVHostedWidgetView::IsVisible() const {
    return mVisible;
}
