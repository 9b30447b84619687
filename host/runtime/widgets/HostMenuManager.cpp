/*
 * Turns each pop-up menu request into one text line in the current host's pop-up log. Points are
 * written as (x, y) and the system rectangle as [left, top, right, bottom] or null. The widget
 * appears by the HexID of its widget ID, or null.
 */
#include "runtime/widgets/HostMenuManager.h"

#include "runtime/Host.h"
#include "runtime/base/HexID.h"
#include "runtime/widgets/UserInterface.h"
#include "runtime/widgets/WidgetCalls.h"
#include "sdk/widgets/IControlView.h"

#include <sstream>

namespace host {

namespace {

std::string Point(const PMPoint& point) {
    std::ostringstream text;
    text << "(" << point.X() << ", " << point.Y() << ")";
    return text.str();
}

std::string Rect(const SysRect* rect) {
    if (!rect)
        return "null";
    std::ostringstream text;
    text << "[" << rect->left << ", " << rect->top << ", " << rect->right << ", " << rect->bottom << "]";
    return text.str();
}

} // namespace

void HostMenuManager::PopUpMenu(const PMString& menuPath, const PMPoint& where, const PMPoint& clickPoint,
                                bool16 flag, IControlView* widget, const SysRect* sysRect) {
    Host* current = Host::Current();
    // Without a current host the request is dropped, and nothing is recorded.
    if (!current)
        return;
    // The arguments appear in the order of the call, so the recorded line reads like the call
    // itself.
    current->UI().MenuPopUps().Record("PopUpMenu(" + CallArgument(menuPath) + ", " + Point(where) + ", " +
                                      Point(clickPoint) + ", " + CallArgument(flag) + ", " +
                                      (widget ? HexID(widget->GetWidgetID()) : std::string("null")) + ", " +
                                      Rect(sysRect) + ")");
}

} // namespace host
