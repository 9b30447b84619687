#pragma once

namespace host {

// The GDI regions created and not yet deleted in this process. Tests compare it before and after.
int LiveRegionCount();

} // namespace host
