#include "runtime/resources/ResourceSet.h"
#include "tests/host/resources/RejectedResources.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using host::ResourceSet;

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

TEST(ResourceSetTest, EveryPartIsOptional) {
    ResourceSet resources = ResourceSet::FromJson("{}");
    EXPECT_EQ(resources.plugin, PluginID{});
    EXPECT_TRUE(resources.bossClasses.empty());
    EXPECT_TRUE(resources.strings.empty());
}

TEST(ResourceSetTest, NamesWhatIsWrong) {
    const RejectedResources cases[] = {
        {R"({"pluginID": "0x81C20",)", "not valid JSON"},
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

TEST(ResourceSetTest, AFileThatCannotBeReadIsNamed) {
    try {
        ResourceSet::FromFile("/nonexistent/Quillary.rsrc.json");
        FAIL() << "read a file that is not there";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("/nonexistent/Quillary.rsrc.json"), std::string::npos);
    }
}

TEST(ResourceSetTest, TheResourcesOfAModuleLieBesideIt) {
    EXPECT_EQ(ResourceSet::ResourcePathForModule("/opt/plug-ins/Quillary.pln"),
              "/opt/plug-ins/Quillary.rsrc.json");
    EXPECT_EQ(ResourceSet::ResourcePathForModule("/opt/my.plug-ins/Quillary"),
              "/opt/my.plug-ins/Quillary.rsrc.json");
    EXPECT_EQ(ResourceSet::ResourcePathForModule("Quillary.pln"), "Quillary.rsrc.json");
}

} // namespace
