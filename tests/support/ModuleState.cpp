/*
 * Assigns each module-wide global its load-time value directly, clearing containers and
 * value-initialising the paint state; the steps do not depend on one another's order.
 */
#include "tests/support/ModuleState.h"

#include "framework/failure/GuardedEntry.h"
#include "framework/failure/SCFailInfo.h"
#include "framework/formatting/DateTimeFormatters.h"
#include "framework/frame/PPlugIn.h"
#include "framework/frame/PanelRegistry.h"
#include "framework/frame/PlugInState.h"
#include "listbox/menu/ListBoxTitleMenu.h"
#include "listbox/model/ListBoxSortKeys.h"
#include "listbox/views/ListBoxPaintScope.h"
#include "notespanel/TessanVariant.h"

void ResetModuleState() {
    PlugInState = kPlugInConstructed;
    DeinitReason = kDeinitNotRequested;
    DebugWarningsOn = 0;
    PlugInSingleton = &ThePlugIn;
    PanelRegistry.clear();
    SCPendingFailCode = 0;
    // A depth of zero means no guard is held, which is why GuardedCall takes its guard only after
    // the fixture's set-up has run this.
    SCFailGuardDepth = 0;
    kx::formatting::ReleaseDateTimeFormatters();
    ListBoxSortSpecs.clear();
    ListBoxHiddenColumnIDs.clear();
    ListBoxPaint = {};
    TessanVariantA = false;
    TessanVariantB = false;
}
