/*
 * Loads start-up service declarations for test plug-in 0x5000 from JSON and checks how the host
 * starts and stops them. Services start in declared order and only once, stop in reverse order, a
 * class that is no service is reported by its id, and forgetting the plug-in stops its services
 * and drops its tasks.
 */
#include "runtime/resources/ResourceSet.h"
#include "tests/host/idle/IdleFixture.h"

#include <stdexcept>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class StartupServicesTest : public IdleFixture {
protected:
    // Defines the two service classes, each serving interface 0x5 with its logging implementation,
    // and splices iServices in as the startupServices value, so it must be a JSON array.
    void LoadServices(const char* iServices) {
        TheHost().LoadResources(host::ResourceSet::FromJson(std::string(R"({"pluginID": "0x5000",
            "bossClasses": [{"id": "0x5002", "interfaces": [{"iid": "0x5", "impl": "0x5002"}]},
                            {"id": "0x5003", "interfaces": [{"iid": "0x5", "impl": "0x5003"}]}],
            "startupServices": )") + iServices + "}"));
    }
};

TEST_F(StartupServicesTest, DeclaredServicesStartInOrderOnceAndStopLastFirst) {
    LoadServices(R"(["0x5003", "0x5002"])");

    // StartPlugIns returns the services it started; a second call finds them already started and
    // returns none.
    EXPECT_THAT(TheHost().StartPlugIns(), ElementsAre(ClassID{0x5003}, ClassID{0x5002}));
    EXPECT_THAT(TheHost().StartPlugIns(), IsEmpty());
    TheHost().StopPlugIns();
    // The second stop finds nothing left to stop, so the log shows each stop once.
    TheHost().StopPlugIns();

    EXPECT_THAT(RecordingObserver::sLog, ElementsAre("start B", "start A", "stop A", "stop B"));
}

TEST_F(StartupServicesTest, AClassThatIsNoServiceIsReportedByName) {
    // Class 0x5001 is the task class, which has no start-up service interface.
    LoadServices(R"(["0x5001"])");
    try {
        TheHost().StartPlugIns();
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("0x5001"));
    }
    // "0x5G" is not a hex number, so parsing the resources fails before anything starts.
    EXPECT_THROW(host::ResourceSet::FromJson(R"({"startupServices": ["0x5G"]})"), std::runtime_error);
}

TEST_F(StartupServicesTest, ForgettingAPlugInStopsItsServicesAndDropsItsTasks) {
    LoadServices(R"(["0x5002"])");
    TheHost().StartPlugIns();
    NewTask()->Install(0);

    TheHost().ForgetPlugIn(kTestPlugIn);

    EXPECT_THAT(RecordingObserver::sLog, ElementsAre("start A", "stop A"));
    EXPECT_EQ(Tasks().Count(), 0u);
    // After the plug-in is forgotten, no declared service is left to start.
    EXPECT_THAT(TheHost().StartPlugIns(), IsEmpty());
}

} // namespace
