/*
 * An ID that IsInterfaceFont rejects is answered as kInterfaceFontNormal, and every other ID as
 * itself.
 */
#include "runtime/text/HostInterfaceFontProvider.h"

#include "runtime/text/TextMetrics.h"

namespace host {

InterfaceFontInfo HostInterfaceFontProvider::GetInterfaceFontInfo(int32 fontID) const {
    return InterfaceFontInfo{IsInterfaceFont(fontID) ? fontID : kInterfaceFontNormal};
}

} // namespace host
