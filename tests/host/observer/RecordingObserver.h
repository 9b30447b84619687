#pragma once

#include "runtime/objectmodel/HostImplementationRecord.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/command/ICommand.h"
#include "sdk/objectmodel/CreateObject.h"
#include "sdk/observer/CObserver.h"

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

// An observer that writes what it hears into a log shared by all of them ("A 0x7 by command in state
// 2", "B lazy 0x7 0x8"), and runs a test's reaction after each Update.
class RecordingObserver : public CObserver {
public:
    using CObserver::CObserver;

    static inline std::vector<std::string> sLog;

    std::string mName;
    std::function<void(ChangeID)> mOnUpdate;

    void Update(ChangeID iChange, ISubject*, ProtocolID, IPMUnknown* iChangedBy) override {
        std::string line = mName + " " + Hex(iChange.Get());
        const InterfacePtr<ICommand> command(iChangedBy, ICommand::kDefaultIID);
        if (command)
            line += " by command in state " + std::to_string(command->GetCommandState());
        sLog.push_back(line);
        if (mOnUpdate)
            mOnUpdate(iChange);
    }

    void LazyUpdate(ISubject*, ProtocolID, const LazyNotificationData* iData) override {
        std::string line = mName + " lazy";
        for (ChangeID each : iData->changes)
            line += " " + Hex(each.Get());
        sLog.push_back(line);
        if (mOnUpdate)
            mOnUpdate(ChangeID{});
    }

private:
    static std::string Hex(uint32 iValue) {
        char text[16];
        std::snprintf(text, sizeof text, "0x%X", iValue);
        return text;
    }
};

// The same under an interface ID of its own, as a plug-in puts a second observer on a boss.
class SecondRecordingObserver : public RecordingObserver {
public:
    explicit SecondRecordingObserver(IPMUnknown* iBossP) : RecordingObserver(iBossP, kIID) {}
    static constexpr PMIID kIID{0x81C28};
};

inline constexpr ClassID kObserverBoss{0x9500};
inline constexpr ImplementationID kRecordingObserverImpl{0x9501};
inline constexpr ImplementationID kSecondRecordingObserverImpl{0x9502};

// Registers both observers and defines kObserverBoss with them (282 and 0x81C28).
inline void DefineObserverBoss(host::ObjectModel& ioObjects) {
    ioObjects.RegisterImplementation(
        host::HostImplementationRecord<RecordingObserver, IObserver>(kRecordingObserverImpl));
    ioObjects.RegisterImplementation(
        host::HostImplementationRecord<SecondRecordingObserver,
                                       ServedAs<IObserver, SecondRecordingObserver::kIID.Get()>>(
            kSecondRecordingObserverImpl));
    ioObjects.DefineClass(kObserverBoss, "test observer",
                          {{IObserver::kDefaultIID, kRecordingObserverImpl},
                           {SecondRecordingObserver::kIID, kSecondRecordingObserverImpl}});
}

// A new observer boss's observer under the interface, named for the log.
inline InterfacePtr<RecordingObserver> NewRecordingObserver(const std::string& iName,
                                                            PMIID iIID = IObserver::kDefaultIID) {
    InterfacePtr<IPMUnknown> boss(CreateObject(kObserverBoss));
    InterfacePtr<IObserver> observer(boss.get(), iIID);
    auto* recording = static_cast<RecordingObserver*>(observer.forget());
    if (recording)
        recording->mName = iName;
    return InterfacePtr<RecordingObserver>(recording);
}
