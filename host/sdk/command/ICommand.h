#pragma once

#include "sdk/base/IPMUnknown.h"
#include "sdk/database/UIDList.h"
#include "sdk/database/UIDRef.h"
#include "sdk/text/PMString.h"

// A command boss's face: the host processes it (CmdUtils::ProcessCommand) and hands it to observers as
// the object that changed a subject, so that they can ask its state.
class ICommand : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{4};

    // 1 while the host runs Do, 2 once Do succeeded (also while DoNotify runs), back to 0 when Do failed.
    enum CommandState : uint32 { kNotDone = 0, kDoing = 1, kDone = 2 };
    // The host's predefined targets; 0 names the session's workspace.
    enum PredefinedTarget : int32 { kSessionWorkspaceTarget = 0 };

    virtual CommandState GetCommandState() const = 0;
    virtual void SetTarget(PredefinedTarget target) = 0;
    // The object the predefined target names now; an invalid UIDRef when there is none (no session).
    virtual UIDRef GetTarget() const = 0;
    // The objects the command works on. Unless the command is given a list, the host makes it the target
    // alone when it processes the command.
    virtual void SetItemList(const UIDList& items) = 0;
    virtual const UIDList& GetItemList() const = 0;
    virtual void SetName(const PMString& name) = 0;
    virtual PMString GetName() const = 0;
};
