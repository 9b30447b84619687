/*
 * Moves the session's saved data between a file and the host. The read step parses the file into
 * the context's session record, then loads the session-level entries and the widget-level entries
 * into the host. The write step saves both kinds back into the same context record and writes it
 * out. Both steps then print each entry's size.
 */
#include "SessionFileSteps.h"

#include "DemoContext.h"

#include "runtime/base/HexID.h"
#include "runtime/ui/WidgetSessionData.h"

#include <filesystem>
#include <stdexcept>

namespace {

void PrintEntries(std::ostream& out, const host::SessionData& data) {
    for (const auto& [id, bytes] : data.implementations)
        out << "  implementation " << host::HexID(id) << ": " << bytes.size() << " bytes\n";
    for (const auto& [key, bytes] : data.widgets)
        out << "  panel " << host::HexID(key.panel) << " widget " << host::HexID(key.widget)
            << " implementation " << host::HexID(key.implementation) << ": " << bytes.size() << " bytes\n";
}

} // namespace

void ReadSessionStep::Run(DemoContext& context) {
    std::error_code error;
    // The read is skipped only when the file clearly does not exist. If the existence check itself
    // fails, error is set, the read goes ahead, and ReadSessionFile reports the problem.
    if (!std::filesystem::exists(mPath, error) && !error) {
        context.out << "no session file " << mPath << " yet: the session keeps its defaults\n";
        return;
    }
    // The record is kept in the context even when loading fails, and the write step later saves
    // into this same record.
    context.session = host::ReadSessionFile(mPath);
    // Only load failures get the path put in front of their message; failures from ReadSessionFile
    // propagate unchanged.
    try {
        host::LoadSessionData(context.host, context.session);
        host::LoadWidgetData(context.host, context.session);
    } catch (const std::runtime_error& failure) {
        throw std::runtime_error(mPath + ": " + failure.what());
    }
    context.out << "session data read from " << mPath << '\n';
    PrintEntries(context.out, context.session);
}

void WriteSessionStep::Run(DemoContext& context) {
    host::SaveSessionData(context.host, context.session);
    host::SaveWidgetData(context.host, context.session);
    host::WriteSessionFile(mPath, context.session);
    context.out << "session data written to " << mPath << '\n';
    PrintEntries(context.out, context.session);
}
