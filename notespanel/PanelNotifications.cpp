/*
 * Maps a heard notification, by protocol and change ID, to what the notes panel does. On a
 * protocol named here the answer is kRefresh, kRefreshWhenSelectionAtNote or kNothing, most of
 * them only when a finished command sent it. Any protocol that no branch names yields
 * kWidgetChange.
 */
#include "notespanel/PanelNotifications.h"

#include "framework/frame/SessionPrefsMessages.h"
#include "sdk/document/DocumentMessages.h"
#include "sdk/editorial/EditorialIDs.h"
#include "sdk/notes/NoteMessages.h"
#include "sdk/text/TextMessages.h"

#include <algorithm>
#include <initializer_list>

namespace {

// Linear search over a short braced list; each raw number is wrapped into a ChangeID before the
// comparison.
bool IsOneOf(ChangeID iChange, std::initializer_list<uint32> iChanges) {
    return std::ranges::any_of(iChanges, [&](uint32 c) { return iChange == ChangeID{c}; });
}

PanelNotificationAction RefreshWhen(bool iCondition) {
    return iCondition ? PanelNotificationAction::kRefresh : PanelNotificationAction::kNothing;
}

} // namespace

PanelNotificationAction ClassifyPanelNotification(ProtocolID iProtocol, ChangeID iChange,
                                                  SentByFinishedCommand iFinished,
                                                  EditorialChanges iEditorial) {
    // Converted once so that the branches below can join it with a change list in one expression.
    const bool finished = iFinished == SentByFinishedCommand::kYes;
    if (iProtocol == kNotesProtocol) {
        // This one change refreshes whatever the sender's state; the other notes changes need a
        // finished command.
        if (IsOneOf(iChange, {42118}))
            return PanelNotificationAction::kRefresh;
        return RefreshWhen(finished && IsOneOf(iChange, {42114, 47950, 47925, 42116}));
    }
    if (iProtocol == kTextProtocol) {
        // Three tiers on the text protocol: the first list refreshes at once, the second only once
        // finished, the third only once finished and with the selection at a note.
        if (IsOneOf(iChange, {582, 0x17408}))
            return PanelNotificationAction::kRefresh;
        if (IsOneOf(iChange, {0x20716, 0x20713}))
            return RefreshWhen(finished);
        if (finished && IsOneOf(iChange, {535, 538, 560}))
            return PanelNotificationAction::kRefreshWhenSelectionAtNote;
        return PanelNotificationAction::kNothing;
    }
    if (iProtocol == kDocumentUsersProtocol)
        return RefreshWhen(finished && IsOneOf(iChange, {42120}));
    if (iProtocol == kUserColorsProtocol)
        return RefreshWhen(finished && IsOneOf(iChange, {0x18004}));
    // Needs both the editorial configuration heard and a finished command, besides a listed
    // change.
    if (iProtocol == kEditorialProtocol)
        return RefreshWhen(iEditorial == EditorialChanges::kHeard && finished &&
                           IsOneOf(iChange, {0x56C09, 0x56C10, 0x56C11, 0x56C12}));
    // Any change on this protocol refreshes, whatever its ID or sender.
    if (iProtocol == kDocumentContentProtocol)
        return PanelNotificationAction::kRefresh;
    if (iProtocol == kStoryListProtocol)
        return RefreshWhen(IsOneOf(iChange, {42013}));
    // Named so that these broadcasts map to kNothing instead of falling through to kWidgetChange.
    if (iProtocol == kSessionPrefsProtocol)
        return PanelNotificationAction::kNothing;
    return PanelNotificationAction::kWidgetChange;
}
