#pragma once

#include "sdk/text/PMString.h"

class IControlView;

// The text operations of a wrapped dialog widget, through the widget's text data (1539). A missing view
// or text data is a programming error.
class PCMetaTextControlData {
public:
    virtual ~PCMetaTextControlData() = default;

    // A copy of the text the widget shows.
    virtual PMString GetDisplayedText() const;
    // Shows the text, translated when it is a key not yet translated, with each "&{nl}" as a line feed;
    // iNotify: whether the widget's observers hear of it.
    virtual void SetDisplayedText(const PMString& iText, bool16 iNotify);

    // The wrapped widget's view; the class that combines this with its control answers that control's.
    virtual IControlView* GetWrappedView() const = 0;
};
