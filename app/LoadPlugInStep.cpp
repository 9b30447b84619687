/*
 * Loads the plug-in module with the given ID through the context's loader and keeps it in
 * context.plugIn for later steps. It then prints a report: paths, ID, registered implementations
 * in registration order, boss classes and add-ins each with their interface-to-implementation
 * pairs, and the count of strings.
 */
#include "LoadPlugInStep.h"

#include "DemoContext.h"

#include "runtime/base/HexID.h"

#include <iomanip>

namespace {

void PrintInterfaces(std::ostream& out, const std::vector<host::ClassInterface>& interfaces) {
    for (const host::ClassInterface& each : interfaces)
        out << "      " << host::HexID(each.iid) << " -> " << host::HexID(each.impl) << '\n';
}

void PrintReport(std::ostream& out, const host::LoadedPlugIn& plugIn) {
    const host::ResourceSet& resources = plugIn.resources;
    out << "module:          " << plugIn.modulePath << '\n'
        << "plug-in ID:      " << host::HexID(plugIn.id) << '\n'
        << "resource file:   " << plugIn.resourceFile << '\n'
        << "resources:       " << plugIn.resourcePath << " (\"" << resources.name << "\")\n"
        << "implementations: " << plugIn.registered.size() << " registered, in this order\n";
    for (std::size_t i = 0; i < plugIn.registered.size(); ++i)
        out << "  " << std::setw(3) << i + 1 << "  " << host::HexID(plugIn.registered[i]) << '\n';
    out << "boss classes:    " << resources.bossClasses.size() << '\n';
    for (const host::BossClassResource& each : resources.bossClasses) {
        out << "    " << host::HexID(each.id) << " " << each.name << '\n';
        PrintInterfaces(out, each.interfaces);
    }
    out << "add-ins:         " << resources.addIns.size() << '\n';
    for (const host::AddInResource& each : resources.addIns) {
        out << "    on " << host::HexID(each.target) << '\n';
        PrintInterfaces(out, each.interfaces);
    }
    out << "strings:         " << resources.strings.size() << '\n';
}

} // namespace

LoadPlugInStep::LoadPlugInStep(std::string modulePath, PluginID id)
    : mModulePath(std::move(modulePath)), mID(id) {}

void LoadPlugInStep::Run(DemoContext& context) {
    // context.plugIn points at the object Load returns by reference, not at a copy, so it lives
    // only as long as that object does.
    context.plugIn = &context.loader.Load(mModulePath, mID);
    PrintReport(context.out, *context.plugIn);
}
