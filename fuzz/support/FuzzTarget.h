#pragma once

#include <cstddef>
#include <cstdint>

// The one function of a fuzz target: libFuzzer calls it with each input it makes, the replay driver
// (ReplayMain.cpp) with each file it is given. It answers 0. A fault is an input on which it does not
// return: a sanitizer report, an exception that escapes, or a broken check (FuzzCheck.h).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
