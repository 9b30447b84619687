// The bare numbers that go with 'NTPO' to the guarded entries, checks and bug alerts below are report
// lines: fixed numbers that say where a report comes from, not this file's line numbers.

#include "notespanel/EditorialConfiguration.h"

#include "framework/failure/BugAlert.h"
#include "framework/failure/FailThrow.h"
#include "framework/frame/PlugInInfo.h"
#include "notespanel/PanelObserverTag.h"
#include "notespanel/TessanVariant.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/editorial/EditorialIDs.h"
#include "sdk/editorial/IEditorialConfiguration.h"
#include "sdk/session/ISession.h"

namespace {

// The configuration keys whose value 0 names each supported configuration.
constexpr int32 kVariantBKey = 10;
constexpr int32 kVariantAKey = 6;

} // namespace

void ProbeEditorialConfiguration() {
    TessanVariantA = false;
    TessanVariantB = false;
    ISession* session = GetExecutionContextSession();
    if (!GetPlugInInfo(session, kEditorialPlugInID, nullptr, nullptr, nullptr, nullptr))
        return;
    try {
        const InterfacePtr<IEditorialConfiguration> configuration(session);
        SCThrowIfNil(configuration.get());
        const int32 variantB = configuration->GetConfigurationValue(kVariantBKey);
        SCThrowGlobalError();
        if (variantB == 0) {
            TessanVariantB = true;
            return;
        }
        const int32 variantA = configuration->GetConfigurationValue(kVariantAKey);
        SCThrowGlobalError();
        if (variantA == 0)
            TessanVariantA = true;
    } catch (...) {
        DebugWarning(kPanelObserverTag, 1848);
    }
}
