#pragma once

#include "listbox/ListBoxColumnID.h"
#include "sdk/text/PMString.h"
#include "sdk/widgets/CEventHandler.h"

// The list box's keyboard and mouse entry, for the rows area and for the title strip.
class PCSCListBoxEventHandler : public CEventHandler {
public:
    explicit PCSCListBoxEventHandler(IPMUnknown* iBossP) : CEventHandler(iBossP) {}

    // The column under the last right click in the title strip (kInvalidColumnID when the click hit no
    // column) and its title; the title menu reads them while it is built, updated and used.
    uint64 GetClickedColumnID() const { return mClickedColumnID; }
    const PMString& GetClickedColumnTitle() const { return mClickedColumnTitle; }
    // The title strip's right click remembers them just before it opens the title menu.
    void SetClickedColumn(uint64 iColumnID, const PMString& iTitle) {
        mClickedColumnID = iColumnID;
        mClickedColumnTitle = iTitle;
    }

private:
    uint64 mClickedColumnID = kInvalidColumnID;
    PMString mClickedColumnTitle;
};
