#pragma once

#include "sdk/base/PMTypes.h"

// The columns of the notes list. The list box's stored layout gives their titles, widths and order; the
// article column exists only while an editorial configuration was found.
//
// A column lives in one place per job, each a switch or list over these IDs:
// - its title, width and place: the stored layout of the list box 0x81C43 in resources/Quillary.rsrc.json
//   (the article column is added and removed by AutoAttach, PIOverviewPanelObserver.cpp);
// - its order: ListContent::Compare, over the row's sort keys (ListContent's SortKeys, kept by its setters);
// - its cell: ListContent::DrawCell;
// - the fields that redraw it when a rebuild finds them changed: AddOrUpdateNoteRow
//   (PIOverviewPanelObserverCollection.cpp), which names the column of each field it takes.
inline constexpr uint64 kAuthorColumnID = 0;
inline constexpr uint64 kExcerptColumnID = 1;
inline constexpr uint64 kCreatedColumnID = 2;
inline constexpr uint64 kArticleColumnID = 3;
inline constexpr uint64 kModifiedColumnID = 4;
