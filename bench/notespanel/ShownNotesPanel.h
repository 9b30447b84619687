#pragma once

#include "framework/frame/PPlugIn.h"
#include "notespanel/PIOverviewPanelObserver.h"
#include "runtime/Host.h"
#include "runtime/base/OperationLog.h"
#include "runtime/database/Documents.h"
#include "runtime/document/DocumentMaker.h"
#include "runtime/resources/ResourceSet.h"
#include "runtime/ui/UserInterface.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/observer/IObserver.h"
#include "sdk/widgets/IControlView.h"
#include "sdk/widgets/IPanelControlData.h"

#include <stdexcept>

namespace qlry_bench {

// A host with the plug-in's implementations and its own resources, and a generated document of notes
// open in it as the front document. The notes panel is shown at once unless asked not to be. The widget
// call log, which tests read, is off: a user's host keeps none.
class ShownNotesPanel {
public:
    static constexpr WidgetID kNotesPanel{0x81C21};
    enum class Showing { kShown, kHidden };

    explicit ShownNotesPanel(const host::GeneratedNotes& iNotes, Showing iShowing = Showing::kShown)
        : ShownNotesPanel(host::MakeNotesDocument(iNotes), iShowing) {}
    explicit ShownNotesPanel(const host::DocumentDescription& iDocument, Showing iShowing = Showing::kShown) {
        ThePlugIn.RegisterImplementations(PluginID{0x81C20});
        mHost.WidgetCalls().SetRecording(host::OperationLog::Recording::kOff);
        mHost.LoadResources(host::ResourceSet::FromFile(QLRY_RESOURCES_PATH));
        mDocument = mHost.OpenDocuments().Open(iDocument);
        if (!mDocument)
            throw std::runtime_error("the generated document did not open");
        if (iShowing == Showing::kShown)
            Show();
    }
    ~ShownNotesPanel() { Hide(); }
    ShownNotesPanel(const ShownNotesPanel&) = delete;
    ShownNotesPanel& operator=(const ShownNotesPanel&) = delete;

    void Show() {
        if (!mHost.UI().Panels().Show(kNotesPanel))
            throw std::runtime_error("the notes panel did not open");
    }
    void Hide() {
        if (mHost.UI().Panels().IsOpen(kNotesPanel))
            mHost.UI().Panels().Close(mHost.UI().Panels().GetUID(kNotesPanel));
    }

    PIOverviewPanelObserver& Observer() {
        const InterfacePtr<IObserver> observer(mHost.UI().Panels().Find(kNotesPanel));
        return *static_cast<PIOverviewPanelObserver*>(observer.get());
    }
    IControlView* Widget(WidgetID iWidget) {
        return InterfacePtr<IPanelControlData>(mHost.UI().Panels().Find(kNotesPanel))->FindWidget(iWidget, 1);
    }
    host::Host& Host() { return mHost; }
    host::Documents& Documents() { return mHost.OpenDocuments(); }
    IDocument* Document() const { return mDocument; }

private:
    host::Host mHost;
    IDocument* mDocument = nullptr; // held by the host's documents
};

} // namespace qlry_bench
