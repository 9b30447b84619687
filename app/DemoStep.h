#pragma once

struct DemoContext;

// One step of the demo host's run (load the plug-in, ...), run in order; a step that fails throws and
// ends the run.
class DemoStep {
public:
    virtual ~DemoStep() = default;
    virtual const char* Title() const = 0;
    virtual void Run(DemoContext& context) = 0;
};
