/*
 * Resets the host's display settings and empties the icon table both when a scope starts and when
 * it ends, so a test sees the defaults whatever ran before it and leaves them behind.
 */
#include "tests/support/GraphicsHostScope.h"

#include "runtime/graphics/icons/IconTable.h"
#include "runtime/graphics/ports/DisplaySettings.h"
#include "runtime/resources/ResourceSet.h"

GraphicsHostScope::GraphicsHostScope() {
    host::ResetDisplaySettings();
    host::IconTable::Clear();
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
