/*
 * Creates a document's selection target on first request and keeps one reference to it in mTarget,
 * which the destructor releases.
 */
#include "runtime/selection/HostDocumentSelection.h"

#include "runtime/HostWidgetClasses.h"
#include "sdk/objectmodel/CreateObject.h"

namespace host {

HostDocumentSelection::~HostDocumentSelection() {
    if (mTarget)
        mTarget->Release();
}

IPMUnknown* HostDocumentSelection::QuerySelectionTarget() {
    if (!mTarget)
        mTarget = CreateObject(kSelectionTargetBoss, IID_IUNKNOWN);
    // This extra reference belongs to the caller; mTarget keeps its own. If CreateObject gave
    // null, the next call tries again.
    if (mTarget)
        mTarget->AddRef();
    return mTarget;
}

} // namespace host
