/*
 * Prints two views of whether the loaded plug-in has shut down: what the plug-in itself answers to
 * IsDeinitialised, and the de-initialised flag of the host's record for its ID. With no record
 * found, the host's view reads as running.
 */
#include "DeinitialisedStep.h"

#include "DemoContext.h"

#include "runtime/session/PlugInRecords.h"
#include "sdk/plugin/IPlugIn.h"

#include <stdexcept>

void DeinitialisedStep::Run(DemoContext& context) {
    if (!context.plugIn)
        throw std::logic_error("no plug-in is loaded");
    const host::PlugInRecord* record = context.host.PlugIns().Find(context.plugIn->id);
    context.out << "IsDeinitialised: " << (context.plugIn->plugIn->IsDeinitialised() ? "true" : "false")
                << '\n'
                << "the host sees the plug-in as "
                << (record && record->deinitialised ? "de-initialised" : "running") << '\n';
}
