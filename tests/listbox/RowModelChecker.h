#pragma once

#include "listbox/model/SCListBoxRowModel.h"

class ISCListBoxController;
#include "listbox/model/SCListBoxSortKey.h"

#include <gtest/gtest.h>

#include <vector>

// What must hold after every change of a row model whose contents are FakeContents, written without the
// model's own code:
// - the rows are a permutation of the shown content rows: the root rows given and every row of each child
//   content expanded under a shown row;
// - they stand as a rebuild under the keys puts them: each content's rows in key order with the row-number
//   tie-break, each row followed by its child contents in the order of the parent's child keys, at the level
//   of their depth;
// - each content's positions run 0 .. n - 1 in list order; each content's shown-row count and the first and
//   last match of every row agree with the rows;
// - the selected rows found are the rows whose flag is set.
testing::AssertionResult RowModelIsConsistent(SCListBoxRowModel& ioModel,
                                              const std::vector<SCListBoxSortSpec>& iSortKeys,
                                              const std::vector<int32>& iShownRootRows);

// The same for the rows a list box's controller shows (each row found first where it stands; the last match
// and the shown-row counts are the model's own and not asked).
testing::AssertionResult ListBoxRowsAreConsistent(ISCListBoxController& ioController,
                                                  const std::vector<SCListBoxSortSpec>& iSortKeys,
                                                  const std::vector<int32>& iShownRootRows);
