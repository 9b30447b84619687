/*
 * Refills a filter drop-down's string list after entry 0, keeping its labels in the caller's
 * order.
 */
#include "notespanel/FilterDropDownEntries.h"

#include "framework/failure/BugAlert.h"
#include "notespanel/PanelObserverTag.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/widgets/IControlView.h"
#include "sdk/widgets/IStringListControlData.h"

void ReplaceEntriesAfterFirst(const IControlView* iDropDownP, const std::vector<PMString>& iLabels,
                              SourceLine iNoListLine) {
    const InterfacePtr<IStringListControlData> entries(iDropDownP);
    if (!entries)
        FailBug(kPanelObserverTag, iNoListLine);
    // With three entries, index 2 goes and then index 1; entry 0 is never touched.
    for (int32 entry = entries->Length() - 1; entry >= 1; --entry)
        entries->RemoveString(entry);
    // Label k becomes entry k + 1, as EntryShowing counts.
    for (const PMString& label : iLabels)
        entries->AddString(label);
}
