// The bare numbers that go with '*ADO' to the guarded entries, checks and bug alerts below are report
// lines: fixed numbers that say where a report comes from, not this file's line numbers.

#include "framework/frame/PCAboutDialogObserver.h"

#include "framework/failure/GuardedEntry.h"
#include "framework/text/KeyStrings.h"
#include "framework/widgets/HostObjects.h"
#include "framework/widgets/WidgetHelpers.h"
#include "sdk/widgets/WidgetMessages.h"

namespace {

constexpr FileTag kAboutDialogTag = MakeFileTag("*ADO");
constexpr uint32 kAboutDialogViewResourceID = 34600;

// The text as far as it was built, with what went wrong instead of the rest.
void BuildInfoTextShowingFailure(PCAboutDialogObserver& ioObserver, PMString& ioText) {
    try {
        ioObserver.BuildInfoText(ioText);
    } catch (const SCFailInfo& failure) {
        PMString message;
        failure.GetMessage(&message);
        ioText.Append("\n");
        ioText.Append(message);
        ioText.SetTranslatable(kFalse);
    } catch (...) {
        ioText = PMString("Error while creating info text!\n");
        ioText.SetTranslatable(kFalse);
    }
}

} // namespace

void PCAboutDialogObserver::AutoAttach() {
    GuardedEntry(kAboutDialogTag, 198, [&] {
        PMString text;
        BuildInfoTextShowingFailure(*this, text);
        SetWidgetText(this, kInfoTextWidgetID, text);
        AttachToWidget(this, kButtonWidgetID, kTriStateControlProtocol);
        CDialogObserver::AutoAttach();
    });
}

void PCAboutDialogObserver::AutoDetach() {
    GuardedEntryShowingFailure(kAboutDialogTag, 218, [&] {
        CDialogObserver::AutoDetach();
        DetachFromWidget(this, kButtonWidgetID, kTriStateControlProtocol);
    });
}

void PCAboutDialogObserver::BuildInfoText(PMString& ioText) {
    ioText.Append("\n");
    ioText.Append(MakeTranslated("0x81C20pifString_About_NameVersionAndCopyright"));
    ioText.SetTranslatable(kFalse);
}

void OpenAboutDialog() {
    OpenPlugInDialog(kAboutDialogViewResourceID, true);
}
