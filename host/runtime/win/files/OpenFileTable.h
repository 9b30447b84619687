#pragma once

#include "runtime/win/files/HostFileStatus.h"
#include "win/WinFiles.h"

// The files that CreateFileW handles hold open, with the access each handle has and the sharing it allows.
namespace OpenFileTable {

// A new handle over the host's open file descriptor, which the table owns from now on.
HANDLE Add(int iDescriptor, HostFileIdentity iFile, DWORD iAccess, DWORD iShareMode);
// Closes the handle's file; false for a value that is no open handle.
bool Close(HANDLE iHandle);
// True when an open handle of the file does not share the access asked for, or when the share mode
// asked for does not allow the access of an open handle.
bool Refuses(HostFileIdentity iFile, DWORD iAccess, DWORD iShareMode);

} // namespace OpenFileTable
