#pragma once

#include "sdk/base/PMTypes.h"

// The columns of the notes list. The list box's stored layout gives their titles, widths and order; the
// article column exists only while an editorial configuration was found.
inline constexpr uint64 kAuthorColumnID = 0;
inline constexpr uint64 kExcerptColumnID = 1;
inline constexpr uint64 kCreatedColumnID = 2;
inline constexpr uint64 kArticleColumnID = 3;
inline constexpr uint64 kModifiedColumnID = 4;
