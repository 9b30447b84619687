#pragma once

#include "sdk/objectmodel/HostImplementation.h"
#include "sdk/widgets/ITextValue.h"

namespace host {

// The number of the widget's text data (1539); without text data the text counts as empty.
class HostTextValue : public HostImplementation<ITextValue> {
public:
    using HostImplementation::HostImplementation;

    PMReal GetTextAsValue(bool16* oInvalid) const override;
    void SetTextFromValue(PMReal value, bool16 invalidate, bool16 notify) override;
    void ReformatText(bool16 invalidate, bool16 notify) override;
};

} // namespace host
