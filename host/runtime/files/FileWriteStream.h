#pragma once

#include "sdk/stream/IPMStream.h"

namespace host {

// A writing stream into an open file, each value encoded as a MemoryStream encodes it and written at
// once, so that a failed write shows in IsGood. Closes the file when it goes.
class FileWriteStream : public IPMStream {
public:
    // Takes over the open file descriptor.
    explicit FileWriteStream(int descriptor);
    ~FileWriteStream() override;
    FileWriteStream(const FileWriteStream&) = delete;
    FileWriteStream& operator=(const FileWriteStream&) = delete;

    bool16 IsReading() const override;
    bool16 IsWriting() const override;
    void XferByte(uint8& value) override;
    void XferBool(bool16& value) override;
    void XferInt16(int16& value) override;
    void XferInt32(int32& value) override;
    void XferInt32(uint32& value) override;
    void XferReal(double& value) override;
    bool16 IsGood() const override;

private:
    template <class Transfer> void Write(Transfer transfer);

    int mDescriptor;
    bool mGood = true;
};

} // namespace host
