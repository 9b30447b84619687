/*
 * Checks that DllMain, on process attach, records the module's own file path in ResourceFileInfo
 * and zeroes the language, flags and module handle. Other loader reasons must leave the record
 * alone. The fixture saves the record before each test and restores it after. LongPathModule
 * copies the built module into a temporary folder nested past 260 characters and loads it with
 * dlopen. Its handle is the base address that dladdr reports for the exported entry point.
 * FillRecord puts non-zero values in first, so any change DllMain makes can be seen.
 */
#include "framework/frame/DllMain.h"
#include "sdk/plugin/IPlugIn.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

// Turns each byte into one char16_t, which is correct for ASCII paths only.
std::u16string Widened(const std::string& iASCII) {
    return std::u16string(iASCII.begin(), iASCII.end());
}

// Keeps the module's resource-file record as it was before the test.
class DllMainTest : public ::testing::Test {
protected:
    // Copies the record so that TearDown can put it back, whatever DllMain wrote.
    void SetUp() override { mSaved = ResourceFileInfo(); }
    void TearDown() override { ResourceFileInfo() = mSaved; }

    // Non-zero values, so a reset to zero and an untouched field can be told apart.
    void FillRecord() {
        ResourceFileInfo().file = IDFile(u"/earlier/Quillary.pln");
        ResourceFileInfo().language = 7;
        ResourceFileInfo().flags = 3;
        ResourceFileInfo().moduleHandle = 0x1234;
    }

    WBaseResourceAccess::ResourceFileInfo mSaved;
};

// A copy of the built module in a folder whose path is longer than Windows' 260 characters, loaded.
class LongPathModule {
public:
    // The folder is the temp directory, then "qlry-dllmain-<pid>", then three 100-character parts,
    // which comes to well over 300 characters. The pid keeps concurrent runs apart.
    LongPathModule() {
        mFolder = std::filesystem::temp_directory_path() / ("qlry-dllmain-" + std::to_string(getpid()));
        std::filesystem::path folder = mFolder;
        for (const char part : {'a', 'b', 'c'})
            folder /= std::string(100, part);
        std::filesystem::create_directories(folder);
        mPath = folder / "Quillary.pln";
        std::filesystem::copy_file(QLRY_MODULE_PATH, mPath);
        // RTLD_NOW resolves every symbol at load time. If loading fails, mHandle stays null, Entry
        // returns null, and the test prints dlerror.
        mHandle = dlopen(mPath.c_str(), RTLD_NOW | RTLD_LOCAL);
    }
    // Unloads the module before deleting the folder that holds its file.
    ~LongPathModule() {
        if (mHandle)
            dlclose(mHandle);
        std::filesystem::remove_all(mFolder);
    }
    LongPathModule(const LongPathModule&) = delete;
    LongPathModule& operator=(const LongPathModule&) = delete;

    const std::filesystem::path& Path() const { return mPath; }
    GetPlugInFn Entry() const {
        return mHandle ? reinterpret_cast<GetPlugInFn>(dlsym(mHandle, kGetPlugInSymbol)) : nullptr;
    }
    // The module's handle as Windows names it: its base address.
    HMODULE Handle() const {
        // dladdr returns zero for an address outside any loaded object, and the handle is then
        // null.
        Dl_info info{};
        return dladdr(reinterpret_cast<void*>(Entry()), &info) ? info.dli_fbase : nullptr;
    }

private:
    std::filesystem::path mFolder;
    std::filesystem::path mPath;
    void* mHandle = nullptr;
};

TEST_F(DllMainTest, RecordsAModulePathLongerThan260CharactersWhole) {
    const LongPathModule module;
    ASSERT_NE(module.Entry(), nullptr) << dlerror();
    ASSERT_GT(module.Path().string().size(), 260u);
    FillRecord();

    // DllMain returns TRUE and overwrites every field of the record, even though FillRecord set
    // them first.
    EXPECT_EQ(DllMain(module.Handle(), DLL_PROCESS_ATTACH, nullptr), TRUE);

    EXPECT_EQ(ResourceFileInfo().file.GetTString(), Widened(module.Path().string()));
    EXPECT_EQ(ResourceFileInfo().language, 0);
    EXPECT_EQ(ResourceFileInfo().flags, 0);
    EXPECT_EQ(ResourceFileInfo().moduleHandle, 0u);
    // The loaded copy attached itself the same way when it was loaded.
    EXPECT_EQ(module.Entry()()->GetResourceFile().GetTString(), Widened(module.Path().string()));
}

TEST_F(DllMainTest, LeavesTheFileEmptyWhenTheModuleCannotBeNamed) {
    // The address of a heap int lies in no module, so no file name can be found for it.
    const auto notAModule = std::make_unique<int>(0);
    FillRecord();

    EXPECT_EQ(DllMain(notAModule.get(), DLL_PROCESS_ATTACH, nullptr), TRUE);

    EXPECT_TRUE(ResourceFileInfo().file.IsEmpty());
    EXPECT_EQ(ResourceFileInfo().language, 0);
    EXPECT_EQ(ResourceFileInfo().flags, 0);
    EXPECT_EQ(ResourceFileInfo().moduleHandle, 0u);
}

TEST_F(DllMainTest, OtherLoaderEventsChangeNothing) {
    // DLL_PROCESS_DETACH and raw reasons 2 and 3 are each given a null handle. The record must
    // still hold FillRecord's values.
    for (const DWORD reason : {DLL_PROCESS_DETACH, DWORD{2}, DWORD{3}}) {
        SCOPED_TRACE(reason);
        FillRecord();

        EXPECT_EQ(DllMain(nullptr, reason, nullptr), TRUE);

        EXPECT_EQ(ResourceFileInfo().file, IDFile(u"/earlier/Quillary.pln"));
        EXPECT_EQ(ResourceFileInfo().language, 7);
        EXPECT_EQ(ResourceFileInfo().moduleHandle, 0x1234u);
    }
}

} // namespace
