#pragma once

#include "sdk/stream/IPMStream.h"

#include <string>
#include <string_view>

namespace host {

// The two stream forms of text. The Unicode form (PMString::ReadWrite, WideString::ReadWrite): a 32-bit
// count of UTF-16 units, then each unit as a 16-bit transfer. The platform form of older data (what
// PMString::ReadPlatformWriteUnicode reads): a 32-bit count of bytes, then each byte, in UTF-8.
// A read replaces the text only when all of it was read; a negative count leaves kDamagedStreamError
// pending.
// Whether the text went through (a write always does).
bool TransferUnicodeForm(IPMStream& stream, std::u16string& text);
// Bytes that are no well-formed UTF-8 become U+FFFD.
void ReadPlatformForm(IPMStream& stream, std::u16string& text);
// What the host writes for stored text that its reader takes in the platform form.
void WritePlatformForm(IPMStream& stream, std::string_view utf8);

} // namespace host
