/*
 * Starts the plug-ins' start-up services, with the option of first removing the command interface
 * their start-up needs. It prints each service started, the installed idle tasks, and whether the
 * session observer got attached.
 */
#include "StartPlugInStep.h"

#include "DemoContext.h"
#include "PlugInProbe.h"

#include "runtime/base/HexID.h"
#include "runtime/objectmodel/ObjectModel.h"
#include "sdk/command/ICommand.h"

namespace {

constexpr ClassID kSetSessionPrefsCmdBoss{0x81C23};

} // namespace

void StartPlugInStep::Run(DemoContext& context) {
    if (mFailStartup) {
        // The interface is removed before StartPlugIns runs, so the start-up hook finds the
        // command missing on its first and only attempt.
        context.host.Objects().RemoveInterface(kSetSessionPrefsCmdBoss, ICommand::kDefaultIID);
        context.out << "(--fail-startup: the host cannot make command "
                    << host::HexID(kSetSessionPrefsCmdBoss) << " any more)\n";
    }
    // Only the classes that StartPlugIns returns are printed as started.
    for (ClassID each : context.host.StartPlugIns())
        context.out << "start-up service: " << host::HexID(each) << " started\n";
    PrintIdleTasks(context.out, context.host);
    context.out << "session observer: "
                << (IsSessionObserverAttached(context.host) ? "attached to the application (protocol 259)"
                                                            : "not attached")
                << '\n';
}
