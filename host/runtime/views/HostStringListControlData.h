#pragma once

#include "sdk/objectmodel/HostImplementation.h"
#include "sdk/widgets/IStringListControlData.h"

#include <vector>

namespace host {

class HostStringListControlData : public HostImplementation<IStringListControlData> {
public:
    using HostImplementation::HostImplementation;

    void AddString(const PMString& text, int32 atIndex) override;
    void RemoveString(int32 index) override;
    PMString GetString(int32 index) const override;
    int32 Length() const override;

private:
    // Keeps the host's drop-down selection of the same boss on its entry.
    void TellDropDown(int32 index, int32 delta) const;

    std::vector<PMString> mEntries;
};

} // namespace host
