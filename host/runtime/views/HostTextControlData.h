/*
 * Text data of a widget as a single stored string, empty until SetString is called.
 */
#pragma once

#include "sdk/objectmodel/HostImplementation.h"
#include "sdk/widgets/ITextControlData.h"

namespace host {

class HostTextControlData : public HostImplementation<ITextControlData> {
public:
    using HostImplementation::HostImplementation;

    void SetString(const PMString& text, bool16 invalidate, bool16 notify, bool16 immediate) override;
    PMString GetString() const override;

private:
    // Read by GetString and replaced as a whole by SetString.
    PMString mText;
};

} // namespace host
