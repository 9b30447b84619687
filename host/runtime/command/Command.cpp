#include "sdk/command/Command.h"

Command::Command(IPMUnknown* boss) : HostImplementation<ICommand>(boss) {}

Command::~Command() = default;

ICommand::CommandState Command::GetCommandState() const {
    return mState;
}

void Command::SetTarget(PredefinedTarget target) {
    mTarget = target;
}

ICommand::PredefinedTarget Command::GetTarget() const {
    return mTarget;
}

void Command::SetName(const PMString& name) {
    mName = name;
}

PMString Command::GetName() const {
    return mName;
}
