#pragma once

#include <cstddef>
#include <ostream>

namespace host {
struct IdleStep;
}

// One line for an idle step of the host: its time and the idle tasks that ran with their answers; then a
// line for the panels the host closed meanwhile and one per plug-in it now sees de-initialised.
void PrintIdleStep(std::ostream& out, const host::IdleStep& step, std::size_t panelsClosed);
