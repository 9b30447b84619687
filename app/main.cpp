/*
 * Runs the demo host. It parses the command line, reads the document, builds the list of steps,
 * and runs them in order on one shared context, printing each step's title first. Steps share
 * state only through that context, so their order carries meaning: settings come before the
 * plug-in loads, the session read comes before the panel shows, and the session write comes before
 * shut-down. It exits with 0 on success or help, 2 for a wrong command line or a damaged document,
 * and 1 for any other failure, which stops the run at the failing step.
 */
#include "AboutStep.h"
#include "DateFormatChangeStep.h"
#include "DeinitialisedStep.h"
#include "DemoContext.h"
#include "ErrorTextStep.h"
#include "FilterNotesStep.h"
#include "HostEventEcho.h"
#include "IdleLoopStep.h"
#include "ListBoxInputStep.h"
#include "LoadPlugInStep.h"
#include "NoteNavigationSteps.h"
#include "OpenDocumentStep.h"
#include "Options.h"
#include "PanelPictureStep.h"
#include "PanelRowSteps.h"
#include "SessionFileSteps.h"
#include "SettingsStep.h"
#include "ShowPanelStep.h"
#include "ShutDownStep.h"
#include "StartPlugInStep.h"
#include "TitleMenuStep.h"

#include "runtime/document/DocumentFile.h"

#include <iostream>
#include <memory>
#include <vector>

namespace {

constexpr PluginID kQuillaryPlugIn{0x81C20};
// The notes overview panel, the one panel of the plug-in, and the widgets of it that the demo reads.
constexpr WidgetID kNotesPanel{0x81C21};
// The panel followed by its list box, count text and story filter, in the order of
// NotesPanelWidgets' fields.
constexpr NotesPanelWidgets kNotesPanelWidgets{kNotesPanel, WidgetID{0x81C43}, WidgetID{0x81C44},
                                               WidgetID{0x81C45}};

// Host time between two idle steps, in milliseconds: the plug-in's idle task asks to run every 30000 ms.
constexpr uint64 kIdleStepLength = 10000;

// The demo host's run, in order.
std::vector<std::unique_ptr<DemoStep>> Steps(const Options& options, host::DocumentDescription document) {
    std::vector<std::unique_ptr<DemoStep>> steps;
    steps.push_back(std::make_unique<SettingsStep>(options.locale, options.zone));
    steps.push_back(std::make_unique<LoadPlugInStep>(options.plugInPath, kQuillaryPlugIn));
    steps.push_back(std::make_unique<StartPlugInStep>(options.failStartup));
    // Without --session, neither the read step nor the write step is added, so the session keeps
    // its defaults and nothing is saved.
    if (!options.session.empty())
        steps.push_back(std::make_unique<ReadSessionStep>(options.session));
    // The step receives both the document's path and the description that main has already read.
    steps.push_back(std::make_unique<OpenDocumentStep>(options.document, std::move(document)));
    steps.push_back(std::make_unique<ShowPanelStep>(kNotesPanel, "0x81C20diOverview_PanelName"));
    // A picture of the panel as first shown, taken only with --picture.
    if (!options.picture.empty())
        steps.push_back(std::make_unique<PanelPictureStep>(kNotesPanel, options.picture));
    steps.push_back(std::make_unique<PanelRowsStep>(kNotesPanelWidgets));
    steps.push_back(std::make_unique<EditNoteStep>(kNotesPanelWidgets));
    steps.push_back(std::make_unique<StoryFilterStep>(kNotesPanelWidgets));
    // Filters and navigation, each with its picture.
    const auto withPicture = [&](std::unique_ptr<DemoStep> step, const char* suffix) {
        steps.push_back(std::move(step));
        if (!options.picture.empty())
            steps.push_back(
                std::make_unique<PanelPictureStep>(kNotesPanel, PictureWithSuffix(options.picture, suffix)));
    };
    auto filter = std::make_unique<FilterNotesStep>(kNotesPanelWidgets, "Bruno");
    // The reference is taken before the unique_ptr moves into the list. The object itself stays in
    // place, owned by steps, so RestoreFiltersStep can refer to it for as long as the list lives.
    const FilterNotesStep& filterStep = *filter;
    withPicture(std::move(filter), "-filtered");
    withPicture(std::make_unique<SelectNoteRowStep>(kNotesPanelWidgets), "-selected");
    withPicture(std::make_unique<MoveCaretIntoNoteStep>(kNotesPanelWidgets), "-caret");
    steps.push_back(std::make_unique<RestoreFiltersStep>(kNotesPanelWidgets, filterStep));
    steps.push_back(std::make_unique<ListBoxInputStep>(kNotesPanelWidgets, options.picture));
    steps.push_back(std::make_unique<TitleMenuStep>(
        kNotesPanelWidgets,
        options.picture.empty() ? std::filesystem::path() : PictureWithSuffix(options.picture, "-hidden")));
    steps.push_back(std::make_unique<AboutStep>());
    steps.push_back(std::make_unique<ErrorTextStep>());
    // A step at once, then 60 seconds of host time.
    steps.push_back(std::make_unique<IdleLoopStep>(0, kIdleStepLength, 7));
    steps.push_back(std::make_unique<DateFormatChangeStep>());
    // The second idle loop runs after the date format change, with three more steps of 10000 ms
    // each.
    steps.push_back(std::make_unique<IdleLoopStep>(kIdleStepLength, kIdleStepLength, 3));
    if (!options.session.empty())
        steps.push_back(std::make_unique<WriteSessionStep>(options.session));
    steps.push_back(std::make_unique<ShutDownStep>());
    steps.push_back(std::make_unique<DeinitialisedStep>());
    return steps;
}

} // namespace

int main(int argc, char** argv) {
    try {
        const Options options = ParseOptions(argc, argv);
        if (options.help) {
            PrintUsage(std::cout);
            return 0;
        }
        // Read before the host starts: a damaged document ends the run as a wrong command line does.
        host::DocumentDescription document = host::ReadDocumentFile(options.document);
        // The echo is handed std::cerr and lives for the whole run, so whatever it writes stays
        // apart from the steps' output on std::cout.
        HostEventEcho echo(std::cerr);
        DemoContext context(std::cout);
        // An exception from any step ends the loop, and later steps never run.
        for (const auto& step : Steps(options, std::move(document))) {
            context.out << "== " << step->Title() << '\n';
            step->Run(context);
        }
        return 0;
    } catch (const UsageError& error) {
        std::cerr << "quillary-host: " << error.what() << '\n';
        PrintUsage(std::cerr);
        return 2;
    } catch (const host::DocumentFileError& error) {
        std::cerr << "quillary-host: " << error.what() << '\n';
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "quillary-host: " << error.what() << '\n';
        return 1;
    }
}
