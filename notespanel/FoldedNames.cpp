/*
 * Caches folded names under the name's code points, so a name is folded only on a miss.
 */
#include "notespanel/FoldedNames.h"

#include "framework/text/TextConversions.h"
#include "sdk/text/WideString.h"

const std::u32string* FoldedNames::Of(const WideString& iName) {
    const auto found = mFoldedByName.find(iName.GetCodePoints());
    if (found != mFoldedByName.end())
        return &found->second;
    return &mFoldedByName.emplace(iName.GetCodePoints(), FoldCase(iName)).first->second;
}
