#pragma once

#include "sdk/document/IStoryList.h"
#include "sdk/editorial/IEditorialConfiguration.h"
#include "sdk/objectmodel/HostImplementation.h"
#include "sdk/selection/IActiveContextUtils.h"
#include "sdk/selection/ITextRangeSelection.h"
#include "sdk/session/IUserColors.h"

namespace host {

// The session's user colours (42015): the palette of UserColorPalette.
class UserColors : public HostImplementation<IUserColors> {
public:
    using HostImplementation::HostImplementation;
    int32 GetUserColorCount() const override;
    PMRGBColor GetUserColor(int32 userIndex) const override;
};

// The session's editorial configuration (0x56C0A): that of the front-most open document with an
// editorial section; -1 for every key without one.
class EditorialConfiguration : public HostImplementation<IEditorialConfiguration> {
public:
    using HostImplementation::HostImplementation;
    int32 GetConfigurationValue(int32 key) const override;
};

// A document's story list (568).
class StoryList : public HostImplementation<IStoryList> {
public:
    using HostImplementation::HostImplementation;
    int32 GetStoryCount() const override;
    UIDRef GetNthStoryRef(int32 index) const override;
};

// A selection target's text selection, under either of its interface IDs (41629, 119567): selects in
// the document of the story it is given, recorded in Documents::Navigation.
template <class Face> class TextRangeSelection : public HostImplementation<Face> {
public:
    using HostImplementation<Face>::HostImplementation;
    bool16 SelectTextRange(const UIDRef& story, const RangeData& range, SelectionScroll scroll,
                           SelectionMerge merge) override;
};

// The active context's state (119555), the value of Documents::Navigation().activeContextState.
class ActiveContextState : public HostImplementation<IActiveContextState> {
public:
    using HostImplementation::HostImplementation;
    int32 GetState() const override;
};

} // namespace host
