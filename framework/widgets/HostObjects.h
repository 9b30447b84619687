#pragma once

#include "sdk/base/IPMUnknown.h"
#include "sdk/base/PMTypes.h"

class IApplication;
class IDocument;
class IMenuManager;

// The host's objects as the module reaches them through the session: the application, the front document
// and its selection, the menu manager, the view-geometry notifier, and the plug-in's dialogs.

// The session's application, with a reference for the caller; null without a session.
IApplication* QueryApplication();

// The document of the host's front window, not reference-counted; null when there is none or the host
// offers no view utilities.
IDocument* GetFrontDocument();

// The document's selection target, with a reference for the caller; null for a document without a
// database, or when the host's selection utilities or the document's context are missing.
IPMUnknown* QueryDocumentSelectionTarget(const IDocument* iDocumentP);

// The application's menu manager, with a reference for the caller; null without a session, application,
// action manager or menu manager.
IMenuManager* QueryMenuManager();

// Tells the application that a view's geometry changed (moved, resized, scrolled); nothing when the
// application does not listen.
void NotifyAppOfViewChange();

// Creates the plug-in's dialog from its view resource (for the host's UI locale), opens it and answers
// what the dialog's wait answers. A missing session, application, dialog manager or dialog is a
// programming error.
int32 OpenPlugInDialog(uint32 iResourceID, bool iFlag);
