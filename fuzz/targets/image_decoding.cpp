// The module's image decoding (DecodeImageStream) over a stream of any bytes, with no target and with
// targets smaller and larger than the image: either nothing, or pixels that the record describes
// exactly.

#include "framework/failure/SCFailInfo.h"
#include "framework/widgets/DecodeImageStream.h"
#include "fuzz/support/FuzzCheck.h"
#include "fuzz/support/FuzzTarget.h"
#include "runtime/stream/MemoryStream.h"
#include "sdk/graphics/PMRect.h"

#include <array>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::array<PMRect, 3> kTargets{PMRect(0, 0, 16, 16), PMRect(2, 3, 5.5, 4),
                                                PMRect(0, 0, 4000, 90)};
    const std::vector<uint8> bytes(data, data + size);
    std::vector<const PMRect*> targets{nullptr};
    for (const PMRect& target : kTargets)
        targets.push_back(&target);

    for (const PMRect* target : targets) {
        host::MemoryStream stream(bytes);
        ImageRecord record;
        std::shared_ptr<uint8[]> pixels;
        try {
            pixels = DecodeImageStream(&stream, target, record);
        } catch (const SCFailInfo&) {
            // No memory for the pixels: the module's own failure, which its callers report.
            continue;
        }
        if (!pixels) {
            fuzz::Check(record.pixels == nullptr && record.width == 0,
                        "an image not decoded changed the record");
            continue;
        }
        fuzz::Check(record.pixels == pixels.get(), "the record does not point at the pixels");
        fuzz::Check(record.width > 0 && record.height > 0, "a decoded image without pixels");
        fuzz::Check(record.bitsPerPixel % 8 == 0 && record.bitsPerPixel >= 8 && record.bitsPerPixel <= 32,
                    "bits per pixel outside 8..32");
        fuzz::Check(record.rowBytes == static_cast<uint32>(record.width) * record.bitsPerPixel / 8,
                    "rows of another length than the pixels take");
        // Every byte is there and readable (the sanitizer would tell otherwise).
        volatile uint8 last = pixels[static_cast<std::size_t>(record.rowBytes) * record.height - 1];
        static_cast<void>(last);
    }
    return 0;
}
