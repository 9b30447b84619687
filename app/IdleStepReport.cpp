/*
 * Formats one host idle step: its time, then each idle task that ran with its outcome, all on one
 * line. Indented lines follow for panels closed and for each plug-in reported de-initialised in
 * that step.
 */
#include "IdleStepReport.h"

#include "runtime/base/HexID.h"
#include "runtime/idle/IdleStep.h"
#include "sdk/session/IIdleTask.h"

#include <iomanip>

void PrintIdleStep(std::ostream& out, const host::IdleStep& step, std::size_t panelsClosed) {
    out << "t = " << std::setw(6) << step.time << " ms: ";
    // An empty step still gets its time and a newline, so every step prints at least one line.
    if (step.runs.empty())
        out << "no idle task due";
    for (std::size_t i = 0; i < step.runs.size(); ++i) {
        const host::IdleTaskRun& run = step.runs[i];
        out << (i ? "; " : "") << '"' << run.name << "\" ran";
        // An uninstalled task's answer is not printed; otherwise kIdleTaskNotNow is told apart
        // from a delay in milliseconds.
        if (!run.stillInstalled)
            out << " and uninstalled itself";
        else if (run.answer == kIdleTaskNotNow)
            out << ", asks again at the next step";
        else
            out << ", next run in " << run.answer << " ms";
    }
    out << '\n';
    if (panelsClosed)
        out << "    the host closed " << panelsClosed << " panel(s) of the plug-in\n";
    for (PluginID each : step.deinitialised)
        out << "    the host now sees plug-in " << host::HexID(each) << " as de-initialised\n";
}
