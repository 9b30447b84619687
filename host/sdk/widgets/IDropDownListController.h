#pragma once

#include "sdk/base/IPMUnknown.h"

// Interface 1590: the selection of a drop-down list, whose entries are its IStringListControlData.
class IDropDownListController : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{1590};

    static constexpr int32 kNoSelection = -1;

    // Selects the entry (kNoSelection: none). An index that names no entry changes nothing. notify: the
    // widget's subject broadcasts kPopupChangeStateMessage on protocol kStringListControlProtocol.
    // invalidate: whether the widget is redrawn.
    virtual void Select(int32 index, bool16 invalidate = kTrue, bool16 notify = kTrue) = 0;
    // kNoSelection when nothing is selected.
    virtual int32 GetSelected() const = 0;
};
