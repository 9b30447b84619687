/*
 * Runs an implementation's persistence function against an in-memory stream, either reading given
 * bytes or collecting written ones. A missing function, an error left in the global error code, or
 * bytes left unread become exceptions raised through ThrowAtPlace with the caller's place. The
 * global code is reset after each call, so one failure does not carry over into later calls.
 */
#include "runtime/objectmodel/PersistentData.h"

#include "runtime/base/ThrowAtPlace.h"
#include "runtime/stream/MemoryStream.h"
#include "sdk/errors/ErrorUtils.h"

namespace host {

namespace {

void RequirePersistence(const Boss::Implementation& implementation, const std::string& where) {
    if (!implementation.record.persist)
        ThrowAtPlace(where, "its factory record has no persistence function");
}

// The error the persistence function left pending, taken back; kSuccess when it left none.
ErrorCode TakeBackError() {
    const ErrorCode code = ErrorUtils::PMGetGlobalErrorCode();
    if (code != kSuccess)
        ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    return code;
}

} // namespace

void HandOverPersistentData(const Boss::Implementation& implementation, std::vector<uint8> bytes,
                            const std::string& where) {
    RequirePersistence(implementation, where);
    // The size is taken before the bytes move into the stream, for the unread message.
    const std::size_t size = bytes.size();
    MemoryStream read(std::move(bytes));
    implementation.record.persist(implementation.object, &read, implementation.record.id);
    // The pending error is checked before the unread count, so a read past the end reports
    // kEndOfStreamError rather than leftover bytes.
    if (const ErrorCode code = TakeBackError(); code != kSuccess)
        ThrowAtPlace(where, "reading it left error " + std::to_string(code) + " pending" +
                                (code == kEndOfStreamError ? " (it read past the end of its data)" : ""));
    // The reader must consume everything. For example, given 8 bytes and reading 6, the message
    // says 2 of 8 bytes were left unread.
    if (read.Unread() != 0)
        ThrowAtPlace(where, "its reader left " + std::to_string(read.Unread()) + " of " +
                                std::to_string(size) + " bytes unread");
}

std::vector<uint8> TakePersistentData(const Boss::Implementation& implementation, const std::string& where) {
    RequirePersistence(implementation, where);
    MemoryStream written;
    implementation.record.persist(implementation.object, &written, implementation.record.id);
    if (const ErrorCode code = TakeBackError(); code != kSuccess)
        ThrowAtPlace(where, "writing it left error " + std::to_string(code) + " pending");
    return written.Bytes();
}

} // namespace host
