#pragma once

// The painters of the list box's look, which a content's DrawCell uses for its cells and the views for
// titles and disclosure triangles. The row flags are those the rows view hands to DrawCell: a row whose
// enabled flag is 0 is drawn dimmed; selected 1 is a selected row, 2 a pressed title; iEnlargedRows draws
// text in the large interface font. Alignments are kAlignLeft, kAlignCenter or kAlignRight.
#include "listbox/painters/CellFillPainters.h"
#include "listbox/painters/CellTextPainter.h"
#include "listbox/painters/IconCellPainters.h"
#include "listbox/painters/TimeCellPainters.h"
