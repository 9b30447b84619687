/*
 * Holds the argument checks the cell painters share: each test reports through SCArgCheckFailed
 * under the painters' file tag, with the line it is given and the failed condition as text, and
 * RequireGraphicsPort ends the painting silently when the context yields no port.
 */
#include "listbox/painters/CellPainterChecks.h"

#include "framework/failure/BugAlert.h"
#include "framework/failure/FailThrow.h"
#include "framework/widgets/CellAlignment.h"
#include "framework/widgets/QueryGraphicsPort.h"

void CheckGraphicsContextArgument(const IGraphicsContext* iGraphicsContextP, SourceLine iLine) {
    if (!iGraphicsContextP)
        SCArgCheckFailed(kCellPainterFileTag, iLine, "iGraphicsContextP != nullptr");
}

void CheckAlignmentArgument(uint16 iAlignment, SourceLine iLine) {
    if (iAlignment != kAlignCenter && iAlignment != kAlignLeft && iAlignment != kAlignRight)
        SCArgCheckFailed(
            kCellPainterFileTag, iLine,
            "iAlignment == kAlignCenter || iAlignment == kAlignLeft || iAlignment == kAlignRight");
}

InterfacePtr<IGraphicsPort> RequireGraphicsPort(const IGraphicsContext* iGraphicsContextP) {
    InterfacePtr<IGraphicsPort> port = QueryGraphicsPort(iGraphicsContextP);
    if (!port)
        SCAbortSilently();
    return port;
}
