/*
 * Appends the line only while IsRecording holds; a log switched off or kept quiet drops it.
 */
#include "runtime/base/OperationLog.h"

namespace host {

void OperationLog::Record(std::string line) {
    if (IsRecording())
        mLines.push_back(std::move(line));
}

} // namespace host
