/*
 * Checks how the loader brings the module into a host and takes it out again: which implementation
 * records reach the host and in what order, the plug-in's resource file and session entry, and the
 * translation of strings and error strings. It also checks that unloading forgets the plug-in. A
 * copy of the module whose resources are missing, foreign, malformed or pair an interface with an
 * implementation that doesn't serve it must fail to load and leave neither records nor a loaded
 * plug-in behind.
 */
#include "runtime/loader/PlugInLoader.h"

#include "runtime/Host.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/errors/ErrorUtils.h"
#include "sdk/plugin/IPlugIn.h"
#include "sdk/session/IPlugInList.h"
#include "sdk/session/ISession.h"
#include "tests/e2e/PlugInIDs.h"
#include "tests/support/HostOnlyFixture.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

namespace {

using testing::HasSubstr;

// A fresh host and loader per test; the loader, and with it the module, goes before the host.
class LoadModuleTest : public HostOnlyFixture {
protected:
    // A fresh loader per test, made after the fixture's host.
    void SetUp() override {
        HostOnlyFixture::SetUp();
        mLoader = std::make_unique<host::PlugInLoader>(TheHost());
    }
    void TearDown() override {
        // Unloads before the fixture's teardown, so the module goes before the host.
        UnloadEverything();
        HostOnlyFixture::TearDown();
    }

    host::PlugInLoader& Loader() { return *mLoader; }
    void UnloadEverything() { mLoader.reset(); }

    // Scans every implementation record of the current host and is true as soon as one belongs to
    // the plug-in.
    bool HostHoldsRecordsOf(PluginID plugin) const {
        for (const host::FactoryRecord& each : host::Host::Current()->Objects().Implementations()) {
            if (each.plugin == plugin)
                return true;
        }
        return false;
    }

private:
    std::unique_ptr<host::PlugInLoader> mLoader;
};

TEST_F(LoadModuleTest, EveryImplementationReachesTheHostUnderThePlugInsIDLastAddedFirst) {
    const host::LoadedPlugIn& plugIn = Loader().Load(QLRY_MODULE_PATH, kQuillary);

    // The module adds its records in the order of its table and hands them over from the last one up.
    const std::vector<uint32> expected{0x81C56, 0x81C5B, 0x81C5A, 0x81C59, 0x81C58, 0x81C57, 0x81C55,
                                       0x81C54, 0x81C53, 0x81C52, 0x81C51, 0x81C68, 0x81C66, 0x81C67,
                                       0x81C65, 0x81C69, 0x81C50, 0x81C20, 0x81C60, 0x81C22, 0x81C21,
                                       0x81C61, 0x81C23, 0x81C24, 0x81C6B, 0x81C6A, 0x81C26, 0x81C25};
    // Collected in handed-over order and compared as a whole, so both membership and order count.
    std::vector<uint32> registered;
    for (ImplementationID each : plugIn.registered) {
        registered.push_back(each.Get());
        const host::FactoryRecord* record = TheHost().Objects().FindImplementation(each);
        ASSERT_NE(record, nullptr);
        // On a mismatch the failing ID prints in hex.
        EXPECT_EQ(record->plugin, kQuillary) << std::hex << each.Get();
    }
    EXPECT_EQ(registered, expected);
}

TEST_F(LoadModuleTest, ThePlugInNamesItsOwnModuleAsItsResourceFileAndIsRunning) {
    const host::LoadedPlugIn& plugIn = Loader().Load(QLRY_MODULE_PATH, kQuillary);
    // The resource file is the module's absolute path, however QLRY_MODULE_PATH was given.
    EXPECT_EQ(plugIn.resourceFile, std::filesystem::absolute(QLRY_MODULE_PATH).string());
    EXPECT_EQ(plugIn.resources.plugin, kQuillary);
    EXPECT_EQ(plugIn.plugIn->GetPluginID(), kQuillary);
    EXPECT_FALSE(plugIn.plugIn->IsDeinitialised());
    // The session's plug-in list must know the plug-in and its file.
    InterfacePtr<IPlugInList> plugIns(GetExecutionContextSession(), IPlugInList::kDefaultIID);
    ASSERT_TRUE(plugIns);
    EXPECT_TRUE(plugIns->IsPluginLoaded(kQuillary));
    IDFile module;
    EXPECT_TRUE(plugIns->GetPluginFile(kQuillary, module));
    // The file the session holds for the plug-in equals the plug-in's own resource file.
    EXPECT_EQ(module, plugIn.plugIn->GetResourceFile());
}

TEST_F(LoadModuleTest, TheResourcesStringsAndErrorStringsTranslate) {
    const host::LoadedPlugIn& plugIn = Loader().Load(QLRY_MODULE_PATH, kQuillary);
    // Keeps the loop below from passing with nothing checked.
    ASSERT_FALSE(plugIn.resources.strings.empty());
    // Each key, translated, must give the text the resources hold for it.
    for (const auto& [key, text] : plugIn.resources.strings) {
        PMString translated(key.c_str());
        translated.Translate();
        EXPECT_EQ(translated.GetUTF8String(), text) << key;
    }
    // at throws when table 34200 is absent, which fails the test.
    for (const auto& [code, entry] : plugIn.resources.errorStringTables.at(34200)) {
        PMString expected(entry.c_str());
        expected.Translate();
        EXPECT_EQ(ErrorUtils::PMLoadErrorStringFromRsrc(code, kQuillary, 34200), expected) << code;
        // Every entry must translate to a non-empty error string.
        EXPECT_FALSE(expected.IsEmpty());
    }
}

TEST_F(LoadModuleTest, TheHostForgetsThePlugInWhenItIsUnloaded) {
    Loader().Load(QLRY_MODULE_PATH, kQuillary);
    ASSERT_TRUE(HostHoldsRecordsOf(kQuillary));
    // A second loader on the same host must refuse the same plug-in.
    host::PlugInLoader second(TheHost());
    EXPECT_THROW(second.Load(QLRY_MODULE_PATH, kQuillary), std::runtime_error) << "loaded one plug-in twice";

    // After unloading, the records, the loaded mark and the error strings are all gone.
    UnloadEverything();
    EXPECT_FALSE(HostHoldsRecordsOf(kQuillary));
    EXPECT_FALSE(TheHost().IsPlugInLoaded(kQuillary));
    EXPECT_EQ(TheHost().FindErrorString(kQuillary, 34200, 0x81C20), nullptr);
}

// A copy of the module in a folder of its own, with the resources a test gives it.
class ModuleCopyTest : public LoadModuleTest {
protected:
    void SetUp() override {
        LoadModuleTest::SetUp();
        // The process ID keeps parallel runs of the suite from sharing one folder.
        mFolder = std::filesystem::temp_directory_path() / ("qlry-e2e-" + std::to_string(getpid()));
        std::filesystem::create_directories(mFolder);
        // Copied as Quillary.pln, beside which the loader looks for Quillary.rsrc.json.
        std::filesystem::copy_file(QLRY_MODULE_PATH, mFolder / "Quillary.pln",
                                   std::filesystem::copy_options::overwrite_existing);
    }
    void TearDown() override {
        // The base teardown unloads first, so the copy is no longer in use when the folder is
        // removed.
        LoadModuleTest::TearDown();
        std::filesystem::remove_all(mFolder);
    }

    // Overwrites the resource file on each call; the temporary stream closes at the end of the
    // statement.
    void GiveResources(const std::string& json) { std::ofstream(mFolder / "Quillary.rsrc.json") << json; }

    // Returns the load's error text after checking that nothing was left behind; a load that
    // succeeds adds a failure and returns empty.
    std::string LoadFailure() {
        try {
            Loader().Load((mFolder / "Quillary.pln").string(), kQuillary);
        } catch (const std::runtime_error& error) {
            EXPECT_FALSE(HostHoldsRecordsOf(kQuillary)) << "a failed load left records behind";
            EXPECT_FALSE(TheHost().IsPlugInLoaded(kQuillary));
            return error.what();
        }
        ADD_FAILURE() << "the copy loaded";
        return {};
    }

    std::filesystem::path mFolder;
};

// No resource file at all: the message names the path it could not read.
TEST_F(ModuleCopyTest, WithoutResourcesBesideItTheLoadFailsAndLeavesNothing) {
    EXPECT_THAT(LoadFailure(),
                HasSubstr("cannot read the resource file \"" + (mFolder / "Quillary.rsrc.json").string()));
}

TEST_F(ModuleCopyTest, ResourcesOfAnotherPlugInAreRefused) {
    // Resources naming another plug-in ID are refused with that ID in the message.
    GiveResources(R"({"pluginID": "0x81C80", "name": "Other"})");
    EXPECT_THAT(LoadFailure(), HasSubstr("belong to plug-in 0x81C80"));
}

TEST_F(ModuleCopyTest, BrokenResourcesAreRefusedWithTheirFileAndPlace) {
    const struct {
        const char* json;
        const char* named;
    } cases[] = {
        {R"({"pluginID": "0x81C20", "strings": []})", "resources: strings: must be an object"},
        {R"({"pluginID": "0x81C20", "icons": {"1": {"kind": "png", "width": 1e400, "height": 1}}})",
         "resources: icons.\"1\".width: not valid JSON: number overflow parsing '1e400'"},
        {"1e400", "resources: the top level: not valid JSON: number overflow parsing '1e400'"},
    };
    // Each case overwrites the same file; its message must name the file, then the place in it.
    const std::string file = (mFolder / "Quillary.rsrc.json").string();
    for (const auto& each : cases) {
        GiveResources(each.json);
        EXPECT_THAT(LoadFailure(), HasSubstr(file + ": " + each.named)) << each.json;
    }
}

TEST_F(ModuleCopyTest, AnInterfacePairedWithAnImplementationThatDoesNotServeItFailsTheLoad) {
    struct Case {
        const char* json;
        const char* named;
    };
    const Case cases[] = {
        {R"({"pluginID": "0x81C20", "bossClasses": [{"id": "0x81C24", "interfaces": [
            {"iid": "0x601", "impl": "0x140"}, {"iid": "0x607", "impl": "0x104"}]}]})",
         "class 0x81C24 pairs interface 0x607 with implementation 0x104, which serves only 0x14F"},
        {R"({"pluginID": "0x81C20", "bossClasses": [{"id": "0x81C24", "interfaces": [
            {"iid": "0x601", "impl": "0x140"}, {"iid": "0x607", "impl": "0x81C61"}]}]})",
         "class 0x81C24 pairs interface 0x607 with implementation 0x81C61, which serves only 0x11A"},
        {R"({"pluginID": "0x81C20", "addIns": [{"class": "0x100", "interfaces": [{"iid": "0x11A", "impl": "0x81C6A"}]}]})",
         "class 0x100 pairs interface 0x11A with implementation 0x81C6A, which serves only 0x81C28"},
    };
    // Each message names the bad pairing, then the plug-in with its module path; the class must
    // stay undefined.
    for (const Case& each : cases) {
        GiveResources(each.json);
        const std::string failure = LoadFailure();
        EXPECT_THAT(failure, HasSubstr(each.named));
        EXPECT_THAT(failure, HasSubstr("plug-in 0x81C20 (" + (mFolder / "Quillary.pln").string() + ")"));
        EXPECT_FALSE(TheHost().Objects().IsClassDefined(ClassID{0x81C24}));
    }
    // The host's session survives the failed loads.
    EXPECT_NE(GetExecutionContextSession(), nullptr);
}

} // namespace
