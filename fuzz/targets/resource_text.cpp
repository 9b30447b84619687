// The resource reader over a text: ResourceSet::FromJson either reads it or refuses it with its own
// error (std::runtime_error), never another exception or a sanitizer report.

#include "fuzz/support/FuzzTarget.h"
#include "runtime/resources/ResourceSet.h"

#include <stdexcept>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        host::ResourceSet::FromJson(std::string(reinterpret_cast<const char*>(data), size));
    } catch (const std::runtime_error&) {
    }
    return 0;
}
