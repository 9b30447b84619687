#pragma once

#include "framework/failure/FileTag.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/graphics/IGraphicsPort.h"

class IGraphicsContext;

// The unit under which the content base and the cell painters report.
inline constexpr FileTag kCellPainterFileTag = MakeFileTag("*LCN");

// The painters' argument checks, reported at the caller's line: a painter needs a graphics context, and
// places by kAlignLeft, kAlignCenter or kAlignRight alone.
void CheckGraphicsContextArgument(const IGraphicsContext* iGraphicsContextP, SourceLine iLine);
void CheckAlignmentArgument(uint16 iAlignment, SourceLine iLine);

// The graphics port of the context's view port, with a reference; a context without one ends the painting
// silently.
InterfacePtr<IGraphicsPort> RequireGraphicsPort(const IGraphicsContext* iGraphicsContextP);
