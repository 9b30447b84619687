/*
 * Sends the host's date-format change broadcast, then prints whether IsSessionObserverAttached
 * reports a session observer on the host to receive it.
 */
#include "DateFormatChangeStep.h"

#include "DemoContext.h"
#include "PlugInProbe.h"

void DateFormatChangeStep::Run(DemoContext& context) {
    context.host.BroadcastDateFormatChange();
    context.out << "the application broadcast change 257 on protocol 259; "
                << (IsSessionObserverAttached(context.host)
                        ? "the plug-in's session observer, attached for it, rebuilds its date formatters"
                        : "the plug-in has no session observer attached to hear it")
                << '\n';
}
