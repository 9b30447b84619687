/*
 * Walks from the execution context's session to its workspace and queries the settings there,
 * returning null at the first missing link. The workspace reference is released on return; the
 * settings reference passes to the caller.
 */
#include "notespanel/QuerySessionPrefs.h"

#include "notespanel/IQLRYSessionPrefs.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/session/ISession.h"
#include "sdk/session/IWorkspace.h"

IQLRYSessionPrefs* QuerySessionPrefs() {
    const ISession* session = GetExecutionContextSession();
    if (!session)
        return nullptr;
    const InterfacePtr<IWorkspace> workspace(session->QueryWorkspace());
    if (!workspace)
        return nullptr;
    return static_cast<IQLRYSessionPrefs*>(workspace->QueryInterface(IQLRYSessionPrefs::kDefaultIID));
}
