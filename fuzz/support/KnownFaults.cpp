#include "fuzz/support/KnownFaults.h"

#include <nlohmann/json.hpp>

namespace fuzz {

bool IsKnownJsonNumberOverflow(const std::exception& iError) {
    // The JSON library's error number for a number it cannot hold.
    constexpr int kNumberOverflow = 406;
    const auto* outOfRange = dynamic_cast<const nlohmann::json::out_of_range*>(&iError);
    return outOfRange != nullptr && outOfRange->id == kNumberOverflow;
}

} // namespace fuzz
