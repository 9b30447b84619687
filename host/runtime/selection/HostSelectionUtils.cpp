/*
 * Resolves a context's selection target through the IDocumentSelection on the context's boss.
 */
#include "runtime/selection/HostSelectionUtils.h"

#include "runtime/selection/IDocumentSelection.h"
#include "sdk/base/InterfacePtr.h"

namespace host {

IPMUnknown* HostSelectionUtils::QuerySelectionTarget(const IPMUnknown* context) const {
    // A context whose boss lacks IDocumentSelection yields null here, and so does the result.
    const InterfacePtr<IDocumentSelection> selection(context);
    return selection ? selection->QuerySelectionTarget() : nullptr;
}

} // namespace host
