#pragma once

#include "listbox/model/SCListBoxSortKey.h"

#include <vector>

// The sort keys of the list box that rebuilt its rows last, shared by every list box of the module: each
// rebuild refills it with its keys. Compare is handed the rebuild's own copy, so a rebuild that starts while
// another one sorts (inside an alert that Compare raised) cannot change the keys under the first one.
extern std::vector<SCListBoxSortSpec> ListBoxSortSpecs;
