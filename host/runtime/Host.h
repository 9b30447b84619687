#pragma once

#include "sdk/base/IPMUnknown.h"

#include <memory>
#include <string>
#include <vector>

class ISession;

namespace host {

class DataBase;
class Desktop;
class Documents;
class HostClock;
class IdleTasks;
class LazyNotifications;
class ObjectModel;
class OperationLog;
class PlugInRecords;
class PreDirtyRecord;
class UserInterface;
struct ResourceSet;
struct IdleStep;

// The running host. At most one exists; GetExecutionContextSession answers its session. Building one
// registers the host's own implementations and boss classes and starts the session: the session boss
// with the application, workspace and utilities bosses. Destroying it clears the global error state,
// releases the session and forgets the string tables.
//
// The host's bosses are built from the class definitions as they stand when the session starts. A
// plug-in's resources that add interfaces to them (an add-in on kSessionBoss, ...) therefore restart a
// running session, as the real host reads every plug-in's resources before its session starts.
class Host {
public:
    Host();
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // The host of this process, or null.
    static Host* Current();

    ObjectModel& Objects();
    const ObjectModel& Objects() const;
    // The lazily attached observers' changes that wait for the next idle step (Notifications::DeliverLazy).
    LazyNotifications& PendingLazyNotifications();
    // The plug-ins' panels and dialogs and the records of the host's user-interface objects.
    UserInterface& UI();
    // The open panels' windows, the mouse and the modifier keys, the gesture a tracker follows, drag and
    // drop.
    host::Desktop& Desktop();
    // Enable, show, hide and the data changes of every widget: "0x81C45 SetState(2, 1, 0)".
    OperationLog& WidgetCalls();
    // The session's database, which holds the workspace; null without a session.
    DataBase* GetSessionDataBase() const;
    // The documents open in the session; all close when the session ends or restarts.
    Documents& OpenDocuments();
    // Every PreDirty call, per object; HostCallFaults makes PreDirty fail.
    PreDirtyRecord& PreDirties();
    // Boss classes, add-ins, strings and error-string tables of a plug-in (or of a test). Restarts a
    // running session when the add-ins reach one of the host's bosses. Throws std::invalid_argument for a
    // class that is already defined or an interface that a class already has.
    void LoadResources(const ResourceSet& resources);
    // The error-string table entry (a text or a string key) of a plug-in, or null.
    const std::string* FindErrorString(PluginID plugin, uint32 tableID, ErrorCode code) const;
    // Removes what the plug-in registered and defined (implementations, boss classes, add-ins,
    // error-string tables; strings stay) and marks it not loaded; a running session restarts without
    // the plug-in's add-ins. The loader calls it before it unloads the module.
    void ForgetPlugIn(PluginID plugin);

    // Null once the session has ended.
    ISession* GetSession() const;
    // The application, workspace or utilities boss (kApplicationBoss, ...), not reference-counted; null
    // without a session.
    IPMUnknown* GetHostBoss(ClassID hostClass) const;
    // (Re)builds the session and its bosses from the current class definitions; a running session is
    // ended first. Throws std::runtime_error naming the boss that could not be built; there is then no
    // session until the next change of the host's classes (LoadResources, ForgetPlugIn) or StartSession
    // builds one.
    void StartSession();
    // Releases the session boss: from now on there is no session, as before the host starts or after
    // it quit.
    void EndSession();

    // The session's life-cycle phase (0 to 4; 2 is running, the default).
    void SetSessionState(uint32 state);
    uint32 GetSessionState() const;
    // The high byte of the UI locale's first word (default 9, English).
    void SetUILanguageGroup(uint8 group);
    uint8 GetUILanguageGroup() const;
    void SetScriptRunning(bool running);
    bool IsScriptRunning() const;
    // Removes a utility interface from what UtilsBoss::QueryUtils answers (it then answers null), or puts
    // it back.
    void SetUtilityAvailable(PMIID iid, bool available);
    bool IsUtilityAvailable(PMIID iid) const;
    // Default "Quillary Demo Host".
    void SetApplicationName(const std::u16string& name);
    const std::u16string& GetApplicationName() const;
    // What the session's plug-in list (interface 270) answers: the plug-ins present, their names,
    // versions, descriptions and module files. The loader records what it loaded; tests describe other
    // plug-ins.
    PlugInRecords& PlugIns();
    const PlugInRecords& PlugIns() const;
    // Marking a plug-in loaded makes it present (version 1.0 unless described otherwise); marking it not
    // loaded leaves it present.
    void SetPlugInLoaded(PluginID plugin, bool loaded);
    bool IsPlugInLoaded(PluginID plugin) const;

    // The host's time for its idle loop; it moves only in RunIdle.
    HostClock& Clock();
    // The tasks installed through the session's idle-task manager (interface 335).
    IdleTasks& InstalledIdleTasks();
    // One step of the host's idle loop: the clock moves on by the milliseconds given, the lazily attached
    // observers hear what waits for them (Notifications::DeliverLazy), every idle task due runs with the
    // flags (IIdleTask.h tells their meaning), the open windows paint (WindowList::PaintAll), and each
    // loaded plug-in is asked whether it has shut itself down (IsDeinitialised); the step names those
    // that answer true for the first time.
    IdleStep RunIdle(uint64 advance, uint32 flags = 0);
    // Builds and starts the start-up services that the loaded plug-ins' resources declare and that are not
    // running yet, in the order declared; answers the classes started. Throws std::runtime_error for a
    // declared class that builds no IStartupShutdownService.
    std::vector<ClassID> StartPlugIns();
    // Shuts the running start-up services down and releases them, last started first.
    void StopPlugIns();
    // The same for one plug-in (the loader does it before it unloads the plug-in).
    void StopPlugIn(PluginID plugin);
    // What the application broadcasts when the user changes the date format: change 257 on protocol 259
    // through the application object's subject, with no sender.
    void BroadcastDateFormatChange();

private:
    void ReleaseSession();

    struct State;
    std::unique_ptr<State> mState;
};

} // namespace host
