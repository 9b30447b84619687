#pragma once

#include "sdk/base/IPMUnknown.h"
#include "sdk/database/UIDRef.h"
#include "sdk/observer/IObserver.h"

// The one way to attach observers to subjects and detach them: attach only when not yet attached, detach
// only when attached, both with the subject's ISubject (281). Each answers true when it changed the
// attachment and false when there was nothing to do. A null observer, a null subject or an invalid UIDRef
// fails an argument check; a subject without ISubject is a programming error.
//
// The attachment kind, as callers give it: 0 regular, 1 lazy (delivered later through LazyUpdate), any
// other value the host's kind 2. The forms with a subject interface and without a kind use kind 2; the
// forms without an observer IID use the host's observer interface (282).

inline constexpr int32 kRegularAttachment = 0;
inline constexpr int32 kLazyAttachment = 1;

bool AttachObserverTo(IObserver* iObserverP, IPMUnknown* iDestInterfaceP, const ProtocolID& iProtocol,
                      const PMIID& iObserverIID);
bool AttachObserverTo(IObserver* iObserverP, IPMUnknown* iDestInterfaceP, const ProtocolID& iProtocol);
bool AttachObserverTo(int32 iKind, IObserver* iObserverP, IPMUnknown* iDestInterfaceP,
                      const ProtocolID& iProtocol);
bool AttachObserverTo(int32 iKind, IObserver* iObserverP, const UIDRef& iDestUIDRef,
                      const ProtocolID& iProtocol, const PMIID& iObserverIID);
bool AttachObserverTo(int32 iKind, IObserver* iObserverP, const UIDRef& iDestUIDRef,
                      const ProtocolID& iProtocol);

bool DetachObserverFrom(IObserver* iObserverP, IPMUnknown* iDestInterfaceP, const ProtocolID& iProtocol,
                        const PMIID& iObserverIID);
bool DetachObserverFrom(IObserver* iObserverP, IPMUnknown* iDestInterfaceP, const ProtocolID& iProtocol);
bool DetachObserverFrom(int32 iKind, IObserver* iObserverP, IPMUnknown* iDestInterfaceP,
                        const ProtocolID& iProtocol);
bool DetachObserverFrom(int32 iKind, IObserver* iObserverP, const UIDRef& iDestUIDRef,
                        const ProtocolID& iProtocol, const PMIID& iObserverIID);
bool DetachObserverFrom(int32 iKind, IObserver* iObserverP, const UIDRef& iDestUIDRef,
                        const ProtocolID& iProtocol);
