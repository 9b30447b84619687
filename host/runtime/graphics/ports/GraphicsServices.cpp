/*
 * Makes the host's four graphics and text implementations known to the object model and attaches
 * them to bosses. Each implementation is first registered under its ID, pairing a host class with
 * the interface it serves. Then AddIn puts the widget-draw utility on the utilities boss, and the
 * font provider and colour table on the session boss. DefineClass creates the colour object's
 * class with the colour data. The add-ins and the class name the implementations only by these ID
 * constants, so a registration and its uses must share the same constant.
 */
#include "runtime/graphics/ports/GraphicsServices.h"

#include "runtime/HostClasses.h"
#include "runtime/graphics/colors/HostColorData.h"
#include "runtime/graphics/colors/HostUIColorTable.h"
#include "runtime/graphics/ports/HostWidgetDrawUtils.h"
#include "runtime/objectmodel/HostImplementationRecord.h"
#include "runtime/text/HostInterfaceFontProvider.h"

namespace host {

namespace {

// The host's implementation IDs of its drawing and text services.
constexpr ImplementationID kWidgetDrawUtilsImpl{0x5640};
constexpr ImplementationID kColorDataImpl{0x5641};
constexpr ImplementationID kInterfaceFontProviderImpl{0x5642};
constexpr ImplementationID kUIColorTableImpl{0x5643};

} // namespace

void DefineGraphicsServices(ObjectModel& objects) {
    objects.RegisterImplementation(
        HostImplementationRecord<HostWidgetDrawUtils, IWidgetDrawUtils>(kWidgetDrawUtilsImpl));
    objects.RegisterImplementation(HostImplementationRecord<HostColorData, IColorData>(kColorDataImpl));
    objects.RegisterImplementation(
        HostImplementationRecord<HostInterfaceFontProvider, IInterfaceFontProvider>(
            kInterfaceFontProviderImpl));
    objects.RegisterImplementation(
        HostImplementationRecord<HostUIColorTable, IUIColorTable>(kUIColorTableImpl));

    objects.AddIn(kUtilsBoss, {{IWidgetDrawUtils::kDefaultIID, kWidgetDrawUtilsImpl}}, kHostPluginID);
    objects.AddIn(kSessionBoss,
                  {{IInterfaceFontProvider::kDefaultIID, kInterfaceFontProviderImpl},
                   {IUIColorTable::kDefaultIID, kUIColorTableImpl}},
                  kHostPluginID);
    // Unlike the other two bosses, the colour object gets a class of its own, with the colour data
    // as its one listed interface.
    objects.DefineClass(kColorObjectBoss, "kColorObjectBoss", {{IColorData::kDefaultIID, kColorDataImpl}},
                        kHostPluginID);
}

} // namespace host
