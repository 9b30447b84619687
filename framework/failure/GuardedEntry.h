#pragma once

#include "framework/failure/FileTag.h"
#include "framework/failure/SCFailInfo.h"
#include "sdk/base/PMTypes.h"

// How many guarded entry points are running now. A failure thrown while none is running can reach
// only the host, so it is reported as a bug first.
extern uint16 SCFailGuardDepth;

// The depth read as signed.
int16 GetSCFailGuardDepth();

// Held by every operation that the host calls, for the whole of its body.
class SCFailGuard {
public:
    SCFailGuard() { ++SCFailGuardDepth; }
    ~SCFailGuard() { --SCFailGuardDepth; }
    SCFailGuard(const SCFailGuard&) = delete;
    SCFailGuard& operator=(const SCFailGuard&) = delete;
};

// Shows a caught failure in an alert with its composed text and "OK", unless it has code 2, alerts cannot
// be shown (no running session, or the plug-in is being de-initialised) or the text is empty.
void ShowFailureAlert(const SCFailInfo& iFailure);
// Hands a caught failure to the host's global error state while the session runs, and answers the code
// reported. A failure without a code is reported, and answered, as the host's generic failure (1), never
// as success.
ErrorCode ReportFailInfo(const SCFailInfo& iFailure);

// The one way to write an operation that the host calls:
//
//     bool16 PIThing::IsSomething() const {
//         bool16 answer = kFalse;            // the neutral result
//         GuardedEntry(kFileTag, 42, [&] { answer = ...; });
//         return answer;
//     }
//
// The body runs inside an SCFailGuard, which is gone again before any handler runs. A caught SCFailInfo
// goes to the host's global error state (GuardedEntry) or, for the few entry points that show it, to an
// alert (GuardedEntryShowingFailure). Any other exception becomes a recoverable bug alert with the entry
// point's tag and line. Either way the operation then returns its neutral result.

namespace guarded_entry_detail {

using FailureHandler = void (*)(const SCFailInfo& iFailure);

// Hands the failure to the host's global error state.
void ReportToHost(const SCFailInfo& iFailure);
// Shows the failure in an alert inside a guard of its own; whatever is thrown while the alert is composed
// or shown is swallowed.
void ShowInAlert(const SCFailInfo& iFailure);
// The recoverable bug alert for a foreign exception.
void ReportForeignException(FileTag iTag, SourceLine iLine);

template <typename Body> void Run(FileTag iTag, SourceLine iLine, FailureHandler iHandler, Body&& iBody) {
    try {
        SCFailGuard guard;
        iBody();
    } catch (const SCFailInfo& failure) {
        iHandler(failure);
    } catch (...) {
        ReportForeignException(iTag, iLine);
    }
}

} // namespace guarded_entry_detail

template <typename Body> void GuardedEntry(FileTag iTag, SourceLine iLine, Body&& iBody) {
    guarded_entry_detail::Run(iTag, iLine, &guarded_entry_detail::ReportToHost, iBody);
}

template <typename Body> void GuardedEntryShowingFailure(FileTag iTag, SourceLine iLine, Body&& iBody) {
    guarded_entry_detail::Run(iTag, iLine, &guarded_entry_detail::ShowInAlert, iBody);
}
