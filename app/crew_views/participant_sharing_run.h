// What the files of the participant sharing flows share (participant_sharing_flows.cpp and its
// participant_sharing_*.cpp): a run of requests, and the failures its answers may count.

#pragma once

#include "app/crew_views/crew_service_client.h"
#include "app/crew_views/participant_sharing_flows.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace tarvo {

struct ParticipantSharingFlows::Run {
    explicit Run(ServiceTransport& transport) : client(transport) {}

    // The run's own client: the replies of another run or exchange never reach this one.
    CrewServiceClient client;
    int pending = 0;
    bool sending = true;
    // Requests that failed: their messages, and whether one ended without any reply text.
    QStringList failures;
    bool anyWithoutText = false;
    // The requests that could not be made, so no answer tells of them.
    QStringList unmade;
    // An answer closed the progress sheet before the run's end (the invitations').
    bool sheetClosed = false;
    // What the run counted (invitations sent, acceptances read).
    int counted = 0;
    // The last account of a contact list went to an actor.
    bool lastListedWasActor = false;
    std::function<void(Run&)> finish;
};

namespace crew_views {

// The time now as the service's dates are written, in UTC.
QString nowUTC();
// The failure of a run whose reply could not be kept in the file.
QString notSavedFailure();
// A reply with text that says neither SUCCESS nor FAILURE: it counts as failed.
QString unreadAnswerFailure();

}  // namespace crew_views

}  // namespace tarvo
