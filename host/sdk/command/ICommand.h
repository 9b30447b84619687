#pragma once

#include "sdk/base/IPMUnknown.h"
#include "sdk/text/PMString.h"

// A command boss's face: the host processes it and tells observers which command changed a subject.
class ICommand : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{4};

    enum CommandState : uint32 { kNotDone = 0, kDoing = 1, kDone = 2 };
    // The host's predefined targets; 0 names the session's workspace.
    enum PredefinedTarget : int32 { kSessionWorkspaceTarget = 0 };

    virtual CommandState GetCommandState() const = 0;
    virtual void SetTarget(PredefinedTarget target) = 0;
    virtual PredefinedTarget GetTarget() const = 0;
    virtual void SetName(const PMString& name) = 0;
    virtual PMString GetName() const = 0;
};
