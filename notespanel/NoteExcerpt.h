#pragma once

#include "sdk/database/UIDRef.h"

class PMString;

// The note's text as one line: runs of white space and of the host's special characters become one blank,
// none at either end, ignorable characters dropped, and after 250 characters "..." ends it. A note without
// text leaves oExcerpt as it was.
void BuildNoteExcerpt(const UIDRef& iNote, PMString& oExcerpt);
