#pragma once

#include "sdk/database/UIDRef.h"

class ITextModel;
class PMString;

// The note's text as one line: runs of white space and of the host's own characters become one blank,
// none at either end, ignorable characters are dropped, and once 250 characters are in, "..." ends it at
// the next visible one. A note without text leaves oExcerpt as it was.
void BuildNoteExcerpt(const UIDRef& iNote, PMString& oExcerpt);

// The excerpt of the characters [iStart, iStart + iLength) of the text model, untranslatable.
PMString MakeNoteExcerpt(const ITextModel* iTextModelP, int32 iStart, int32 iLength);
