#pragma once

#include <exception>

namespace host {
class Host;
struct ResourceSet;
} // namespace host

namespace fuzz {

// Known fault, being mended: a number beyond a double's range (1e400) escapes the resource reader as the
// JSON library's out_of_range instead of the reader's own std::runtime_error naming the place. The
// resource targets let it pass so that fuzzing reaches the rest of the reader; remove this once the
// reader converts it.
bool IsKnownJsonNumberOverflow(const std::exception& iError);

// Known fault, being mended: a class may pair an interface with an implementation that serves another
// (panel data 1543 with the view 0x140), and building it casts the implementation to the wrong type.
// Whether the resources pair one of the host's implementations with an interface that no class of the
// host pairs it with; the host target skips such resources until the host refuses them itself.
bool PairsHostImplementationWithForeignInterface(const host::Host& iHost,
                                                 const host::ResourceSet& iResources);

} // namespace fuzz
