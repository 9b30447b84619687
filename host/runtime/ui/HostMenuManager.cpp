/*
 * Forwards the menu manager's calls to the current host's menu list, giving menu paths as UTF-8. A
 * pop-up is first written to the host's pop-up log as one line of text, built from all its
 * arguments by the helpers here. It is then opened on the menu list for the widget at the click
 * point. The where point, the flag and the rectangle appear only in the log.
 */
#include "runtime/ui/HostMenuManager.h"

#include "runtime/Host.h"
#include "runtime/base/HexID.h"
#include "runtime/ui/UserInterface.h"
#include "runtime/views/WidgetCalls.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/widgets/IControlView.h"

#include <sstream>

namespace host {

namespace {

// Formats a point as "(x, y)"; for example, x 10 and y 20 give "(10, 20)".
std::string Point(const PMPoint& point) {
    std::ostringstream text;
    text << "(" << point.X() << ", " << point.Y() << ")";
    return text.str();
}

// A null rectangle is written as "null", any other as "[left, top, right, bottom]".
std::string Rect(const SysRect* rect) {
    if (!rect)
        return "null";
    std::ostringstream text;
    text << "[" << rect->left << ", " << rect->top << ", " << rect->right << ", " << rect->bottom << "]";
    return text.str();
}

// The widget ID of the object's control view ("null" for none).
std::string PopUpWidgetID(const IPMUnknown* widget) {
    // An object without a control view, or a null one, gives "null" in place of a hex widget ID.
    const InterfacePtr<IControlView> view(widget);
    return view ? HexID(view->GetWidgetID()) : std::string("null");
}

} // namespace

void HostMenuManager::PopUpMenu(const PMString& menuPath, const PMPoint& where, const PMPoint& clickPoint,
                                bool16 flag, IPMUnknown* widget, const SysRect* sysRect) {
    Host* current = Host::Current();
    // With no current host, nothing is logged or opened.
    if (!current)
        return;
    current->UI().MenuPopUps().Record("PopUpMenu(" + CallArgument(menuPath) + ", " + Point(where) + ", " +
                                      Point(clickPoint) + ", " + CallArgument(flag) + ", " +
                                      PopUpWidgetID(widget) + ", " + Rect(sysRect) + ")");
    current->UI().Menus().Open(menuPath.GetUTF8String(), widget, clickPoint);
}

// Only the action, the path and the position reach the menu list; the four option arguments are
// ignored.
void HostMenuManager::AddMenuItem(ActionID action, const PMString& menuPath, PMReal position, uint32, uint32,
                                  uint32, uint32) {
    if (Host* current = Host::Current())
        current->UI().Menus().Add(action, menuPath.GetUTF8String(), position);
}

void HostMenuManager::RemoveMenuItem(const PMString& menuPath, ActionID action) {
    if (Host* current = Host::Current())
        current->UI().Menus().Remove(menuPath.GetUTF8String(), action);
}

void HostMenuManager::RemoveMenuItem(ActionID action) {
    if (Host* current = Host::Current())
        current->UI().Menus().Remove(action);
}

} // namespace host
