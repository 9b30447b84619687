/*
 * Each transfer is wrapped in a lambda that holds its value by reference and is handed to Funnel.
 * The value changes only when Funnel runs the lambda on a stream, so a Funnel that skips it leaves
 * the value as it was.
 */
#include "runtime/stream/FunnelStream.h"

namespace host {

void FunnelStream::XferByte(uint8& value) {
    Funnel([&](IPMStream& stream) { stream.XferByte(value); });
}

void FunnelStream::XferBool(bool16& value) {
    Funnel([&](IPMStream& stream) { stream.XferBool(value); });
}

void FunnelStream::XferInt16(int16& value) {
    Funnel([&](IPMStream& stream) { stream.XferInt16(value); });
}

void FunnelStream::XferInt32(int32& value) {
    Funnel([&](IPMStream& stream) { stream.XferInt32(value); });
}

void FunnelStream::XferInt32(uint32& value) {
    Funnel([&](IPMStream& stream) { stream.XferInt32(value); });
}

void FunnelStream::XferReal(double& value) {
    Funnel([&](IPMStream& stream) { stream.XferReal(value); });
}

} // namespace host
