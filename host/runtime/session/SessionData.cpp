/*
 * Moves the stored bytes of the session workspace's persistent implementations to and from
 * SessionData, and moves that data to and from bytes and files. Saving asks each implementation
 * that has a persistence function for its bytes; loading hands each one back the entry with its
 * ID. PutWord and PutEntryBytes write the byte form, and ByteReader reads it back; its Fail turns
 * every refusal into a std::runtime_error that names the place and the byte offset. Files are read
 * whole before parsing, and written to a temporary file that is then renamed over the target.
 */
#include "runtime/session/SessionData.h"

#include "runtime/Host.h"
#include "runtime/HostClasses.h"
#include "runtime/base/HexID.h"
#include "runtime/objectmodel/Boss.h"
#include "runtime/objectmodel/PersistentData.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace host {

namespace {

// The bytes every session file begins with; ReadHeader compares them before reading anything else.
constexpr std::array<uint8, 4> kFileStart{'Q', 'S', 'E', 'S'};
// The version SessionDataToBytes writes; files of this version carry a widget section after the
// implementation entries.
constexpr uint16 kFormatVersion = 2;
// The first version holds the workspace's entries alone.
constexpr uint16 kWorkspaceOnlyVersion = 1;

// Throws without a session; otherwise reaches the workspace boss as a Boss so that its
// implementations can be walked.
const Boss& Workspace(Host& host) {
    const IPMUnknown* workspace = host.GetHostBoss(kWorkspaceBoss);
    if (!workspace)
        throw std::runtime_error("the session data cannot be reached: there is no session");
    return dynamic_cast<const Boss&>(*workspace);
}

std::string Place(const Boss::Implementation& implementation) {
    return "session data of implementation " + HexID(implementation.record.id);
}

// Appends the low `bytes` bytes of value, most significant first: value 0x0102 with bytes 2
// appends 0x01, then 0x02.
void PutWord(std::vector<uint8>& ioBytes, uint32 value, int bytes) {
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8)
        ioBytes.push_back(static_cast<uint8>(value >> shift));
}

// Reads the file's words in order and names the byte where it stops making sense.
class ByteReader {
public:
    // Holds references to the bytes and to the place name, so both must outlive the reader.
    ByteReader(const std::vector<uint8>& bytes, const std::string& where) : mBytes(bytes), mWhere(where) {}

    std::size_t Position() const { return mPosition; }
    std::size_t Left() const { return mBytes.size() - mPosition; }

    // Big-endian; `what` names the value for the error when the file ends before it.
    uint32 Word(int bytes, const std::string& what) {
        // Checked before any byte is taken, so the error names the offset where the value would
        // have started.
        if (Left() < static_cast<std::size_t>(bytes))
            Fail(mPosition, what + " runs past the end of the file");
        uint32 value = 0;
        // Shifts each byte in from the right: 00 00 01 02 read as a 4-byte word gives 258.
        for (int i = 0; i < bytes; ++i)
            value = (value << 8) | mBytes[mPosition++];
        return value;
    }

    // Takes bytes without a bounds check; callers check first (ReadHeader against the file's size,
    // ReadEntryBytes against the entry's count).
    std::vector<uint8> Take(std::size_t count) {
        const auto start = mBytes.begin() + static_cast<std::ptrdiff_t>(mPosition);
        mPosition += count;
        return std::vector<uint8>(start, start + static_cast<std::ptrdiff_t>(count));
    }

    [[noreturn]] void Fail(std::size_t position, const std::string& what) const {
        throw std::runtime_error(mWhere + ": byte " + std::to_string(position) + ": " + what);
    }

private:
    const std::vector<uint8>& mBytes;
    const std::string& mWhere;
    std::size_t mPosition = 0;
};

// Answers the format version.
uint32 ReadHeader(ByteReader& ioReader, const std::vector<uint8>& bytes) {
    // The start is compared before anything is read, so a file shorter than four bytes fails at
    // byte 0.
    if (bytes.size() < kFileStart.size() || !std::equal(kFileStart.begin(), kFileStart.end(), bytes.begin()))
        ioReader.Fail(0, "this is no session file (it does not begin with \"QSES\")");
    ioReader.Take(kFileStart.size());
    // Remembered so that an unknown version is reported at its own offset, byte 4.
    const std::size_t versionAt = ioReader.Position();
    const uint32 version = ioReader.Word(2, "the format version");
    if (version != kFormatVersion && version != kWorkspaceOnlyVersion)
        ioReader.Fail(versionAt, "the session file has format version " + std::to_string(version) +
                                     ", this host reads versions " + std::to_string(kWorkspaceOnlyVersion) +
                                     " and " + std::to_string(kFormatVersion));
    return version;
}

// An entry's count of bytes and the bytes, checked against the bytes left before they are taken, so a
// damaged count ends at the end of the file.
// `described` names the entry with what it is for.
std::vector<uint8> ReadEntryBytes(ByteReader& ioReader, std::size_t entryAt, const std::string& entry,
                                  const std::string& described) {
    const uint32 size = ioReader.Word(4, entry + " (its count of bytes)");
    // A count of 10 with only 6 bytes left fails, and the error names the offset where the entry
    // began (its ID or key), not where the count was read.
    if (size > ioReader.Left())
        ioReader.Fail(entryAt, described + " has " + std::to_string(size) + " bytes, the file only " +
                                   std::to_string(ioReader.Left()) + " more");
    return ioReader.Take(size);
}

void PutEntryBytes(std::vector<uint8>& ioBytes, const std::vector<uint8>& stored) {
    PutWord(ioBytes, static_cast<uint32>(stored.size()), 4);
    ioBytes.insert(ioBytes.end(), stored.begin(), stored.end());
}

std::string WidgetEntryName(uint32 index, const WidgetDataKey& key) {
    return "widget entry " + std::to_string(index) + " (panel " + HexID(key.panel) + " widget " +
           HexID(key.widget) + " implementation " + HexID(key.implementation) + ")";
}

std::string SystemError() {
    return std::strerror(errno);
}

} // namespace

void SaveSessionData(Host& host, SessionData& data) {
    for (const Boss::Implementation& each : Workspace(host).Implementations()) {
        if (each.record.persist)
            data.implementations[each.record.id] = TakePersistentData(each, Place(each));
    }
}

void LoadSessionData(Host& host, const SessionData& data) {
    for (const Boss::Implementation& each : Workspace(host).Implementations()) {
        const auto entry = data.implementations.find(each.record.id);
        if (entry != data.implementations.end())
            HandOverPersistentData(each, entry->second, Place(each));
    }
}

std::vector<uint8> SessionDataToBytes(const SessionData& data) {
    // Every write is version 2 with its widget section, even an empty one; empty data gives 14
    // bytes: 4 of start, 2 of version and two 4-byte counts of zero.
    std::vector<uint8> bytes(kFileStart.begin(), kFileStart.end());
    PutWord(bytes, kFormatVersion, 2);
    PutWord(bytes, static_cast<uint32>(data.implementations.size()), 4);
    // std::map iterates in key order, so entries come out sorted and equal data always gives equal
    // bytes.
    for (const auto& [id, stored] : data.implementations) {
        PutWord(bytes, id.Get(), 4);
        PutEntryBytes(bytes, stored);
    }
    PutWord(bytes, static_cast<uint32>(data.widgets.size()), 4);
    // The defaulted <=> orders keys by panel, then widget, then implementation.
    for (const auto& [key, stored] : data.widgets) {
        PutWord(bytes, key.panel.Get(), 4);
        PutWord(bytes, key.widget.Get(), 4);
        PutWord(bytes, key.implementation.Get(), 4);
        PutEntryBytes(bytes, stored);
    }
    return bytes;
}

SessionData SessionDataFromBytes(const std::vector<uint8>& bytes, const std::string& where) {
    ByteReader reader(bytes, where);
    const uint32 version = ReadHeader(reader, bytes);
    const uint32 count = reader.Word(4, "the count of entries");
    SessionData data;
    for (uint32 index = 0; index < count; ++index) {
        const std::string entry = "entry " + std::to_string(index);
        const std::size_t entryAt = reader.Position();
        const ImplementationID id{reader.Word(4, entry + " (its implementation ID)")};
        std::vector<uint8> stored =
            ReadEntryBytes(reader, entryAt, entry, entry + " (implementation " + HexID(id) + ")");
        // Checked after the bytes are taken, and the error still names the entry's start; a
        // repeated key is refused rather than replacing the earlier entry.
        if (data.implementations.contains(id))
            reader.Fail(entryAt, entry + " gives implementation " + HexID(id) + " a second time");
        data.implementations.emplace(id, std::move(stored));
    }
    // Version 1 files end after the implementation entries, so no widget count is read and the
    // widget map stays empty.
    const uint32 widgetCount =
        version == kWorkspaceOnlyVersion ? 0 : reader.Word(4, "the count of widget entries");
    for (uint32 index = 0; index < widgetCount; ++index) {
        const std::string entry = "widget entry " + std::to_string(index);
        const std::size_t entryAt = reader.Position();
        WidgetDataKey key;
        key.panel = WidgetID{reader.Word(4, entry + " (its panel)")};
        key.widget = WidgetID{reader.Word(4, entry + " (its widget)")};
        key.implementation = ImplementationID{reader.Word(4, entry + " (its implementation ID)")};
        std::vector<uint8> stored = ReadEntryBytes(reader, entryAt, entry, WidgetEntryName(index, key));
        if (data.widgets.contains(key))
            reader.Fail(entryAt, WidgetEntryName(index, key) + " is given a second time");
        data.widgets.emplace(key, std::move(stored));
    }
    // Anything after the last entry is refused, including widget bytes that follow a version 1
    // header.
    if (reader.Left() != 0)
        reader.Fail(reader.Position(), std::to_string(reader.Left()) + " bytes follow the last entry");
    return data;
}

SessionData ReadSessionFile(const std::string& path) {
    // Builds the exception rather than throwing it, so each failure below can throw it with its
    // own reason.
    const auto cannotRead = [&](const std::string& reason) {
        return std::runtime_error(path + ": the session file cannot be read: " + reason);
    };
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw cannotRead(SystemError());
    std::vector<uint8> bytes;
    try {
        bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    } catch (const std::ios_base::failure&) {
        // The library reports a read that fails (a folder, a device) by throwing.
        throw cannotRead(SystemError());
    }
    // Only bad() is checked: it marks a read error, not merely reaching the end.
    if (file.bad())
        throw cannotRead(SystemError());
    // The path is passed as `where`, so parse errors begin with the file's name.
    return SessionDataFromBytes(bytes, path);
}

void WriteSessionFile(const std::string& path, const SessionData& data) {
    const std::string temporary = path + ".new";
    const std::vector<uint8> bytes = SessionDataToBytes(data);
    {
        // trunc discards anything already at the temporary name.
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        if (file)
            file.write(reinterpret_cast<const char*>(bytes.data()),
                       static_cast<std::streamsize>(bytes.size()));
        // Closing is part of the check: a flush that fails on close also marks the stream failed.
        if (file)
            file.close();
        if (!file) {
            // errno is taken before the removal, whose system calls may change it.
            const std::string reason = SystemError();
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            throw std::runtime_error(path + ": the session file cannot be written: " + reason);
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw std::runtime_error(path + ": the session file cannot be written: " + error.message());
    }
}

} // namespace host
