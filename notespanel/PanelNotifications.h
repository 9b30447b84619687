#pragma once

#include "sdk/base/IDSpaces.h"

// What the notes panel does about a notification it hears.
enum class PanelNotificationAction {
    kNothing,
    // Ask for one rebuild at the next idle step.
    kRefresh,
    // The same, but only when a document is bound and the text selection stands at a note.
    kRefreshWhenSelectionAtNote,
    // Not a document's change: a widget of the panel, a title button or the list box sent it.
    kWidgetChange,
};

// Whether the sender was a command that finished (command state 2): most document changes count only then,
// so that a change still being made, or undone by a failing command, is not listed.
enum class SentByFinishedCommand { kNo, kYes };
// Whether the editorial system's changes are heard (an editorial configuration was found).
enum class EditorialChanges { kIgnored, kHeard };

PanelNotificationAction ClassifyPanelNotification(ProtocolID iProtocol, ChangeID iChange,
                                                  SentByFinishedCommand iFinished,
                                                  EditorialChanges iEditorial);
