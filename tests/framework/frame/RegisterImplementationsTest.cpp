/*
 * Tests PlugIn::RegisterImplementations, which walks the module's linked ImplementationList of
 * factory records and hands each one to the session's IImplementationRegistry under the plug-in ID
 * passed in. ScopedImplementationList swaps test records into that list for one test and restores
 * the module's list afterwards. Registered then filters the host's object model by plug-in ID to
 * show what arrived and in what order. A final test walks the module's real list and drives each
 * record's factory functions against a FakeBoss.
 */
#include "framework/frame/ImplementationRegistry.h"
#include "framework/frame/PlugIn.h"
#include "runtime/HostClasses.h"
#include "sdk/objectmodel/IImplementationRegistry.h"
#include "tests/framework/frame/FakeBoss.h"
#include "tests/support/HostOnlyFixture.h"

#include <set>
#include <vector>

namespace {

// Functions whose addresses the test records carry. Only their identity is compared after
// registration, so none of them does any work.
IPMUnknown* CreateNothing(IPMUnknown*) {
    return nullptr;
}
void DestroyNothing(IPMUnknown*) {}
unsigned SizeOfNothing() {
    return 0;
}
void PersistNothing(IPMUnknown*, IPMStream*, ImplementationID) {}
// Every test record serves these two IIDs.
constexpr PMIID kServed[] = {PMIID{0x9001}, PMIID{0x9002}};

// Puts a list of the test's own records in place of the module's for the scope of the test, added in the
// order given.
class ScopedImplementationList {
public:
    // The current list head is saved and the list emptied before registering. mRecords is sized up
    // front, so the records keep their addresses while they are linked. Each new record becomes
    // the list head, so the list runs from the last added to the first. Records at odd positions
    // get a persist function and those at even positions get none.
    explicit ScopedImplementationList(const std::vector<uint32>& iIDs)
        : mSaved(ImplementationList), mRecords(iIDs.size()) {
        ImplementationList = nullptr;
        for (std::size_t i = 0; i < iIDs.size(); ++i)
            RegisterImplementation(&mRecords[i], ImplementationID{iIDs[i]}, &CreateNothing, &DestroyNothing,
                                   &SizeOfNothing, i % 2 ? &PersistNothing : nullptr, nullptr, nullptr,
                                   kServed);
    }
    // Restores the saved head. Because the list was emptied first, the test records never link
    // into the module's own records.
    ~ScopedImplementationList() { ImplementationList = mSaved; }
    // A copy would restore the same head a second time, and its records would sit at addresses the
    // list does not point to.
    ScopedImplementationList(const ScopedImplementationList&) = delete;
    ScopedImplementationList& operator=(const ScopedImplementationList&) = delete;

private:
    ImplementationFactoryRecord* mSaved;
    std::vector<ImplementationFactoryRecord> mRecords;
};

constexpr PluginID kGivenID{0x81C20};

// At the end the fixture checks that the registry's boss, queried for every registration, was given back.
class RegisterImplementationsTest : public HostOnlyFixture {
protected:
    // What reached the host's object model from the plug-in, in the order it arrived.
    std::vector<host::FactoryRecord> Registered(PluginID iPluginID) {
        // Keeps only the given plug-in's records, in the order the object model lists them, so
        // records from the host or other plug-ins do not count.
        std::vector<host::FactoryRecord> records;
        for (const host::FactoryRecord& record : TheHost().Objects().Implementations())
            if (record.plugin == iPluginID)
                records.push_back(record);
        return records;
    }

    // A fresh PlugIn for each test; its stored ID stays zero unless a test sets one.
    PlugIn mPlugIn;
};

// Records added as A, B, C arrive as C, B, A, each carrying the same functions and served IIDs.
TEST_F(RegisterImplementationsTest, RecordsReachTheHostInListOrderThatIsLastAddedFirst) {
    const ScopedImplementationList list({0xA, 0xB, 0xC});

    mPlugIn.RegisterImplementations(kGivenID);

    const std::vector<host::FactoryRecord> registered = Registered(kGivenID);
    ASSERT_EQ(registered.size(), 3u);
    const uint32 expectedIDs[] = {0xC, 0xB, 0xA};
    for (std::size_t i = 0; i < registered.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(registered[i].id, ImplementationID{expectedIDs[i]});
        EXPECT_EQ(registered[i].create, &CreateNothing);
        EXPECT_EQ(registered[i].destroy, &DestroyNothing);
        EXPECT_EQ(registered[i].size, &SizeOfNothing);
        EXPECT_EQ(registered[i].served, (std::vector<PMIID>{PMIID{0x9001}, PMIID{0x9002}}));
    }
    // B was added at position 1, an odd position, so it alone carries PersistNothing; C at
    // position 2 carries none.
    EXPECT_EQ(registered[1].persist, &PersistNothing);
    EXPECT_EQ(registered[0].persist, nullptr);
}

TEST_F(RegisterImplementationsTest, RegistersUnderThePlugInIDGivenNotTheStoredOne) {
    const ScopedImplementationList list({0xA});
    // The stored ID is ignored in favour of the argument.
    const PluginID stored{0x56C00};
    mPlugIn.SetPluginID(stored);

    mPlugIn.RegisterImplementations(kGivenID);

    EXPECT_EQ(Registered(kGivenID).size(), 1u);
    EXPECT_TRUE(Registered(stored).empty());
}

TEST_F(RegisterImplementationsTest, RegistersUnderThePlugInIDGivenWhenNoneIsStored) {
    const ScopedImplementationList list({0xA});

    mPlugIn.RegisterImplementations(kGivenID);

    EXPECT_EQ(Registered(kGivenID).size(), 1u);
}

// Two missing prerequisites are checked in turn: first no session at all, then a restarted session
// whose boss lacks IImplementationRegistry. In both cases the object model's count stays
// unchanged.
TEST_F(RegisterImplementationsTest, RegistersNothingWithoutASessionOrItsRegistry) {
    const ScopedImplementationList list({0xA});
    const std::size_t before = TheHost().Objects().Implementations().size();

    TheHost().EndSession();
    mPlugIn.RegisterImplementations(kGivenID);
    EXPECT_EQ(TheHost().Objects().Implementations().size(), before);

    TheHost().Objects().RemoveInterface(host::kSessionBoss, IImplementationRegistry::kDefaultIID);
    TheHost().StartSession();
    mPlugIn.RegisterImplementations(kGivenID);
    EXPECT_EQ(TheHost().Objects().Implementations().size(), before);
}

TEST_F(RegisterImplementationsTest, WithAnEmptyListRegistersNothingAndGivesTheRegistryBack) {
    const ScopedImplementationList list({});
    const std::size_t before = TheHost().Objects().Implementations().size();

    // Nothing is linked, so nothing reaches the host.
    mPlugIn.RegisterImplementations(kGivenID);

    EXPECT_EQ(TheHost().Objects().Implementations().size(), before);
}

// The module's own records: each builds an instance bound to the boss it is given and destroys it again.
TEST(ModuleImplementationRecords, EachBuildsAnInstanceOnTheBossAndDestroysIt) {
    std::set<uint32> ids;
    // Walks the module's own list through the next pointers. The set records each ID, so a record
    // registered twice fails the insert.
    for (const ImplementationFactoryRecord* record = ImplementationList; record; record = record->next) {
        const uint32 id = record->implementationID.Get();
        SCOPED_TRACE(id);
        EXPECT_TRUE(ids.insert(id).second) << "registered twice";
        EXPECT_GE(id, 0x81C20u);
        EXPECT_LE(id, 0x81C6Bu);
        EXPECT_EQ(record->reserved1, nullptr);
        EXPECT_EQ(record->reserved2, nullptr);

        FakeBoss boss;
        // Each instance is built on its own FakeBoss, and its IUnknown query must answer that
        // boss. Once the answer is released and the instance destroyed, the boss must hold no
        // references.
        IPMUnknown* instance = record->create(&boss);
        ASSERT_NE(instance, nullptr);
        IPMUnknown* answer = instance->QueryInterface(IID_IUNKNOWN);
        EXPECT_EQ(answer, &boss);
        if (answer)
            answer->Release();
        record->destroy(instance);
        EXPECT_EQ(boss.RefCount(), 0);
        EXPECT_GT(record->size(), 0u);
    }
    // The total is fixed, so adding or removing a registration requires changing this count.
    EXPECT_EQ(ids.size(), 28u);
}

} // namespace
