/*
 * Registers the host's widget-drawing implementation and adds it to the utilities boss under the
 * host plug-in, so that boss answers IWidgetDrawUtils with it.
 */
#include "runtime/graphics/GraphicsServices.h"

#include "runtime/HostClasses.h"
#include "runtime/graphics/HostWidgetDrawUtils.h"
#include "runtime/objectmodel/HostImplementationRecord.h"

namespace host {

namespace {

// The host's implementation IDs of its drawing services.
constexpr ImplementationID kWidgetDrawUtilsImpl{0x5640};

} // namespace

void DefineGraphicsServices(ObjectModel& objects) {
    objects.RegisterImplementation(
        HostImplementationRecord<HostWidgetDrawUtils, IWidgetDrawUtils>(kWidgetDrawUtilsImpl));
    objects.AddIn(kUtilsBoss, {{IWidgetDrawUtils::kDefaultIID, kWidgetDrawUtilsImpl}}, kHostPluginID);
}

} // namespace host
