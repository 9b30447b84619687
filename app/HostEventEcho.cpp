/*
 * Echoes host alerts and error-log lines to a stream while the object lives. The constructor
 * installs listeners on AlertRecorder and ErrorLogRecorder, and the destructor removes both.
 */
#include "HostEventEcho.h"

#include "runtime/errors/AlertRecorder.h"
#include "runtime/errors/ErrorLogRecorder.h"

namespace {

void PrintAlert(std::ostream& out, const host::RecordedAlert& alert) {
    out << (alert.kind == host::RecordedAlert::Kind::kModal ? "alert: " : "warning: ") << alert.text << '\n';
    for (std::size_t i = 0; i < alert.buttons.size(); ++i) {
        // Buttons are printed numbered from 1, the numbering defaultButton is compared in.
        out << "  [" << i + 1 << "] " << alert.buttons[i]
            << (static_cast<int16>(i + 1) == alert.defaultButton ? " (default)" : "") << '\n';
    }
    out << "  answered: " << alert.answer << '\n';
}

} // namespace

HostEventEcho::HostEventEcho(std::ostream& out) {
    // Both lambdas capture the stream by reference, so it must outlive this object; the
    // destructor's clearing of the listeners ends their use of it.
    host::AlertRecorder::SetListener([&out](const host::RecordedAlert& alert) { PrintAlert(out, alert); });
    host::ErrorLogRecorder::SetListener(
        [&out](const std::string& line) { out << "error log: " << line << '\n'; });
}

HostEventEcho::~HostEventEcho() {
    host::AlertRecorder::SetListener(nullptr);
    host::ErrorLogRecorder::SetListener(nullptr);
}
