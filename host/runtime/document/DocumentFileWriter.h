#pragma once

#include "runtime/document/DocumentDescription.h"

#include <string>

namespace host {

// A document in the JSON form that ReadDocumentJson reads (docs/document-format.md), so that a document
// made in memory (DocumentMaker) can be handed to the reader as a file would be. A note's modification
// time is left out when it is its creation time, a story's `hidden` when false and its `article` when
// empty; what the reader refuses (a user colour beyond the palette, say) is written all the same.
std::string WriteDocumentJson(const DocumentDescription& document);

} // namespace host
