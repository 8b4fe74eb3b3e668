// What a participant (a person of the production and a user of the shared file) says about itself:
// its starting values, the name and address texts, the data-sharing state shown beside it, the
// order of crew lists by name, and the copy from a saved master participant.

#pragma once

#include "kestrin/records/master_participant.h"
#include "kestrin/records/participant.h"

#include <QString>

namespace kestrin {

// Data-sharing status codes (DataSharingStatus), shared by participants and actors.
inline constexpr qint64 kDataSharingNone = 0;
inline constexpr qint64 kDataSharingInvitationPending = 1;
inline constexpr qint64 kDataSharingInvited = 2;
inline constexpr qint64 kDataSharingSharing = 3;
inline constexpr qint64 kDataSharingRevoked = 4;
inline constexpr qint64 kDataSharingReinvitationPending = 5;
inline constexpr qint64 kDataSharingAccepted = 99;

// Whether the service holds an invitation of a person of this status, and so may be told of a
// changed name: every status but none and a first invitation not yet sent, which it never heard of.
constexpr bool serviceHoldsInvitation(qint64 status) {
    return status != kDataSharingNone && status != kDataSharingInvitationPending;
}

// Data method codes (DataMethod): how call sheets and notices reach a person.
inline constexpr qint64 kDataMethodPaper = 1;
inline constexpr qint64 kDataMethodEmail = 2;
inline constexpr qint64 kDataMethodSchedulingApp = 3;

// A new participant: DataMethod 1 (paper, the record's own starting value), everything else
// empty or 0, nothing dirty.
ParticipantPtr newParticipant();

// The two texts compared without regard to case, and two numbers: -1, 0 or 1.
int compareCaseInsensitive(const QString& first, const QString& second);
int compareIntegers(qint64 first, qint64 second);

// Names from a first and a last name, either of which may be empty: "First Last", "F. Last",
// "Last, First" when both are set, else the one that is set.
QString fullNameFromNames(const QString& firstName, const QString& lastName);
QString lastNameFirstInitialFromNames(const QString& firstName, const QString& lastName);
QString lastNameFirstNameFromNames(const QString& firstName, const QString& lastName);
// "City, State, COUNTRY" with the empty parts left out; a country key that the built-in table
// lacks adds nothing.
QString cityStateCountryFromParts(const QString& city, const QString& state,
                                  const QString& masterCountryUUID);

QString fullName(const Participant& participant);
QString lastNameFirstInitial(const Participant& participant);
QString lastNameFirstName(const Participant& participant);
QString cityStateCountry(const Participant& participant);

// The localized state title ("Pending Invite", ... ; "Personal Sharing" for the file creator
// whatever its status; empty for an unknown code) and the name of its colour in the
// application's palette ("oskelarGreen", "oskelarRed", "oskelarYellow", "oskelarCyan"; empty for
// none).
QString dataSharingTitle(const Participant& participant);
QString dataSharingColorName(const Participant& participant);

// The file creator first (the receiver when both are), then last name and first name compared
// without regard to case. Negative, 0 or positive.
int sortParticipantByLastNameFirstName(const Participant& receiver, const Participant& other);

// Takes the master participant's key, its account (TarvoSystemUUID) as TarvoSystemUserUUID, and its
// names, address, contact, data method, photo, signature and sides size, through the setters.
// Production, flags, status, dates, department, title and call-sheet order are left as they are.
void copyFromMasterParticipant(Participant& participant, const MasterParticipant& master);

}  // namespace kestrin
