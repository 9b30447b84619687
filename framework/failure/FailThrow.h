#pragma once

#include "sdk/base/IPMUnknown.h"
#include "sdk/text/PMString.h"

class IDFile;
class SCFailInfo;
class ICommand;

// Failure codes with a fixed meaning in the module.
inline constexpr ErrorCode SCSilentFailCode = 0x49AE0; // a silent abort: no text of its own
inline constexpr ErrorCode kSCNilPointerCode = 259;    // a required pointer was null
inline constexpr ErrorCode kSCFileNotFoundCode = 258;  // a file or folder is missing
inline constexpr ErrorCode kSCArgCheckInScriptCode = 30477;
inline constexpr ErrorCode kSCNoAlertCode = 2; // reported to the host, never shown

// The throwers. Each one never returns once it throws.

// Clears the host's global error, then throws SCFailInfo (code, message, error object).
[[noreturn]] void SCThrowFail(ErrorCode iCode, const PMString* iMessageP = nullptr,
                              IPMUnknown* iErrorObjectP = nullptr);
// Reports a throw outside every guard as a bug first, then throws a copy as a plain SCFailInfo (the detail
// of a subclass travels in its data).
[[noreturn]] void SCThrowFailInfo(const SCFailInfo& iFailure);
// The silent abort (code 0x49AE0), thrown by a bug alert's quit path without the unguarded-throw report.
[[noreturn]] void SCThrowSilentAbortUnreported();
[[noreturn]] void SCAbortWithMessage(const PMString& iMessage);
[[noreturn]] void SCAbortSilently();
void SCThrowIfError(ErrorCode iCode);
void SCThrowIfError(ErrorCode iCode, const PMString& iMessage);
void SCThrowIfNil(const void* iPointerP);
// Turns an error that a host call left pending into a thrown failure (quiet without a session or once
// the session is shutting down).
void SCThrowGlobalError();

// A file operation failed: its Windows error (or 258 for a missing file or folder) becomes the pending
// failure code and SCFileFI is thrown for the file. A call that failed without leaving an error must not
// pass as a success, so the code 0 becomes the host's generic failure code.
[[noreturn]] void SCThrowFileFailure(uint32 iCode, const IDFile& iFile);
[[noreturn]] void SCThrowFileFailure(uint32 iCode, const PMString& iPath);

// Processes a command so that its failure becomes a thrown SCFailInfo: a host error pending before is
// cleared first (and not restored), a host error the command leaves pending is thrown, then a non-zero
// result of the processing. The caller keeps the command.
void ProcessCommandOrThrow(ICommand* iCommandP);
