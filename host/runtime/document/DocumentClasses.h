#pragma once

#include "sdk/base/IDSpaces.h"
#include "sdk/table/TableClasses.h"

namespace host {

// The boss classes of a document's objects (kTableBoss is the SDK's).
// A story: ITextModel 514, ISubject 281, the editorial interfaces 0x56C06 and 0x56C11.
inline constexpr ClassID kStoryBoss{0x190};
// A note: INoteData 42029, INoteText 625.
inline constexpr ClassID kNoteBoss{0x191};
// An article of the editorial system: IEditorialObject 0x56C06, IEditorialArticleID 0x56C0E, IColorData
// 7937.
inline constexpr ClassID kEditorialArticleBoss{0x192};
// The command that edits a document (DocumentEdits).
inline constexpr ClassID kDocumentEditCmdBoss{0x193};

} // namespace host
