#include "tests/support/GraphicsHostScope.h"

#include "runtime/Host.h"
#include "runtime/graphics/DisplaySettings.h"
#include "runtime/graphics/GraphicsServices.h"
#include "runtime/graphics/IconTable.h"
#include "runtime/resources/ResourceSet.h"

GraphicsHostScope::GraphicsHostScope(host::Host& ioHost) {
    host::ResetDisplaySettings();
    host::IconTable::Clear();
    // The session's utilities boss is built from the classes as they stand: rebuild it with 1664.
    host::DefineGraphicsServices(ioHost.Objects());
    ioHost.StartSession();
}

GraphicsHostScope::~GraphicsHostScope() {
    host::ResetDisplaySettings();
    host::IconTable::Clear();
}

void GraphicsHostScope::SetUIBright(bool iBright) {
    host::SetUIBright(iBright);
}

void GraphicsHostScope::SetViewScale(PMReal iScale) {
    host::SetViewScaleFactor(iScale);
}

void GraphicsHostScope::LoadIcons(const std::string& iResourceJson) {
    host::IconTable::Load(host::ResourceSet::FromJson(iResourceJson));
}
