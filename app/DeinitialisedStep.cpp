#include "DeinitialisedStep.h"

#include "DemoContext.h"

#include "sdk/plugin/IPlugIn.h"

#include <stdexcept>

void DeinitialisedStep::Run(DemoContext& context) {
    if (!context.plugIn)
        throw std::logic_error("no plug-in is loaded");
    context.out << "IsDeinitialised: " << (context.plugIn->plugIn->IsDeinitialised() ? "true" : "false")
                << '\n';
}
