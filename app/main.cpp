#include "DeinitialisedStep.h"
#include "DemoContext.h"
#include "HostEventEcho.h"
#include "LoadPlugInStep.h"
#include "Options.h"

#include <iostream>
#include <memory>
#include <vector>

namespace {

constexpr PluginID kQuillaryPlugIn{0x81C20};

// The demo host's run, in order. Later steps (start the plug-in, idle, open a document, show the
// panel) go here.
std::vector<std::unique_ptr<DemoStep>> Steps(const Options& options) {
    std::vector<std::unique_ptr<DemoStep>> steps;
    steps.push_back(std::make_unique<LoadPlugInStep>(options.plugInPath, kQuillaryPlugIn));
    steps.push_back(std::make_unique<DeinitialisedStep>());
    return steps;
}

} // namespace

int main(int argc, char** argv) {
    try {
        const Options options = ParseOptions(argc, argv);
        if (options.help) {
            PrintUsage(std::cout);
            return 0;
        }
        HostEventEcho echo(std::cerr);
        DemoContext context(std::cout);
        for (const auto& step : Steps(options)) {
            context.out << "== " << step->Title() << '\n';
            step->Run(context);
        }
        return 0;
    } catch (const UsageError& error) {
        std::cerr << "quillary-host: " << error.what() << '\n';
        PrintUsage(std::cerr);
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "quillary-host: " << error.what() << '\n';
        return 1;
    }
}
