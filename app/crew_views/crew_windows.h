// The windows the crew views register: the participants and units lists, and the route that opens
// the participants window at one person.

#pragma once

#include "app/shell/window_route.h"

#include <QString>
#include <QVariantMap>

namespace tarvo {

inline constexpr WindowIdentifier kParticipantsWindow{
    "Participants", "participantsWindowController", "ParticipantsWindowController"};
inline constexpr WindowIdentifier kUnitsWindow{"Units", "unitsWindowController",
                                               "UnitsWindowController"};

// The document's one participants window, open or new, with the person's editor opened over it
// (showing the missing e-mail message when asked).
WindowRoute participantWindowRoute(const QString& participantUUID, bool showMissingEmailMessage);
// What such a route asks of the window: the person's key ("" for none) and the flag.
struct ParticipantOpening {
    QString participantUUID;
    bool showMissingEmailMessage = false;
};
ParticipantOpening participantOpening(const QVariantMap& arguments);

}  // namespace tarvo
