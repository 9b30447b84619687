#pragma once

#include "sdk/base/IPMUnknown.h"

// What the host tells a task about the idle step that runs it (IIdleTask::Run). 0 is an ordinary step;
// kIdleStepInBackground is one taken while the application is not the user's front application, when
// ordinary idle work still goes on. Any other bit marks a busy step (the host is inside a modal dialog or
// a drag, ...): work that could disturb it waits, and such a task answers kIdleTaskNotNow.
inline constexpr uint32 kIdleStepInBackground = 0x40;

// Run's answer when the task did nothing this time: the host asks it again at its next idle step.
inline constexpr uint32 kIdleTaskNotNow = 0xFFFFFFFE;

// Interface 498: a task that the host's idle loop runs while nothing else is to be done.
class IIdleTask : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{498};

    // Does the task's work; answers the milliseconds of host time until it wants to run again, or
    // kIdleTaskNotNow. A task that uninstalled itself is not run again whatever it answers.
    virtual uint32 Run(uint32 flags) = 0;
    // Asks the session's idle-task manager to run the task after the first delay (milliseconds).
    virtual void Install(uint32 firstDelay) = 0;
    virtual void Uninstall() = 0;
    virtual const char* GetTaskName() const = 0;
};
