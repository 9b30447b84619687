/*
 * Keeps a process-wide list of selection observers and a count of changes, both function-local
 * statics created on first use. Attach adds an observer only once and Detach removes it. Changed
 * increments the count and notifies a copy of the list.
 */
#include "runtime/selection/ActiveSelection.h"

#include "sdk/base/InterfacePtr.h"
#include "sdk/observer/ActiveSelectionObserver.h"

#include <algorithm>
#include <vector>

namespace host {

namespace {

std::vector<ActiveSelectionObserver*>& Observers() {
    static std::vector<ActiveSelectionObserver*> observers;
    return observers;
}

unsigned long& Changes() {
    static unsigned long changes = 0;
    return changes;
}

} // namespace

void ActiveSelection::Attach(ActiveSelectionObserver* observer) {
    // Duplicates are ignored so each observer hears each change once.
    if (!IsAttached(observer))
        Observers().push_back(observer);
}

void ActiveSelection::Detach(ActiveSelectionObserver* observer) {
    // Removes every match; an observer that is not attached leaves the list unchanged.
    std::erase(Observers(), observer);
}

bool ActiveSelection::IsAttached(const ActiveSelectionObserver* observer) {
    const auto& observers = Observers();
    return std::find(observers.begin(), observers.end(), observer) != observers.end();
}

void ActiveSelection::Changed() {
    ++Changes();
    // A copy is iterated so that attaching or detaching during a callback cannot invalidate the
    // loop; the IsAttached check then skips any observer detached meanwhile.
    const std::vector<ActiveSelectionObserver*> told = Observers();
    for (ActiveSelectionObserver* observer : told) {
        if (!IsAttached(observer))
            continue;
        // The observer's boss stays while it hears, whatever it lets go of.
        observer->AddRef();
        // held takes over the reference added above and releases it when this iteration ends.
        const InterfacePtr<ActiveSelectionObserver> held(observer);
        observer->SelectionChanged();
    }
}

unsigned long ActiveSelection::ChangeCount() {
    return Changes();
}

} // namespace host
