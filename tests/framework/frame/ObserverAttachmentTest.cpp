/*
 * Exercises the AttachObserverTo and DetachObserverFrom families against a real host document,
 * checking both what each call returns and what the subject actually holds afterwards. The fixture
 * opens a document and keeps it in two forms, as an interface pointer and as its UIDRef, so both
 * families can reach the same subject. It also creates one recording observer, and IsAttached
 * questions that document's ISubject directly. Table-driven tests cover the call forms, the
 * meaning of the integer kind argument, and the bug alert each bad argument raises. A final test
 * puts the host into script mode to check that a failed argument check throws instead of alerting.
 */
#include "framework/frame/ObserverAttachment.h"

#include "framework/failure/FailThrow.h"
#include "runtime/database/Documents.h"
#include "sdk/database/PersistUtils.h"
#include "sdk/document/IDocument.h"
#include "sdk/objectmodel/UtilsBoss.h"
#include "sdk/observer/ISubject.h"
#include "sdk/session/IScriptUtils.h"
#include "tests/framework/frame/GuardedHostFixture.h"
#include "tests/host/observer/RecordingObserver.h"

#include <functional>

namespace {

// File tag that each expected bug alert text is built from; BugText combines it with a case's
// source line and failed check.
constexpr FileTag kSubjectTag = MakeFileTag("*SUB");
// Two distinct protocols, so attaching under one can be checked not to disturb an attachment under
// the other.
constexpr ProtocolID kProtocol{0x7000};
constexpr ProtocolID kOtherProtocol{0x7001};
// The observer IID used by forms that pass none, and the recording observer's own IID for forms
// that pass one explicitly.
constexpr PMIID kObserverIID = IObserver::kDefaultIID;
constexpr PMIID kOwnObserverIID = SecondRecordingObserver::kIID;

// A document to observe, through its interface or its UIDRef, and an observer.
class ObserverAttachmentTest : public GuardedHostFixture {
protected:
    // The observer boss is defined before the observer is created. The subject is queried from the
    // opened document itself, so IsAttached sees the same ISubject that the functions under test
    // reach, whichever target form they take.
    void SetUp() override {
        GuardedHostFixture::SetUp();
        DefineObserverBoss(TheHost().Objects());
        mDocument = TheHost().OpenDocuments().Open();
        mDocumentRef = GetUIDRef(mDocument);
        mSubject = InterfacePtr<ISubject>(mDocument, ISubject::kDefaultIID);
        mObserver = NewRecordingObserver("Observer");
    }

    // Both references are released before the base fixture's own teardown runs, so neither is held
    // past it.
    void TearDown() override {
        mSubject.reset();
        mObserver.reset();
        GuardedHostFixture::TearDown();
    }

    // Asks only about the fixture's observer; kFalse from the subject becomes false and any other
    // value becomes true.
    bool IsAttached(ProtocolID iProtocol, PMIID iObserverIID, AttachmentKind iKind) const {
        return mSubject->IsAttached(mObserver.get(), iProtocol, iObserverIID, iKind) != kFalse;
    }

    IDocument* mDocument = nullptr;
    UIDRef mDocumentRef;
    InterfacePtr<ISubject> mSubject;
    InterfacePtr<RecordingObserver> mObserver;
};

// One of the ten forms: how it attaches and detaches the observer to and from the document for kProtocol,
// and under which observer IID and kind the subject then holds it.
struct FormCase {
    // Used as the generated test name, so it must be unique and a valid identifier.
    const char* name;
    // Each form is a callable over the observer, the document pointer and its UIDRef; a form uses
    // whichever target it needs and ignores the other.
    std::function<bool(IObserver*, IDocument*, const UIDRef&)> attach;
    std::function<bool(IObserver*, IDocument*, const UIDRef&)> detach;
    // The IID and kind that IsAttached must find after attaching, which shows what the form's
    // defaults turn into at the subject.
    PMIID observerIID;
    AttachmentKind kind;
};

// Forms without a leading integer are held under the host default kind, a leading 1 is held as
// lazy and a leading 0 as regular. Forms that pass no IID are held under kObserverIID.
const FormCase kFormCases[] = {
    {"InterfaceWithObserverIID",
     [](IObserver* o, IDocument* d, const UIDRef&) {
         return AttachObserverTo(o, d, kProtocol, kOwnObserverIID);
     },
     [](IObserver* o, IDocument* d, const UIDRef&) {
         return DetachObserverFrom(o, d, kProtocol, kOwnObserverIID);
     },
     kOwnObserverIID, AttachmentKind::kHostDefault},
    {"Interface", [](IObserver* o, IDocument* d, const UIDRef&) { return AttachObserverTo(o, d, kProtocol); },
     [](IObserver* o, IDocument* d, const UIDRef&) { return DetachObserverFrom(o, d, kProtocol); },
     kObserverIID, AttachmentKind::kHostDefault},
    {"InterfaceLazy",
     [](IObserver* o, IDocument* d, const UIDRef&) { return AttachObserverTo(1, o, d, kProtocol); },
     [](IObserver* o, IDocument* d, const UIDRef&) { return DetachObserverFrom(1, o, d, kProtocol); },
     kObserverIID, AttachmentKind::kLazy},
    {"UIDRefWithObserverIID",
     [](IObserver* o, IDocument*, const UIDRef& r) {
         return AttachObserverTo(0, o, r, kProtocol, kOwnObserverIID);
     },
     [](IObserver* o, IDocument*, const UIDRef& r) {
         return DetachObserverFrom(0, o, r, kProtocol, kOwnObserverIID);
     },
     kOwnObserverIID, AttachmentKind::kRegular},
    {"UIDRef", [](IObserver* o, IDocument*, const UIDRef& r) { return AttachObserverTo(1, o, r, kProtocol); },
     [](IObserver* o, IDocument*, const UIDRef& r) { return DetachObserverFrom(1, o, r, kProtocol); },
     kObserverIID, AttachmentKind::kLazy},
};

class AttachmentFormTest : public ObserverAttachmentTest, public testing::WithParamInterface<FormCase> {};

// Runs each form through a full cycle. A detach before any attach reports false, a repeated attach
// reports false, and a repeated detach reports false, and none of these refusals may raise an
// alert.
TEST_P(AttachmentFormTest, AttachesOnlyWhenNotAttachedAndDetachesOnlyWhenAttached) {
    const FormCase& c = GetParam();
    EXPECT_FALSE(c.detach(mObserver.get(), mDocument, mDocumentRef));
    EXPECT_TRUE(c.attach(mObserver.get(), mDocument, mDocumentRef));
    EXPECT_TRUE(IsAttached(kProtocol, c.observerIID, c.kind));
    // The same observer, protocol and IID again is refused rather than attached a second time.
    EXPECT_FALSE(c.attach(mObserver.get(), mDocument, mDocumentRef));

    EXPECT_TRUE(c.detach(mObserver.get(), mDocument, mDocumentRef));
    EXPECT_FALSE(IsAttached(kProtocol, c.observerIID, c.kind));
    // After the real detach, nothing is left for a further detach to remove.
    EXPECT_FALSE(c.detach(mObserver.get(), mDocument, mDocumentRef));
    EXPECT_TRUE(AlertTexts().empty());
}

INSTANTIATE_TEST_SUITE_P(Forms, AttachmentFormTest, testing::ValuesIn(kFormCases),
                         [](const testing::TestParamInfo<FormCase>& info) { return info.param.name; });

// The integer given as the kind argument, and the AttachmentKind the subject is then expected to
// hold.
struct KindCase {
    const char* name;
    int32 given;
    AttachmentKind held;
};

// Only 0 and 1 select regular and lazy. 2 and each other tested value, including 5 and -1, fall
// back to the host default.
const KindCase kKindCases[] = {
    {"Regular", 0, AttachmentKind::kRegular},
    {"Lazy", 1, AttachmentKind::kLazy},
    {"HostDefault", 2, AttachmentKind::kHostDefault},
    {"FiveIsTheHostDefault", 5, AttachmentKind::kHostDefault},
    {"NegativeIsTheHostDefault", -1, AttachmentKind::kHostDefault},
};

class AttachmentKindTest : public ObserverAttachmentTest, public testing::WithParamInterface<KindCase> {};

// Attaches through the interface form and detaches through the UIDRef form with the same integer,
// so both families are exercised on a single attachment.
TEST_P(AttachmentKindTest, ReachesTheHostAsItsKind) {
    const KindCase& c = GetParam();
    EXPECT_TRUE(AttachObserverTo(c.given, mObserver.get(), mDocument, kProtocol));
    EXPECT_TRUE(IsAttached(kProtocol, kObserverIID, c.held));
    EXPECT_TRUE(DetachObserverFrom(c.given, mObserver.get(), mDocumentRef, kProtocol));
    EXPECT_FALSE(IsAttached(kProtocol, kObserverIID, c.held));
}

INSTANTIATE_TEST_SUITE_P(Kinds, AttachmentKindTest, testing::ValuesIn(kKindCases),
                         [](const testing::TestParamInfo<KindCase>& info) { return info.param.name; });

// Attachments are told apart by protocol, so detaching one protocol leaves the other attached.
TEST_F(ObserverAttachmentTest, TwoProtocolsAreAttachedAndDetachedSeparately) {
    EXPECT_TRUE(AttachObserverTo(mObserver.get(), mDocument, kProtocol));
    EXPECT_TRUE(AttachObserverTo(mObserver.get(), mDocument, kOtherProtocol));
    EXPECT_TRUE(DetachObserverFrom(mObserver.get(), mDocument, kProtocol));
    // Checked after the first detach, so a detach that removed both attachments would fail here.
    EXPECT_TRUE(IsAttached(kOtherProtocol, kObserverIID, AttachmentKind::kHostDefault));
    EXPECT_TRUE(DetachObserverFrom(mObserver.get(), mDocument, kOtherProtocol));
}

// The same separation holds for the observer IID under a single protocol.
TEST_F(ObserverAttachmentTest, TwoObserverIIDsAreAttachedAndDetachedSeparately) {
    EXPECT_TRUE(AttachObserverTo(mObserver.get(), mDocument, kProtocol, kObserverIID));
    EXPECT_TRUE(AttachObserverTo(mObserver.get(), mDocument, kProtocol, kOwnObserverIID));
    EXPECT_TRUE(DetachObserverFrom(mObserver.get(), mDocument, kProtocol, kObserverIID));
    EXPECT_TRUE(IsAttached(kProtocol, kOwnObserverIID, AttachmentKind::kHostDefault));
    EXPECT_TRUE(DetachObserverFrom(mObserver.get(), mDocument, kProtocol, kOwnObserverIID));
}

// What each family reports for a null observer, a missing subject and a subject without ISubject.
struct ReportCase {
    // Used as the generated test name.
    const char* name;
    std::function<void(IObserver*, IPMUnknown*, const UIDRef&)> call;
    // When set, the call receives a null observer instead of the fixture's.
    bool nullObserver;
    // The source line that the expected bug alert names; cases that fail the same check share it.
    SourceLine line;
    const char* argument; // the failed check; none for a missing ISubject
};

// A subject of the wrong kind: the utilities boss carries no ISubject; UID 99 is nothing in the document.
const ReportCase kReportCases[] = {
    {"AttachNullObserverFirst",
     [](IObserver* o, IPMUnknown*, const UIDRef&) { AttachObserverTo(o, nullptr, kProtocol); }, true, 189,
     "iObserverP != NULL"},
    {"AttachNullInterface",
     [](IObserver* o, IPMUnknown*, const UIDRef&) { AttachObserverTo(0, o, nullptr, kProtocol); }, false, 190,
     "iDestInterfaceP != NULL"},
    {"AttachInterfaceWithoutSubject",
     [](IObserver* o, IPMUnknown* s, const UIDRef&) { AttachObserverTo(o, s, kProtocol, kObserverIID); },
     false, 193, nullptr},
    {"AttachUIDRefNullObserver",
     [](IObserver* o, IPMUnknown*, const UIDRef& r) { AttachObserverTo(0, o, r, kProtocol); }, true, 263,
     "iObserverP != NULL"},
    {"AttachUIDRefWithoutUID",
     [](IObserver* o, IPMUnknown*, const UIDRef& r) {
         // A UIDRef with the document's database but kInvalidUID fails the same UIDRef check as
         // one without a database.
         AttachObserverTo(0, o, UIDRef(r.GetDataBase(), kInvalidUID), kProtocol);
     },
     false, 264, "iDestUIDRef != NULL"},
    {"AttachUIDRefWithoutDataBase",
     [](IObserver* o, IPMUnknown*, const UIDRef& r) {
         // A null database paired with the document's UID; the expected text shows it hits the
         // same check as an invalid UID.
         AttachObserverTo(1, o, UIDRef(nullptr, r.GetUID()), kProtocol, kObserverIID);
     },
     false, 264, "iDestUIDRef != NULL"},
    {"AttachUIDRefWithoutSubject",
     [](IObserver* o, IPMUnknown*, const UIDRef& r) {
         // Both parts of the UIDRef are set, so the argument check passes and the failure comes
         // from finding no subject, which reports without a failed-check text.
         AttachObserverTo(0, o, UIDRef(r.GetDataBase(), 99), kProtocol);
     },
     false, 267, nullptr},
    {"DetachNullObserverFirst",
     [](IObserver* o, IPMUnknown*, const UIDRef&) {
         // Both arguments are null, yet the expected report names the observer check, so the
         // observer is checked before the target.
         DetachObserverFrom(o, nullptr, kProtocol, kObserverIID);
     },
     true, 358, "iObserverP != NULL"},
    {"DetachNullInterface",
     [](IObserver* o, IPMUnknown*, const UIDRef&) { DetachObserverFrom(o, nullptr, kProtocol); }, false, 359,
     "iDestInterfaceP != NULL"},
    {"DetachInterfaceWithoutSubject",
     [](IObserver* o, IPMUnknown* s, const UIDRef&) { DetachObserverFrom(2, o, s, kProtocol); }, false, 362,
     nullptr},
    {"DetachUIDRefNullObserver",
     [](IObserver* o, IPMUnknown*, const UIDRef& r) { DetachObserverFrom(0, o, r, kProtocol, kObserverIID); },
     true, 432, "iObserverP != NULL"},
    {"DetachUIDRefWithoutUID",
     [](IObserver* o, IPMUnknown*, const UIDRef& r) {
         DetachObserverFrom(0, o, UIDRef(r.GetDataBase(), kInvalidUID), kProtocol);
     },
     false, 433, "iDestUIDRef != NULL"},
    {"DetachUIDRefWithoutSubject",
     [](IObserver* o, IPMUnknown*, const UIDRef& r) {
         DetachObserverFrom(1, o, UIDRef(r.GetDataBase(), 99), kProtocol, kObserverIID);
     },
     false, 436, nullptr},
};

class AttachmentReportTest : public ObserverAttachmentTest, public testing::WithParamInterface<ReportCase> {};

// Each case must raise exactly one bug alert, built from the subject's file tag, the case's line
// and its failed check (empty text when the target lacks ISubject). The call must then end in the
// silent failure code rather than return.
TEST_P(AttachmentReportTest, ShowsTheBugAlertOfItsLineAndAbortsSilently) {
    const ReportCase& c = GetParam();
    // A live object of the wrong kind for the WithoutSubject interface cases; cases that do not
    // use it ignore it.
    InterfacePtr<IPMUnknown> noSubject(UtilsBoss::QueryUtils(IScriptUtils::kDefaultIID));
    IObserver* observer = c.nullObserver ? nullptr : mObserver.get();
    // The failure is caught here, so the lambdas discard the calls' return values.
    const SCFailInfo caught = CatchFailure([&] { c.call(observer, noSubject.get(), mDocumentRef); });
    EXPECT_EQ(caught.GetCode(), SCSilentFailCode);
    EXPECT_EQ(AlertTexts(),
              std::vector<std::string>{BugText(kSubjectTag, c.line, c.argument ? c.argument : "")});
}

INSTANTIATE_TEST_SUITE_P(Cases, AttachmentReportTest, testing::ValuesIn(kReportCases),
                         [](const testing::TestParamInfo<ReportCase>& info) { return info.param.name; });

// With a script running, the same null-observer check ends in kSCArgCheckInScriptCode and shows no
// alert, unlike the silent failure after an alert in the cases above.
TEST_F(ObserverAttachmentTest, AFailedArgumentCheckWhileAScriptRunsThrowsItsCodeWithoutAnAlert) {
    TheHost().SetScriptRunning(true);
    const SCFailInfo caught = CatchFailure([&] { AttachObserverTo(nullptr, mDocument, kProtocol); });
    EXPECT_EQ(caught.GetCode(), kSCArgCheckInScriptCode);
    EXPECT_TRUE(AlertTexts().empty());
}

} // namespace
