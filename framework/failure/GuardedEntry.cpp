#include "framework/failure/GuardedEntry.h"

#include "framework/failure/BugAlert.h"
#include "framework/failure/FailureReporting.h"

namespace guarded_entry_detail {

void ReportToHost(const SCFailInfo& iFailure) {
    ReportFailInfo(iFailure);
}

void ShowInAlert(const SCFailInfo& iFailure) {
    try {
        SCFailGuard guard;
        ShowFailureAlert(iFailure);
    } catch (...) {
        // Nothing more can be shown; the entry point still returns normally.
    }
}

void ReportForeignException(FileTag iTag, SourceLine iLine) {
    BugAlert(iTag, iLine, kBugAlertRecoverable);
}

} // namespace guarded_entry_detail
