/*
 * Turns a participant's stored fields into what lists and editors show: name and address texts,
 * the sharing state with its colour, and a place in the crew order. The text functions work on
 * plain strings, and the versions taking a Participant only pass its fields to them, so the rules
 * for empty parts live in one place. One function changes its argument, filling a participant from
 * a saved master participant. No function here writes to a database.
 */
#include "kestrin/crew/participant_record.h"

#include "kestrin/platform/localized_strings.h"
#include "kestrin/type_lists/country_table.h"

namespace kestrin {

ParticipantPtr newParticipant() {
    return std::make_shared<Participant>();
}

int compareCaseInsensitive(const QString& first, const QString& second) {
    // QString::compare promises only the sign of its result, so it is reduced to -1, 0 or 1 for
    // callers that rely on those values.
    const int result = QString::compare(first, second, Qt::CaseInsensitive);
    return result < 0 ? -1 : (result > 0 ? 1 : 0);
}

int compareIntegers(qint64 first, qint64 second) {
    return first < second ? -1 : (first > second ? 1 : 0);
}

QString fullNameFromNames(const QString& firstName, const QString& lastName) {
    if (firstName.isEmpty()) {
        return lastName;
    }
    if (lastName.isEmpty()) {
        return firstName;
    }
    return firstName + u' ' + lastName;
}

QString lastNameFirstInitialFromNames(const QString& firstName, const QString& lastName) {
    // With a part missing there is nothing to abbreviate or turn round, so the full-name rule
    // returns the other part whole: "Ann" alone stays "Ann", not "A. ". With both set, "Ann" and
    // "Reed" give "A. Reed".
    if (firstName.isEmpty() || lastName.isEmpty()) {
        return fullNameFromNames(firstName, lastName);
    }
    return firstName.left(1) + QStringLiteral(". ") + lastName;
}

QString lastNameFirstNameFromNames(const QString& firstName, const QString& lastName) {
    if (firstName.isEmpty() || lastName.isEmpty()) {
        return fullNameFromNames(firstName, lastName);
    }
    return lastName + QStringLiteral(", ") + firstName;
}

QString cityStateCountryFromParts(const QString& city, const QString& state,
                                  const QString& masterCountryUUID) {
    QString text = city;
    const auto append = [&text](const QString& part) {
        // The separator goes in only when there is text before it, so an empty city leaves no
        // leading comma: state "CA" alone gives "CA", and city "Fresno" with it gives "Fresno,
        // CA".
        text = text.isEmpty() ? part : text + QStringLiteral(", ") + part;
    };
    if (!state.isEmpty()) {
        append(state);
    }
    // The country is tested by its name rather than its key, because a key that isn't empty may
    // still have no name in the table.
    const QString country = countryNameForUUID(masterCountryUUID);
    if (!country.isEmpty()) {
        append(country);
    }
    return text;
}

QString fullName(const Participant& participant) {
    return fullNameFromNames(participant.firstName(), participant.lastName());
}

QString lastNameFirstInitial(const Participant& participant) {
    return lastNameFirstInitialFromNames(participant.firstName(), participant.lastName());
}

QString lastNameFirstName(const Participant& participant) {
    return lastNameFirstNameFromNames(participant.firstName(), participant.lastName());
}

QString cityStateCountry(const Participant& participant) {
    return cityStateCountryFromParts(participant.city(), participant.state(),
                                     participant.masterCountryUUID());
}

QString dataSharingTitle(const Participant& participant) {
    // Asked before the status, so that a file creator never shows an invitation state, whatever
    // code its row holds.
    if (participant.fileCreatorFlag() == 1) {
        return localizedString(QStringLiteral("Personal Sharing"));
    }
    switch (participant.dataSharingStatus()) {
        case kDataSharingNone:
            return localizedString(QStringLiteral("No Data Sharing"));
        case kDataSharingInvitationPending:
            return localizedString(QStringLiteral("Pending Invite"));
        case kDataSharingInvited:
            return localizedString(QStringLiteral("Invited"));
        case kDataSharingSharing:
            return localizedString(QStringLiteral("Sharing Data"));
        case kDataSharingRevoked:
            return localizedString(QStringLiteral("Revoked"));
        case kDataSharingReinvitationPending:
            return localizedString(QStringLiteral("Pending Re-Invite"));
        case kDataSharingAccepted:
            return localizedString(QStringLiteral("Accepted"));
        default:
            return QString();
    }
}

QString dataSharingColorName(const Participant& participant) {
    if (participant.fileCreatorFlag() == 1) {
        return QStringLiteral("oskelarGreen");
    }
    // Goes with the titles above but groups them: a pending first invitation and a revoked one
    // share red, sharing and accepted share green. Status 0 has a title and no colour, so it falls
    // to the default along with unknown codes.
    switch (participant.dataSharingStatus()) {
        case kDataSharingInvitationPending:
        case kDataSharingRevoked:
            return QStringLiteral("oskelarRed");
        case kDataSharingInvited:
            return QStringLiteral("oskelarYellow");
        case kDataSharingSharing:
        case kDataSharingAccepted:
            return QStringLiteral("oskelarGreen");
        case kDataSharingReinvitationPending:
            return QStringLiteral("oskelarCyan");
        default:
            return QString();
    }
}

int sortParticipantByLastNameFirstName(const Participant& receiver, const Participant& other) {
    if (receiver.fileCreatorFlag() == 1) {
        return -1;
    }
    if (other.fileCreatorFlag() == 1) {
        return 1;
    }
    // First names count only when the last names are equal without regard to case: "reed, Al"
    // comes before "Reed, Bo", although the last names differ in case.
    const int byLastName = compareCaseInsensitive(receiver.lastName(), other.lastName());
    if (byLastName != 0) {
        return byLastName;
    }
    return compareCaseInsensitive(receiver.firstName(), other.firstName());
}

void copyFromMasterParticipant(Participant& participant, const MasterParticipant& master) {
    // The key and the account are set one by one because they come from columns of another name.
    // The account is read from the master's TarvoSystemUUID, not from its TarvoSystemUserUUID.
    participant.setParticipantUUID(master.masterParticipantUUID());
    participant.setTarvoSystemUserUUID(master.tarvoSystemUUID());
    // The columns are picked by name, so a new field shared by both records is carried over only
    // once it is added to this list.
    participant.copyFromTwin(
        master, {"FirstName", "LastName", "CompanyName", "Address1", "Address2", "Address3", "City",
                 "State", "PostalCode", "MasterCountryUUID", "EmailAddress", "Phone", "DataMethod",
                 "HeadShotAttachmentUUID", "NameForSignature", "SignatureFont", "SignatureFontSize",
                 "SidesSize"});
}

}  // namespace kestrin
