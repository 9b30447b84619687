/*
 * Writes each funnelled value to the descriptor at once after encoding it in a MemoryStream; the
 * first failed write clears mGood, and every later value is dropped.
 */
#include "runtime/files/FileWriteStream.h"

#include "runtime/stream/MemoryStream.h"

#include <unistd.h>

namespace host {

FileWriteStream::FileWriteStream(int descriptor) : mDescriptor(descriptor) {}

FileWriteStream::~FileWriteStream() {
    ::close(mDescriptor);
}

bool16 FileWriteStream::IsReading() const {
    return kFalse;
}

bool16 FileWriteStream::IsWriting() const {
    return kTrue;
}

bool16 FileWriteStream::IsGood() const {
    return mGood ? kTrue : kFalse;
}

void FileWriteStream::Funnel(const Transfer& transfer) {
    if (!mGood)
        return;
    MemoryStream encoded;
    transfer(encoded);
    const std::vector<uint8>& bytes = encoded.Bytes();
    std::size_t written = 0;
    // A write may take fewer bytes than asked, so the loop resumes at the written offset; a result
    // of 0 or less counts as failure.
    while (written < bytes.size()) {
        const ssize_t count = ::write(mDescriptor, bytes.data() + written, bytes.size() - written);
        if (count <= 0) {
            mGood = false;
            return;
        }
        written += static_cast<std::size_t>(count);
    }
}

} // namespace host
