#pragma once

#include "sdk/base/PMTypes.h"

class ISCListBoxController;

// Keeps one update level of a list box open for its lifetime, so that the cell changes made meanwhile re-sort
// once, when the outermost level closes. A null controller makes it do nothing. No reference is held: the
// list box outlives the scope.
//
// The constructor throws an error that was pending already, before it opens the level, so a scope that
// throws leaves no level open. The destructor lets nothing out: a failure of the closing re-sort stays
// pending as the host's global error, for the caller's next check.
class ListBoxUpdateScope {
public:
    ListBoxUpdateScope(ISCListBoxController* iControllerP, uint32 iRedrawMode);
    ~ListBoxUpdateScope();
    ListBoxUpdateScope(const ListBoxUpdateScope&) = delete;
    ListBoxUpdateScope& operator=(const ListBoxUpdateScope&) = delete;

private:
    ISCListBoxController* mControllerP;
};
