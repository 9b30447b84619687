#pragma once

class ActiveSelectionObserver;

namespace host {

// The observers of the active selection, process-wide: those between their AutoAttach and their
// AutoDetach (or destruction). The host tells them whenever the front document or its text selection
// changes.
class ActiveSelection {
public:
    static void Attach(ActiveSelectionObserver* observer);
    static void Detach(ActiveSelectionObserver* observer);
    static bool IsAttached(const ActiveSelectionObserver* observer);
    // Calls SelectionChanged of each attached observer, in the order they attached. One that detaches
    // meanwhile is not called any more, one that attaches meanwhile waits for the next change.
    static void Changed();
    // How many times Changed was called, for tests that check a change was sent.
    static unsigned long ChangeCount();
};

} // namespace host
