#include "Options.h"

#include <filesystem>
#include <string_view>

namespace {

std::string PlugInBesideProgram() {
    std::error_code error;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return ((error ? std::filesystem::path() : program.parent_path()) / "Quillary.pln").string();
}

} // namespace

Options ParseOptions(int argc, const char* const* argv) {
    Options options;
    options.plugInPath = PlugInBesideProgram();
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--plugin") {
            if (i + 1 == argc)
                throw UsageError("--plugin needs the path of a plug-in module");
            options.plugInPath = argv[++i];
        } else {
            throw UsageError("unknown argument \"" + std::string(argument) + "\"");
        }
    }
    return options;
}

void PrintUsage(std::ostream& out) {
    out << "usage: quillary-host [--plugin PATH] [--help]\n"
           "Loads the plug-in module into a stand-in host and reports what the host sees of it.\n"
           "  --plugin PATH  the module to load (default: Quillary.pln beside this program)\n"
           "  --help         this text\n";
}
