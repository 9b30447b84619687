/*
 * Checks that PlainImplementation delegates to its boss, using a FakeBoss that counts references
 * and records each IID it is asked for. For IID_IUNKNOWN the implementation answers with the boss
 * pointer itself, without consulting the boss's lookup. Every other IID is passed on to the boss,
 * and AddRef and Release change the boss's count. With a null boss every query answers null.
 */
#include "framework/frame/PlainImplementation.h"

#include "tests/framework/frame/FakeBoss.h"

#include <gtest/gtest.h>

namespace {

class ISample : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{0x12345};
};

class SampleImplementation : public PlainImplementation<ISample> {
public:
    using PlainImplementation::PlainImplementation;
};

constexpr PMIID kOtherIID{0x81C22};

TEST(PlainImplementation, AnswersTheBossItselfFor306WithOneReference) {
    FakeBoss boss;
    const SampleImplementation implementation(&boss);

    IPMUnknown* answer = implementation.QueryInterface(IID_IUNKNOWN);

    EXPECT_EQ(answer, &boss);
    EXPECT_EQ(boss.RefCount(), 1);
    EXPECT_TRUE(boss.AskedIIDs().empty());
    answer->Release();
    EXPECT_EQ(boss.RefCount(), 0);
}

TEST(PlainImplementation, LeavesEveryOtherInterfaceToTheBoss) {
    FakeBoss boss;
    SampleImplementation implementation(&boss);
    // The boss offers the implementation under its own IID, so a query for it travels through the
    // boss and comes back to the implementation.
    boss.Offer(ISample::kDefaultIID, &implementation);

    IPMUnknown* self = implementation.QueryInterface(ISample::kDefaultIID);
    EXPECT_EQ(self, &implementation);
    EXPECT_EQ(boss.RefCount(), 1);
    self->Release();

    // An IID the boss does not offer yields null. The recorded list shows both queries reached the
    // boss, in order.
    EXPECT_EQ(implementation.QueryInterface(kOtherIID), nullptr);
    EXPECT_EQ(boss.AskedIIDs(), (std::vector<PMIID>{ISample::kDefaultIID, kOtherIID}));
    EXPECT_EQ(boss.RefCount(), 0);
}

TEST(PlainImplementation, CountsItsReferencesOnTheBoss) {
    FakeBoss boss;
    const SampleImplementation implementation(&boss);

    implementation.AddRef();
    implementation.AddRef();
    EXPECT_EQ(boss.RefCount(), 2);
    implementation.Release();
    implementation.Release();
    EXPECT_EQ(boss.RefCount(), 0);
}

TEST(PlainImplementation, AnswersNothingWithoutABoss) {
    const SampleImplementation implementation(nullptr);

    EXPECT_EQ(implementation.QueryInterface(IID_IUNKNOWN), nullptr);
    EXPECT_EQ(implementation.QueryInterface(kOtherIID), nullptr);
    // With no boss, counting references must still be callable.
    implementation.AddRef();
    implementation.Release();
}

} // namespace
