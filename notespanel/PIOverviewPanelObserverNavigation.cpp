#include "notespanel/PIOverviewPanelObserver.h"

void PIOverviewPanelObserver::FillUserFilterList() {}

void PIOverviewPanelObserver::FillDateFilterLists() {}

void PIOverviewPanelObserver::OnUserFilterChanged() {}

void PIOverviewPanelObserver::OnFromDateChanged() {}

void PIOverviewPanelObserver::OnToDateChanged() {}

void PIOverviewPanelObserver::GoToNote(uint8) {}

void PIOverviewPanelObserver::SyncListSelection() {}
