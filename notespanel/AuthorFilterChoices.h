#pragma once

#include "sdk/text/PMString.h"
#include "sdk/text/WideString.h"

#include <string>
#include <unordered_set>
#include <vector>

// The names that the author drop-down offers after its entry 0: the current author filter, kept even when
// no note has that author any more, and every author of the document once. Each name is untranslatable,
// so an author whose name happens to be a string key is shown as typed. Names are told apart exactly;
// "anna" and "Anna" are two names that sort together.
class AuthorFilterChoices {
public:
    // An empty filter (all authors) adds no name.
    explicit AuthorFilterChoices(const WideString& iUserFilter);

    // A name already held is not taken again; the first one offered stays first among names that sort
    // equal.
    void Add(const WideString& iAuthor);

    // The names in the order of PMString::Compare without case; the object holds nothing afterwards.
    std::vector<PMString> TakeSorted();

private:
    std::unordered_set<std::u32string> mSeen;
    std::vector<PMString> mNames;
};
