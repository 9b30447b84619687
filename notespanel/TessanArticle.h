#pragma once

#include "sdk/database/UIDRef.h"

class WideString;

// The editorial article of the story: its UID (0 when there is none or no editorial configuration was
// found) and its name (left as it was without an article).
void GetTessanArticle(const UIDRef& iStory, uint32& oArticleUID, WideString& oName);
