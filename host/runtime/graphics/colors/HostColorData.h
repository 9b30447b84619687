#pragma once

#include "sdk/graphics/IColorData.h"
#include "sdk/objectmodel/HostImplementation.h"

class IDataBase;

namespace host {

// Interface 7937 of the host's colour objects (kColorObjectBoss): a colour space and its components as
// they were made.
class HostColorData : public HostImplementation<IColorData> {
public:
    using HostImplementation::HostImplementation;

    // A new colour object in the database; its UID, or kInvalidUID when the database cannot make one.
    static UID Create(IDataBase* dataBase, int32 colorSpace, std::vector<PMReal> components);

    int32 GetColorSpace() const override { return mColorSpace; }
    const std::vector<PMReal>& GetColorComponents() const override { return mComponents; }

private:
    int32 mColorSpace = kColorSpaceRGB;
    std::vector<PMReal> mComponents;
};

} // namespace host
