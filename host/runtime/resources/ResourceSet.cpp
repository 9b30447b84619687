/*
 * Turns a resource file into a ResourceSet. FromFile reads the bytes, and FromJson parses them
 * with ParseJson and hands the document to Parse, which checks the top-level keys and reads each
 * section into the set, passing place strings down so that errors name their spot. A section
 * absent from the document leaves the set's default. Errors rise as std::runtime_error: the
 * readers' errors carry the resources prefix, and FromFile adds the path.
 */
#include "runtime/resources/ResourceSet.h"

#include "runtime/graphics/icons/IconResourceReading.h"
#include "runtime/resources/JsonParsing.h"
#include "runtime/resources/JsonReading.h"
#include "runtime/resources/WidgetLayoutReading.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace host {

namespace {

using namespace json_reading;

// The interfaces member is required wherever this is called; for the owner place bossClasses[2], a
// bad impl in the first element is named bossClasses[2].interfaces[0].impl.
std::vector<ClassInterface> Interfaces(const Json& owner, const std::string& where) {
    std::vector<ClassInterface> interfaces;
    EachElement(Member(owner, where, "interfaces"), where + ".interfaces",
                [&](const Json& each, const std::string& at) {
                    ExpectKeys(each, at, {"iid", "impl"});
                    interfaces.push_back({PMIID{Number(Member(each, at, "iid"), at + ".iid")},
                                          ImplementationID{Number(Member(each, at, "impl"), at + ".impl")}});
                });
    return interfaces;
}

// Each element must be an ID string, hexadecimal or decimal; an empty array gives an empty list.
std::vector<ClassID> ClassList(const Json& list, const std::string& where) {
    std::vector<ClassID> classes;
    EachElement(list, where, [&](const Json& each, const std::string& at) {
        classes.push_back(ClassID{Number(each, at)});
    });
    return classes;
}

// id and component are required; name, area, enablingFlags and dynamic keep the ActionResource
// defaults when absent.
ActionResource ReadAction(const Json& each, const std::string& at) {
    ExpectKeys(each, at, {"id", "component", "name", "area", "enablingFlags", "dynamic"});
    ActionResource action;
    action.id = ActionID{Number(Member(each, at, "id"), at + ".id")};
    action.component = ClassID{Number(Member(each, at, "component"), at + ".component")};
    if (each.contains("name"))
        action.name = Text(each["name"], at + ".name");
    if (each.contains("area"))
        action.area = Text(each["area"], at + ".area");
    if (each.contains("enablingFlags"))
        action.enablingFlags = Number(each["enablingFlags"], at + ".enablingFlags");
    if (each.contains("dynamic"))
        action.dynamic = Flag(each["dynamic"], at + ".dynamic");
    return action;
}

ResourceSet Parse(const Json& root) {
    // Every top-level key is optional, but a key outside this list fails the whole file.
    ExpectKeys(root, "the top level",
               {"pluginID", "name", "bossClasses", "addIns", "strings", "errorStringTables", "panels",
                "dialogs", "icons", "startupServices", "errorStringServices", "actions", "menus"});
    ResourceSet resources;
    if (root.contains("pluginID"))
        resources.plugin = PluginID{Number(root["pluginID"], "pluginID")};
    if (root.contains("name"))
        resources.name = Text(root["name"], "name");
    if (root.contains("bossClasses")) {
        EachElement(root["bossClasses"], "bossClasses", [&](const Json& each, const std::string& at) {
            ExpectKeys(each, at, {"id", "name", "interfaces"});
            // The empty braces leave name to the optional member below; Interfaces makes the
            // interfaces list required for every boss class.
            BossClassResource boss{
                ClassID{Number(Member(each, at, "id"), at + ".id")}, {}, Interfaces(each, at)};
            if (each.contains("name"))
                boss.name = Text(each["name"], at + ".name");
            resources.bossClasses.push_back(std::move(boss));
        });
    }
    if (root.contains("addIns")) {
        EachElement(root["addIns"], "addIns", [&](const Json& each, const std::string& at) {
            ExpectKeys(each, at, {"class", "interfaces"});
            resources.addIns.push_back(
                {ClassID{Number(Member(each, at, "class"), at + ".class")}, Interfaces(each, at)});
        });
    }
    if (root.contains("strings")) {
        const Json& strings = root["strings"];
        if (!strings.is_object())
            Fail("strings", "must be an object of key: text");
        // Each key is stored as written and each value must be a string; the place quotes the key,
        // as in strings."0x81C20diCount".
        for (const auto& [key, text] : strings.items())
            resources.strings[key] = Text(text, "strings.\"" + key + "\"");
    }
    if (root.contains("errorStringTables")) {
        const Json& tables = root["errorStringTables"];
        if (!tables.is_object())
            Fail("errorStringTables", "must be an object of table ID: {code: text}");
        for (const auto& [tableKey, entries] : tables.items()) {
            std::string at = "errorStringTables.\"" + tableKey + "\"";
            // Table keys are numbers written as strings, "34200" or "0x85A8"; keys naming the same
            // number, such as "16" and "0x10", fill one table.
            uint32 tableID = Number(tableKey, at);
            if (!entries.is_object())
                Fail(at, "must be an object of code: text");
            auto& table = resources.errorStringTables[tableID];
            for (const auto& [codeKey, text] : entries.items()) {
                std::string entryAt = at + ".\"" + codeKey + "\"";
                // Codes are read the same way and cast to ErrorCode; a later key with the same
                // number overwrites the earlier text.
                table[static_cast<ErrorCode>(Number(codeKey, entryAt))] = Text(text, entryAt);
            }
        }
    }
    // Panels, dialogs and icons are read by their own readers, which receive the section's place
    // to head their errors.
    if (root.contains("panels")) {
        EachElement(root["panels"], "panels", [&](const Json& each, const std::string& at) {
            resources.panels.push_back(ReadPanelLayout(each, at));
        });
    }
    if (root.contains("dialogs")) {
        EachElement(root["dialogs"], "dialogs", [&](const Json& each, const std::string& at) {
            resources.dialogs.push_back(ReadDialogLayout(each, at));
        });
    }
    if (root.contains("icons"))
        resources.icons = ReadIcons(root["icons"], "icons");
    if (root.contains("startupServices"))
        resources.startupServices = ClassList(root["startupServices"], "startupServices");
    if (root.contains("errorStringServices"))
        resources.errorStringServices = ClassList(root["errorStringServices"], "errorStringServices");
    if (root.contains("actions")) {
        EachElement(root["actions"], "actions", [&](const Json& each, const std::string& at) {
            resources.actions.push_back(ReadAction(each, at));
        });
    }
    if (root.contains("menus")) {
        EachElement(root["menus"], "menus", [&](const Json& each, const std::string& at) {
            ExpectKeys(each, at, {"path", "action", "position"});
            // Every menu entry needs path, action and position; position may be fractional, since
            // Real takes any finite number.
            resources.menus.push_back({Text(Member(each, at, "path"), at + ".path"),
                                       ActionID{Number(Member(each, at, "action"), at + ".action")},
                                       Real(Member(each, at, "position"), at + ".position")});
        });
    }
    return resources;
}

} // namespace

ResourceSet ResourceSet::FromJson(const std::string& json) {
    const Json root = ParseJson(json);
    // ParseJson stays outside the try, as its errors already come from Fail with the resources
    // prefix.
    try {
        return Parse(root);
    } catch (const Json::exception& error) {
        // Every value's type is checked before it is read; should a check be missing, the library's
        // error still leaves as the reader's own.
        throw std::runtime_error(std::string("resources: ") + error.what());
    }
}

ResourceSet ResourceSet::FromFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // An unreadable file fails before any parsing, with its path in quotes.
    if (!file)
        throw std::runtime_error("cannot read the resource file \"" + path + "\"");
    std::ostringstream content;
    // Binary mode copies the bytes unchanged, so the parser's byte offsets match the file.
    content << file.rdbuf();
    try {
        return FromJson(content.str());
    } catch (const std::runtime_error& error) {
        // The path heads the message, e.g. "x.rsrc.json: resources: bossClasses[0]: lacks "id"".
        throw std::runtime_error(path + ": " + error.what());
    }
}

std::string ResourceSet::ResourcePathForModule(const std::string& modulePath) {
    std::filesystem::path module(modulePath);
    return (module.parent_path() / (module.stem().string() + ".rsrc.json")).string();
}

} // namespace host
