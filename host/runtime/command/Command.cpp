/*
 * The host's base for commands holds state, target, item list and name, which CommandProcessor
 * reads and sets directly.
 */
#include "sdk/command/Command.h"

#include "runtime/Host.h"
#include "runtime/HostClasses.h"
#include "runtime/database/DataBase.h"

Command::Command(IPMUnknown* boss) : HostImplementation<ICommand>(boss) {}

Command::~Command() = default;

ICommand::CommandState Command::GetCommandState() const {
    return mState;
}

void Command::SetTarget(PredefinedTarget target) {
    mTarget = target;
}

UIDRef Command::GetTarget() const {
    // Without a current host or session database the target is an invalid UIDRef, and the
    // processor then leaves the item list empty.
    host::Host* current = host::Host::Current();
    host::DataBase* dataBase = current ? current->GetSessionDataBase() : nullptr;
    if (!dataBase)
        return UIDRef();
    // Only kSessionWorkspaceTarget resolves, to the workspace boss under its UID in the session
    // database; any other target gives an invalid UIDRef.
    switch (mTarget) {
    case kSessionWorkspaceTarget:
        return UIDRef(dataBase, dataBase->GetUID(current->GetHostBoss(host::kWorkspaceBoss)));
    }
    return UIDRef();
}

void Command::SetItemList(const UIDList& items) {
    mItems = items;
    // Marks the list as given, so CommandProcessor keeps it, even an empty one, instead of
    // replacing it with the target.
    mItemsGiven = true;
}

const UIDList& Command::GetItemList() const {
    return mItems;
}

void Command::SetName(const PMString& name) {
    mName = name;
}

PMString Command::GetName() const {
    return mName;
}
