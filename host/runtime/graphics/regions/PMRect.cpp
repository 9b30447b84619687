#include "sdk/graphics/PMRect.h"

#include "sdk/stream/IPMStream.h"

// Each transfer leaves its edge alone when the stream fails, as every transfer does.
void PMRect::ReadWrite(IPMStream* stream) {
    stream->XferReal(mLeft);
    stream->XferReal(mTop);
    stream->XferReal(mRight);
    stream->XferReal(mBottom);
}
