// Who receives a shoot day's call sheet and how: the crew called on the day's call sheet (not the
// user distributing it), then the actors, each on paper, by e-mail or through the companion app
// as their delivery method, sharing status and address decide. The distribution's counts, its
// e-mail and the printed distribution list read the same recipients through the same rule.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/participant.h"

#include <QString>
#include <vector>

namespace tarvo {

// Main thread (reads the production).
class CallSheetRecipients {
public:
    enum class Way { None, Paper, Email, App };

    struct Recipient {
        Way way = Way::None;
        kestrin::ParticipantPtr participant;  // a crew member, or
        kestrin::ActorPtr actor;              // an actor
        QString fullName() const;
        QString emailAddress() const;
    };

    // Delivery method 1 paper; 2 e-mail, or 3 without sharing data (status 3), go by e-mail to
    // an address and on paper without one; 3 while sharing data: the companion app; anything
    // else: not at all.
    static Way wayFor(qint64 dataMethod, qint64 dataSharingStatus, const QString& emailAddress);

    // The day's recipients that have a way: crew first (without the current user), then the
    // actors in character order. A person scheduled twice on the day is one recipient.
    static std::vector<Recipient> forStripBoardDay(kestrin::Production& production,
                                                   const QString& stripBoardDayUUID);
    static qint64 count(const std::vector<Recipient>& recipients, Way way);
};

}  // namespace tarvo
