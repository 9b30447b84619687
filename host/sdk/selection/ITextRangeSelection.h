#pragma once

#include "sdk/base/IPMUnknown.h"
#include "sdk/text/RangeData.h"

class UIDRef;

// Whether selecting text scrolls the document so that the selection shows.
enum class SelectionScroll : int32 { kLeaveView = 0, kScrollIntoView = 1 };
// Whether the range replaces the selection or is added to it.
enum class SelectionMerge : int32 { kReplace = 0, kAdd = 1 };

// What a document's selection target offers to select text: a range of a story's text model becomes the
// active text selection. The document's observers of the active selection hear SelectionChanged from
// inside the call, before it returns.
class ITextRangeSelection : public IPMUnknown {
public:
    // The range is clipped to the story's text. kFalse, selecting nothing, for a story that is not in the
    // target's document.
    virtual bool16 SelectTextRange(const UIDRef& story, const RangeData& range, SelectionScroll scroll,
                                   SelectionMerge merge) = 0;
};

// Interface 41629 of a selection target: the text selection of the current host.
class ITextSelectionSuite : public ITextRangeSelection {
public:
    static constexpr PMIID kDefaultIID{41629};
};

// Interface 119567 of a selection target: the older text selection, which some hosts offer alone.
class ITextSelectionSuiteOld : public ITextRangeSelection {
public:
    static constexpr PMIID kDefaultIID{119567};
};
