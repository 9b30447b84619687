#pragma once

#include "sdk/base/IPMUnknown.h"

class IApplication;
class IDocument;
class IMenuManager;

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
