#pragma once

#include "sdk/base/IDSpaces.h"
#include "sdk/base/PMTypes.h"

#include <map>
#include <string>
#include <vector>

namespace host {

class Host;

// A widget implementation's stored data in the session: the panel, the widget of its layout and the
// implementation.
struct WidgetDataKey {
    WidgetID panel;
    WidgetID widget;
    ImplementationID implementation;

    auto operator<=>(const WidgetDataKey&) const = default;
};

// What the host keeps of a session between two runs: the stored form of each persistent implementation of
// the session's workspace (one whose factory record has a persistence function), by implementation ID, and
// the user interface's widget data (WidgetSessionData.h).
struct SessionData {
    std::map<ImplementationID, std::vector<uint8>> implementations;
    std::map<WidgetDataKey, std::vector<uint8>> widgets;

    bool operator==(const SessionData&) const = default;
};

// Each persistent implementation of the workspace writes itself into the data, replacing its entry; the
// entries of implementations that the workspace has not (a plug-in not loaded this time) stay, so a save
// loses nothing that a load read. Throws std::runtime_error without a session, or naming the
// implementation whose writer left an error pending (taken back).
void SaveSessionData(Host& host, SessionData& data);

// Hands each entry to the workspace's implementation of its ID, in the order of the workspace's class, as
// its persistence function reads; entries of implementations that the workspace has not are left alone.
// Nothing is marked changed (no PreDirty): the data is what the session held. Throws std::runtime_error
// without a session, or naming the implementation whose reader left an error pending (taken back) or
// bytes unread; the implementations before it have read theirs.
void LoadSessionData(Host& host, const SessionData& data);

// The session file, big-endian: "QSES", the format version (u16, 2), the count of entries (u32), and per
// entry, in the order of the implementation IDs: the ID (u32), the count of bytes (u32), the bytes; then
// the count of widget entries (u32), and per entry, in the order of their keys: the panel's widget ID, the
// widget's ID and the implementation ID (u32 each), the count of bytes (u32), the bytes. A file of format
// version 1 ends after the first entries: it holds no widget data.
std::vector<uint8> SessionDataToBytes(const SessionData& data);
// Throws std::runtime_error beginning with `where` and naming the byte at which the data stops being a
// session file: a wrong start or version, an entry that runs past the end, an implementation ID or widget
// key given twice, bytes after the last entry.
SessionData SessionDataFromBytes(const std::vector<uint8>& bytes, const std::string& where);

// The same through a file. Reading throws std::runtime_error naming the file (a file that cannot be read,
// or what SessionDataFromBytes refuses); writing goes through a temporary file beside it, so a write that
// fails leaves the file as it was, and throws std::runtime_error naming the file.
SessionData ReadSessionFile(const std::string& path);
void WriteSessionFile(const std::string& path, const SessionData& data);

} // namespace host
