#pragma once

#include "sdk/base/IPMUnknown.h"

class IDragDropSource;
class IEvent;

// Session interface 29953: the drag-and-drop manager, which carries a started drag to its target.
class IDragDropController : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{29953};

    virtual void DoDragDrop(IDragDropSource* source, IEvent* event) = 0;
};
