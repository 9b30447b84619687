/*
 * Runs the single host of the process: a private State holds the object model, desktop, user
 * interface, idle tasks, start-up services, plug-in records and the session's bosses, and the Host
 * methods read or change it. The constructor defines the host's classes and starts the session;
 * LoadResources and ForgetPlugIn snapshot the interfaces of the host's bosses before a change and
 * restart the session when they differ while one is wanted. StartSession, EndSession and
 * ReleaseSession build and release the bosses, database and documents together. The destructor
 * tears everything down in an order that keeps the session reachable while plug-ins, tasks and
 * panels go.
 */
#include "runtime/Host.h"
#include "runtime/graphics/icons/IconTable.h"
#include "runtime/graphics/ports/DisplaySettings.h"
#include "runtime/graphics/ports/GraphicsServices.h"

#include "runtime/HostClasses.h"
#include "runtime/HostWidgetClasses.h"
#include "runtime/base/HexID.h"
#include "runtime/database/DataBase.h"
#include "runtime/database/Documents.h"
#include "runtime/database/PreDirtyRecord.h"
#include "runtime/document/DocumentServices.h"
#include "runtime/errors/ErrorStringServices.h"
#include "runtime/errors/GlobalErrorState.h"
#include "runtime/errors/HostCallFaults.h"
#include "runtime/errors/PlugInErrorStringServices.h"
#include "runtime/idle/HostClock.h"
#include "runtime/idle/IdleServices.h"
#include "runtime/idle/IdleStep.h"
#include "runtime/idle/IdleTasks.h"
#include "runtime/idle/StartupServices.h"
#include "runtime/objectmodel/Boss.h"
#include "runtime/objectmodel/ObjectModel.h"
#include "runtime/observer/LazyNotifications.h"
#include "runtime/observer/Notifications.h"
#include "runtime/resources/ResourceSet.h"
#include "runtime/session/HostBossClasses.h"
#include "runtime/session/PlugInRecords.h"
#include "runtime/text/StringTable.h"
#include "runtime/ui/UserInterface.h"
#include "runtime/windows/Desktop.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/observer/ISubject.h"
#include "sdk/plugin/IPlugIn.h"
#include "sdk/session/ApplicationMessages.h"
#include "sdk/session/IIdleTask.h"
#include "sdk/session/ISession.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <stdexcept>
#include <utility>

namespace host {

namespace {

// The one live host: set by the constructor, cleared when it throws and by the destructor; a
// second Host throws while it is set.
Host* gCurrent = nullptr;

// The host's bosses in the order the session builds them: the session last, so that everything it
// answers exists when it does.
constexpr std::array<ClassID, 4> kHostBosses{kApplicationBoss, kWorkspaceBoss, kUtilsBoss, kSessionBoss};

// Names the class in hex; when no implementation of the class is unregistered the failure is
// blamed on a create function, otherwise each missing implementation is listed, e.g. "...:
// unregistered implementation 0x81C69".
std::string DescribeBuildFailure(const ObjectModel& objects, ClassID hostClass) {
    std::string text = "the host could not build its boss " + HexID(hostClass);
    std::vector<ImplementationID> missing = objects.UnregisteredImplementations(hostClass);
    if (missing.empty())
        return text + ": an implementation's create function failed";
    text += ": unregistered implementation";
    for (ImplementationID each : missing)
        text += " " + HexID(each);
    return text;
}

} // namespace

// Members are built in declaration order and destroyed in reverse, so ui, built from objects,
// desktop and widgetCalls, must come after them.
struct Host::State {
    ObjectModel objects;
    // Before the user interface, which closes the windows of its panels as it goes.
    host::Desktop desktop;
    OperationLog widgetCalls;
    UserInterface ui{objects, desktop, widgetCalls};
    LazyNotifications lazyNotifications;
    PreDirtyRecord preDirties;
    HostClock clock;
    // Declared after the object model and before the session: tasks and services hold bosses, which go
    // before the session does.
    IdleTasks idleTasks;
    StartupServices startupServices;
    PlugInErrorStringServices errorStringServices;
    // One reference each while the session runs, in the order of kHostBosses.
    std::vector<std::pair<ClassID, IPMUnknown*>> bosses;
    ISession* session = nullptr;
    // While the session runs: the workspace's database and the open documents.
    std::unique_ptr<DataBase> sessionDataBase;
    Documents documents;
    // Between StartSession and EndSession, also when the last build failed: changes of the host's
    // classes then try again.
    bool sessionWanted = false;

    uint32 sessionState = 2;
    uint8 languageGroup = 9;
    bool scriptRunning = false;
    std::set<PMIID> absentUtilities;
    std::u16string applicationName = u"Quillary Demo Host";
    PlugInRecords plugIns;
    // Keyed by plug-in and table id; a later LoadResources for the same key replaces entries code
    // by code rather than the whole table.
    std::map<std::pair<PluginID, uint32>, std::map<ErrorCode, std::string>> errorTables;

    // A snapshot of each host boss class's interfaces in kHostBosses order; two snapshots differ
    // exactly when a class of the host gained or lost an interface.
    std::vector<std::vector<ClassInterface>> HostBossInterfaces() const {
        std::vector<std::vector<ClassInterface>> all;
        for (ClassID each : kHostBosses)
            all.push_back(objects.ClassInterfaces(each));
        return all;
    }
};

// gCurrent is set before the class definitions and the session start, so Current answers this host
// while they run; the catch resets it so a failed build leaves no host behind.
Host::Host() : mState(std::make_unique<State>()) {
    if (gCurrent)
        throw std::logic_error("a host::Host exists already; at most one may exist at a time");
    gCurrent = this;
    try {
        DefineHostBossClasses(mState->objects);
        DefineHostWidgetClasses(mState->objects);
        DefineGraphicsServices(mState->objects);
        DefineIdleServices(mState->objects);
        DefineDocumentServices(mState->objects);
        StartSession();
    } catch (...) {
        gCurrent = nullptr;
        throw;
    }
}

Host::~Host() {
    // A test's failing call is the test's own: the host that goes takes none into the next.
    HostCallFaults::Off();
    // The plug-ins stop while the session they reach is still there; their idle tasks go with them.
    mState->startupServices.StopAll();
    mState->idleTasks.Clear();
    // The error info and the session may hold objects of plug-ins: they go while the object model
    // and the modules are still there.
    ClearGlobalErrorState();
    // Panels and dialogs close while the session that their observers reach is still there.
    mState->ui.CloseAll();
    // Also clears sessionWanted, so nothing cleared below can restart a session.
    EndSession();
    // These tables are shared beyond the host and are emptied so that the next host starts without
    // them.
    ErrorStringServices::Clear();
    StringTable::Clear();
    IconTable::Clear();
    ResetDisplaySettings();
    gCurrent = nullptr;
}

Host* Host::Current() {
    return gCurrent;
}

ObjectModel& Host::Objects() {
    return mState->objects;
}

const ObjectModel& Host::Objects() const {
    return mState->objects;
}

UserInterface& Host::UI() {
    return mState->ui;
}

Desktop& Host::Desktop() {
    return mState->desktop;
}

OperationLog& Host::WidgetCalls() {
    return mState->widgetCalls;
}

LazyNotifications& Host::PendingLazyNotifications() {
    return mState->lazyNotifications;
}

DataBase* Host::GetSessionDataBase() const {
    return mState->sessionDataBase.get();
}

Documents& Host::OpenDocuments() {
    return mState->documents;
}

PreDirtyRecord& Host::PreDirties() {
    return mState->preDirties;
}

// The snapshot is taken before any class or add-in changes, e.g. an add-in on kSessionBoss changes
// its interfaces and so restarts a running session, which closes its open documents.
void Host::LoadResources(const ResourceSet& resources) {
    auto before = mState->HostBossInterfaces();
    for (const BossClassResource& each : resources.bossClasses)
        mState->objects.DefineClass(each.id, each.name, each.interfaces, resources.plugin);
    for (const AddInResource& each : resources.addIns)
        mState->objects.AddIn(each.target, each.interfaces, resources.plugin);
    for (const auto& [key, text] : resources.strings)
        StringTable::Add(key, text);
    for (const auto& [tableID, entries] : resources.errorStringTables) {
        auto& table = mState->errorTables[{resources.plugin, tableID}];
        for (const auto& [code, text] : entries)
            table.insert_or_assign(code, text);
    }
    IconTable::Load(resources);
    mState->startupServices.Declare(resources.plugin, resources.startupServices);
    // The menus and layouts load only after the restart, once the rebuilt bosses exist.
    if (mState->sessionWanted && mState->HostBossInterfaces() != before)
        StartSession();
    mState->ui.LoadMenus(resources);
    mState->ui.LoadLayouts(resources);
    mState->errorStringServices.Load(mState->objects, resources.plugin, resources.errorStringServices);
}

// Answers a pointer into the table, valid until ForgetPlugIn erases that plug-in's tables.
const std::string* Host::FindErrorString(PluginID plugin, uint32 tableID, ErrorCode code) const {
    auto table = mState->errorTables.find({plugin, tableID});
    if (table == mState->errorTables.end())
        return nullptr;
    auto entry = table->second.find(code);
    return entry != table->second.end() ? &entry->second : nullptr;
}

// Runs the mirror of LoadResources: everything that can run or hold plug-in code goes before the
// classes do.
void Host::ForgetPlugIn(PluginID plugin) {
    // Nothing of the module may run or be held once it goes.
    mState->startupServices.Forget(plugin);
    mState->errorStringServices.Forget(plugin);
    // A task whose boss is not a host Boss is kept, as is one running only other plug-ins' code.
    mState->idleTasks.RemoveIf([plugin](const IIdleTask* task) {
        const InterfacePtr<IPMUnknown> boss(task, IID_IUNKNOWN);
        const auto* hostBoss = dynamic_cast<const Boss*>(boss.get());
        return hostBoss && hostBoss->RunsCodeOf(plugin);
    });
    mState->ui.ForgetPlugIn(plugin);
    // Snapshot before the classes go, so a removed add-in on a host boss triggers the restart
    // below.
    auto before = mState->HostBossInterfaces();
    mState->objects.ForgetPlugIn(plugin);
    // Removes every table of the plug-in, whatever its table id.
    std::erase_if(mState->errorTables, [&](const auto& each) { return each.first.first == plugin; });
    IconTable::Forget(plugin);
    SetPlugInLoaded(plugin, false);
    if (mState->sessionWanted && mState->HostBossInterfaces() != before)
        StartSession();
}

ISession* Host::GetSession() const {
    return mState->session;
}

// Linear search over the four host bosses; null also while ReleaseSession runs, since it empties
// the list first.
IPMUnknown* Host::GetHostBoss(ClassID hostClass) const {
    for (const auto& [id, boss] : mState->bosses) {
        if (id == hostClass)
            return boss;
    }
    return nullptr;
}

// sessionWanted is set before building, so after a failed build it stays true and a later change
// of the host's classes tries again.
void Host::StartSession() {
    ReleaseSession();
    mState->sessionWanted = true;
    for (ClassID each : kHostBosses) {
        IPMUnknown* boss = mState->objects.CreateBoss(each, IID_IUNKNOWN);
        // The bosses already built are released again, leaving no partial session.
        if (!boss) {
            ReleaseSession();
            throw std::runtime_error(DescribeBuildFailure(mState->objects, each));
        }
        mState->bosses.emplace_back(each, boss);
    }
    mState->sessionDataBase = std::make_unique<DataBase>();
    // The database holds the workspace boss under its class id.
    mState->sessionDataBase->Hold(GetHostBoss(kWorkspaceBoss), kWorkspaceBoss);
    // Not counted: the host holds the session boss itself.
    IPMUnknown* session = GetHostBoss(kSessionBoss)->QueryInterface(ISession::kDefaultIID);
    if (session)
        session->Release();
    mState->session = static_cast<ISession*>(session);
}

void Host::EndSession() {
    mState->sessionWanted = false;
    ReleaseSession();
}

// Safe to call with no session: every step then does nothing.
void Host::ReleaseSession() {
    // Nothing reaches the session or its bosses while they go.
    mState->session = nullptr;
    // Documents close while the bosses still exist.
    mState->documents.CloseAll();
    // The list is emptied before any Release, so code run by a release finds no host boss through
    // GetHostBoss.
    auto bosses = std::exchange(mState->bosses, {});
    // Reverse order releases the session boss first and the application boss last, the opposite of
    // how they were built.
    for (auto each = bosses.rbegin(); each != bosses.rend(); ++each)
        each->second->Release();
    mState->sessionDataBase.reset();
}

void Host::SetSessionState(uint32 state) {
    mState->sessionState = state;
}

uint32 Host::GetSessionState() const {
    return mState->sessionState;
}

void Host::SetUILanguageGroup(uint8 group) {
    mState->languageGroup = group;
}

uint8 Host::GetUILanguageGroup() const {
    return mState->languageGroup;
}

void Host::SetScriptRunning(bool running) {
    mState->scriptRunning = running;
}

bool Host::IsScriptRunning() const {
    return mState->scriptRunning;
}

// Every interface counts as available until marked otherwise; the set holds only the exceptions.
void Host::SetUtilityAvailable(PMIID iid, bool available) {
    if (available)
        mState->absentUtilities.erase(iid);
    else
        mState->absentUtilities.insert(iid);
}

bool Host::IsUtilityAvailable(PMIID iid) const {
    return !mState->absentUtilities.contains(iid);
}

void Host::SetApplicationName(const std::u16string& name) {
    mState->applicationName = name;
}

const std::u16string& Host::GetApplicationName() const {
    return mState->applicationName;
}

PlugInRecords& Host::PlugIns() {
    return mState->plugIns;
}

const PlugInRecords& Host::PlugIns() const {
    return mState->plugIns;
}

void Host::SetPlugInLoaded(PluginID plugin, bool loaded) {
    // Present creates the record when the plug-in had none.
    if (loaded) {
        mState->plugIns.Present(plugin).loaded = true;
    } else if (mState->plugIns.Find(plugin)) {
        PlugInRecord& record = mState->plugIns.Present(plugin);
        record.loaded = false;
        record.object = nullptr;
    }
}

bool Host::IsPlugInLoaded(PluginID plugin) const {
    const PlugInRecord* record = mState->plugIns.Find(plugin);
    return record && record->loaded;
}

HostClock& Host::Clock() {
    return mState->clock;
}

IdleTasks& Host::InstalledIdleTasks() {
    return mState->idleTasks;
}

IdleStep Host::RunIdle(uint64 advance, uint32 flags) {
    // The clock moves first, so lazy deliveries and due tasks see the new time.
    mState->clock.Advance(advance);
    IdleStep step{mState->clock.Now(), {}, {}, {}};
    step.lazyDeliveries = Notifications::DeliverLazy();
    step.runs = mState->idleTasks.RunDue(step.time, flags);
    mState->desktop.Windows().PaintAll();
    for (auto& [id, record] : mState->plugIns.All()) {
        // The deinitialised flag makes each plug-in appear in a step only once, the first time it
        // answers true.
        if (record.loaded && record.object && !record.deinitialised && record.object->IsDeinitialised()) {
            record.deinitialised = true;
            step.deinitialised.push_back(id);
        }
    }
    return step;
}

std::vector<ClassID> Host::StartPlugIns() {
    return mState->startupServices.StartAll(mState->objects);
}

void Host::StopPlugIns() {
    mState->startupServices.StopAll();
}

void Host::StopPlugIn(PluginID plugin) {
    mState->startupServices.Stop(plugin);
}

void Host::BroadcastDateFormatChange() {
    const InterfacePtr<ISubject> subject(GetHostBoss(kApplicationBoss));
    // The change is sent only when the application boss is there and answers ISubject.
    if (subject)
        subject->Change(kDateFormatChangedMessage, kRegionalSettingsProtocol, nullptr, nullptr);
}

} // namespace host
