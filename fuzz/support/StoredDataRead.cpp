/*
 * Runs one input's read between two counts of live bosses and fails the input when they differ.
 * Afterwards it clears the recorded alerts and the error log.
 */
#include "fuzz/support/StoredDataRead.h"

#include "fuzz/support/FuzzCheck.h"
#include "runtime/errors/AlertRecorder.h"
#include "runtime/errors/ErrorLogRecorder.h"
#include "runtime/objectmodel/ObjectModel.h"

namespace fuzz {

void ReadLeavingNothingBehind(void (*iRead)(const std::vector<uint8>&), const std::uint8_t* iData,
                              std::size_t iSize) {
    const int bossesBefore = host::ObjectModel::LiveBossCount();
    iRead(std::vector<uint8>(iData, iData + iSize));
    Check(host::ObjectModel::LiveBossCount() == bossesBefore, "a boss outlived its host");
    // The recorders are cleared only after the check, so an input that fails the check leaves them
    // as the read left them.
    host::AlertRecorder::Clear();
    host::ErrorLogRecorder::Clear();
}

} // namespace fuzz
