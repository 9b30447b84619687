#include "bench/Floors.h"

#include <map>
#include <stdexcept>

namespace qlry_bench {

namespace {

std::map<std::string, std::string>& FloorFamilies() {
    static std::map<std::string, std::string> floors;
    return floors;
}

} // namespace

bool CompareWithFloor(const std::string& family, const std::string& floorFamily) {
    if (!FloorFamilies().try_emplace(family, floorFamily).second)
        throw std::logic_error("benchmark " + family + " names its floor twice");
    return true;
}

const std::string* FloorOf(const std::string& family) {
    auto found = FloorFamilies().find(family);
    return found != FloorFamilies().end() ? &found->second : nullptr;
}

} // namespace qlry_bench
