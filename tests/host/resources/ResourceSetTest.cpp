/*
 * Tests the reader that turns a plug-in's resource JSON into a ResourceSet. The tests check that
 * it reads each part and treats every part as optional. They check that each refusal is a
 * runtime_error whose message names the place in the document and what is wrong, including every
 * failure of the JSON library. They also check that FromFile puts the file path before that
 * message, and where a module's resources are expected to lie. Refusal cases go through
 * ExpectEachRejected, which requires only that the message contains the expected text.
 */
#include "runtime/resources/ResourceSet.h"
#include "tests/host/resources/RejectedResources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace {

using host::ResourceSet;

// IDs are hex strings read with either letter case and either "0x" or "0X", so "0x4" gives
// PMIID{4}. Error table names are decimal strings such as "34200", while the entries inside a
// table are keyed by hex IDs.
TEST(ResourceSetTest, ReadsEveryPartOfAPlugInsResources) {
    ResourceSet resources = ResourceSet::FromJson(R"({
        "pluginID": "0x81C20",
        "name": "Quillary",
        "bossClasses": [{"id": "0x81C23", "name": "kSetPrefsCmdBoss",
                         "interfaces": [{"iid": "0x4", "impl": "0x81C25"}, {"iid": "0x81c22", "impl": "0X81C26"}]}],
        "addIns": [{"class": "0x100", "interfaces": [{"iid": "0x81C28", "impl": "0x81C6A"}]}],
        "strings": {"0x81C20diOverview_PanelName": "Notes"},
        "errorStringTables": {"34200": {"0x81C20": "0x81C20pifError_Internal", "0x81C21": "Plain text"}}
    })");
    EXPECT_EQ(resources.plugin, PluginID{0x81C20});
    EXPECT_EQ(resources.name, "Quillary");
    ASSERT_EQ(resources.bossClasses.size(), 1u);
    EXPECT_EQ(resources.bossClasses[0].id, ClassID{0x81C23});
    EXPECT_EQ(resources.bossClasses[0].name, "kSetPrefsCmdBoss");
    EXPECT_EQ(resources.bossClasses[0].interfaces,
              (std::vector<host::ClassInterface>{{PMIID{4}, ImplementationID{0x81C25}},
                                                 {PMIID{0x81C22}, ImplementationID{0x81C26}}}));
    ASSERT_EQ(resources.addIns.size(), 1u);
    EXPECT_EQ(resources.addIns[0].target, ClassID{0x100});
    EXPECT_EQ(resources.addIns[0].interfaces,
              (std::vector<host::ClassInterface>{{PMIID{0x81C28}, ImplementationID{0x81C6A}}}));
    EXPECT_EQ(resources.strings.at("0x81C20diOverview_PanelName"), "Notes");
    EXPECT_EQ(resources.errorStringTables.at(34200).at(0x81C20), "0x81C20pifError_Internal");
    EXPECT_EQ(resources.errorStringTables.at(34200).at(0x81C21), "Plain text");
}

// An empty object gives a default plug-in ID and empty collections.
TEST(ResourceSetTest, EveryPartIsOptional) {
    ResourceSet resources = ResourceSet::FromJson("{}");
    EXPECT_EQ(resources.plugin, PluginID{});
    EXPECT_TRUE(resources.bossClasses.empty());
    EXPECT_TRUE(resources.strings.empty());
}

TEST(ResourceSetTest, NamesWhatIsWrong) {
    // Each case breaks one rule. The top level must be an object. Keys are matched exactly, so
    // "addins" is unknown. IDs must be strings holding "0x" and at least one hex digit, and must
    // fit in 32 bits. Error table names must be numbers, and leading spaces are refused. Places
    // are written with dots and [index].
    const RejectedResources cases[] = {
        {R"(["0x81C20"])", "must be an object"},
        {R"({"addins": []})", "unknown key \"addins\""},
        {R"({"pluginID": "81C20"})", "pluginID: \"81C20\" is no 32-bit number"},
        {R"({"pluginID": "0x81G20"})", "\"0x81G20\""},
        {R"({"pluginID": "0x"})", "\"0x\""},
        {R"({"pluginID": "0x100000000"})", "\"0x100000000\""},
        {R"({"pluginID": 531488})", "pluginID: must be a string"},
        {R"({"bossClasses": {}})", "bossClasses: must be an array"},
        {R"({"bossClasses": [{"id": "0x1"}]})", "bossClasses[0]: lacks \"interfaces\""},
        {R"({"bossClasses": [{"id": "0x1", "interfaces": [{"iid": "0x2"}]}]})",
         "bossClasses[0].interfaces[0]: lacks \"impl\""},
        {R"({"addIns": [{"class": "0x1", "interfaces": [{"iid": "0x2", "impl": "-3"}]}]})",
         "addIns[0].interfaces[0].impl: \"-3\""},
        {R"({"strings": {"k": 3}})", "strings.\"k\": must be a string"},
        {R"({"errorStringTables": {"table": {}}})", "errorStringTables.\"table\": \"table\""},
        {R"({"errorStringTables": {"34200": {" 0x1": "x"}}})", "\" 0x1\""},
    };
    ExpectEachRejected(cases);
}

// `levels` arrays, each holding the next, between the prefix and the suffix.
std::string NestedArrays(const std::string& prefix, int levels, const std::string& suffix) {
    return prefix + std::string(levels, '[') + std::string(levels, ']') + suffix;
}

// For example, ArrayPlace(3) gives "[0][0][0]", the place of the innermost array reached.
std::string ArrayPlace(int levels) {
    std::string place;
    for (int level = 0; level < levels; ++level)
        place += "[0]";
    return place;
}

// Each case is a failure from the JSON library, such as overflow, a syntax error with its line and
// column, bad UTF-8, an unescaped control character, trailing text or empty input. Each must be
// reported after "resources: " and the place. In the depth cases 256 levels parse, and the 257th
// is refused at the place of 256 indexes. With 100000 levels reading stops at that same place. In
// the strings case the two enclosing objects count toward the 256 levels, which leaves 254 indexes
// in the place.
const RejectedResources kJsonLibraryFailures[] = {
    {R"({"icons": {"1": {"kind": "png", "width": 1e400, "height": 1}}})",
     "resources: icons.\"1\".width: not valid JSON: number overflow parsing '1e400' at line 1, column 46"},
    {"1e400",
     "resources: the top level: not valid JSON: number overflow parsing '1e400' at line 1, column 5"},
    {"{\n  \"pluginID\": 1e400\n}",
     "resources: pluginID: not valid JSON: number overflow parsing '1e400' at line 2, column 19"},
    {R"({"bossClasses": [{"id": "0x1", "interfaces": [{"iid": "0x2"}, -1e999]}]})",
     "resources: bossClasses[0].interfaces[1]: not valid JSON: number overflow parsing '-1e999'"},
    {R"({"pluginID": "0x81C20",)",
     "resources: the top level: not valid JSON: parse error at line 1, column 24"},
    {R"({"strings": {"0x81C20diCount": "Notes" "0x81C20diAll": "All"}})",
     "resources: strings: not valid JSON: parse error at line 1, column 53"},
    {"{\"name\": \"\xFF\"}",
     "resources: name: not valid JSON: parse error at line 1, column 11: syntax error "
     "while parsing value - invalid string: ill-formed UTF-8 byte"},
    {"{\"name\": \"Quill\tary\"}",
     "resources: name: not valid JSON: parse error at line 1, column 16: syntax error while parsing value - "
     "invalid string: control character U+0009 (HT) must be escaped"},
    {R"({"name": "Quillary"} {})", "resources: the top level: not valid JSON: parse error"},
    {"", "resources: the top level: not valid JSON"},
    // Beyond 64 bits the library reads a whole number as a floating-point one.
    {R"({"icons": {"1": {"kind": "png", "width": 18446744073709551616, "height": 1}}})",
     "resources: icons.\"1\".width: must be a whole number from 1 to 32767"},
    // 256 levels are read, and then refused as no object.
    {NestedArrays("", 256, ""), "resources: the top level: must be an object"},
    {NestedArrays("", 257, ""),
     "resources: " + ArrayPlace(256) + ": arrays and objects nest deeper than 256"},
    {NestedArrays("", 100000, ""), "resources: " + ArrayPlace(256) + ": arrays and objects nest deeper"},
    {NestedArrays(R"({"strings": {"0x81C20diCount": )", 100000, "}}"),
     "resources: strings.\"0x81C20diCount\"" + ArrayPlace(254) + ": arrays and objects nest deeper"},
};

TEST(ResourceSetTest, EveryFailureOfTheJSONLibraryIsTheReadersOwnAndNamesThePlace) {
    ExpectEachRejected(kJsonLibraryFailures);
}

// The process ID keeps the temporary file name apart from other runs. FromFile's message must
// begin with the path and ": ", followed by the same text FromJson gives.
TEST(ResourceSetTest, AFileNamesItselfInEveryError) {
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("qlry-resources-" + std::to_string(getpid()) + ".rsrc.json"))
                                 .string();
    for (const RejectedResources& each : kJsonLibraryFailures) {
        // Binary mode keeps bytes such as \xFF and the tab unchanged, and trunc drops the previous
        // case. The temporary stream closes at the end of the statement, so the file is complete
        // before it is read.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << each.json;
        try {
            ResourceSet::FromFile(path);
            ADD_FAILURE() << "accepted " << each.json.substr(0, 200);
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()).find(path + ": " + each.named), 0u) << error.what();
        }
    }
    std::filesystem::remove(path);
}

// A file that cannot be opened is refused with its path in the message.
TEST(ResourceSetTest, AFileThatCannotBeReadIsNamed) {
    try {
        ResourceSet::FromFile("/nonexistent/Quillary.rsrc.json");
        FAIL() << "read a file that is not there";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("/nonexistent/Quillary.rsrc.json"), std::string::npos);
    }
}

// The module's extension is replaced by ".rsrc.json", or ".rsrc.json" is appended when the file
// name has none. A dot in a directory name, as in "my.plug-ins", is not taken as the extension.
TEST(ResourceSetTest, TheResourcesOfAModuleLieBesideIt) {
    EXPECT_EQ(ResourceSet::ResourcePathForModule("/opt/plug-ins/Quillary.pln"),
              "/opt/plug-ins/Quillary.rsrc.json");
    EXPECT_EQ(ResourceSet::ResourcePathForModule("/opt/my.plug-ins/Quillary"),
              "/opt/my.plug-ins/Quillary.rsrc.json");
    EXPECT_EQ(ResourceSet::ResourcePathForModule("Quillary.pln"), "Quillary.rsrc.json");
}

} // namespace
