/*
 * Carries out the set-session-prefs command. Do copies the flagged change set out of the command's
 * data into mChanges and instantiates the filter settings on the command's target. It then calls
 * the setter of each flagged value in a fixed order: story filter, user filter, from date, to
 * date. It stops at the first value the host refuses. DoNotify then broadcasts the change through
 * the session's subject, and both bodies run inside GuardedEntry under this file's tag.
 */
#include "notespanel/PSetSessionPrefsCmd.h"

#include "framework/failure/BugAlert.h"
#include "framework/failure/FailThrow.h"
#include "framework/failure/GuardedEntry.h"
#include "framework/frame/SessionPrefsMessages.h"
#include "notespanel/IQLRYSessionPrefs.h"
#include "notespanel/IQLRYSetSessionPrefsCmdData.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/database/IDataBase.h"
#include "sdk/observer/ISubject.h"
#include "sdk/session/ISession.h"

namespace {

// Identifies this file in its FailBug calls and its GuardedEntry wrappers.
constexpr FileTag kSetSessionPrefsCmdTag = MakeFileTag("SSPC");

// An invalid target yields an empty pointer instead of a call on its database; Do treats empty as
// a programming error.
InterfacePtr<IQLRYSessionPrefs> InstantiatePrefs(const UIDRef& iTarget) {
    if (!iTarget.IsValid())
        return {};
    return InterfacePtr<IQLRYSessionPrefs>(static_cast<IQLRYSessionPrefs*>(
        iTarget.GetDataBase()->Instantiate(iTarget.GetUID(), IQLRYSessionPrefs::kDefaultIID)));
}

// Sets one value and ends the command when the host refused it.
template <class Value, class Setter>
void Apply(bool16 iFlag, const Value& iValue, IQLRYSessionPrefs& ioPrefs, Setter iSetter) {
    // Only kTrue counts as set: any other bool16 value, kFalse included, skips the setter and
    // leaves the value unread.
    if (iFlag != kTrue)
        return;
    (ioPrefs.*iSetter)(iValue);
    // Checked after each setter, so a refusal left pending throws here; the values after it are
    // never applied, while those before it stay applied.
    SCThrowGlobalError();
}

} // namespace

PSetSessionPrefsCmd::PSetSessionPrefsCmd(IPMUnknown* iBossP) : PCSetSessionPrefsCmd(iBossP) {
    SetName(PMString("0x81C20String_Cmd_SetSessionPrefs"));
}

PSetSessionPrefsCmd::~PSetSessionPrefsCmd() = default;

void PSetSessionPrefsCmd::Do() {
    GuardedEntry(kSetSessionPrefsCmdTag, 100, [&] {
        {
            const InterfacePtr<IQLRYSetSessionPrefsCmdData> data(this);
            if (!data)
                FailBug(kSetSessionPrefsCmdTag, 92);
            // mChanges keeps its own copy once the data reference is released at the closing
            // brace, before the settings are touched.
            mChanges = *data->GetChanges();
        }
        const InterfacePtr<IQLRYSessionPrefs> prefs = InstantiatePrefs(GetTarget());
        if (!prefs)
            FailBug(kSetSessionPrefsCmdTag, 37);
        Apply(mChanges.setStoryFilter, mChanges.storyFilter, *prefs, &IQLRYSessionPrefs::SetStoryFilter);
        Apply(mChanges.setUserFilter, mChanges.userFilter, *prefs, &IQLRYSessionPrefs::SetUserFilter);
        Apply(mChanges.setFromDate, mChanges.fromDate, *prefs, &IQLRYSessionPrefs::SetFromDate);
        Apply(mChanges.setToDate, mChanges.toDate, *prefs, &IQLRYSessionPrefs::SetToDate);
    });
}

void PSetSessionPrefsCmd::DoNotify() {
    GuardedEntry(kSetSessionPrefsCmdTag, 120, [&] {
        // Zero items or several send nothing.
        if (GetItemList().Length() != 1)
            return;
        const InterfacePtr<ISubject> subject(GetExecutionContextSession());
        if (subject)
            subject->Change(kSessionPrefsChangedMessage, kSessionPrefsProtocol, this);
    });
}
