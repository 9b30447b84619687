#pragma once

#include <string>

// Copies a file of the host with its permissions and modification time, replacing the target's content.
// Neither place is opened through a link: the file services copy between places whose links the mapping
// followed, so a link found there now was put there since. 0, or the errno value of the step that failed.
int CopyHostFile(const std::string& iFromHostPath, const std::string& iToHostPath);
