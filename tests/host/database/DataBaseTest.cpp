/*
 * Checks the host's object databases. Objects created into a document's database get UIDs in order
 * and are found again by UID through any interface of their class. A failed creation takes no UID,
 * and objects are released when their database or document goes. The fixture opens one document,
 * which is UID 1 of its own database, so the first object a test creates there gets UID 2. A bare
 * host::DataBase built inside a test numbers from 1. A parameterised suite pins when a UIDRef
 * counts as valid.
 */
#include "runtime/database/DataBase.h"
#include "runtime/HostClasses.h"
#include "runtime/database/Documents.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/database/PersistUtils.h"
#include "sdk/document/IDocument.h"
#include "sdk/objectmodel/CreateObject.h"
#include "sdk/observer/ISubject.h"
#include "sdk/session/ISession.h"
#include "sdk/session/IWorkspace.h"
#include "tests/host/objectmodel/TracedImplementation.h"
#include "tests/support/HostOnlyFixture.h"

namespace {

constexpr ClassID kNoteBoss{0x9600};

// A host with one open document and a class of two interfaces to put into it.
class DataBaseTest : public HostOnlyFixture {
protected:
    void SetUp() override {
        HostOnlyFixture::SetUp();
        // Implementation 0xA answers kFirstIID and 0xB answers kSecondIID, so NumberBehind can
        // tell which of the two a query reached.
        TheHost().Objects().RegisterImplementation(TracedRecord<0xA>());
        TheHost().Objects().RegisterImplementation(TracedRecord<0xB>());
        TheHost().Objects().DefineClass(
            kNoteBoss, "note", {{kFirstIID, ImplementationID{0xA}}, {kSecondIID, ImplementationID{0xB}}});
        mDocument = TheHost().OpenDocuments().Open();
        // A fatal ASSERT inside SetUp skips the test body, so no test goes on to use a null
        // document or database.
        ASSERT_NE(mDocument, nullptr);
        mDataBase = mDocument->GetDocDataBase();
        ASSERT_NE(mDataBase, nullptr);
    }

    IDocument* mDocument = nullptr;
    IDataBase* mDataBase = nullptr;
};

// The document boss is UID 1 of its own database, and a second open document gets a separate
// database. All lists documents in the order they were opened.
TEST_F(DataBaseTest, ADocumentIsTheFirstObjectOfItsOwnDataBaseAndCarriesASubject) {
    EXPECT_EQ(GetUIDRef(mDocument), UIDRef(mDataBase, 1));
    EXPECT_EQ(mDataBase->GetClass(1), host::kDocumentBoss);
    InterfacePtr<ISubject> subject(static_cast<ISubject*>(mDataBase->Instantiate(1, ISubject::kDefaultIID)));
    EXPECT_TRUE(subject);
    IDocument* other = TheHost().OpenDocuments().Open();
    EXPECT_NE(other->GetDocDataBase(), mDataBase);
    EXPECT_EQ(TheHost().OpenDocuments().All(), (std::vector<IDocument*>{mDocument, other}));
}

// Two creations give UIDs 2 and 3, after the document's 1. Asking UID 2 for kSecondIID, though it
// was made through kFirstIID, reaches implementation 0xB of the same boss and still maps back to
// UID 2.
TEST_F(DataBaseTest, NewObjectsGetTheNextUIDAndAreFoundByUIDFromAnyOfTheirInterfaces) {
    InterfacePtr<IPMUnknown> first(CreateObject(mDataBase, kNoteBoss, kFirstIID));
    InterfacePtr<IPMUnknown> second(CreateObject(mDataBase, kNoteBoss, kSecondIID));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(mDataBase->GetUID(first.get()), 2u);
    EXPECT_EQ(GetUIDRef(second.get()), UIDRef(mDataBase, 3));
    EXPECT_EQ(mDataBase->GetClass(3), kNoteBoss);

    InterfacePtr<IPMUnknown> again(mDataBase->Instantiate(2, kSecondIID));
    EXPECT_EQ(NumberBehind(again.get(), kSecondIID), 0xBu);
    EXPECT_EQ(mDataBase->GetUID(again.get()), 2u);
}

// A UID never given (9), or an interface the class lacks, instantiates to null. An unknown UID has
// the default ClassID.
TEST_F(DataBaseTest, WhatTheDataBaseDoesNotHoldIsNotFound) {
    InterfacePtr<IPMUnknown> note(CreateObject(mDataBase, kNoteBoss, kFirstIID));
    EXPECT_EQ(mDataBase->Instantiate(9, kFirstIID), nullptr);
    EXPECT_EQ(mDataBase->Instantiate(2, PMIID{0x9999}), nullptr);
    EXPECT_EQ(mDataBase->GetClass(9), ClassID{});

    // Made without a database, the object has no database, no UID and an invalid UIDRef, and the
    // fixture's database does not claim it either.
    InterfacePtr<IPMUnknown> loose(CreateObject(kNoteBoss, kFirstIID));
    EXPECT_EQ(GetDataBase(loose.get()), nullptr);
    EXPECT_EQ(GetUID(loose.get()), kInvalidUID);
    EXPECT_FALSE(GetUIDRef(loose.get()).IsValid());
    EXPECT_EQ(mDataBase->GetUID(loose.get()), kInvalidUID);
    EXPECT_EQ(mDataBase->GetUID(nullptr), kInvalidUID);
}

// An unknown class, an interface the class lacks and a null database each fail without taking a
// UID, so the first object that is made still gets 2.
TEST_F(DataBaseTest, AnObjectThatCannotBeMadeUsesNoUID) {
    EXPECT_EQ(CreateObject(mDataBase, ClassID{0x9999}, IID_IUNKNOWN), nullptr);
    EXPECT_EQ(CreateObject(mDataBase, kNoteBoss, PMIID{0x9999}), nullptr);
    EXPECT_EQ(CreateObject(nullptr, kNoteBoss, kFirstIID), nullptr);
    InterfacePtr<IPMUnknown> note(CreateObject(mDataBase, kNoteBoss, kFirstIID));
    EXPECT_EQ(GetUID(note.get()), 2u);
}

TEST_F(DataBaseTest, ClosingADocumentReleasesEveryObjectOfItsDataBase) {
    // Worked count: with N live bosses before, the two notes make N + 2. Closing then removes both
    // notes and the document boss, giving N - 1.
    const int liveBefore = host::ObjectModel::LiveBossCount();
    // The temporary InterfacePtr releases its reference at the end of the statement, so the note
    // stays alive only through its database.
    InterfacePtr<IPMUnknown>(CreateObject(mDataBase, kNoteBoss, kFirstIID));
    InterfacePtr<IPMUnknown>(CreateObject(mDataBase, kNoteBoss, kFirstIID));
    EXPECT_EQ(host::ObjectModel::LiveBossCount(), liveBefore + 2);

    TheHost().OpenDocuments().Close(mDocument);
    EXPECT_EQ(host::ObjectModel::LiveBossCount(), liveBefore - 1);
    EXPECT_TRUE(TheHost().OpenDocuments().All().empty());
}

// Index i holds UID i + 1. Dropping every third index from 0 drops UIDs 1, 4, 7 and so on, which
// is the check i % 3 == 0 below. made still holds those objects, yet the database no longer knows
// them.
TEST_F(DataBaseTest, ManyObjectsAreEachFoundByUIDAndByObjectUntilDropped) {
    host::DataBase dataBase;
    std::vector<InterfacePtr<IPMUnknown>> made;
    for (int i = 0; i < 2000; ++i)
        made.emplace_back(dataBase.NewObject(kNoteBoss, kSecondIID));
    for (int i = 0; i < 2000; i += 3)
        dataBase.Drop(static_cast<UID>(i + 1));

    for (int i = 0; i < 2000; ++i) {
        const UID uid = static_cast<UID>(i + 1);
        const bool dropped = i % 3 == 0;
        InterfacePtr<IPMUnknown> found(dataBase.Instantiate(uid, kFirstIID));
        EXPECT_EQ(found.get() != nullptr, !dropped) << uid;
        EXPECT_EQ(dataBase.GetUID(made[i].get()), dropped ? kInvalidUID : uid);
        EXPECT_EQ(dataBase.GetClass(uid), dropped ? ClassID{} : kNoteBoss);
        if (found) {
            EXPECT_EQ(dataBase.GetUID(found.get()), uid) << "any interface of the boss names it";
        }
    }
    // UIDs run on past the highest ever given: after 2000 the next is 2001, although 1, 4, 7 and
    // so on are free.
    InterfacePtr<IPMUnknown> next(dataBase.NewObject(kNoteBoss, kFirstIID));
    EXPECT_EQ(dataBase.GetUID(next.get()), 2001u) << "a dropped UID is not given again";
    // Hold is given the boss's IUnknown. For a boss it already holds, it returns the UID that boss
    // already has.
    InterfacePtr<IPMUnknown> boss(next.get(), IID_IUNKNOWN);
    EXPECT_EQ(dataBase.Hold(boss.get(), kNoteBoss), 2001u) << "a boss held already keeps its UID";
}

// The throwaway object takes UID 1 in second, so the held boss gets 2 there, unlike its 1 in
// first. GetDataBase reports the database that held the boss first and turns to the other once
// that one drops it. After both drop it, there is none.
TEST_F(DataBaseTest, ABossHeldByTwoDataBasesHasAUIDInEachAndIsFoundUntilBothDropIt) {
    host::DataBase first;
    host::DataBase second;
    InterfacePtr<IPMUnknown> made(first.NewObject(kNoteBoss, kFirstIID));
    InterfacePtr<IPMUnknown> boss(made.get(), IID_IUNKNOWN);
    second.NewObject(kNoteBoss, kFirstIID)->Release();
    const UID inSecond = second.Hold(boss.get(), kNoteBoss);
    ASSERT_EQ(inSecond, 2u);

    EXPECT_EQ(first.GetUID(made.get()), 1u);
    EXPECT_EQ(second.GetUID(made.get()), inSecond);
    EXPECT_EQ(GetDataBase(made.get()), &first) << "the database that took it first";
    first.Drop(1);
    EXPECT_EQ(first.GetUID(made.get()), kInvalidUID);
    EXPECT_EQ(second.GetUID(made.get()), inSecond);
    EXPECT_EQ(GetDataBase(made.get()), &second);
    second.Drop(inSecond);
    EXPECT_EQ(second.GetUID(made.get()), kInvalidUID);
    EXPECT_EQ(GetDataBase(made.get()), nullptr);
}

// Two extra classes log as C and D and are made in the order C, D, C inside the block. The trace
// is cleared before the block ends, so the expected list holds only what is logged as the database
// is destroyed.
TEST_F(DataBaseTest, ADataBaseReleasesItsObjectsLastMadeFirst) {
    TheHost().Objects().RegisterImplementation(TracedRecord<0xC>());
    TheHost().Objects().RegisterImplementation(TracedRecord<0xD>());
    TheHost().Objects().DefineClass(ClassID{0x9601}, "c", {{kFirstIID, ImplementationID{0xC}}});
    TheHost().Objects().DefineClass(ClassID{0x9602}, "d", {{kFirstIID, ImplementationID{0xD}}});
    {
        host::DataBase dataBase;
        for (ClassID each : {ClassID{0x9601}, ClassID{0x9602}, ClassID{0x9601}})
            InterfacePtr<IPMUnknown>(dataBase.NewObject(each, kFirstIID));
        Trace().clear();
    }
    EXPECT_EQ(Trace(), (std::vector<std::string>{"-C", "-D", "-C"}));
}

// Ending the session closes the document the fixture opened.
TEST_F(DataBaseTest, DocumentsCloseWhenTheSessionEnds) {
    TheHost().EndSession();
    EXPECT_TRUE(TheHost().OpenDocuments().All().empty());
}

// The workspace lives in the session's own database, not in a document's, and carries a subject.
// Both references are dropped before EndSession, after which the host has no session database.
TEST_F(DataBaseTest, TheWorkspaceIsAnObjectOfTheSessionsDataBase) {
    InterfacePtr<IWorkspace> workspace(GetExecutionContextSession()->QueryWorkspace());
    const UIDRef ref = GetUIDRef(workspace.get());
    ASSERT_TRUE(ref.IsValid());
    EXPECT_EQ(ref.GetDataBase(), TheHost().GetSessionDataBase());
    EXPECT_EQ(ref.GetDataBase()->GetClass(ref.GetUID()), host::kWorkspaceBoss);
    InterfacePtr<ISubject> subject(
        static_cast<ISubject*>(ref.GetDataBase()->Instantiate(ref.GetUID(), ISubject::kDefaultIID)));
    EXPECT_TRUE(subject);

    workspace.reset();
    subject.reset();
    TheHost().EndSession();
    EXPECT_EQ(TheHost().GetSessionDataBase(), nullptr);
}

// One row of the UIDRef validity table. name becomes the suffix of the generated test name.
struct UIDRefCase {
    const char* name;
    bool hasDataBase;
    UID uid;
    bool valid;
};

// Only a UIDRef with both a database and a UID other than kInvalidUID is valid.
const UIDRefCase kUIDRefCases[] = {
    {"DataBaseAndUID", true, 5, true},
    {"DataBaseWithoutUID", true, kInvalidUID, false},
    {"UIDWithoutDataBase", false, 5, false},
    {"Neither", false, kInvalidUID, false},
};

class UIDRefTest : public DataBaseTest, public testing::WithParamInterface<UIDRefCase> {};

TEST_P(UIDRefTest, IsValidOnlyWithADataBaseAndAUID) {
    const UIDRefCase& c = GetParam();
    EXPECT_EQ(UIDRef(c.hasDataBase ? mDataBase : nullptr, c.uid).IsValid(), c.valid);
}

// Test names come from the name field, so each must be unique and use only letters, digits or
// underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Cases, UIDRefTest, testing::ValuesIn(kUIDRefCases),
                         [](const testing::TestParamInfo<UIDRefCase>& info) { return info.param.name; });

} // namespace
