#pragma once

#include "sdk/base/IPMUnknown.h"

class IControlView;

// Interface 1543: the widgets of a panel (or of any widget that holds widgets), in the order of its
// layout. The panel holds one reference to each; the views it answers carry no reference of the caller.
class IPanelControlData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{1543};

    // The first widget with the ID among the panel's widgets and, depth levels deep, their widgets: each
    // widget is looked at before the widgets it holds. Depth 1 looks at the panel's own widgets only; the
    // panel itself is never found. Null when there is none.
    virtual IControlView* FindWidget(WidgetID id, int32 depth) const = 0;
    virtual int32 Length() const = 0;
    // Null for an index outside 0..Length() - 1.
    virtual IControlView* GetWidget(int32 index) const = 0;
    // Puts the widget at the index (-1 or an index beyond the end: after the last), takes a reference of
    // its own and becomes the widget's parent; invalidate: the widget is drawn in its new place.
    virtual void AddWidget(IControlView* widget, int32 position = -1, bool16 invalidate = kTrue) = 0;
    // Moves a widget the panel holds to the index (-1 or an index beyond the end: after the last), so that
    // it lies above the widgets before it; a widget it does not hold changes nothing. invalidate: the
    // widget is drawn in its new place.
    virtual void MoveWidget(IControlView* widget, int32 position, bool16 invalidate) = 0;
};
