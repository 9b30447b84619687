#pragma once

#include "sdk/base/IPMUnknown.h"

class ITableModel;

// Interface 46638 of a table (kTableBoss): the table's model.
class ITableModelOwner : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{46638};

    // With a reference added; null when the table has no model.
    virtual ITableModel* QueryModel() const = 0;
};
