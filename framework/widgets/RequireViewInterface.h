#pragma once

#include "framework/failure/BugAlert.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/widgets/IControlView.h"

// The interface of the view's widget, with a reference for the caller; a missing view or interface is a
// programming error reported at the place given.
template <class Interface>
InterfacePtr<Interface> RequireViewInterface(const IControlView* iViewP, FileTag iTag, SourceLine iLine) {
    InterfacePtr<Interface> found(iViewP);
    if (!found)
        FailBug(iTag, iLine);
    return found;
}
