/*
 * Provides the shared fixture for the idle-loop and start-up service tests. It builds a scripted
 * idle task and a logging service, both registered as implementations of test plug-in 0x5000, and
 * a task class built from the task implementation. Tasks and services write into
 * RecordingObserver's shared log, which SetUp clears, so a test reads from one list the order in
 * which observers, tasks and services ran. The service classes are not defined here; the start-up
 * tests define them by loading resources.
 */
#pragma once

#include "runtime/idle/IdleStep.h"
#include "runtime/idle/IdleTasks.h"
#include "runtime/objectmodel/HostImplementationRecord.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/objectmodel/CreateObject.h"
#include "sdk/objectmodel/HostImplementation.h"
#include "sdk/session/IIdleTask.h"
#include "sdk/session/IIdleTaskMgr.h"
#include "sdk/session/ISession.h"
#include "sdk/session/IStartupShutdownService.h"
#include "tests/host/observer/RecordingObserver.h"
#include "tests/support/HostOnlyFixture.h"

#include <functional>
#include <string>
#include <vector>

// A task that logs each run into RecordingObserver's log ("T run 0x40"), runs the test's reaction (it may
// uninstall itself or install and remove other tasks) and answers what the test says.
class ScriptedIdleTask : public HostImplementation<IIdleTask> {
public:
    using HostImplementation::HostImplementation;

    // The name reported in each run's record, which the loop tests compare.
    const char* mName = "scripted";
    // What Run returns; the loop tests show that the default of 1000 brings the task back 1000
    // time units after a run.
    uint32 mAnswer = 1000;
    std::function<void()> mOnRun;

    // Logs first and then runs the reaction, so a reaction that uninstalls the task still leaves
    // this run in the log.
    uint32 Run(uint32 iFlags) override {
        char line[32];
        // The flags go into the line as uppercase hex without padding, for example "T run 0x80".
        std::snprintf(line, sizeof line, "T run 0x%X", iFlags);
        RecordingObserver::sLog.push_back(line);
        if (mOnRun)
            mOnRun();
        return mAnswer;
    }
    // Install and Uninstall go to the task manager of the current execution context's session.
    void Install(uint32 iFirstDelay) override { Manager()->AddTask(this, iFirstDelay); }
    void Uninstall() override { Manager()->RemoveTask(this); }
    const char* GetTaskName() const override { return mName; }

private:
    static InterfacePtr<IIdleTaskMgr> Manager() {
        return InterfacePtr<IIdleTaskMgr>(GetExecutionContextSession());
    }
};

// A start-up service that logs "start <name>" and "stop <name>".
template <char kName> class LoggingService : public HostImplementation<IStartupShutdownService> {
public:
    using HostImplementation::HostImplementation;
    void Startup() override { RecordingObserver::sLog.push_back(std::string("start ") + kName); }
    void Shutdown() override { RecordingObserver::sLog.push_back(std::string("stop ") + kName); }
};

// Task and service classes of a plug-in of the test's (0x5000), and the recording observers.
class IdleFixture : public HostOnlyFixture {
protected:
    static constexpr PluginID kTestPlugIn{0x5000};
    static constexpr ClassID kTaskBoss{0x5001};
    static constexpr ClassID kServiceBoss{0x5002};
    static constexpr ClassID kOtherServiceBoss{0x5003};

    void SetUp() override {
        HostOnlyFixture::SetUp();
        RecordingObserver::sLog.clear();
        // Each implementation is registered under the test plug-in, so forgetting that plug-in
        // drops them all.
        Register<ScriptedIdleTask, IIdleTask>(ImplementationID{0x5001});
        Register<LoggingService<'A'>, IStartupShutdownService>(ImplementationID{0x5002});
        Register<LoggingService<'B'>, IStartupShutdownService>(ImplementationID{0x5003});
        // Only the task class is defined here; its IIdleTask is implementation 0x5001, the
        // ScriptedIdleTask.
        TheHost().Objects().DefineClass(kTaskBoss, "task",
                                        {{IIdleTask::kDefaultIID, ImplementationID{0x5001}}}, kTestPlugIn);
        DefineObserverBoss(TheHost().Objects());
    }

    template <class Impl, class Interface> void Register(ImplementationID iID) {
        host::FactoryRecord record = host::HostImplementationRecord<Impl, Interface>(iID);
        // Setting the plug-in on the record ties the implementation to kTestPlugIn for
        // ForgetPlugIn.
        record.plugin = kTestPlugIn;
        TheHost().Objects().RegisterImplementation(record);
    }

    // The cast relies on the task class serving IIdleTask with ScriptedIdleTask, as SetUp defines
    // it.
    static InterfacePtr<ScriptedIdleTask> NewTask() {
        return InterfacePtr<ScriptedIdleTask>(
            static_cast<ScriptedIdleTask*>(CreateObject<IIdleTask>(kTaskBoss)));
    }

    host::IdleTasks& Tasks() { return TheHost().InstalledIdleTasks(); }
};
