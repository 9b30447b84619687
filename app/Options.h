#pragma once

#include <ostream>
#include <stdexcept>
#include <string>

// What the demo host is asked to do.
struct Options {
    std::string plugInPath; // default: Quillary.pln beside the program
    std::string locale = "en_US";
    std::string zone = "UTC";
    // The host makes the start-up hook's command class unavailable, so the hook fails.
    bool failStartup = false;
    // Where the notes panel's picture goes once the panel is shown; none when empty.
    std::string picture;
    // The document opened as the front document before the panel shows (default: sample-document.json
    // beside the program).
    std::string document;
    // The file of the session's data, read before the notes panel shows and written before shut-down; none
    // when empty.
    std::string session;
    bool help = false;
};

// A command line the demo host does not understand.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

Options ParseOptions(int argc, const char* const* argv);
void PrintUsage(std::ostream& out);
