#pragma once

#include "sdk/base/IDSpaces.h"

// The boss class of a table anchored inline in a story's text (or in a cell of another table). It
// answers ITableModelOwner.
inline constexpr ClassID kTableBoss{46673};
