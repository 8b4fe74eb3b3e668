/*
 * Packs a person's key and a flag into a window route's arguments and unpacks them again on the
 * window's side.
 */
#include "app/crew_views/crew_windows.h"

#include "app/crew_views/tr.h"

#include <QCoreApplication>

namespace tarvo {

namespace {

// Both functions below share these keys, so writer and reader cannot drift apart.
constexpr char kParticipantUUIDArgument[] = "participantUUID";
constexpr char kShowMissingEmailArgument[] = "showMissingEmailMessage";

}  // namespace

WindowRoute participantWindowRoute(const QString& participantUUID, bool showMissingEmailMessage) {
    WindowRoute route =
        singleWindowRoute(kParticipantsWindow, crew_views::Tr::tr("%1 - Production/Crew"));
    route.handToOpenWindow = true;
    route.arguments = {{QLatin1String(kParticipantUUIDArgument), participantUUID},
                       {QLatin1String(kShowMissingEmailArgument), showMissingEmailMessage}};
    return route;
}

// Missing arguments read as an empty key and false, so a route without them asks for no person.
ParticipantOpening participantOpening(const QVariantMap& arguments) {
    return {arguments.value(QLatin1String(kParticipantUUIDArgument)).toString(),
            arguments.value(QLatin1String(kShowMissingEmailArgument)).toBool()};
}

}  // namespace tarvo
