/*
 * Registers the host's own implementations and defines its boss classes from them.
 * DefineHostBossClasses first registers one factory record per implementation with the object
 * model. It then defines each boss class as a list of interface-to-implementation pairs, all under
 * kHostPluginID. Several bosses share kHostSubjectImpl for ISubject.
 */
#include "runtime/session/HostBossClasses.h"

#include "runtime/HostClasses.h"
#include "runtime/database/HostDocument.h"
#include "runtime/objectmodel/HostImplementationRecord.h"
#include "runtime/observer/HostSubject.h"
#include "runtime/session/HostApplication.h"
#include "runtime/session/HostErrorMessage.h"
#include "runtime/session/HostImplementationRegistry.h"
#include "runtime/session/HostPlugInList.h"
#include "runtime/session/HostScriptUtils.h"
#include "runtime/session/HostSession.h"
#include "runtime/session/HostWorkspace.h"

namespace host {

namespace {

// The host's implementation IDs; only the host's own class definitions name them.
constexpr ImplementationID kSessionImpl{0x100};
constexpr ImplementationID kImplementationRegistryImpl{0x101};
constexpr ImplementationID kErrorMessageImpl{0x102};
constexpr ImplementationID kPlugInListImpl{0x103};
constexpr ImplementationID kApplicationImpl{0x110};
constexpr ImplementationID kWorkspaceImpl{0x120};
constexpr ImplementationID kScriptUtilsImpl{0x130};
constexpr ImplementationID kDocumentImpl{0x181};

} // namespace

void DefineHostBossClasses(ObjectModel& objects) {
    // Each record pairs a host class with the SDK interface it implements and its implementation
    // ID; all are registered before any class definition names them.
    for (const FactoryRecord& record : {
             HostImplementationRecord<HostSession, ISession>(kSessionImpl),
             HostImplementationRecord<HostImplementationRegistry, IImplementationRegistry>(
                 kImplementationRegistryImpl),
             HostImplementationRecord<HostErrorMessage, IErrorMessage>(kErrorMessageImpl),
             HostImplementationRecord<HostPlugInList, IPlugInList>(kPlugInListImpl),
             HostImplementationRecord<HostApplication, IApplication>(kApplicationImpl),
             HostImplementationRecord<HostWorkspace, IWorkspace>(kWorkspaceImpl),
             HostImplementationRecord<HostScriptUtils, IScriptUtils>(kScriptUtilsImpl),
             HostImplementationRecord<HostSubject, ISubject>(kHostSubjectImpl),
             HostImplementationRecord<HostDocument, IDocument>(kDocumentImpl),
         })
        objects.RegisterImplementation(record);

    // The session boss combines five interfaces: session, implementation registry, error message,
    // plug-in list and a subject.
    objects.DefineClass(kSessionBoss, "kSessionBoss",
                        {{ISession::kDefaultIID, kSessionImpl},
                         {IImplementationRegistry::kDefaultIID, kImplementationRegistryImpl},
                         {IErrorMessage::kDefaultIID, kErrorMessageImpl},
                         {IPlugInList::kDefaultIID, kPlugInListImpl},
                         {ISubject::kDefaultIID, kHostSubjectImpl}},
                        kHostPluginID);
    // The application, workspace and document bosses each pair their own interface with the shared
    // subject implementation, so observers can attach to them through ISubject.
    objects.DefineClass(
        kApplicationBoss, "kApplicationBoss",
        {{IApplication::kDefaultIID, kApplicationImpl}, {ISubject::kDefaultIID, kHostSubjectImpl}},
        kHostPluginID);
    objects.DefineClass(
        kWorkspaceBoss, "kWorkspaceBoss",
        {{IWorkspace::kDefaultIID, kWorkspaceImpl}, {ISubject::kDefaultIID, kHostSubjectImpl}},
        kHostPluginID);
    objects.DefineClass(kDocumentBoss, "kDocumentBoss",
                        {{IDocument::kDefaultIID, kDocumentImpl}, {ISubject::kDefaultIID, kHostSubjectImpl}},
                        kHostPluginID);
    // As defined here, kUtilsBoss maps only IScriptUtils. UtilsBoss::QueryUtils reaches its
    // interfaces through Host::GetHostBoss(kUtilsBoss) after the availability check.
    objects.DefineClass(kUtilsBoss, "kUtilsBoss", {{IScriptUtils::kDefaultIID, kScriptUtilsImpl}},
                        kHostPluginID);
}

} // namespace host
