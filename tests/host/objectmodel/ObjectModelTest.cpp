/*
 * Checks host::ObjectModel, which registers implementation records, defines classes as pairings of
 * interfaces with implementations, adds further pairings from add-ins, and builds bosses from
 * them. Traced implementations log "+X" when built and "-X" when destroyed into the shared Trace,
 * so each test reads construction and destruction order from it. The tests fix build and teardown
 * order, one instance per implementation, the boss answering IID_IUNKNOWN, and reference-counted
 * lifetime. They also fix clean failure when a boss cannot be made, refusal of ambiguous
 * definitions in any order, and what forgetting a plug-in removes.
 */
#include "runtime/objectmodel/ObjectModel.h"

#include "tests/host/objectmodel/TracedImplementation.h"
#include "tests/support/HostOnlyFixture.h"

#include <functional>
#include <stdexcept>

namespace {

using host::ObjectModel;
using Lines = std::vector<std::string>;

constexpr ClassID kTestBoss{0x9100};
constexpr PluginID kModelPlugIn{0x9200};

// An implementation whose destructor reaches into its boss while the boss goes.
class Reaching : public HostImplementation<IPMUnknown> {
public:
    explicit Reaching(IPMUnknown* boss) : HostImplementation(boss) {}
    // Runs while its boss is being destroyed; querying the boss here records whether its sibling
    // on kFirstIID can still be reached.
    ~Reaching() override {
        InterfacePtr<ITraced> sibling(GetBoss(), kFirstIID);
        Trace().push_back(sibling ? "sibling still there" : "sibling gone");
    }
};

// A create function that always fails, to show that a failed part undoes the parts already built.
IPMUnknown* FailToCreate(IPMUnknown*) {
    return nullptr;
}

class ObjectModelTest : public HostOnlyFixture {
protected:
    void SetUp() override {
        HostOnlyFixture::SetUp();
        Trace().clear();
        // A and B are registered for the host and C for kModelPlugIn, so the forget test can tell
        // them apart.
        mObjects.RegisterImplementation(TracedRecord<0xA>());
        mObjects.RegisterImplementation(TracedRecord<0xB>());
        mObjects.RegisterImplementation(TracedRecord<0xC>(kModelPlugIn));
    }

    // Creates a boss of class id and queries iid on it; a null result means the boss could not be
    // made.
    InterfacePtr<IPMUnknown> Create(ClassID id = kTestBoss, PMIID iid = IID_IUNKNOWN) {
        return InterfacePtr<IPMUnknown>(mObjects.CreateBoss(id, iid));
    }

    ObjectModel mObjects;
};

TEST_F(ObjectModelTest, BuildsTheDefinitionThenTheAddInsAndDestroysThemLastFirst) {
    mObjects.DefineClass(kTestBoss, "test",
                         {{kFirstIID, ImplementationID{0xA}}, {kSecondIID, ImplementationID{0xB}}});
    mObjects.AddIn(kTestBoss, {{kThirdIID, ImplementationID{0xC}}});
    {
        auto boss = Create();
        ASSERT_TRUE(boss);
        // The definition's implementations are built in order, then the add-in's.
        EXPECT_EQ(Trace(), (Lines{"+A", "+B", "+C"}));
        EXPECT_EQ(NumberBehind(boss.get(), kFirstIID), 0xAu);
        EXPECT_EQ(NumberBehind(boss.get(), kThirdIID), 0xCu);
    }
    // Leaving the scope releases the last reference, and the parts are destroyed in reverse order
    // of construction.
    EXPECT_EQ(Trace(), (Lines{"+A", "+B", "+C", "-C", "-B", "-A"}));
}

TEST_F(ObjectModelTest, AnAddInMayComeBeforeItsClass) {
    // An add-in for a class not yet defined is held and applied once the class is defined.
    mObjects.AddIn(kTestBoss, {{kThirdIID, ImplementationID{0xC}}});
    EXPECT_FALSE(mObjects.IsClassDefined(kTestBoss));
    mObjects.DefineClass(kTestBoss, "test", {{kFirstIID, ImplementationID{0xA}}});
    EXPECT_EQ(NumberBehind(Create().get(), kThirdIID), 0xCu);
}

TEST_F(ObjectModelTest, OneInstanceServesEveryInterfaceOfItsImplementation) {
    mObjects.DefineClass(kTestBoss, "test",
                         {{kFirstIID, ImplementationID{0xA}}, {kSecondIID, ImplementationID{0xA}}});
    auto boss = Create();
    InterfacePtr<ITraced> first(boss.get(), kFirstIID);
    InterfacePtr<ITraced> second(boss.get(), kSecondIID);
    // Both interfaces resolve to one A instance, built once.
    EXPECT_EQ(first.get(), second.get());
    EXPECT_EQ(Trace(), (Lines{"+A"}));
}

TEST_F(ObjectModelTest, EveryInterfaceAnswers306WithTheBossItself) {
    mObjects.DefineClass(kTestBoss, "test", {{kFirstIID, ImplementationID{0xA}}});
    InterfacePtr<ITraced> traced(static_cast<ITraced*>(mObjects.CreateBoss(kTestBoss, kFirstIID)));
    ASSERT_TRUE(traced);
    InterfacePtr<IPMUnknown> fromImplementation(traced.get(), IID_IUNKNOWN);
    InterfacePtr<IPMUnknown> fromBoss(fromImplementation.get(), IID_IUNKNOWN);
    // Asking an implementation for IID_IUNKNOWN gives the boss, a different object, and asking the
    // boss again gives the same one.
    EXPECT_NE(static_cast<const void*>(fromImplementation.get()), static_cast<const void*>(traced.get()));
    EXPECT_EQ(fromImplementation.get(), fromBoss.get());
    EXPECT_EQ(NumberBehind(fromBoss.get(), kFirstIID), 0xAu);
}

TEST_F(ObjectModelTest, TheBossLivesUntilItsLastReferenceGoes) {
    mObjects.DefineClass(kTestBoss, "test", {{kFirstIID, ImplementationID{0xA}}});
    const int before = ObjectModel::LiveBossCount();
    auto boss = Create();
    InterfacePtr<ITraced> traced(boss.get(), kFirstIID);
    EXPECT_EQ(ObjectModel::LiveBossCount(), before + 1);
    // Releasing this pointer does not destroy the boss, since traced still holds a reference to
    // one of its interfaces.
    boss.reset();
    EXPECT_EQ(Trace(), (Lines{"+A"}));
    traced.reset();
    EXPECT_EQ(Trace(), (Lines{"+A", "-A"}));
    EXPECT_EQ(ObjectModel::LiveBossCount(), before);
}

TEST_F(ObjectModelTest, AnswersNullAndLeavesNothingWhenABossCannotBeMade) {
    // The record gives plug-in, implementation id, create and destroy functions, two null entries,
    // and the interfaces served; the destroy function fails the test if a failed create is ever
    // destroyed.
    mObjects.RegisterImplementation({kModelPlugIn,
                                     ImplementationID{0xF},
                                     FailToCreate,
                                     [](IPMUnknown*) { FAIL() << "nothing to destroy"; },
                                     nullptr,
                                     nullptr,
                                     {kSecondIID}});
    mObjects.DefineClass(kTestBoss, "test", {{kFirstIID, ImplementationID{0xA}}});
    mObjects.DefineClass(ClassID{0x9101}, "unregistered",
                         {{kFirstIID, ImplementationID{0xA}}, {kSecondIID, ImplementationID{0xE}}});
    mObjects.DefineClass(ClassID{0x9102}, "failing",
                         {{kFirstIID, ImplementationID{0xA}}, {kSecondIID, ImplementationID{0xF}}});
    struct Case {
        const char* what;
        ClassID id;
        PMIID iid;
        Lines trace;
    };
    // An unknown class or a missing interface fails before any part is built; an unregistered or
    // failing implementation fails after A is built, and A is then destroyed.
    const Case cases[] = {
        {"unknown class", ClassID{0x9999}, IID_IUNKNOWN, {}},
        {"class without the interface", kTestBoss, kSecondIID, {}},
        {"unregistered implementation", ClassID{0x9101}, IID_IUNKNOWN, {"+A", "-A"}},
        {"failing create", ClassID{0x9102}, kFirstIID, {"+A", "-A"}},
    };
    const int before = ObjectModel::LiveBossCount();
    for (const Case& each : cases) {
        Trace().clear();
        EXPECT_EQ(mObjects.CreateBoss(each.id, each.iid), nullptr) << each.what;
        EXPECT_EQ(Trace(), each.trace) << each.what;
        // None of the failures leaves a live boss behind.
        EXPECT_EQ(ObjectModel::LiveBossCount(), before) << each.what;
    }
    // The class names 0xE, which no record provides, so it is listed as unregistered.
    EXPECT_EQ(mObjects.UnregisteredImplementations(ClassID{0x9101}),
              std::vector<ImplementationID>{ImplementationID{0xE}});
}

TEST_F(ObjectModelTest, ARemovedInterfaceIsMissingFromNewBosses) {
    mObjects.DefineClass(kTestBoss, "test",
                         {{kFirstIID, ImplementationID{0xA}}, {kSecondIID, ImplementationID{0xB}}});
    mObjects.RemoveInterface(kTestBoss, kSecondIID);
    auto boss = Create();
    // The removed interface answers nothing, shown as 0, and B is never built.
    EXPECT_EQ(NumberBehind(boss.get(), kSecondIID), 0u);
    EXPECT_EQ(Trace(), (Lines{"+A"}));
}

TEST_F(ObjectModelTest, AnImplementationReachingItsBossWhileItGoesDoesNotDestroyItTwice) {
    mObjects.RegisterImplementation(
        host::HostImplementationRecord<Reaching, ServedAs<IPMUnknown, kSecondIID.Get()>>(
            ImplementationID{0xD}));
    mObjects.DefineClass(kTestBoss, "test",
                         {{kFirstIID, ImplementationID{0xA}}, {kSecondIID, ImplementationID{0xD}}});
    // The temporary boss goes at once: D is destroyed first and can still reach A, which is then
    // destroyed once.
    Create();
    EXPECT_EQ(Trace(), (Lines{"+A", "sibling still there", "-A"}));
}

TEST_F(ObjectModelTest, RefusesWhatWouldMakeTheModelAmbiguous) {
    mObjects.DefineClass(kTestBoss, "test", {{kFirstIID, ImplementationID{0xA}}});
    // A second record with id 0xA is refused.
    EXPECT_THROW(mObjects.RegisterImplementation(TracedRecord<0xA>()), std::invalid_argument);
    // A record whose functions are all null is refused, and so is one that serves no interface.
    EXPECT_THROW(mObjects.RegisterImplementation(
                     {kModelPlugIn, ImplementationID{0xE}, nullptr, nullptr, nullptr, nullptr, {kFirstIID}}),
                 std::invalid_argument);
    host::FactoryRecord servesNothing = TracedRecord<0xE>();
    servesNothing.served.clear();
    EXPECT_THROW(mObjects.RegisterImplementation(servesNothing), std::invalid_argument);
    // Defining a class again, adding an interface it already has, and pairing one interface twice
    // are all refused.
    EXPECT_THROW(mObjects.DefineClass(kTestBoss, "again", {}), std::invalid_argument);
    EXPECT_THROW(mObjects.AddIn(kTestBoss, {{kFirstIID, ImplementationID{0xB}}}), std::invalid_argument);
    EXPECT_THROW(
        mObjects.DefineClass(ClassID{0x9101}, "twice",
                             {{kFirstIID, ImplementationID{0xA}}, {kFirstIID, ImplementationID{0xB}}}),
        std::invalid_argument);
}

TEST_F(ObjectModelTest, AnInterfacePairedWithAnImplementationThatDoesNotServeItIsRefusedWhicheverComesLast) {
    // An interface that neither A nor B serves.
    constexpr PMIID kUnservedIID{0x9004};
    using Step = std::function<void(ObjectModel&)>;
    struct Case {
        const char* what;
        Step first;
        Step refused;
        const char* pairing;
    };
    const Case cases[] = {
        {"a definition", [](ObjectModel&) {},
         [&](ObjectModel& objects) {
             objects.DefineClass(kTestBoss, "test",
                                 {{kFirstIID, ImplementationID{0xA}}, {kUnservedIID, ImplementationID{0xB}}});
         },
         "class 0x9100 pairs interface 0x9004 with implementation 0xB"},
        {"an add-in",
         [](ObjectModel& objects) {
             objects.DefineClass(kTestBoss, "test", {{kFirstIID, ImplementationID{0xA}}});
         },
         [&](ObjectModel& objects) {
             objects.AddIn(kTestBoss, {{kUnservedIID, ImplementationID{0xB}}});
         },
         "class 0x9100 pairs interface 0x9004 with implementation 0xB"},
        {"a record after its class",
         [&](ObjectModel& objects) {
             objects.DefineClass(kTestBoss, "test", {{kUnservedIID, ImplementationID{0xE}}});
         },
         [](ObjectModel& objects) { objects.RegisterImplementation(TracedRecord<0xE>()); },
         "class 0x9100 pairs interface 0x9004 with implementation 0xE"},
        {"a record after an add-in to a class not defined yet",
         [&](ObjectModel& objects) {
             objects.AddIn(kTestBoss, {{kUnservedIID, ImplementationID{0xE}}});
         },
         [](ObjectModel& objects) { objects.RegisterImplementation(TracedRecord<0xE>()); },
         "class 0x9100 pairs interface 0x9004 with implementation 0xE"},
    };
    // Each case gets its own model with A and B registered, runs the first step, then the step
    // that must be refused.
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        ObjectModel objects;
        objects.RegisterImplementation(TracedRecord<0xA>());
        objects.RegisterImplementation(TracedRecord<0xB>());
        each.first(objects);
        const auto interfaces = objects.ClassInterfaces(kTestBoss);
        const std::size_t records = objects.Implementations().size();
        try {
            each.refused(objects);
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& refusal) {
            // The refusal names the class, the interface and the implementation, and the
            // interfaces that implementation does serve.
            EXPECT_THAT(refusal.what(), testing::HasSubstr(each.pairing));
            EXPECT_THAT(refusal.what(), testing::HasSubstr("which serves only 0x9001, 0x9002, 0x9003"));
        }
        // A refused step leaves the class's interfaces and the record count as they were.
        EXPECT_EQ(objects.ClassInterfaces(kTestBoss), interfaces);
        EXPECT_EQ(objects.Implementations().size(), records);
    }
}

TEST_F(ObjectModelTest, ForgettingAPlugInDropsOnlyWhatItRegisteredAndDefined) {
    mObjects.DefineClass(kTestBoss, "host's", {{kFirstIID, ImplementationID{0xA}}});
    mObjects.AddIn(kTestBoss, {{kThirdIID, ImplementationID{0xC}}}, kModelPlugIn);
    mObjects.DefineClass(ClassID{0x9101}, "plug-in's", {{kFirstIID, ImplementationID{0xC}}}, kModelPlugIn);

    mObjects.ForgetPlugIn(kModelPlugIn);

    // The plug-in's record C goes, the host's A stays, and the plug-in's own class is no longer
    // defined.
    EXPECT_EQ(mObjects.FindImplementation(ImplementationID{0xC}), nullptr);
    EXPECT_NE(mObjects.FindImplementation(ImplementationID{0xA}), nullptr);
    EXPECT_FALSE(mObjects.IsClassDefined(ClassID{0x9101}));
    // The host's class loses only the plug-in's add-in.
    EXPECT_EQ(mObjects.ClassInterfaces(kTestBoss),
              (std::vector<host::ClassInterface>{{kFirstIID, ImplementationID{0xA}}}));
}

} // namespace
