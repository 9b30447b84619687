#include "notespanel/PIOverviewPanelObserver.h"

#include "notespanel/ListContent.h"
#include "notespanel/TessanVariant.h"

PIOverviewPanelObserver::PIOverviewPanelObserver(IPMUnknown* iBossP)
    : ActiveSelectionObserver(iBossP, IObserver::kDefaultIID),
      mListContent(std::make_unique<ListContent>(AnyTessanVariant())) {}

PIOverviewPanelObserver::~PIOverviewPanelObserver() = default;

void PIOverviewPanelObserver::Update(ChangeID, ISubject*, ProtocolID, IPMUnknown*) {}

void PIOverviewPanelObserver::AutoAttach() {}

void PIOverviewPanelObserver::AutoDetach() {}

void PIOverviewPanelObserver::LazyUpdate(ISubject* iSubjectP, ProtocolID iProtocol,
                                         const LazyNotificationData* iDataP) {
    ActiveSelectionObserver::LazyUpdate(iSubjectP, iProtocol, iDataP);
}

void PIOverviewPanelObserver::SelectionChanged() {}
