#pragma once

#include "runtime/document/DocumentDescription.h"

#include <cstddef>
#include <stdexcept>
#include <string>

namespace host {

// The largest document file the host reads.
inline constexpr std::size_t kLargestDocumentFile = 64u * 1024u * 1024u;

// Every fault of a document file, as "<file>: <place>: <what is wrong>", the place a JSON path
// ("stories[2].text[1].note.created", "the top level").
class DocumentFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads a document in the JSON form that docs/document-format.md describes; `name` names it in errors.
// Throws DocumentFileError and nothing else.
DocumentDescription ReadDocumentJson(const std::string& text, const std::string& name);
// The same for a file, which must exist and hold at most kLargestDocumentFile bytes.
DocumentDescription ReadDocumentFile(const std::string& path);

} // namespace host
