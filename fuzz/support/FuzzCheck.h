#pragma once

#include <string_view>

namespace fuzz {

// A property of the code under test that must hold for every input: when it does not, the check tells
// what broke and aborts, so libFuzzer keeps the input as a crash and the replay run fails.
void Check(bool iHolds, std::string_view iWhat);

} // namespace fuzz
