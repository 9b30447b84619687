// quillary-make-document NOTES FILE: writes a generated document for the demo host's --document, so that the
// notes panel can be tried on a document of any size.

#include "runtime/document/DocumentFileWriter.h"
#include "runtime/document/DocumentMaker.h"

#include <charconv>
#include <fstream>
#include <iostream>
#include <string>
#include <system_error>

namespace {

// The upper bound on NOTES; it is checked before anything is generated and is also quoted in the
// usage text.
constexpr int32 kMostNotes = 10'000'000;

void PrintUsage(std::ostream& out) {
    out << "usage: quillary-make-document NOTES FILE\n"
           "Writes a document of NOTES notes (1 to "
        << kMostNotes
        << ") in ten stories, by a hundred authors taking turns, changed over\n"
           "up to a month, into FILE in the JSON form that quillary-host --document reads.\n";
}

} // namespace

int main(int argc, char** argv) {
    // Exactly two arguments are accepted; any other count prints the usage and exits with 2.
    if (argc != 3) {
        PrintUsage(std::cerr);
        return 2;
    }
    const std::string count = argv[1];
    int32 notes = 0;
    // from_chars rejects leading spaces and "+" and reports int32 overflow through error. The end
    // check rejects trailing characters, so "12x" fails and "12" passes. "-5" parses but then
    // fails the check notes < 1.
    const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), notes);
    if (error != std::errc() || end != count.data() + count.size() || notes < 1 || notes > kMostNotes) {
        std::cerr << "quillary-make-document: \"" << count << "\" is no number of notes from 1 to "
                  << kMostNotes << "\n";
        return 2;
    }
    // Only the number of notes comes from the command line; the stories, authors and span of
    // minutes are fixed.
    host::GeneratedNotes wanted;
    wanted.notes = notes;
    wanted.stories = 10;
    wanted.authors = 100;
    wanted.distinctMinutes = host::kMinutesOfAMonth;
    // The whole document is built and serialised in memory before the file is opened.
    const std::string text = host::WriteDocumentJson(host::MakeNotesDocument(wanted));

    const std::string path = argv[2];
    // trunc replaces an existing file; binary writes the JSON text byte for byte.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    file.close();
    // The stream is checked after close, so a failed final flush is caught as well as a failed
    // open or write.
    if (!file) {
        std::cerr << "quillary-make-document: cannot write " << path << "\n";
        return 2;
    }
    std::cout << "wrote " << notes << " notes to " << path << "\n";
    return 0;
}
