/*
 * Checks two ways to get an error's text. Registered error string services are asked in the order
 * they were added: each pairs an ownership test with a text maker, the first service that owns the
 * code gives the text, and Add hands out a handle that Remove takes back. A plug-in's error string
 * table, loaded into a Host from JSON, maps codes to texts and translates any text that is a key
 * of its strings.
 */
#include "runtime/Host.h"
#include "runtime/errors/ErrorStringServices.h"
#include "runtime/resources/ResourceSet.h"
#include "sdk/errors/ErrorUtils.h"
#include "tests/support/CountedUnknown.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class ErrorStringServicesTest : public testing::Test {
protected:
    // Services are static and would otherwise still answer in the next test.
    ~ErrorStringServicesTest() override { host::ErrorStringServices::Clear(); }

    // A service that owns one code and answers a fixed text.
    static int AddService(ErrorCode iOwned, const char* iText) {
        return host::ErrorStringServices::Add(
            [iOwned](ErrorCode code, IPMUnknown*) { return code == iOwned; },
            [iText](ErrorCode, IPMUnknown*) { return PMString(iText); });
    }
};

TEST_F(ErrorStringServicesTest, TheFirstOwnerAnswers) {
    AddService(5, "first");
    AddService(5, "second");
    AddService(6, "six");
    // Two services own 5, and the one added first wins.
    EXPECT_EQ(ErrorUtils::PMGetErrorString(5).GetUTF8String(), "first");
    EXPECT_EQ(ErrorUtils::PMGetErrorString(6).GetUTF8String(), "six");
}

TEST_F(ErrorStringServicesTest, NobodyOwningTheErrorGivesAnEmptyText) {
    AddService(5, "five");
    EXPECT_TRUE(ErrorUtils::PMGetErrorString(9).IsEmpty());
}

TEST_F(ErrorStringServicesTest, ARemovedServiceIsNoLongerAsked) {
    const int handle = AddService(5, "first");
    AddService(5, "second");
    host::ErrorStringServices::Remove(handle);
    EXPECT_EQ(ErrorUtils::PMGetErrorString(5).GetUTF8String(), "second");
}

TEST_F(ErrorStringServicesTest, TheServiceSeesTheErrorInfo) {
    CountedUnknown info;
    IPMUnknown* seen = nullptr;
    host::ErrorStringServices::Add(
        [&seen](ErrorCode, IPMUnknown* errorInfo) {
            seen = errorInfo;
            // Owning nothing leads to the empty text, but by then the service has already seen the
            // info pointer.
            return false;
        },
        [](ErrorCode, IPMUnknown*) { return PMString(); });
    ErrorUtils::PMGetErrorString(1, &info);
    EXPECT_EQ(seen, &info);
}

TEST(ErrorStringResourceTest, GivesTheTranslatedEntryOfThePlugInsTable) {
    host::Host host;
    // Table 34200 maps codes, written as hex keys, to texts: the first text is a key of "strings"
    // and comes back translated, and the second is no key and comes back as it stands.
    host.LoadResources(host::ResourceSet::FromJson(R"({
        "pluginID": "0x81C20",
        "strings": {"0x81C20pifError_Busy": "The file is busy."},
        "errorStringTables": {"34200": {"0x81C21": "0x81C20pifError_Busy", "0x81C22": "Plain text"}}
    })"));
    const PluginID plugin{0x81C20};
    EXPECT_EQ(ErrorUtils::PMLoadErrorStringFromRsrc(0x81C21, plugin, 34200).GetUTF8String(),
              "The file is busy.");
    EXPECT_EQ(ErrorUtils::PMLoadErrorStringFromRsrc(0x81C22, plugin, 34200).GetUTF8String(), "Plain text");
    // Each miss gives an empty text: a code not in the table, another table number, another
    // plug-in.
    EXPECT_TRUE(ErrorUtils::PMLoadErrorStringFromRsrc(0x81C23, plugin, 34200).IsEmpty());
    EXPECT_TRUE(ErrorUtils::PMLoadErrorStringFromRsrc(0x81C21, plugin, 34201).IsEmpty());
    EXPECT_TRUE(ErrorUtils::PMLoadErrorStringFromRsrc(0x81C21, PluginID{0x81C40}, 34200).IsEmpty());
}

TEST(ErrorStringResourceTest, WithoutAHostThereIsNoTable) {
    // No Host is alive here, so no resources are loaded.
    EXPECT_TRUE(ErrorUtils::PMLoadErrorStringFromRsrc(0x81C21, PluginID{0x81C20}, 34200).IsEmpty());
}

} // namespace
