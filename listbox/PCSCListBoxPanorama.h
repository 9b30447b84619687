#pragma once

#include "sdk/widgets/CPanorama.h"

// The scrolling of a list box's rows view or title strip; the two are linked so they scroll together. The
// rows panorama is the one whose boss carries the list box's attributes; the title strip's reaches them
// through its link.
class PCSCListBoxPanorama : public CPanorama {
public:
    explicit PCSCListBoxPanorama(IPMUnknown* iBossP) : CPanorama(iBossP) {}

    // The other panorama of the list box; null until the rows view links the two. Not held: the two widgets
    // live and go with their list box.
    PCSCListBoxPanorama* GetLinkedPanorama() const { return mLinkedPanorama; }
    void SetLinkedPanorama(PCSCListBoxPanorama* iPanoramaP) { mLinkedPanorama = iPanoramaP; }

private:
    PCSCListBoxPanorama* mLinkedPanorama = nullptr;
};

// The list box's panorama when the panorama is one; null otherwise.
inline PCSCListBoxPanorama* ListBoxPanoramaOf(IPanorama* iPanoramaP) {
    return dynamic_cast<PCSCListBoxPanorama*>(iPanoramaP);
}
