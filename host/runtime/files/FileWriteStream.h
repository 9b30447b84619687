#pragma once

#include "runtime/stream/FunnelStream.h"

namespace host {

// A writing stream into an open file, each value encoded as a MemoryStream encodes it and written at
// once, so that a failed write shows in IsGood. Closes the file when it goes.
class FileWriteStream : public FunnelStream {
public:
    // Takes over the open file descriptor.
    explicit FileWriteStream(int descriptor);
    ~FileWriteStream() override;
    FileWriteStream(const FileWriteStream&) = delete;
    FileWriteStream& operator=(const FileWriteStream&) = delete;

    bool16 IsReading() const override;
    bool16 IsWriting() const override;
    bool16 IsGood() const override;

private:
    void Funnel(const Transfer& transfer) override;

    int mDescriptor;
    bool mGood = true;
};

} // namespace host
