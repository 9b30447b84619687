#pragma once

#include "framework/frame/PCSetSessionPrefsCmd.h"
#include "notespanel/SessionPrefsChange.h"

// The command through which the notes panel's filter settings change: it applies the values flagged in its
// data (IQLRYSetSessionPrefsCmdData on its boss) to the settings on its target, the session's workspace,
// and then tells the session's observers. Made named "0x81C20String_Cmd_SetSessionPrefs".
class PSetSessionPrefsCmd : public PCSetSessionPrefsCmd {
public:
    explicit PSetSessionPrefsCmd(IPMUnknown* iBossP);
    ~PSetSessionPrefsCmd() override;

protected:
    // A missing data interface or target settings is a programming error. A value that the host refuses
    // ends the command with its error pending; the values applied before it stay applied.
    void Do() override;
    // Broadcasts kSessionPrefsChangedMessage on kSessionPrefsProtocol through the session's subject, with
    // the command as the sender, when the item list holds exactly one item.
    void DoNotify() override;

private:
    SessionPrefsChange mChanges;
};
