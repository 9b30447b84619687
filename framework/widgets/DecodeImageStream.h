#pragma once

#include "sdk/graphics/ImageRecord.h"

#include <memory>

class IPMStream;
class PMRect;

// Decodes the image in the stream through the host's image import, at the size DecodedImageSize gives
// for the target (null: none), into pixels that the result owns; the record then describes them. Empty,
// with the record untouched, when the stream holds no image the host reads, the image is not decodable,
// the size is out of bounds or the data is damaged. A buffer that cannot be had throws code 259.
std::shared_ptr<uint8[]> DecodeImageStream(IPMStream* iStreamP, const PMRect* iTargetP, ImageRecord& oRecord);
