/*
 * Implements the fault switch with one file-scope state: per-kind call counters, the fault, the
 * numbered window of calls it hits, the code to leave pending and whether it fired. Count, Fail,
 * FailFrom and Off each reset that state wholesale before setting sOn. Each Call built while sOn
 * is set counts itself in Start and, inside the window, throws, marks itself to fail, or marks
 * itself to leave the code pending when destroyed.
 */
#include "runtime/errors/HostCallFaults.h"

#include "sdk/errors/ErrorUtils.h"

#include <array>
#include <limits>

namespace host {

namespace {

// The host calls on one thread.
struct SwitchState {
    // Index 0 counts interface lookups and index 1 changes, as IndexOf maps them.
    std::array<int, 2> counted{};
    bool failing = false;
    HostCallFault fault = HostCallFault::kMissingInterface;
    // The calls of the fault's kind that fail, numbered from 1.
    int firstFailing = 0;
    int lastFailing = 0;
    ErrorCode code = kFailure;
    bool fired = false;
};

SwitchState gSwitch;

std::size_t IndexOf(HostCallKind kind) {
    return kind == HostCallKind::kInterfaceLookup ? 0 : 1;
}

void FailCalls(HostCallFault fault, int first, int last, ErrorCode code) {
    gSwitch = SwitchState{};
    gSwitch.failing = true;
    gSwitch.fault = fault;
    gSwitch.firstFailing = first;
    gSwitch.lastFailing = last;
    gSwitch.code = code;
}

} // namespace

bool HostCallFaults::sOn = false;

HostCallKind KindOf(HostCallFault fault) {
    return fault == HostCallFault::kFailingChange ? HostCallKind::kChange : HostCallKind::kInterfaceLookup;
}

HostCallThrow::HostCallThrow() : std::runtime_error("a host call failed on purpose (HostCallFaults)") {}

void HostCallFaults::Count() {
    gSwitch = SwitchState{};
    sOn = true;
}

void HostCallFaults::Fail(HostCallFault fault, int n, ErrorCode code) {
    FailCalls(fault, n, n, code);
    sOn = true;
}

void HostCallFaults::FailFrom(HostCallFault fault, int n, ErrorCode code) {
    // The largest int as the last number leaves the window open: FailFrom(fault, 3) fails calls 3,
    // 4, 5 and on.
    FailCalls(fault, n, std::numeric_limits<int>::max(), code);
    sOn = true;
}

void HostCallFaults::Off() {
    gSwitch = SwitchState{};
    sOn = false;
}

int HostCallFaults::Counted(HostCallKind kind) {
    return gSwitch.counted[IndexOf(kind)];
}

bool HostCallFaults::Fired() {
    return gSwitch.fired;
}

void HostCallFaults::Call::Start(HostCallKind kind) {
    // The count rises before the window test, so after Fail(fault, 2) the second call of that kind
    // numbers 2 and fails; calls of the other kind are counted but never fail.
    const int number = ++gSwitch.counted[IndexOf(kind)];
    if (!gSwitch.failing || KindOf(gSwitch.fault) != kind || number < gSwitch.firstFailing ||
        number > gSwitch.lastFailing)
        return;
    gSwitch.fired = true;
    switch (gSwitch.fault) {
    case HostCallFault::kThrowingCall:
        throw HostCallThrow();
    case HostCallFault::kPendingError:
        mFault = Hit::kLeavePending;
        break;
    case HostCallFault::kMissingInterface:
    case HostCallFault::kFailingChange:
        mFault = Hit::kFail;
        break;
    }
}

void HostCallFaults::Call::LeavePending() {
    ErrorUtils::PMSetGlobalErrorCode(gSwitch.code);
}

ErrorCode HostCallFaults::Call::Code() const {
    return gSwitch.code;
}

} // namespace host
