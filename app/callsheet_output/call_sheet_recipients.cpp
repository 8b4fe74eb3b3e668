// The recipients of a shoot day's call sheet and the way each one receives it.

#include "app/callsheet_output/call_sheet_recipients.h"

#include "kestrin/cast/actor_record.h"
#include "kestrin/cast/actor_repository.h"
#include "kestrin/core/repository.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/crew/participant_repository.h"

#include <algorithm>

namespace tarvo {

namespace {

// Builds a day's list in two passes, crew then actors, putting the stored delivery method, sharing
// status and address through wayFor and leaving out people it answers None for. A recipient made
// here holds one of the two record pointers and null in the other, and fullName and emailAddress
// read whichever is set. Counting works on the finished list, so its numbers agree with what is
// handed out.
constexpr qint64 kPaper = 1;
constexpr qint64 kEmail = 2;
constexpr qint64 kApp = 3;
// Equal to kApp but on another scale: this one is compared with the sharing status, not with the
// delivery method.
constexpr qint64 kSharingData = 3;

}  // namespace

// The participant is tried first and the actor second; with neither set the name is an empty
// string.
QString CallSheetRecipients::Recipient::fullName() const {
    if (participant) {
        return kestrin::fullName(*participant);
    }
    return actor ? kestrin::fullName(*actor) : QString();
}

QString CallSheetRecipients::Recipient::emailAddress() const {
    if (participant) {
        return participant->emailAddress();
    }
    return actor ? actor->emailAddress() : QString();
}

CallSheetRecipients::Way CallSheetRecipients::wayFor(qint64 dataMethod, qint64 dataSharingStatus,
                                                     const QString& emailAddress) {
    if (dataMethod == kPaper) {
        return Way::Paper;
    }
    // Has to stand before the e-mail test, which accepts kApp too. Method 3 with status 3 ends
    // here; method 3 with status 1 goes on and becomes Email with an address, Paper without one.
    if (dataMethod == kApp && dataSharingStatus == kSharingData) {
        return Way::App;
    }
    if (dataMethod == kEmail || dataMethod == kApp) {
        return emailAddress.isEmpty() ? Way::Paper : Way::Email;
    }
    return Way::None;
}

std::vector<CallSheetRecipients::Recipient> CallSheetRecipients::forStripBoardDay(
    kestrin::Production& production, const QString& stripBoardDayUUID) {
    std::vector<Recipient> recipients;
    // Empty without a current user, so the comparison below then matches no crew member that has a
    // UUID.
    const QString currentUserUUID =
        production.currentUser() ? production.currentUser()->participantUUID() : QString();
    // The day's people, not their scheduled rows: nothing keeps a person from being scheduled
    // twice on one day, and a recipient per row would print that person a second paper copy,
    // mail them twice and count them twice in the distribution.
    kestrin::RetainedRecords<kestrin::Participant> crew(production);
    kestrin::retainParticipantsScheduledForCallSheetForStripBoardDayUUID(production, crew.list(),
                                                                         stripBoardDayUUID);
    for (const auto& person : crew) {
        if (person->participantUUID() == currentUserUUID) {
            continue;
        }
        const Way way =
            wayFor(person->dataMethod(), person->dataSharingStatus(), person->emailAddress());
        if (way != Way::None) {
            recipients.push_back({way, person, nullptr});
        }
    }
    kestrin::RetainedRecords<kestrin::Actor> actors(production);
    kestrin::retainActorsScheduledForCallSheetForStripBoardDayUUID(production, actors.list(),
                                                                   stripBoardDayUUID);
    // Sorted before the loop, because the recipients are appended in the order of this list.
    kestrin::sortActorsByCharacterOrder(production, actors.list());
    for (const auto& actor : actors) {
        const Way way =
            wayFor(actor->dataMethod(), actor->dataSharingStatus(), actor->emailAddress());
        if (way != Way::None) {
            recipients.push_back({way, nullptr, actor});
        }
    }
    return recipients;
}

qint64 CallSheetRecipients::count(const std::vector<Recipient>& recipients, Way way) {
    return std::count_if(recipients.begin(), recipients.end(),
                         [way](const Recipient& recipient) { return recipient.way == way; });
}

}  // namespace tarvo
