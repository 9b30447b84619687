#pragma once

#include "DemoStep.h"

#include <string>

// The session's data in a file of the user's (--session FILE): read into the session before the notes
// panel shows, written back before the plug-in shuts down. What the session held of implementations that
// the workspace does not have this time is written back as it was read.

// A file that does not exist yet leaves the session with its defaults; a damaged one ends the run with an
// error that names the file and the place, and is left as it is.
class ReadSessionStep : public DemoStep {
public:
    explicit ReadSessionStep(std::string path) : mPath(std::move(path)) {}

    const char* Title() const override { return "read the session data"; }
    void Run(DemoContext& context) override;

private:
    std::string mPath;
};

class WriteSessionStep : public DemoStep {
public:
    explicit WriteSessionStep(std::string path) : mPath(std::move(path)) {}

    const char* Title() const override { return "write the session data"; }
    void Run(DemoContext& context) override;

private:
    std::string mPath;
};
