/*
 * Tests the plug-in's error string service, the object the host asks for the text and ownership of
 * an error code. SetUp registers the plug-in's implementations, loads resources that declare the
 * service's boss class and an error string table, and creates the service. Each test then asks the
 * service through TextOf or IsOwnError, or asks the host through ErrorUtils. Ownership goes by two
 * code ranges unless the info is this framework's own failure data, which is owned whatever the
 * code. Text comes from the table, the failure data, another registered host service, or the
 * script-stop string.
 */
#include "framework/failure/FailThrow.h"
#include "framework/failure/SCFailInfoData.h"
#include "framework/frame/PPlugIn.h"
#include "runtime/errors/ErrorStringServices.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/errors/ErrorUtils.h"
#include "sdk/errors/IErrorStringService.h"
#include "sdk/objectmodel/CreateObject.h"
#include "tests/framework/failure/FailureFixture.h"
#include "tests/support/CountedUnknown.h"

namespace {

// The boss class declared in the resources below; CreateObject makes the service from it.
constexpr ClassID kErrorStringServiceBoss{0x81C26};

// The failure texts of FailureFixture, the plug-in's service declared as its resources declare it, and a
// table 34200 whose texts show what the service does to them.
class ErrorStringServiceTest : public FailureFixture {
protected:
    void SetUp() override {
        FailureFixture::SetUp();
        // Registration and resource loading both happen before CreateObject, which needs the boss
        // class declared.
        ThePlugIn.RegisterImplementations(PluginID{0x81C20});
        TheHost().LoadResources(host::ResourceSet::FromJson(R"json({
            "pluginID": "0x81C20",
            "bossClasses": [{"id": "0x81C26", "interfaces": [{"iid": "0x6", "impl": "0x81C20"}]}],
            "errorStringServices": ["0x81C26"],
            "strings": {"0x81C20pifError_Internal": "^P failed inside ^A."},
            "errorStringTables": {"34200": {
                "0x81C20": "0x81C20pifError_Internal",
                "0x81C21": "\u201Cquoted\u201D \u201Ebelow\u201D",
                "0x49AE1": "Silent range"
            }}
        })json"));
        // If creation fails, ASSERT_TRUE ends SetUp and so the test, rather than letting later
        // calls dereference a null service.
        mService.reset(CreateObject<IErrorStringService>(kErrorStringServiceBoss));
        ASSERT_TRUE(mService);
    }

    void TearDown() override {
        // The service's reference is dropped before the fixture's own teardown runs.
        mService.reset();
        FailureFixture::TearDown();
    }

    // iInfoP is passed through unchanged; null means a code without error info.
    std::string TextOf(ErrorCode iCode, IPMUnknown* iInfoP = nullptr) {
        return mService->GetErrorString(iCode, iInfoP).GetUTF8String();
    }

    InterfacePtr<IErrorStringService> mService;
};

// An object of another plug-in laid out as this framework's failure data is: a kind tag, then a plug-in ID.
// The service must not read it as failure data: it is no object of this module's type.
class LookAlikeFailureData : public CountedUnknown {
public:
    // Copies the real kind tag, so a service that read the object by layout alone would take it
    // for failure data.
    uint32 kindTag = SCFailInfoData::kKindTag;
    // Differs from the plug-in ID registered in SetUp.
    uint32 pluginID = 0x56C00;
};

struct ErrorOwnershipCase {
    const char* name;
    ErrorCode code;
    bool own;
};

// Each range is probed one below its first code, at its first and last codes, and one above.
// 0x49AE0 to 0x49AEF and 0x81C20 to 0x81C7F are owned, and host code 1 is not.
const ErrorOwnershipCase kErrorOwnershipCases[] = {
    {"BelowTheSilentRange", 0x49ADF, false},
    {"SilentAbort", 0x49AE0, true},
    {"LastOfTheSilentRange", 0x49AEF, true},
    {"AboveTheSilentRange", 0x49AF0, false},
    {"BelowTheOwnRange", 0x81C1F, false},
    {"FirstOwnCode", 0x81C20, true},
    {"LastOwnCode", 0x81C7F, true},
    {"AboveTheOwnRange", 0x81C80, false},
    {"HostCode", 1, false},
};

class ErrorOwnershipTest : public ErrorStringServiceTest,
                           public testing::WithParamInterface<ErrorOwnershipCase> {};

TEST_P(ErrorOwnershipTest, CodesWithoutFailureDataAreOwnedByRange) {
    // IsOwnError answers a bool16, so it is compared with kFalse to get a bool.
    EXPECT_EQ(mService->IsOwnError(GetParam().code, nullptr) != kFalse, GetParam().own);
}

INSTANTIATE_TEST_SUITE_P(Codes, ErrorOwnershipTest, testing::ValuesIn(kErrorOwnershipCases),
                         [](const testing::TestParamInfo<ErrorOwnershipCase>& info) {
                             return info.param.name;
                         });

// Code 1 is outside both ranges, so only the data makes the error owned. The test drops its
// reference with Release rather than delete.
TEST_F(ErrorStringServiceTest, OwnFailureDataIsOwnedWhateverTheCode) {
    SCFailInfoData* dataP = new SCFailInfoData(PMString("/a"));
    EXPECT_TRUE(mService->IsOwnError(1, dataP));
    dataP->Release();
}

// With foreign info the answer follows the code alone: 0x81C30 lies inside the own range and 1
// does not. The text is the table's text for 0x81C20, and a reference count of 0 shows the service
// kept no reference to the object.
TEST_F(ErrorStringServiceTest, AnotherPlugInsLookAlikeDataIsJudgedByItsCodeAndNeverRead) {
    LookAlikeFailureData foreign;
    EXPECT_TRUE(mService->IsOwnError(0x81C30, &foreign));
    EXPECT_FALSE(mService->IsOwnError(1, &foreign));
    EXPECT_EQ(TextOf(0x81C20, &foreign), "Quillary failed inside App.");
    EXPECT_EQ(foreign.RefCount(), 0);
}

struct ErrorTextCase {
    const char* name;
    ErrorCode code;
    uint8 languageGroup;
    bool scriptRunning;
    const char* expected;
};

// Table entry 0x81C20 names a string key, so its text "^P failed inside ^A." is looked up and
// filled with the product and application names. In language group 4 the three typographic quotes
// of 0x81C21 become straight ones; in other groups they stay. An own code without a table entry
// gives "", and the silent-abort code gives the fixture's script-stop text only while a script
// runs.
const ErrorTextCase kErrorTextCases[] = {
    {"TableTextWithTheNamesFilledIn", 0x81C20, 9, false, "Quillary failed inside App."},
    {"TypographicQuotesStayOutsideGroup4", 0x81C21, 9, false, "\u201Cquoted\u201D \u201Ebelow\u201D"},
    {"TypographicQuotesAreStraightInGroup4", 0x81C21, 4, false, "\"quoted\" \"below\""},
    {"OwnCodeWithoutATableText", 0x81C22, 9, false, ""},
    {"SilentRangeCodeFromTheTable", 0x49AE1, 9, false, "Silent range"},
    {"SilentAbortOutsideAScript", SCSilentFailCode, 9, false, ""},
    {"SilentAbortInAScript", SCSilentFailCode, 9, true, "A script stopped."},
};

class ErrorTextTest : public ErrorStringServiceTest, public testing::WithParamInterface<ErrorTextCase> {};

TEST_P(ErrorTextTest, GivesTheTextOfTheCode) {
    // Both host settings are read when the text is asked for, so they are set just before TextOf.
    TheHost().SetUILanguageGroup(GetParam().languageGroup);
    TheHost().SetScriptRunning(GetParam().scriptRunning);
    EXPECT_EQ(TextOf(GetParam().code), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Codes, ErrorTextTest, testing::ValuesIn(kErrorTextCases),
                         [](const testing::TestParamInfo<ErrorTextCase>& info) { return info.param.name; });

// For its own data the service gives the failure's composed message: the code in brackets, a
// newline, and the data's path between guillemets, all inside the error template.
TEST_F(ErrorStringServiceTest, OwnFailureDataGivesTheFailuresTextAsTheAlertShowsIt) {
    SCFailInfoData* dataP = new SCFailInfoData(PMString("/tmp/a.txt"));
    const std::string expected = MessageOf(SCFailInfo(1234, nullptr, dataP));
    EXPECT_EQ(TextOf(1234, dataP), expected);
    EXPECT_EQ(expected, "Quillary<|[1234]\n«/tmp/a.txt»>");
    dataP->Release();
}

// The host's data keeps its inner error info: the text asked for twice is the same, and the info is still
// there for the next reader.
TEST_F(ErrorStringServiceTest, AskingForTheTextLeavesTheHostsDataWhole) {
    // The host service answers only code 77 together with this exact info object, so the text can
    // come only from passing the data's inner info along.
    CountedUnknown inner;
    host::ErrorStringServices::Add(
        [&inner](ErrorCode code, IPMUnknown* info) { return code == 77 && info == &inner; },
        [](ErrorCode, IPMUnknown*) { return PMString("Disk full"); });
    SCFailInfoData* dataP = new SCFailInfoData(PMString());
    dataP->SetErrorInfo(&inner);

    // Asking twice shows the first request neither consumed nor replaced the data's inner info.
    EXPECT_EQ(TextOf(77, dataP), "Quillary<|Disk full>");
    EXPECT_EQ(TextOf(77, dataP), "Quillary<|Disk full>");
    EXPECT_EQ(dataP->GetErrorInfo(), &inner);
    dataP->Release();
    // After the data is released, a count of 0 shows neither request left a reference to the inner
    // info behind.
    EXPECT_EQ(inner.RefCount(), 0);
}

TEST_F(ErrorStringServiceTest, TheHostAsksTheDeclaredServiceForThePlugInsErrors) {
    // The host finds the service through the resources' declaration; an own code with no table
    // text gives an empty string.
    EXPECT_EQ(ErrorUtils::PMGetErrorString(0x81C20).GetUTF8String(), "Quillary failed inside App.");
    EXPECT_EQ(ErrorUtils::PMGetErrorString(0x81C22).GetUTF8String(), "");
}

TEST_F(ErrorStringServiceTest, AForgottenPlugInsServiceIsNoLongerAsked) {
    // The test's own reference is dropped first. After ForgetPlugIn the host no longer asks the
    // service, so even a code with table text comes back empty.
    mService.reset();
    TheHost().ForgetPlugIn(PluginID{0x81C20});
    EXPECT_EQ(ErrorUtils::PMGetErrorString(0x81C20).GetUTF8String(), "");
}

} // namespace
