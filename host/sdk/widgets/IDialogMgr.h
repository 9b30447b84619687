#pragma once

#include "sdk/base/IPMUnknown.h"
#include "sdk/widgets/ResourceDescriptor.h"

class IDialog;

// Interface 284 of the application object: makes dialogs from the dialog layouts of the plug-ins'
// resources.
class IDialogMgr : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{284};

    // A new dialog, closed, from the view resource that the resource description names; null when there is no
    // such resource or its class carries no IDialog. The dialog manager holds the dialog until it is
    // closed: the answer carries no reference of the caller. dialogType, modal, flag and owner are the
    // host's options; the stand-in records them with the dialog.
    virtual IDialog* CreateNewDialog(const ResourceDescriptor& rsrcDescriptor, const uint32& dialogType,
                                     bool16 modal, bool16 flag, IPMUnknown* owner) = 0;
};
