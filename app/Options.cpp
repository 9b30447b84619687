/*
 * Turns the command line into an Options value and prints the usage text. The plug-in and document
 * paths first get defaults beside the running program, so an option given later replaces them.
 * Arguments are read left to right, and an option given twice keeps its last value. An unknown
 * argument, a missing value, or an empty picture or session name throws UsageError instead of
 * returning options.
 */
#include "Options.h"

#include <filesystem>
#include <string_view>

namespace {

std::string BesideProgram(const char* name) {
    std::error_code error;
    // /proc/self/exe links to the running program on Linux; when reading it fails, the name is
    // returned on its own, e.g. "Quillary.pln", and so resolves against the current directory.
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return ((error ? std::filesystem::path() : program.parent_path()) / name).string();
}

// The value after an option that needs one.
std::string ValueOf(int argc, const char* const* argv, int& i, const char* needs) {
    // An option that is the last argument has no value: with argc 2 and "--zone" at i 1, this
    // throws.
    if (i + 1 == argc)
        throw UsageError(std::string(argv[i]) + " needs " + needs);
    // i is moved onto the value, so the caller's loop steps past it and never reads the value as
    // an option.
    return argv[++i];
}

} // namespace

Options ParseOptions(int argc, const char* const* argv) {
    Options options;
    options.plugInPath = BesideProgram("Quillary.pln");
    options.document = BesideProgram("sample-document.json");
    // Index 0 is the program's name.
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        // Help only sets a flag: parsing goes on, so a later unknown argument still throws.
        if (argument == "--help" || argument == "-h")
            options.help = true;
        else if (argument == "--plugin")
            options.plugInPath = ValueOf(argc, argv, i, "the path of a plug-in module");
        else if (argument == "--locale")
            options.locale = ValueOf(argc, argv, i, "a locale name such as de_DE");
        else if (argument == "--zone")
            options.zone = ValueOf(argc, argv, i, "a time zone name such as Europe/Berlin");
        else if (argument == "--picture") {
            options.picture = ValueOf(argc, argv, i, "the name of a PNG or SVG file");
            // An empty picture name means "no picture" in Options, so an explicit empty value is
            // refused rather than silently ignored.
            if (options.picture.empty())
                throw UsageError("--picture needs the name of a PNG or SVG file");
        } else if (argument == "--document")
            options.document = ValueOf(argc, argv, i, "the path of a document file");
        else if (argument == "--session") {
            options.session = ValueOf(argc, argv, i, "the name of a session file");
            // Refused for the same reason as an empty picture: an empty session name means no
            // session file.
            if (options.session.empty())
                throw UsageError("--session needs the name of a session file");
        } else if (argument == "--fail-startup")
            options.failStartup = true;
        else
            throw UsageError("unknown argument \"" + std::string(argument) + "\"");
    }
    return options;
}

// Locale and zone values are not checked here against the names this text lists.
void PrintUsage(std::ostream& out) {
    out << "usage: quillary-host [--plugin PATH] [--document FILE] [--locale NAME] [--zone NAME] "
           "[--fail-startup]\n"
           "                     [--picture FILE] [--session FILE] [--help]\n"
           "Loads the plug-in module into a stand-in host and runs its life cycle: start-up, idle steps "
           "over\n"
           "60 seconds of host time (the plug-in's idle task runs every 30 seconds), one change of the date\n"
           "format (always broadcast once), and shut-down.\n"
           "  --plugin PATH   the module to load (default: Quillary.pln beside this program)\n"
           "  --document FILE the document opened as the front document before the notes panel shows, in\n"
           "                  the JSON form of docs/document-format.md (default: sample-document.json\n"
           "                  beside this program); a damaged file ends the run with exit code 2\n"
           "  --locale NAME   the user's regional settings: en_US (default), de_DE, fi_FI, ko_KR, ja_JP, "
           "ar_EG\n"
           "  --zone NAME     the user's time zone: UTC (default), Europe/Berlin, America/New_York,\n"
           "                  Asia/Kolkata\n"
           "  --fail-startup  the host cannot make the command that the plug-in's start-up asks for, so the\n"
           "                  start-up fails and the plug-in shuts itself down at the next idle step\n"
           "  --picture FILE  once the notes panel is shown, paint it into FILE: an SVG picture when FILE\n"
           "                  ends in .svg, a PNG picture otherwise\n"
           "  --session FILE  the session's data (the notes panel's filter settings and its list's column\n"
           "                  layout: order, widths, hidden columns, sort keys): read from FILE, when it\n"
           "                  exists, before the panel shows, and written to FILE before the plug-in shuts "
           "down\n"
           "  --help          this text\n";
}
