#pragma once

#include <exception>

namespace fuzz {

// Known fault, being mended: a number beyond a double's range (1e400) escapes the resource reader as the
// JSON library's out_of_range instead of the reader's own std::runtime_error naming the place. The
// resource targets let it pass so that fuzzing reaches the rest of the reader; remove this once the
// reader converts it.
bool IsKnownJsonNumberOverflow(const std::exception& iError);

} // namespace fuzz
