#pragma once

#include "sdk/base/IDSpaces.h"

#include <string>
#include <vector>

struct DemoContext;

// The rows that the notes panel's list shows now, as the user reads them: the panel is painted into a
// port that records what it draws, and the texts drawn in the list's rows, top to bottom, are joined per
// row ("Bruno | Add the sculpture hall. | 12/4/26 10:00 AM | 12/4/26 10:01 AM"). Only rows in view.
std::vector<std::string> ListedNotes(DemoContext& context, WidgetID panel);
