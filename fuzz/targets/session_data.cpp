// The stand-in host's session file from any bytes, loaded into a session whose workspace carries the
// notes panel's settings, as the demo host's --session reads it. The file is refused with a
// std::runtime_error, or its entries load (or are refused, naming the implementation, with no error left
// pending); either way no alert is raised, and the session saved again writes a file that reads back to
// the same data and keeps the entries of implementations the workspace has not.

#include "framework/frame/PPlugIn.h"
#include "fuzz/support/FuzzCheck.h"
#include "fuzz/support/FuzzTarget.h"
#include "runtime/Host.h"
#include "runtime/errors/AlertRecorder.h"
#include "runtime/resources/ResourceSet.h"
#include "runtime/session/SessionData.h"
#include "sdk/errors/ErrorUtils.h"

#include <stdexcept>
#include <vector>

namespace {

constexpr PluginID kQuillary{0x81C20};

void SetUpPlugIn(host::Host& ioHost) {
    ThePlugIn.RegisterImplementations(kQuillary);
    ioHost.LoadResources(host::ResourceSet::FromJson(R"json({
        "pluginID": "0x81C20",
        "addIns": [{"class": "0x102", "interfaces": [{"iid": "0x81C20", "impl": "0x81C24"}]}]
    })json"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    host::Host host;
    SetUpPlugIn(host);
    host::SessionData session;
    try {
        session = host::SessionDataFromBytes(std::vector<uint8>(data, data + size), "fuzz");
    } catch (const std::runtime_error&) {
        return 0;
    }
    const host::SessionData read = session;
    try {
        host::LoadSessionData(host, session);
    } catch (const std::runtime_error&) {
        // Refused, naming the implementation; what was read before stays.
    }
    fuzz::Check(ErrorUtils::PMGetGlobalErrorCode() == kSuccess, "loading left an error pending");

    host::SaveSessionData(host, session);
    for (const auto& [id, bytes] : read.implementations)
        fuzz::Check(id == ImplementationID{0x81C24} || session.implementations.at(id) == bytes,
                    "saving lost an entry of another implementation");
    const std::vector<uint8> file = host::SessionDataToBytes(session);
    fuzz::Check(host::SessionDataFromBytes(file, "saved") == session, "the saved file reads back otherwise");
    fuzz::Check(host::AlertRecorder::Alerts().empty(), "loading raised an alert");
    host::AlertRecorder::Clear();
    return 0;
}
