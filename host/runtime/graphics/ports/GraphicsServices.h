#pragma once

namespace host {

class ObjectModel;

// Registers the host's drawing and text services and adds them to the host's bosses: the widget drawing
// utility (IWidgetDrawUtils 1664) on the utilities boss, the interface-font provider
// (IInterfaceFontProvider 340) and the UI colour table (IUIColorTable 8707) on the session; and defines
// the colour object's class (kColorObjectBoss: IColorData 7937). The host does so with its own classes,
// before its session starts.
void DefineGraphicsServices(ObjectModel& objects);

} // namespace host
