#pragma once

// The host's real number: a plain double. Comparisons are exact; code that needs a tolerance states it.
using PMReal = double;
