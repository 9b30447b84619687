#pragma once

#include "sdk/base/PMTypes.h"

#include <memory>
#include <string>

class ISession;

namespace host {

class ObjectModel;
class ResourceSet;

// The running host. At most one exists; GetExecutionContextSession answers its session. Building one
// registers the host's own implementations and boss classes and creates the session boss (with its
// application, workspace and utilities); destroying it releases them all.
class Host {
public:
    Host();
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // The host of this process, or null.
    static Host* Current();

    ObjectModel& Objects();
    // Boss classes, add-ins, strings and error-string tables of a plug-in (or of a test).
    void LoadResources(const ResourceSet& resources);

    // Null once the session has ended.
    ISession* GetSession() const;
    // Releases the session boss: from now on there is no session, as before the host starts or after
    // it quit.
    void EndSession();

    // The session's life-cycle phase (0 to 4; 2 is running).
    void SetSessionState(uint32 state);
    uint32 GetSessionState() const;
    // The high byte of the UI locale's first word.
    void SetUILanguageGroup(uint8 group);
    uint8 GetUILanguageGroup() const;
    void SetScriptRunning(bool running);
    bool IsScriptRunning() const;
    // Removes a utility interface from the utilities boss (it then answers null), or puts it back.
    void SetUtilityAvailable(uint32 iid, bool available);
    bool IsUtilityAvailable(uint32 iid) const;
    void SetApplicationName(const std::u16string& name);
    const std::u16string& GetApplicationName() const;

private:
    struct State;
    std::unique_ptr<State> mState;
};

} // namespace host
