/*
 * Tests the host's subject, covering five areas: what names an attachment, how regular and lazy
 * observers hear changes, how a broadcast copes with attachments and holds changing inside an
 * Update, what the observer ledger records, and what an idle step reports. Each test makes
 * observer bosses with NewRecordingObserver on the fixture's fresh subject and compares the log
 * they share, one line per Update such as "A 0x7". Almost every test detaches each attachment it
 * made before ending, because an observer boss that goes while still attached to a live subject is
 * recorded in the ledger. Lazy changes reach observers only when DeliverLazy or RunIdle is called.
 */
#include "runtime/observer/Notifications.h"
#include "runtime/observer/ObserverLedger.h"
#include "tests/host/observer/SubjectFixture.h"

#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// Two changes that are logged as "0x7" and "0x8", so the log shows which broadcast reached which
// observer.
constexpr ChangeID kChange{0x7};
constexpr ChangeID kOtherChange{0x8};

using HostSubjectTest = SubjectFixture;

// Each attachment is named by the observer's boss, its interface ID, the protocol and the kind.
struct KeyCase {
    // Becomes the suffix of the generated test name.
    const char* name;
    ProtocolID protocol;
    PMIID observerIID;
    AttachmentKind kind;
    // Whether IsAttached must answer yes for this case's protocol, interface ID and kind.
    bool attached;
};

// The test always attaches under kProtocol, the default observer ID and kRegular. Each case then
// asks about exactly one of those values changed, except the first, which changes none. So only
// the first may find the attachment.
const KeyCase kKeyCases[] = {
    {"TheSameFourValues", kProtocol, IObserver::kDefaultIID, AttachmentKind::kRegular, true},
    {"AnotherProtocol", kOtherProtocol, IObserver::kDefaultIID, AttachmentKind::kRegular, false},
    {"AnotherObserverIID", kProtocol, SecondRecordingObserver::kIID, AttachmentKind::kRegular, false},
    {"Lazy", kProtocol, IObserver::kDefaultIID, AttachmentKind::kLazy, false},
    {"HostDefault", kProtocol, IObserver::kDefaultIID, AttachmentKind::kHostDefault, false},
};

class AttachmentKeyTest : public SubjectFixture, public testing::WithParamInterface<KeyCase> {};

TEST_P(AttachmentKeyTest, IsAttachedOnlyUnderAllFourValues) {
    const KeyCase& c = GetParam();
    auto observer = NewRecordingObserver("A");
    // The observer's boss is the fourth value of the key, and it is the same in every case.
    mSubject->AttachObserver(observer.get(), kProtocol, IObserver::kDefaultIID, AttachmentKind::kRegular);
    // Comparing against kFalse turns the subject's answer into a bool before it is checked against
    // the expected one.
    EXPECT_EQ(mSubject->IsAttached(observer.get(), c.protocol, c.observerIID, c.kind) != kFalse, c.attached);
    // Detached under the key it was attached with, so the boss does not go while attached.
    mSubject->DetachObserver(observer.get(), kProtocol, IObserver::kDefaultIID, AttachmentKind::kRegular);
}

// The lambda names each instance after its case, for example ".../Lazy".
INSTANTIATE_TEST_SUITE_P(Cases, AttachmentKeyTest, testing::ValuesIn(kKeyCases),
                         [](const testing::TestParamInfo<KeyCase>& info) { return info.param.name; });

// otherFace is a second implementation on the same boss. Both IsAttached and DetachObserver find,
// through it, the attachment made through the first. This shows the key holds the boss, not the
// interface pointer passed in.
TEST_F(HostSubjectTest, AnyObserverOfTheObserversBossNamesTheSameAttachment) {
    auto observer = NewRecordingObserver("A");
    InterfacePtr<IObserver> otherFace(observer.get(), SecondRecordingObserver::kIID);
    mSubject->AttachObserver(observer.get(), kProtocol, IObserver::kDefaultIID);
    EXPECT_TRUE(mSubject->IsAttached(otherFace.get(), kProtocol, IObserver::kDefaultIID));
    mSubject->DetachObserver(otherFace.get(), kProtocol, IObserver::kDefaultIID);
    EXPECT_FALSE(mSubject->IsAttached(observer.get(), kProtocol, IObserver::kDefaultIID));
}

// A second identical attach adds nothing: one change logs one line, and the single detach leaves
// nothing attached, so the second change logs nothing.
TEST_F(HostSubjectTest, AttachingTwiceAttachesOnceAndOneDetachRemovesIt) {
    auto observer = NewRecordingObserver("A");
    mSubject->AttachObserver(observer.get(), kProtocol, IObserver::kDefaultIID);
    mSubject->AttachObserver(observer.get(), kProtocol, IObserver::kDefaultIID);
    mSubject->Change(kChange, kProtocol);
    EXPECT_EQ(Log(), Strings{"A 0x7"});

    mSubject->DetachObserver(observer.get(), kProtocol, IObserver::kDefaultIID);
    EXPECT_FALSE(mSubject->IsAttached(observer.get(), kProtocol, IObserver::kDefaultIID));
    mSubject->Change(kChange, kProtocol);
    EXPECT_EQ(Log(), Strings{"A 0x7"});
}

// B is attached as kRegular and A under the kind AttachObserver takes when none is given. Both
// hear the change at once, in the order they were attached. C, on the other protocol, hears
// nothing.
TEST_F(HostSubjectTest, RegularAndDefaultObserversOfTheProtocolHearAtOnceInTheOrderTheyAttached) {
    auto a = NewRecordingObserver("A");
    auto b = NewRecordingObserver("B");
    auto c = NewRecordingObserver("C");
    mSubject->AttachObserver(b.get(), kProtocol, IObserver::kDefaultIID, AttachmentKind::kRegular);
    mSubject->AttachObserver(a.get(), kProtocol, IObserver::kDefaultIID);
    mSubject->AttachObserver(c.get(), kOtherProtocol, IObserver::kDefaultIID);
    mSubject->Change(kChange, kProtocol);
    EXPECT_EQ(Log(), (Strings{"B 0x7", "A 0x7"}));
    // Each of a and b is detached under both kinds, although it was attached under only one. The
    // loop relies on a detach that matches no attachment doing nothing.
    for (auto* each : {a.get(), b.get()}) {
        mSubject->DetachObserver(each, kProtocol, IObserver::kDefaultIID, AttachmentKind::kRegular);
        mSubject->DetachObserver(each, kProtocol, IObserver::kDefaultIID);
    }
    mSubject->DetachObserver(c.get(), kOtherProtocol, IObserver::kDefaultIID);
}

// The boss passed is the same either way, but the interface ID given to AttachObserver decides
// which implementation's Update is called. Renaming the second one shows in the log that it was
// the one called.
TEST_F(HostSubjectTest, TheSubjectReachesTheObserverThroughTheInterfaceItAttachedUnder) {
    auto first = NewRecordingObserver("First");
    InterfacePtr<IObserver> secondFace(first.get(), SecondRecordingObserver::kIID);
    // The cast holds because SecondRecordingObserver derives from RecordingObserver.
    static_cast<RecordingObserver*>(secondFace.get())->mName = "Second";
    mSubject->AttachObserver(first.get(), kProtocol, SecondRecordingObserver::kIID);
    mSubject->Change(kChange, kProtocol);
    EXPECT_EQ(Log(), Strings{"Second 0x7"});
    mSubject->DetachObserver(first.get(), kProtocol, SecondRecordingObserver::kIID);
}

// A's reaction detaches B partway through the broadcast. B must then be skipped, so only A's line
// appears, and only A is left to detach.
TEST_F(HostSubjectTest, AnObserverMayDetachAnotherWhileBeingToldAndTheOtherIsNotCalled) {
    auto a = NewRecordingObserver("A");
    auto b = NewRecordingObserver("B");
    a->mOnUpdate = [&](ChangeID) { mSubject->DetachObserver(b.get(), kProtocol, IObserver::kDefaultIID); };
    mSubject->AttachObserver(a.get(), kProtocol, IObserver::kDefaultIID);
    mSubject->AttachObserver(b.get(), kProtocol, IObserver::kDefaultIID);
    mSubject->Change(kChange, kProtocol);
    EXPECT_EQ(Log(), Strings{"A 0x7"});
    mSubject->DetachObserver(a.get(), kProtocol, IObserver::kDefaultIID);
}

// A detaches itself and attaches B while it is being told about 0x7. B first hears 0x8, and A, now
// detached, does not hear 0x8.
TEST_F(HostSubjectTest, AnObserverAttachedWhileOthersAreToldHearsTheNextChange) {
    auto a = NewRecordingObserver("A");
    auto b = NewRecordingObserver("B");
    a->mOnUpdate = [&](ChangeID) {
        mSubject->DetachObserver(a.get(), kProtocol, IObserver::kDefaultIID);
        mSubject->AttachObserver(b.get(), kProtocol, IObserver::kDefaultIID);
    };
    mSubject->AttachObserver(a.get(), kProtocol, IObserver::kDefaultIID);
    mSubject->Change(kChange, kProtocol);
    mSubject->Change(kOtherChange, kProtocol);
    EXPECT_EQ(Log(), (Strings{"A 0x7", "B 0x8"}));
    mSubject->DetachObserver(b.get(), kProtocol, IObserver::kDefaultIID);
}

// The raw pointer lets the test keep using the subject after A's reaction drops mSubject's hold.
// According to the test name, that is the last hold. The broadcast must still reach B. Both
// observers detach themselves, so nothing is left attached when the subject goes.
TEST_F(HostSubjectTest, AnObserverThatReleasesTheLastHoldOfTheSubjectWhileToldFinishesTheBroadcast) {
    auto a = NewRecordingObserver("A");
    auto b = NewRecordingObserver("B");
    ISubject* subject = mSubject.get();
    a->mOnUpdate = [&](ChangeID) {
        subject->DetachObserver(a.get(), kProtocol, IObserver::kDefaultIID);
        mSubject.reset();
    };
    b->mOnUpdate = [&](ChangeID) { subject->DetachObserver(b.get(), kProtocol, IObserver::kDefaultIID); };
    subject->AttachObserver(a.get(), kProtocol, IObserver::kDefaultIID);
    subject->AttachObserver(b.get(), kProtocol, IObserver::kDefaultIID);
    subject->Change(kChange, kProtocol);
    EXPECT_EQ(Log(), (Strings{"A 0x7", "B 0x7"}));
}

// An attachment keeps no hold on the observer's boss, which may go at any time; only one that goes while
// still attached to a live subject is recorded (and taken off the subject).
struct GoingCase {
    const char* name;
    // Detach both attachments before the observer boss goes.
    bool detachFirst;
    // Release the subject before the observer boss goes.
    bool subjectGoesFirst;
    // The lines the ledger must hold afterwards.
    std::vector<std::string> records;
};

// Only StillAttached leaves attachments behind when the boss goes. It expects one line per
// attachment, in the order they were made. Each line names kObserverBoss, kSubjectBoss, the
// interface ID attached under and the protocol.
const GoingCase kGoingCases[] = {
    {"DetachedFirst", true, false, {}},
    {"AfterItsSubject", false, true, {}},
    {"StillAttached",
     false,
     false,
     {"a boss of class 0x9500 went while attached to a subject of class 0x9510 as observer 0x11A for "
      "protocol "
      "0x7000",
      "a boss of class 0x9500 went while attached to a subject of class 0x9510 as observer 0x81C28 for "
      "protocol 0x7001"}},
};

class ObserverGoingTest : public SubjectFixture, public testing::WithParamInterface<GoingCase> {};

TEST_P(ObserverGoingTest, IsRecordedOnlyWhileStillAttachedToALiveSubject) {
    const GoingCase& c = GetParam();
    auto observer = NewRecordingObserver("A");
    mSubject->AttachObserver(observer.get(), kProtocol, IObserver::kDefaultIID);
    InterfacePtr<IObserver> second(observer.get(), SecondRecordingObserver::kIID);
    // The second attachment differs from the first in protocol, interface ID and the pointer
    // passed.
    mSubject->AttachObserver(second.get(), kOtherProtocol, SecondRecordingObserver::kIID);
    // Drops the test's hold taken through the second interface, so that resetting observer below
    // is what lets the boss go.
    second.reset();
    if (c.detachFirst) {
        mSubject->DetachObserver(observer.get(), kProtocol, IObserver::kDefaultIID);
        mSubject->DetachObserver(observer.get(), kOtherProtocol, SecondRecordingObserver::kIID);
    }
    if (c.subjectGoesFirst)
        mSubject.reset();
    observer.reset();

    // The ledger is reached through static calls, so its records are cleared here to keep them out
    // of later tests.
    EXPECT_EQ(host::ObserverLedger::GoneWhileAttached(), c.records);
    host::ObserverLedger::ClearRecords();
    // When the subject still lives, changes on both protocols must reach nobody. This holds
    // whether the attachments were detached or were taken off when the boss went.
    if (mSubject) {
        mSubject->Change(kChange, kProtocol);
        mSubject->Change(kChange, kOtherProtocol);
        EXPECT_TRUE(Log().empty()) << "the subject reaches no observer that has gone";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ObserverGoingTest, testing::ValuesIn(kGoingCases),
                         [](const testing::TestParamInfo<GoingCase>& info) { return info.param.name; });

// The regular observer hears each kProtocol change at once. The lazy one hears nothing until
// DeliverLazy. It then gets one LazyUpdate per protocol, carrying that protocol's changes in
// order: 0x7 0x8 for kProtocol, 0x8 for kOtherProtocol. A second DeliverLazy finds nothing left,
// so the log stays at four lines.
TEST_F(HostSubjectTest, LazyObserversHearTheMergedChangesOncePerProtocolAtTheIdleStep) {
    auto lazy = NewRecordingObserver("L");
    auto regular = NewRecordingObserver("R");
    mSubject->AttachObserver(lazy.get(), kProtocol, IObserver::kDefaultIID, AttachmentKind::kLazy);
    mSubject->AttachObserver(lazy.get(), kOtherProtocol, IObserver::kDefaultIID, AttachmentKind::kLazy);
    mSubject->AttachObserver(regular.get(), kProtocol, IObserver::kDefaultIID, AttachmentKind::kRegular);

    mSubject->Change(kChange, kProtocol);
    mSubject->Change(kOtherChange, kOtherProtocol);
    mSubject->Change(kOtherChange, kProtocol);
    EXPECT_EQ(Log(), (Strings{"R 0x7", "R 0x8"}));

    host::Notifications::DeliverLazy();
    EXPECT_EQ(Log(), (Strings{"R 0x7", "R 0x8", "L lazy 0x7 0x8", "L lazy 0x8"}));
    host::Notifications::DeliverLazy();
    EXPECT_EQ(Log().size(), 4u);

    mSubject->DetachObserver(lazy.get(), kProtocol, IObserver::kDefaultIID, AttachmentKind::kLazy);
    mSubject->DetachObserver(lazy.get(), kOtherProtocol, IObserver::kDefaultIID, AttachmentKind::kLazy);
    mSubject->DetachObserver(regular.get(), kProtocol, IObserver::kDefaultIID, AttachmentKind::kRegular);
}

// The change broadcast from inside the first LazyUpdate is queued rather than delivered in the
// same pass. It arrives only on the second DeliverLazy.
TEST_F(HostSubjectTest, AChangeBroadcastFromALazyUpdateWaitsForTheNextIdleStep) {
    auto lazy = NewRecordingObserver("L");
    lazy->mOnUpdate = [&](ChangeID) { mSubject->Change(kOtherChange, kProtocol); };
    mSubject->AttachObserver(lazy.get(), kProtocol, IObserver::kDefaultIID, AttachmentKind::kLazy);
    mSubject->Change(kChange, kProtocol);
    host::Notifications::DeliverLazy();
    EXPECT_EQ(Log(), Strings{"L lazy 0x7"});
    host::Notifications::DeliverLazy();
    EXPECT_EQ(Log(), (Strings{"L lazy 0x7", "L lazy 0x8"}));
    mSubject->DetachObserver(lazy.get(), kProtocol, IObserver::kDefaultIID, AttachmentKind::kLazy);
}

// First's reaction detaches second during the lazy delivery, and the change already queued for
// second is then dropped. Second is already detached, so only first is detached at the end.
TEST_F(HostSubjectTest, NothingLazyIsDeliveredForAnObserverDetachedBeforeTheIdleStep) {
    auto first = NewRecordingObserver("First");
    auto second = NewRecordingObserver("Second");
    first->mOnUpdate = [&](ChangeID) {
        mSubject->DetachObserver(second.get(), kProtocol, IObserver::kDefaultIID, AttachmentKind::kLazy);
    };
    mSubject->AttachObserver(first.get(), kProtocol, IObserver::kDefaultIID, AttachmentKind::kLazy);
    mSubject->AttachObserver(second.get(), kProtocol, IObserver::kDefaultIID, AttachmentKind::kLazy);
    mSubject->Change(kChange, kProtocol);
    host::Notifications::DeliverLazy();
    EXPECT_EQ(Log(), Strings{"First lazy 0x7"});
    mSubject->DetachObserver(first.get(), kProtocol, IObserver::kDefaultIID, AttachmentKind::kLazy);
}

// The queued change dies with its subject. The lazy observer is left attached, but the subject
// went first, and the going cases show that this is not recorded.
TEST_F(HostSubjectTest, NothingLazyIsDeliveredFromASubjectThatWentBeforeTheIdleStep) {
    auto lazy = NewRecordingObserver("L");
    mSubject->AttachObserver(lazy.get(), kProtocol, IObserver::kDefaultIID, AttachmentKind::kLazy);
    mSubject->Change(kChange, kProtocol);
    mSubject.reset();
    host::Notifications::DeliverLazy();
    EXPECT_TRUE(Log().empty());
}

// The class ID is printed for whichever of the host's bosses lacks ISubject.
TEST_F(HostSubjectTest, TheHostsBossesCarryASubject) {
    for (ClassID each : {host::kSessionBoss, host::kApplicationBoss, host::kWorkspaceBoss}) {
        InterfacePtr<ISubject> subject(TheHost().GetHostBoss(each), ISubject::kDefaultIID);
        EXPECT_TRUE(subject) << each.Get();
    }
}

} // namespace

namespace {

// AttachmentsOf lists the boss's current attachments, lazy ones included, one line each, in the
// order they were made. The list is empty once both are detached.
TEST_F(SubjectFixture, TheLedgerListsTheAttachmentsAnObserverBossHoldsNow) {
    auto observer = NewRecordingObserver("A");
    InterfacePtr<IObserver> second(observer.get(), SecondRecordingObserver::kIID);
    mSubject->AttachObserver(observer.get(), kProtocol, IObserver::kDefaultIID);
    mSubject->AttachObserver(second.get(), kOtherProtocol, SecondRecordingObserver::kIID,
                             AttachmentKind::kLazy);
    EXPECT_THAT(host::ObserverLedger::AttachmentsOf(observer.get()),
                testing::ElementsAre("a subject of class 0x9510 as observer 0x11A for protocol 0x7000",
                                     "a subject of class 0x9510 as observer 0x81C28 for protocol 0x7001"));
    mSubject->DetachObserver(observer.get(), kProtocol, IObserver::kDefaultIID);
    mSubject->DetachObserver(second.get(), kOtherProtocol, SecondRecordingObserver::kIID,
                             AttachmentKind::kLazy);
    EXPECT_THAT(host::ObserverLedger::AttachmentsOf(observer.get()), testing::IsEmpty());
}

} // namespace

namespace {

// One RunIdle call merges the two queued changes into a single delivery and reports it with a
// change count of 2. The next call has nothing left to deliver. The subject class expected is
// kSubjectBoss.
TEST_F(SubjectFixture, AnIdleStepReportsEachLazyDeliveryWithItsClassesAndItsChanges) {
    auto observer = NewRecordingObserver("A");
    mSubject->AttachObserver(observer.get(), kProtocol, IObserver::kDefaultIID, AttachmentKind::kLazy);
    mSubject->Change(ChangeID{0x7}, kProtocol);
    mSubject->Change(ChangeID{0x8}, kProtocol);
    const host::IdleStep step = TheHost().RunIdle(0);
    ASSERT_EQ(step.lazyDeliveries.size(), 1u);
    EXPECT_EQ(step.lazyDeliveries[0].observerClass, kObserverBoss);
    EXPECT_EQ(step.lazyDeliveries[0].subjectClass, ClassID{0x9510});
    EXPECT_EQ(step.lazyDeliveries[0].protocol, kProtocol);
    EXPECT_EQ(step.lazyDeliveries[0].changes, 2u);
    EXPECT_TRUE(TheHost().RunIdle(0).lazyDeliveries.empty());
    mSubject->DetachObserver(observer.get(), kProtocol, IObserver::kDefaultIID, AttachmentKind::kLazy);
}

} // namespace
