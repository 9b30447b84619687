#pragma once

#include "runtime/objectmodel/Boss.h"

#include <string>
#include <vector>

namespace host {

// Hands the bytes to the persistence function of the implementation's factory record as a reading stream,
// with the implementation's ID. Throws std::runtime_error beginning with `where` when the record has no
// persistence function, or when the reader left an error pending (the error is taken back; a read past the
// end is kEndOfStreamError) or left bytes unread.
void HandOverPersistentData(const Boss::Implementation& implementation, std::vector<uint8> bytes,
                            const std::string& where);

// What the persistence function of the implementation's factory record writes into a writing stream.
// Throws std::runtime_error beginning with `where` when the record has no persistence function or the
// writer left an error pending (taken back).
std::vector<uint8> TakePersistentData(const Boss::Implementation& implementation, const std::string& where);

} // namespace host
