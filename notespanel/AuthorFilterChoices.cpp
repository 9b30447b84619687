#include "notespanel/AuthorFilterChoices.h"

#include <algorithm>
#include <utility>

AuthorFilterChoices::AuthorFilterChoices(const WideString& iUserFilter) {
    if (!iUserFilter.empty())
        Add(iUserFilter);
}

void AuthorFilterChoices::Add(const WideString& iAuthor) {
    // A hash set: the document has few authors and many notes, so most names are seen before, and are
    // looked up without a copy of the name.
    if (mSeen.contains(iAuthor.GetCodePoints()))
        return;
    mSeen.insert(iAuthor.GetCodePoints());
    PMString name(iAuthor);
    name.SetTranslatable(kFalse);
    mNames.push_back(std::move(name));
}

std::vector<PMString> AuthorFilterChoices::TakeSorted() {
    std::stable_sort(mNames.begin(), mNames.end(),
                     [](const PMString& iA, const PMString& iB) { return iA.Compare(kFalse, iB) < 0; });
    mSeen.clear();
    return std::exchange(mNames, {});
}
