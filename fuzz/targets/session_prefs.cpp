// The notes panel's session settings read from any bytes through their persistence function, as the host
// hands the session's stored data over. Whether the read succeeds or fails (leaving its error pending), it
// raises no alert, and what the settings then write is version 2 with all five fields, which reads back
// whole into the same settings.

#include "fuzz/support/FuzzCheck.h"
#include "fuzz/support/FuzzTarget.h"
#include "notespanel/PISessionPrefs.h"
#include "runtime/Host.h"
#include "runtime/errors/AlertRecorder.h"
#include "runtime/stream/MemoryStream.h"
#include "sdk/errors/ErrorUtils.h"

#include <vector>

namespace {

constexpr ImplementationID kPrefs{0x81C24};

std::vector<uint8> Written(PISessionPrefs& ioPrefs) {
    host::MemoryStream stream;
    ioPrefs.ReadWrite(&stream, kPrefs);
    return stream.Bytes();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    host::Host host;
    PISessionPrefs prefs(nullptr);
    prefs.SetStoryFilter(9);
    prefs.SetUserFilter(WideString(u"Old"));
    prefs.SetFromDate(IDTime(100));
    prefs.SetToDate(IDTime(200));

    host::MemoryStream stream(std::vector<uint8>(data, data + size));
    prefs.ReadWrite(&stream, kPrefs);
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);

    const std::vector<uint8> written = Written(prefs);
    fuzz::Check(ErrorUtils::PMGetGlobalErrorCode() == kSuccess, "writing the settings left an error");
    fuzz::Check(written.size() >= 2 && written[0] == 0 && written[1] == 2, "the settings wrote no version 2");
    PISessionPrefs again(nullptr);
    host::MemoryStream back(written);
    again.ReadWrite(&back, kPrefs);
    fuzz::Check(ErrorUtils::PMGetGlobalErrorCode() == kSuccess && back.Unread() == 0,
                "what the settings wrote does not read back whole");
    fuzz::Check(Written(again) == written, "what the settings wrote reads back as other settings");
    fuzz::Check(host::AlertRecorder::Alerts().empty(), "reading raised an alert");
    host::AlertRecorder::Clear();
    return 0;
}
