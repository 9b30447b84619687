#pragma once

#include "sdk/base/IDSpaces.h"

class IControlView;
struct DemoContext;

// The widget of an open panel; a panel that is not open or lacks the widget fails the step.
IControlView* PanelWidget(DemoContext& context, WidgetID panel, WidgetID widget);
