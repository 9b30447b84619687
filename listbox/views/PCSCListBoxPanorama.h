#pragma once

#include "sdk/base/InterfacePtr.h"
#include "sdk/widgets/CPanorama.h"

class IControlView;
class ISCListBoxAttributes;

// The scrolling of a list box's rows view or title strip; the two are linked so they scroll together. The
// rows panorama is the one whose boss carries the list box's attributes; the title strip's reaches them
// through its link. Both report the same bounds: all visible columns wide, all rows high.
class PCSCListBoxPanorama : public CPanorama {
public:
    explicit PCSCListBoxPanorama(IPMUnknown* iBossP) : CPanorama(iBossP, 0) {}
    // The linked panorama forgets this one: the two widgets need not go together.
    ~PCSCListBoxPanorama() override;
    PCSCListBoxPanorama(const PCSCListBoxPanorama&) = delete;
    PCSCListBoxPanorama& operator=(const PCSCListBoxPanorama&) = delete;

    PMRect GetBounds() const override;
    // One line is one row pitch (the row height less the shared border line).
    void GetPanoramaDelta(PMPoint& oDelta) const override;
    // One page is one row less than the rows that fit, or everything when the rest fits.
    void GetPanoramaDeltaMultiple(PMPoint& oDelta) const override;
    // The rows panorama drags the title strip along horizontally and scrolls nothing on an axis whose rows
    // or columns fit in the view.
    PMPoint ScrollBy(const PMPoint& iDelta, int16 iFlag, HRGN iRegion) override;
    // Rows scroll vertically in two bands of one row height at each edge inside the view, the outer band four
    // times faster; the title strip scrolls horizontally while the mouse is beyond its left or right edge.
    PMPoint GetAutoScrollDelta(const PMPoint& iPoint) const override;
    // Scrolls to the offset (plain, not negated), the title strip following horizontally.
    virtual PMPoint ScrollToLinked(const PMPoint& iOffset, int16 iFlag, HRGN iRegion);

    // The other panorama of the list box; null until the rows view links the two. Not held.
    PCSCListBoxPanorama* GetLinkedPanorama() const { return mLinkedPanorama; }
    // Links this panorama and the one given to each other; each leaves the panorama it was linked with
    // before, so no panorama points at one that is no longer its partner. Null unlinks.
    void SetLinkedPanorama(PCSCListBoxPanorama* iPanoramaP);

private:
    void Unlink();
    // The rows panorama's boss carries the attributes.
    bool IsRowsPanorama() const;
    // The attributes of the own boss, else of the linked panorama's; null without either.
    InterfacePtr<ISCListBoxAttributes> QueryAttributes() const;
    InterfacePtr<IControlView> QueryView() const;
    PMPoint RowsAutoScrollDelta(const IControlView* iViewP, const PMPoint& iPoint) const;
    PMPoint TitleStripAutoScrollDelta(const IControlView* iViewP, const PMPoint& iPoint) const;

    PCSCListBoxPanorama* mLinkedPanorama = nullptr;
};

// The list box's panorama when the panorama is one; null otherwise.
inline PCSCListBoxPanorama* ListBoxPanoramaOf(IPanorama* iPanoramaP) {
    return dynamic_cast<PCSCListBoxPanorama*>(iPanoramaP);
}
