#pragma once

#include "sdk/base/HostAPI.h"
#include "sdk/base/PMTypes.h"

#include <stdexcept>

namespace host {

// The calls of the host that the switch below counts and fails, each kind counted on its own.
enum class HostCallKind {
    // A boss answering QueryInterface for any interface but the boss itself (306): every InterfacePtr, a
    // database's Instantiate, a utility, a new object's interface.
    kInterfaceLookup,
    // A PreDirty, or a command handed to CmdUtils::ProcessCommand.
    kChange,
};

// How the switch makes a call fail.
enum class HostCallFault {
    // An interface lookup answers nil.
    kMissingInterface,
    // An interface lookup answers as usual and leaves the failure's code pending as the global error.
    kPendingError,
    // An interface lookup throws HostCallThrow.
    kThrowingCall,
    // A PreDirty records nothing, or a command does not run (state 0, no notification); either leaves the
    // code pending and the command's processing answers it.
    kFailingChange,
};

// The kind of call a fault applies to.
HOST_API HostCallKind KindOf(HostCallFault fault);

// What a throwing call throws.
class HOST_API HostCallThrow : public std::runtime_error {
public:
    HostCallThrow();
};

// The one switch that makes host calls fail on purpose: the n-th call of a kind, or every one from the n-th
// on. Tests that sweep a path first count the calls of each kind that the path makes, then fail each in turn,
// one at a time; a test of a refused change fails the PreDirty or command it means. Process-wide like the
// live-boss count, and switched off when a Host goes.
//
//     host::HostCallFaults::Count();
//     RunThePath();
//     const int lookups = host::HostCallFaults::Counted(host::HostCallKind::kInterfaceLookup);
//     host::HostCallFaults::Fail(host::HostCallFault::kMissingInterface, 7);   // the 7th lookup answers nil
//     RunThePath();
//     host::HostCallFaults::FailFrom(host::HostCallFault::kFailingChange, 1, 5);   // every change fails
//     RunThePath();
//     host::HostCallFaults::Off();
class HOST_API HostCallFaults {
public:
    // Counts the calls of each kind from 0 and fails none.
    static void Count();
    // Counts from 0 as well and fails exactly the n-th call (from 1) of the fault's kind, once, with the code
    // for the faults that leave one pending.
    static void Fail(HostCallFault fault, int n, ErrorCode code = kFailure);
    // As Fail, and fails every later call of the kind as well until Off: a host that refuses from then on.
    static void FailFrom(HostCallFault fault, int n, ErrorCode code = kFailure);
    // Counts nothing, fails nothing: the host as usual.
    static void Off();

    // The calls of the kind since Count, Fail or FailFrom.
    static int Counted(HostCallKind kind);
    // Whether the call that Fail or FailFrom named has been failed.
    static bool Fired();

    // Whether the switch counts at all; the host's hooks ask this first, so a host without it costs one test.
    static bool IsOn() { return sOn; }

    // One call of the host as the switch sees it, made where the call starts: there it throws, for a throwing
    // call; Fails tells whether the call must fail (answer nil, or fail the change); and when it goes, at the
    // call's end, it leaves the code pending for a pending error.
    class HOST_API Call {
    public:
        // Inline, so that a host without the switch pays one test per call and no call into the library.
        explicit Call(HostCallKind kind) {
            if (sOn)
                Start(kind);
        }
        ~Call() {
            if (mFault == Hit::kLeavePending)
                LeavePending();
        }
        Call(const Call&) = delete;
        Call& operator=(const Call&) = delete;

        bool Fails() const { return mFault == Hit::kFail; }
        // The code a failing change leaves pending.
        ErrorCode Code() const;

    private:
        enum class Hit { kNone, kFail, kLeavePending };
        void Start(HostCallKind kind);
        static void LeavePending();
        Hit mFault = Hit::kNone;
    };

private:
    static bool sOn;
};

} // namespace host
