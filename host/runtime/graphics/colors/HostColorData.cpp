/*
 * Creates a colour object through the database. When the made interface is this class, it writes
 * the colour space and components straight into its members and returns the object's UID.
 */
#include "runtime/graphics/colors/HostColorData.h"

#include "runtime/HostClasses.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/database/PersistUtils.h"

#include <utility>

namespace host {

UID HostColorData::Create(IDataBase* dataBase, int32 colorSpace, std::vector<PMReal> components) {
    const InterfacePtr<IColorData> made(
        static_cast<IColorData*>(::CreateObject(dataBase, kColorObjectBoss, IColorData::kDefaultIID)));
    auto* color = dynamic_cast<HostColorData*>(made.get());
    // A failed creation or a different implementation behind the interface gives kInvalidUID.
    if (!color)
        return kInvalidUID;
    color->mColorSpace = colorSpace;
    color->mComponents = std::move(components);
    return ::GetUID(made.get());
}

} // namespace host
