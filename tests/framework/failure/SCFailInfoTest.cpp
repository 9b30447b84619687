/*
 * Tests how SCFailInfo takes its code, message and error object, and how SCFailInfoData, the
 * reference-counted detail object a failure can carry, is recognised and shared. A failure built
 * without a code of its own consumes the global SCPendingFailCode, so tests set it just before
 * constructing. An error object given to a failure is either recognised as this plug-in's
 * SCFailInfoData, in which case GetData returns it and GetErrorInfo gives the data's inner info,
 * or kept as the error info itself with a reference held while the failure lives. CountedUnknown
 * and LookalikeData let each test read reference counts directly.
 */
#include "framework/failure/SCFailInfo.h"
#include "framework/failure/FailThrow.h"
#include "framework/failure/GuardedEntry.h"
#include "framework/failure/SCFailInfoData.h"
#include "framework/frame/PlugInState.h"
#include "sdk/files/IDFile.h"
#include "tests/framework/failure/FailureFixture.h"
#include "tests/support/CountedUnknown.h"

namespace {

// Another module's object that happens to begin with the failure-data tag and this plug-in's ID.
class LookalikeData : public IPMUnknown {
public:
    IPMUnknown* QueryInterface(PMIID) const override { return nullptr; }
    void AddRef() const override { ++mRefCount; }
    // Release only decrements and never deletes, because the object lives on the test's stack; a
    // count back at 0 shows every reference taken was returned.
    void Release() const override { --mRefCount; }
    int RefCount() const { return mRefCount; }

private:
    // Only there to be in memory where failure data keeps them: nobody may read them.
    [[maybe_unused]] uint32 mKindTag = SCFailInfoData::kKindTag;
    // Read from kOwnPlugInID at construction, so the lookalike carries this plug-in's own ID in
    // the same place failure data does.
    [[maybe_unused]] uint32 mPluginID = kOwnPlugInID.Get();
    // Mutable because AddRef and Release are const in IPMUnknown.
    mutable int mRefCount = 0;
};

class SCFailInfoTest : public FailureFixture {
protected:
    // A new CountedUnknown for each test, so its count starts at 0; it outlives the failures built
    // in the test body, which lets tests check the count after those failures are destroyed.
    CountedUnknown mInnerInfo;
};

TEST_F(SCFailInfoTest, ThePendingCodeIsTakenOnce) {
    // The first failure takes 5 and resets the pending code to 0, so the second one sees 0.
    SCPendingFailCode = 5;
    const SCFailInfo first;
    const SCFailInfo second;
    EXPECT_EQ(first.GetCode(), 5);
    EXPECT_EQ(second.GetCode(), 0);
    EXPECT_EQ(SCPendingFailCode, 0u);
}

TEST_F(SCFailInfoTest, AGivenMessageCountsEvenWhenEmpty) {
    const PMString empty;
    // A non-null message pointer counts even when the text is empty; only a null pointer means no
    // message.
    EXPECT_TRUE(SCFailInfo(3, &empty, nullptr).HasMessage());
    EXPECT_FALSE(SCFailInfo(3, nullptr, nullptr).HasMessage());
}

TEST_F(SCFailInfoTest, AForeignErrorObjectBecomesTheErrorInfoWithAReference) {
    {
        const SCFailInfo failure(9, nullptr, &mInnerInfo);
        EXPECT_EQ(failure.GetErrorInfo(), &mInnerInfo);
        EXPECT_EQ(failure.GetData(), nullptr);
        // Not failure data, so the failure keeps the object itself and holds one reference; the
        // copy adds a second, and leaving the scope releases both.
        EXPECT_EQ(mInnerInfo.RefCount(), 1);
        const SCFailInfo copy(failure);
        EXPECT_EQ(mInnerInfo.RefCount(), 2);
    }
    EXPECT_EQ(mInnerInfo.RefCount(), 0);
}

TEST_F(SCFailInfoTest, FailureDataSharesItsInnerInfoWithEveryReader) {
    // The test owns the data's first reference and gives it back with the Release below.
    SCFailInfoData* dataP = new SCFailInfoData(PMString("detail"));
    // The data takes a reference to the inner info: count 1.
    dataP->SetErrorInfo(&mInnerInfo);
    {
        const SCFailInfo first(9, nullptr, dataP);
        EXPECT_EQ(first.GetData(), dataP);
        EXPECT_EQ(first.GetErrorInfo(), &mInnerInfo);
        EXPECT_EQ(dataP->GetErrorInfo(), &mInnerInfo);

        const SCFailInfo second(9, nullptr, dataP);
        EXPECT_EQ(second.GetErrorInfo(), &mInnerInfo);
        // One reference from the data plus one for each failure reading it: 1 + 2 = 3.
        EXPECT_EQ(mInnerInfo.RefCount(), 3);
    }
    // Both failures are gone, so only the data's own reference is left.
    EXPECT_EQ(mInnerInfo.RefCount(), 1);
    dataP->Release();
    EXPECT_EQ(mInnerInfo.RefCount(), 0) << "the last release deletes the data, which lets go of its info";
}

TEST_F(SCFailInfoTest, AnObjectThatOnlyLooksLikeFailureDataIsNotTreatedAsData) {
    LookalikeData lookalike;
    // Matching tag and plug-in ID at the front are not enough: FromErrorObject returns nullptr for
    // the lookalike.
    EXPECT_EQ(SCFailInfoData::FromErrorObject(&lookalike), nullptr);
    {
        const SCFailInfo failure(9, nullptr, &lookalike);
        EXPECT_EQ(failure.GetData(), nullptr);
        // Since it is not data, the lookalike itself becomes the error info and gets one
        // reference, which is returned when the failure goes.
        EXPECT_EQ(failure.GetErrorInfo(), &lookalike);
        EXPECT_EQ(lookalike.RefCount(), 1);
    }
    EXPECT_EQ(lookalike.RefCount(), 0);
    // A null error object gives null, not a failed check.
    EXPECT_EQ(SCFailInfoData::FromErrorObject(nullptr), nullptr);
}

TEST_F(SCFailInfoTest, FailureDataIsThisPlugInsAndOffersNoInterfaces) {
    SCFailInfoData* dataP = new SCFailInfoData(PMString("detail"));
    EXPECT_EQ(dataP->GetKindTag(), 0xDAAFFEDAu);
    EXPECT_TRUE(IsOwnFailInfoData(dataP));
    EXPECT_FALSE(IsOwnFailInfoData(nullptr));
    // Even IID_IUNKNOWN gives nullptr, so the data is recognised only through FromErrorObject and
    // IsOwnFailInfoData.
    EXPECT_EQ(dataP->QueryInterface(IID_IUNKNOWN), nullptr);
    EXPECT_TRUE(dataP->GetTitle().IsEmpty());
    dataP->Release();
}

TEST_F(SCFailInfoTest, GetStringsCopiesTheDetailAndEmptiesTheSecondText) {
    SCFailInfoData* dataP = new SCFailInfoData(PMString("the detail"));
    PMString detail;
    PMString second("old");
    // The second text is emptied even though it held "old"; only the detail is filled in.
    dataP->GetStrings(&detail, &second);
    EXPECT_EQ(detail.GetUTF8String(), "the detail");
    EXPECT_TRUE(second.IsEmpty());
    // Both outputs may be null; nothing is written then.
    dataP->GetStrings(nullptr, nullptr);
    dataP->Release();
}

TEST_F(SCFailInfoTest, SettingTheInnerInfoHoldsTheNewAndReleasesTheOld) {
    CountedUnknown otherInfo;
    SCFailInfoData* dataP = new SCFailInfoData(PMString());
    dataP->SetErrorInfo(&mInnerInfo);
    // Setting the same info again keeps a single reference, so the count stays 1.
    dataP->SetErrorInfo(&mInnerInfo);
    EXPECT_EQ(mInnerInfo.RefCount(), 1);
    dataP->SetErrorInfo(&otherInfo);
    EXPECT_EQ(mInnerInfo.RefCount(), 0);
    EXPECT_EQ(otherInfo.RefCount(), 1);
    // A null info releases the one held and holds nothing.
    dataP->SetErrorInfo(nullptr);
    EXPECT_EQ(otherInfo.RefCount(), 0);
    dataP->Release();
}

TEST_F(SCFailInfoTest, AFileFailureCarriesThePendingCodeAndThePath) {
    // SCFileFI takes the pending code, 258 here, as its code.
    SCPendingFailCode = 258;
    const SCFileFI failure(IDFile(u"/tmp/notes^P.txt"));
    EXPECT_EQ(failure.GetCode(), 258);
    ASSERT_NE(failure.GetData(), nullptr);
    // The path text reaches the detail exactly as given, special characters included.
    EXPECT_EQ(failure.GetData()->GetDetail().GetUTF8String(), "/tmp/notes^P.txt");
    EXPECT_EQ(failure.GetData()->GetDetail().IsTranslatable(), kFalse);
}

TEST_F(SCFailInfoTest, AFileFailureThrownTravelsAsAFailureWhoseDataHoldsThePath) {
    // The throw happens inside an SCFailGuard, as code the host calls does; CatchFailure returns
    // the SCFailInfo that was thrown.
    const SCFailGuard guard;
    const SCFailInfo caught = CatchFailure([] { SCThrowFailInfo(SCFileFI(PMString("C:\\notes.txt"))); });
    ASSERT_NE(caught.GetData(), nullptr);
    EXPECT_EQ(caught.GetData()->GetDetail().GetUTF8String(), "C:\\notes.txt");
}

TEST_F(SCFailInfoTest, AMessageFailureCarriesItsDetail) {
    // The message failure puts its text into the data's detail, just as the file failure puts its
    // path there.
    const SCMsgFI failure(PMString("disk full"));
    ASSERT_NE(failure.GetData(), nullptr);
    EXPECT_EQ(failure.GetData()->GetDetail().GetUTF8String(), "disk full");
}

} // namespace
