#pragma once

class IPMStream;
class SCListBoxLayout;

// The stored form of a list box's layout, one routine for both directions. It has no version: a leading
// flag tells the legacy form (32-bit column IDs, titles in the platform form, no changed flag), which is
// only read, from the current one, which is always written.
//
// Reading is reading outside input. A read that fails throws SCFailInfo with the error the stream left
// pending (kEndOfStreamError for data that ends early), or with kDamagedStreamError for data that cannot
// be a layout: a negative column count, a column ID that is kInvalidColumnID or repeats. It may have
// changed ioLayout's options by then, so read into a copy and keep it only when the read returns. The
// column records are read into a vector of their own as the data holds them, so no count allocates more
// than the stream's own bytes. Alignments other than left, centre and right read as left, sort priorities
// outside 0..5 as no key; everything else is taken as stored, apart from the legacy form's repairs.
void TransferListBoxLayout(IPMStream* iStreamP, SCListBoxLayout& ioLayout);
