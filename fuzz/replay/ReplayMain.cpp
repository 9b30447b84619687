// Feeds files to the fuzz target it is linked with, as libFuzzer feeds its inputs, in builds without
// libFuzzer: the tests replay each target's seed corpus and saved crash inputs with it.
//
// Arguments are files and folders (every file in a folder, in name order). A folder that does not exist
// is skipped: a target that never crashed has no crash folder. No input at all is an error.

#include "fuzz/support/FuzzTarget.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

std::vector<std::filesystem::path> InputsOf(const std::filesystem::path& iArgument) {
    std::vector<std::filesystem::path> inputs;
    if (std::filesystem::is_directory(iArgument)) {
        for (const auto& entry : std::filesystem::directory_iterator(iArgument)) {
            if (entry.is_regular_file())
                inputs.push_back(entry.path());
        }
        std::ranges::sort(inputs);
    } else if (std::filesystem::exists(iArgument)) {
        inputs.push_back(iArgument);
    }
    return inputs;
}

std::vector<std::uint8_t> ReadAll(const std::filesystem::path& iFile) {
    std::ifstream file(iFile, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

} // namespace

int main(int argc, char** argv) {
    std::size_t replayed = 0;
    for (int i = 1; i < argc; ++i) {
        for (const std::filesystem::path& input : InputsOf(argv[i])) {
            // Named first, so that a sanitizer's report below says which input it was.
            std::fprintf(stderr, "replaying %s\n", input.c_str());
            const std::vector<std::uint8_t> bytes = ReadAll(input);
            LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
            ++replayed;
        }
    }
    if (replayed == 0) {
        std::fprintf(stderr, "no input to replay\n");
        return 1;
    }
    std::printf("%zu input(s) replayed\n", replayed);
    return 0;
}
