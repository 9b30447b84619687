#pragma once

#include "runtime/actions/MenuResources.h"
#include "runtime/graphics/icons/IconResource.h"
#include "runtime/objectmodel/ObjectModel.h"
#include "runtime/resources/WidgetResource.h"

#include <map>
#include <string>
#include <vector>

namespace host {

struct BossClassResource {
    ClassID id;
    std::string name;
    std::vector<ClassInterface> interfaces;
};

struct AddInResource {
    ClassID target;
    std::vector<ClassInterface> interfaces;
};

// The resources of one plug-in (or of a test), as the host reads them from the plug-in's resource file.
struct ResourceSet {
    PluginID plugin;
    std::string name;
    std::vector<BossClassResource> bossClasses;
    std::vector<AddInResource> addIns;
    // key -> English text
    std::map<std::string, std::string> strings;
    // table ID -> error code -> text or key
    std::map<uint32, std::map<ErrorCode, std::string>> errorStringTables;
    // resource ID -> picture (PNG or icon resource)
    std::map<uint32, IconResource> icons;
    // The plug-in's panels, which the host builds when it loads the resources, in order.
    std::vector<WidgetResource> panels;
    // The plug-in's dialog layouts, which the dialog manager builds on request.
    std::vector<DialogResource> dialogs;
    // The plug-in's boss classes that carry IStartupShutdownService, which the host builds and starts when
    // it starts its plug-ins (Host::StartPlugIns), in this order.
    std::vector<ClassID> startupServices;
    // The plug-in's boss classes that carry IErrorStringService, which the host builds when it loads the
    // resources and asks, in this order, for the texts of errors.
    std::vector<ClassID> errorStringServices;
    // The plug-in's menu actions and its entries in the host's menus.
    std::vector<ActionResource> actions;
    std::vector<MenuEntryResource> menus;

    // Throws std::runtime_error naming the place and what is wrong there (bad JSON, a number beyond a
    // double's range, nesting or a widget tree too deep, an ID that is no hex number, ...), and never
    // anything else of the JSON library. FromFile's errors also name the file.
    static ResourceSet FromJson(const std::string& json);
    static ResourceSet FromFile(const std::string& path);
    // The resource file of a module: "<folder>/<name>.rsrc.json" beside "<folder>/<name>.pln".
    static std::string ResourcePathForModule(const std::string& modulePath);
};

} // namespace host
