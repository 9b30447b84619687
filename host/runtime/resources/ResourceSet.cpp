#include "runtime/resources/ResourceSet.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>
#include <stdexcept>

namespace host {

namespace {

using Json = nlohmann::json;

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw std::runtime_error("resources: " + where + ": " + what);
}

void ExpectKeys(const Json& object, const std::string& where, const std::set<std::string>& known) {
    if (!object.is_object())
        Fail(where, "must be an object");
    for (const auto& [key, value] : object.items()) {
        if (!known.contains(key))
            Fail(where, "unknown key \"" + key + "\"");
    }
}

const Json& Member(const Json& object, const std::string& where, const char* key) {
    auto found = object.find(key);
    if (found == object.end())
        Fail(where, std::string("lacks \"") + key + "\"");
    return *found;
}

std::string Text(const Json& value, const std::string& where) {
    if (!value.is_string())
        Fail(where, "must be a string");
    return value.get<std::string>();
}

// IDs are written as hexadecimal strings ("0x81C20"); table IDs may be decimal ("34200").
uint32 Number(const std::string& text, const std::string& where) {
    bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    std::string digits = hex ? text.substr(2) : text;
    int base = hex ? 16 : 10;
    std::size_t used = 0;
    unsigned long long value = 0;
    bool valid = !digits.empty() && std::isxdigit(static_cast<unsigned char>(digits[0]));
    if (valid) {
        try {
            value = std::stoull(digits, &used, base);
        } catch (const std::exception&) {
            valid = false;
        }
    }
    if (!valid || used != digits.size() || value > std::numeric_limits<uint32>::max())
        Fail(where, "\"" + text + "\" is no 32-bit number (write IDs as \"0x...\")");
    return static_cast<uint32>(value);
}

uint32 Number(const Json& value, const std::string& where) {
    return Number(Text(value, where), where);
}

template <class Visit> void EachElement(const Json& array, const std::string& where, Visit visit) {
    if (!array.is_array())
        Fail(where, "must be an array");
    for (std::size_t i = 0; i < array.size(); ++i)
        visit(array[i], where + "[" + std::to_string(i) + "]");
}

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

ResourceSet Parse(const Json& root) {
    ExpectKeys(root, "the top level",
               {"pluginID", "name", "bossClasses", "addIns", "strings", "errorStringTables"});
    ResourceSet resources;
    if (root.contains("pluginID"))
        resources.plugin = PluginID{Number(root["pluginID"], "pluginID")};
    if (root.contains("name"))
        resources.name = Text(root["name"], "name");
    if (root.contains("bossClasses")) {
        EachElement(root["bossClasses"], "bossClasses", [&](const Json& each, const std::string& at) {
            ExpectKeys(each, at, {"id", "name", "interfaces"});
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
        for (const auto& [key, text] : strings.items())
            resources.strings[key] = Text(text, "strings.\"" + key + "\"");
    }
    if (root.contains("errorStringTables")) {
        const Json& tables = root["errorStringTables"];
        if (!tables.is_object())
            Fail("errorStringTables", "must be an object of table ID: {code: text}");
        for (const auto& [tableKey, entries] : tables.items()) {
            std::string at = "errorStringTables.\"" + tableKey + "\"";
            uint32 tableID = Number(tableKey, at);
            if (!entries.is_object())
                Fail(at, "must be an object of code: text");
            auto& table = resources.errorStringTables[tableID];
            for (const auto& [codeKey, text] : entries.items()) {
                std::string entryAt = at + ".\"" + codeKey + "\"";
                table[static_cast<ErrorCode>(Number(codeKey, entryAt))] = Text(text, entryAt);
            }
        }
    }
    return resources;
}

} // namespace

ResourceSet ResourceSet::FromJson(const std::string& json) {
    Json root;
    try {
        root = Json::parse(json);
    } catch (const Json::parse_error& error) {
        throw std::runtime_error(std::string("resources: not valid JSON: ") + error.what());
    }
    return Parse(root);
}

ResourceSet ResourceSet::FromFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read the resource file \"" + path + "\"");
    std::ostringstream content;
    content << file.rdbuf();
    try {
        return FromJson(content.str());
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(path + ": " + error.what());
    }
}

std::string ResourceSet::ResourcePathForModule(const std::string& modulePath) {
    std::filesystem::path module(modulePath);
    return (module.parent_path() / (module.stem().string() + ".rsrc.json")).string();
}

} // namespace host
