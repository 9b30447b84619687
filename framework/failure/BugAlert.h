#pragma once

#include "framework/failure/FileTag.h"
#include "sdk/base/PMTypes.h"

// Bug-alert flags.
inline constexpr uint16 kBugAlertOfferQuit = 0x01;
inline constexpr uint16 kBugAlertReturnAfterQuit = 0x40;
// What the catch-all handlers of guarded entry points pass.
inline constexpr uint16 kBugAlertRecoverable = kBugAlertOfferQuit | kBugAlertReturnAfterQuit;

// Shows the bug alert (continue or quit) while the host and the plug-in can show one; quitting, or no
// alert possible, de-initialises the plug-in and then either returns (0x40) or throws the silent abort.
void ShowBugAlert(const char* codeText, uint16 flags, const char* functionName, const char* additionalText);
void BugAlert(FileTag tag, SourceLine line, uint16 flags);
void BugAlert(FileTag tag, SourceLine line, uint16 flags, const char* functionName, const char* additionalText);
// A programming error: a bug alert, then the silent abort.
[[noreturn]] void FailBug(FileTag tag, SourceLine line);
[[noreturn]] void FailBug(FileTag tag, SourceLine line, const char* functionName, const char* additionalText);

// Debug warnings appear only while DebugWarningsOn is set.
void ShowDebugWarning(const char* codeText, const char* functionName, const char* additionalText);
void DebugWarning(FileTag tag, SourceLine line);
void DebugWarning(FileTag tag, SourceLine line, const char* functionName, const char* additionalText);
