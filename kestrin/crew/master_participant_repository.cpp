/*
 * Gives saved contacts their display texts and sort order by passing their fields to helpers that
 * take plain names and address parts. It also fills a contact from a production participant and
 * asks the master database whether a name or e-mail address is already taken. The existence tests
 * fold case on both sides, in the SQL text and in the bound value, and the two must agree.
 */
#include "kestrin/crew/master_participant_repository.h"

#include "kestrin/catalogue_tables.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/crew/participant_record.h"

namespace kestrin {

namespace {

const FinderText kMasterParticipantsWithNames(
    "SELECT COUNT(MasterParticipantUUID) FROM tblMasterParticipant WHERE UPPER(FirstName) = ? "
    "AND UPPER(LastName) = ? AND DeletedFlag = 0",
    DatabaseKind::Master);
const FinderText kMasterParticipantsWithEmail(
    "SELECT COUNT(MasterParticipantUUID) FROM tblMasterParticipant WHERE LOWER(EmailAddress) = ? "
    "AND DeletedFlag = 0",
    DatabaseKind::Master);

}  // namespace

MasterParticipantPtr newMasterParticipant() {
    return std::make_shared<MasterParticipant>();
}

QString fullName(const MasterParticipant& participant) {
    return fullNameFromNames(participant.firstName(), participant.lastName());
}

QString lastNameFirstName(const MasterParticipant& participant) {
    return lastNameFirstNameFromNames(participant.firstName(), participant.lastName());
}

QString cityStateCountry(const MasterParticipant& participant) {
    return cityStateCountryFromParts(participant.city(), participant.state(),
                                     participant.masterCountryUUID());
}

int sortMasterParticipantByLastNameFirstName(const MasterParticipant& receiver,
                                             const MasterParticipant& other) {
    // First names count just when the last names are equal: "adams, Zoe" and "Adams, Bob" tie on
    // the last name, so Bob comes first.
    const int byLastName = compareCaseInsensitive(receiver.lastName(), other.lastName());
    if (byLastName != 0) {
        return byLastName;
    }
    return compareCaseInsensitive(receiver.firstName(), other.firstName());
}

void copyFromParticipant(MasterParticipant& master, const Participant& participant) {
    // The contact takes over the participant's key, so its insert must not generate a new one;
    // addSavedCopyOfParticipant passes false for that reason.
    master.setMasterParticipantUUID(participant.participantUUID());
    master.setTarvoSystemUserUUID(participant.tarvoSystemUserUUID());
    // The list decides what is copied: a column added to both records later stays behind until it
    // is named here.
    master.copyFromTwin(
        participant,
        {"FirstName", "LastName", "CompanyName", "Address1", "Address2", "Address3", "City",
         "State", "PostalCode", "MasterCountryUUID", "EmailAddress", "Phone", "DataMethod",
         "NameForSignature", "SignatureFont", "SignatureFontSize", "SidesSize"});
}

bool masterParticipantExistsWithFirstNameLastName(MasterData& masterData, const QString& firstName,
                                                  const QString& lastName) {
    // The values are bound by position, so the first name has to come before the last name, as in
    // the statement.
    return countIsPositive(masterData, kMasterParticipantsWithNames,
                           {firstName.toUpper(), lastName.toUpper()});
}

bool masterParticipantExistsWithEmailAddress(MasterData& masterData, const QString& emailAddress) {
    // The statement uses LOWER, so the address is lower-cased here; upper-cased text would match
    // no stored address that contains letters.
    return countIsPositive(masterData, kMasterParticipantsWithEmail, {emailAddress.toLower()});
}

}  // namespace kestrin
