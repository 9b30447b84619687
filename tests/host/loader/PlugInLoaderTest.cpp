/*
 * Checks that host::PlugInLoader refuses modules it cannot use and names them in its error. The
 * cases are a path with no file, a file that is not a loadable library, and a real shared library
 * that exports no GetPlugIn. Each test works in a temporary folder made per process and removed in
 * TearDown.
 */
#include "runtime/loader/PlugInLoader.h"

#include "tests/support/HostOnlyFixture.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace {

constexpr PluginID kLoadedPlugIn{0x81C20};

class PlugInLoaderTest : public HostOnlyFixture {
protected:
    void SetUp() override {
        HostOnlyFixture::SetUp();
        // The process id in the folder name keeps test processes running at the same time apart.
        mFolder = std::filesystem::temp_directory_path() / ("qlry-loader-" + std::to_string(getpid()));
        std::filesystem::create_directories(mFolder);
    }
    void TearDown() override {
        std::filesystem::remove_all(mFolder);
        HostOnlyFixture::TearDown();
    }

    // The loader's message, which must name the module and say what went wrong.
    std::string LoadFailure(const std::string& modulePath) {
        // A fresh loader for each call; after a refusal it must list nothing loaded, and the host
        // must not count the plug-in as loaded.
        host::PlugInLoader loader(TheHost());
        try {
            loader.Load(modulePath, kLoadedPlugIn);
        } catch (const std::runtime_error& error) {
            EXPECT_TRUE(loader.Loaded().empty());
            EXPECT_FALSE(TheHost().IsPlugInLoaded(kLoadedPlugIn));
            return error.what();
        }
        // Getting here means Load returned normally; the empty string then also fails the caller's
        // checks.
        ADD_FAILURE() << "loaded " << modulePath;
        return {};
    }

    std::filesystem::path mFolder;
};

// Matches any string that holds part as a substring.
MATCHER_P(Says, part, "") {
    return arg.find(part) != std::string::npos;
}

TEST_F(PlugInLoaderTest, AMissingModuleIsNamed) {
    const std::string path = (mFolder / "Missing.pln").string();
    const std::string failure = LoadFailure(path);
    EXPECT_THAT(failure, Says(path));
    EXPECT_THAT(failure, Says("0x81C20"));
    EXPECT_THAT(failure, Says("cannot load the module"));
}

TEST_F(PlugInLoaderTest, AFileThatIsNoModuleIsRefused) {
    const std::string path = (mFolder / "Text.pln").string();
    // The file exists, so the failure can only come from it not being a module.
    std::ofstream(path) << "not a module\n";
    EXPECT_THAT(LoadFailure(path), Says("cannot load the module"));
}

TEST_F(PlugInLoaderTest, ALibraryWithoutTheEntryIsRefused) {
    // /proc/self/exe names the running test program, and the host library is looked for beside it:
    // a real library that lacks the plug-in entry.
    const auto program = std::filesystem::read_symlink("/proc/self/exe");
    const std::string hostLibrary = (program.parent_path() / "libquillary_host.so").string();
    EXPECT_THAT(LoadFailure(hostLibrary), Says("exports no GetPlugIn"));
}

} // namespace
