/*
 * Reads the notes list's rows off the screen. It finds the panel's window and the list widget,
 * then repaints the list into a recording viewport. It groups every recorded text call by its
 * second number, taken as the line it is drawn on, and joins a line's texts with " | ". The map
 * orders the rows by that number, top to bottom.
 */
#include "ListedNotes.h"

#include "DemoContext.h"
#include "WindowPortScope.h"

#include "runtime/graphics/RecordingViewPort.h"
#include "runtime/widgets/UserInterface.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/widgets/IControlView.h"
#include "sdk/widgets/IPanelControlData.h"

#include <map>
#include <stdexcept>

namespace {

constexpr WidgetID kNotesList{0x81C43};

} // namespace

std::vector<std::string> ListedNotes(DemoContext& context, WidgetID panel) {
    host::Window* window = context.host.UI().Windows().Find(panel);
    if (!window)
        throw std::runtime_error("the notes panel is not open");
    const InterfacePtr<IPanelControlData> widgets(window->Root());
    IControlView* list = widgets ? widgets->FindWidget(kNotesList, 9999) : nullptr;
    if (!list)
        throw std::runtime_error("the notes panel has no list");

    // The recording scope is closed by the braces, so the calls are read only after the redraw
    // ends.
    host::RecordingViewPort port(true);
    {
        const WindowPortScope recording(*window, port);
        list->ForceRedraw(nullptr, /*flag=*/kTrue);
    }
    // The texts of one row share the line they are drawn on.
    std::map<PMReal, std::string> rows;
    for (const host::GraphicsCall& call : port.Calls()) {
        // Calls without text, or with fewer than two numbers, carry no line position and are
        // skipped.
        if (!call.text || call.numbers.size() < 2)
            continue;
        // Texts on the same line join in the order they were drawn.
        std::string& row = rows[call.numbers[1]];
        row += (row.empty() ? "" : " | ") + call.text->utf8;
    }
    std::vector<std::string> listed;
    for (auto& [line, texts] : rows)
        listed.push_back(std::move(texts));
    return listed;
}
