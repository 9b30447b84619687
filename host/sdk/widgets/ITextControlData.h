#pragma once

#include "sdk/base/IPMUnknown.h"
#include "sdk/text/PMString.h"

// Interface 1539: the text of a widget (a static text, a label, an edit field). The text is stored as it
// is given: a translatable key stays a key until someone translates a copy of it.
class ITextControlData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{1539};

    // Stores the text. notify: the widget's subject broadcasts kTextChangedMessage on protocol
    // kTextControlProtocol. invalidate and immediate: whether and when the widget is redrawn.
    virtual void SetString(const PMString& text, bool16 invalidate = kTrue, bool16 notify = kTrue,
                           bool16 immediate = kTrue) = 0;
    virtual PMString GetString() const = 0;
};
