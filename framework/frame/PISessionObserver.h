#pragma once

#include "sdk/observer/CObserver.h"

// The interface under which the session observer lives on the session's boss and attaches itself.
inline constexpr PMIID kSessionObserverIID{0x81C28};

// Watches the application, while the plug-in runs, for a change of the user's date format, after which
// the shared date and time formatters are made anew and the notes panel is asked to refresh.
class PISessionObserver : public CObserver {
public:
    explicit PISessionObserver(IPMUnknown* iBossP) : CObserver(iBossP, IObserver::kDefaultIID) {}

    void Update(ChangeID iChange, ISubject* iSubjectP, ProtocolID iProtocol,
                IPMUnknown* iChangedByP) override;
    // Attaches to the application object for its regional-settings protocol, under kSessionObserverIID.
    void AutoAttach() override;
    void AutoDetach() override;
};
