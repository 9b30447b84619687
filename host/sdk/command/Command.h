/*
 * Base of the host's commands: a subclass supplies Do and may override DoNotify, which runs only
 * when Do left no error. The private fields back the ICommand getters and setters, and the friend
 * CommandProcessor gets access to them.
 */
#pragma once

#include "sdk/command/ICommand.h"
#include "sdk/objectmodel/HostImplementation.h"

// The host's base of commands. The host runs Do, then, when Do left no error, DoNotify.
class HOST_API Command : public HostImplementation<ICommand> {
public:
    explicit Command(IPMUnknown* boss);
    ~Command() override;

    CommandState GetCommandState() const override;
    void SetTarget(PredefinedTarget target) override;
    UIDRef GetTarget() const override;
    void SetItemList(const UIDList& items) override;
    const UIDList& GetItemList() const override;
    void SetName(const PMString& name) override;
    PMString GetName() const override;

protected:
    virtual void Do() = 0;
    virtual void DoNotify() {}

private:
    friend struct CommandProcessor;
    // Starts at kNotDone; it is kDoing while Do runs, kDone after Do succeeds, and back to
    // kNotDone if Do fails.
    CommandState mState = kNotDone;
    PredefinedTarget mTarget = kSessionWorkspaceTarget;
    UIDList mItems;
    bool mItemsGiven = false;
    PMString mName;
};
