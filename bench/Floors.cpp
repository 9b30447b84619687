/*
 * Keeps two registries keyed by benchmark family, one of floors and one of goals. The macros'
 * static initialisers fill them, and the table printer reads them. Each registry is a
 * function-local static, so it is built on first use, even when a static initialiser in another
 * file calls in before this file's globals are set up.
 */
#include "bench/Floors.h"

#include <map>
#include <stdexcept>

namespace qlry_bench {

namespace {

std::map<std::string, std::string>& FloorFamilies() {
    static std::map<std::string, std::string> floors;
    return floors;
}

std::map<std::string, std::string>& Goals() {
    static std::map<std::string, std::string> goals;
    return goals;
}

const std::string* Find(const std::map<std::string, std::string>& notes, const std::string& family) {
    auto found = notes.find(family);
    return found != notes.end() ? &found->second : nullptr;
}

} // namespace

bool CompareWithFloor(const std::string& family, const std::string& floorFamily) {
    // try_emplace keeps the first entry, and a second registration for the same family throws even
    // when it names the same floor.
    if (!FloorFamilies().try_emplace(family, floorFamily).second)
        throw std::logic_error("benchmark " + family + " names its floor twice");
    return true;
}

bool StateGoal(const std::string& family, const std::string& goal) {
    if (!Goals().try_emplace(family, goal).second)
        throw std::logic_error("benchmark " + family + " states its goal twice");
    return true;
}

const std::string* FloorOf(const std::string& family) {
    return Find(FloorFamilies(), family);
}

const std::string* GoalOf(const std::string& family) {
    return Find(Goals(), family);
}

// A family with a floor or goal of its own is never only a floor. Otherwise a linear scan looks
// for any family that names it as a floor. Example: A has floor B and B has nothing recorded, so B
// is only a floor and A is not.
bool IsOnlyAFloor(const std::string& family) {
    if (FloorOf(family) || GoalOf(family))
        return false;
    for (const auto& [measured, floor] : FloorFamilies()) {
        if (floor == family)
            return true;
    }
    return false;
}

} // namespace qlry_bench
