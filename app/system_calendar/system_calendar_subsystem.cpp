// Plugs the user's calendar into the run: the iCalendar store in the user's data folder becomes
// the store through which the strips and shoot days write and remove their events.

#include "app/shell/subsystems.h"
#include "app/system_calendar/ics_event_store.h"

namespace tarvo {

namespace {

void registerSystemCalendar(ShellRegistrar&) {
    // Lives for the whole run, as the default store must.
    static IcsEventStore store;
    kestrin::EventStore::setDefaultStore(&store);
}

}  // namespace

}  // namespace tarvo

TARVO_SUBSYSTEM(7, "system calendar", tarvo::registerSystemCalendar)
