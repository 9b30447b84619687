#pragma once

#include "sdk/base/InterfacePtr.h"
#include "sdk/graphics/PMReal.h"

class IControlView;
class IEditBoxAttributes;
class IEditValueData;

// A number as a text edit holds it: valid is false when its text is no number.
struct PCEditValue {
    bool valid = false;
    PMReal value = 0.0;
};

// The edit-box operations of a wrapped dialog widget: its edit attributes (1583), its value range (1592)
// and its text as a number (1593). A missing view or interface is a programming error.
class PCMetaEditAttribs {
public:
    virtual ~PCMetaEditAttribs() = default;

    virtual int32 GetMaxNumChars() const;
    virtual void SetMaxNumChars(int32 iCount);
    virtual bool GetReadOnly() const;
    virtual void SetReadOnly(bool iReadOnly);

    virtual PMReal GetMinimum() const;
    virtual void SetMinimum(PMReal iMinimum);
    virtual PMReal GetMaximum() const;
    virtual void SetMaximum(PMReal iMaximum);
    virtual bool IsRangeChecked() const;
    virtual void SetRangeChecked(bool iChecked);

    virtual PCEditValue GetValue() const;
    // Not valid: the text is emptied; a whole number: its decimal text; any other number goes through the
    // widget's number form.
    virtual void SetValue(const PCEditValue& iValue);
    // The text written again from its number.
    virtual void ReformatValue();

    // The wrapped widget's view; the class that combines this with its control answers that control's.
    virtual IControlView* GetWrappedView() const = 0;
    virtual InterfacePtr<IEditBoxAttributes> GetEditAttributes() const;
    virtual InterfacePtr<IEditValueData> GetEditValueData() const;
};
