#pragma once

class IGraphicsPort;
class PMRect;

// What a painter draws when it has no picture: the frame's outline and both its diagonals, black, one
// unit wide, in a saved graphics state. Never throws: a failure ends the drawing with the state restored.
void DrawPlaceholderFrame(IGraphicsPort* iPortP, const PMRect& iFrame);
