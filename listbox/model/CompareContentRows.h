#pragma once

#include "listbox/model/SCListBoxContentRow.h"
#include "listbox/model/SCListBoxSortKey.h"

#include <vector>

// Whether row a goes before row b: the content's Compare under the keys, and for rows it calls equal their
// row numbers, ascending, or descending when the last key is descending. Two different rows of one content
// are therefore never equal. Rows of two contents, or of no content, are not compared (a debug warning,
// false). A host error that Compare leaves pending is thrown.
bool CompareContentRows(const SCListBoxContentRow& iRowA, const SCListBoxContentRow& iRowB,
                        const std::vector<SCListBoxSortSpec>& iSortKeys);
