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
// The function name is not shown.
void ShowBugAlert(const char* iCodeText, uint16 iFlags, const char* iFunctionName,
                  const char* iAdditionalText);
void BugAlert(FileTag iTag, SourceLine iLine, uint16 iFlags);
void BugAlert(FileTag iTag, SourceLine iLine, uint16 iFlags, const char* iFunctionName,
              const char* iAdditionalText);
// A programming error: a bug alert, then the silent abort.
[[noreturn]] void FailBug(FileTag iTag, SourceLine iLine);
[[noreturn]] void FailBug(FileTag iTag, SourceLine iLine, const char* iFunctionName,
                          const char* iAdditionalText);

// Debug warnings appear only while DebugWarningsOn is set and alerts can be shown. The function name is
// not shown.
void ShowDebugWarning(const char* iCodeText, const char* iFunctionName, const char* iAdditionalText);
void DebugWarning(FileTag iTag, SourceLine iLine);
void DebugWarning(FileTag iTag, SourceLine iLine, const char* iFunctionName, const char* iAdditionalText);
