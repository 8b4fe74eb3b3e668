// SystemService's answers about a production's data sharing: a participant's status, the
// accepted invitations and changed contacts its participants fetch, a participant's removal and
// rename, and the owner's end of the sharing.

#include "tarvo-system/system_service.h"

#include <QMutexLocker>

#include "kestrin/online/soap_keys.h"
#include "tarvo-system/account_store.h"
#include "tarvo-system/sharing_store.h"
#include "tarvo-system/system_service_shared.h"

namespace tarvo::system {

// Answers the requests about who shares a production, each with one text: a success with its
// fields, or a refusal. The requests of a device are resolved to a user first and checked for a
// tie to the production before a store is read or changed; the fetches share
// refuseUnlessLiveParticipant, removal and rename share refuseParticipantChange. Ending the whole
// sharing goes by login and password instead and compares the account with the production's owner.
// Removal and end let invitation codes lapse once the store has taken the change. setSharingStatus
// answers no request: it writes a status under m_mutex and returns whether that worked.
bool SystemService::setSharingStatus(const QString& productionUUID, const QString& participantUUID,
                                     qint64 status) {
    QMutexLocker locker(&m_mutex);
    return m_store->setSharingStatus(productionUUID, participantUUID, status);
}

// SUCCESS|data-sharing status
QString SystemService::sharingStatus(const Values& values, const Caller& caller) {
    // An empty user means that the device is not logged in. This is settled before anything else,
    // so the membership checks below run with a real user.
    const QString user = callerOf(values, caller);
    if (user.isEmpty()) {
        return unknownDeviceAnswer();
    }
    const QString production = answerValue(values, kestrin::TRSOAPProductionUUID);
    const QString participant = answerValue(values, kestrin::TRSOAPParticipantUUID);
    // The participant's own account learns that it was removed, so it may ask after removal too.
    if (!m_sharing->isMember(production, user) &&
        !m_sharing->isParticipantAccount(production, participant, user, true)) {
        // Reached when both checks fail: a member may ask about any participant of the production,
        // a non-member only about a participant that is their own account.
        return notSharingAnswer();
    }
    const std::optional<qint64> status = m_store->sharingStatus(production, participant);
    // Nothing here means that there is no record, which differs from a status of 0: a stored 0
    // passes this test and is answered as SUCCESS|0.
    if (!status) {
        return failureAnswer(kErrorNoSharingRecord,
                             QStringLiteral("This participant does not share this production."));
    }
    return successAnswer({QString::number(*status)});
}

// SUCCESS|participant|account|participant|account...; SUCCESS| for none
QString SystemService::acceptedInvitations(const Values& values, const Caller& caller) {
    // The optional holds a refusal, so a filled one ends the request and an empty one lets it go
    // on.
    if (const std::optional<QString> refusal = refuseUnlessLiveParticipant(values, caller)) {
        return *refusal;
    }
    const QString production = answerValue(values, kestrin::TRSOAPProductionUUID);
    // The date goes on as the text the request carried; it is neither parsed nor checked here.
    const std::optional<QStringList> pairs = m_sharing->acceptedSince(
        production, answerValue(values, kestrin::TRSOAPLastAcceptedInvitationsUTCDate));
    // A read that failed gives no list at all, while a read that found nothing gives an empty
    // list. The two must stay apart, since the second is a success.
    if (!pairs) {
        return failureAnswer(kErrorServiceFailure,
                             QStringLiteral("The invitations could not be read."));
    }
    // The list is flat, two fields for each acceptance: two of them give SUCCESS|p1|a1|p2|a2. An
    // empty list becomes one empty field, which accounts for the separator after SUCCESS.
    return successAnswer(pairs->isEmpty() ? QStringList{QString()} : *pairs);
}

// SUCCESS|account|account...; SUCCESS| for none
QString SystemService::updatedContacts(const Values& values, const Caller& caller) {
    if (const std::optional<QString> refusal = refuseUnlessLiveParticipant(values, caller)) {
        return *refusal;
    }
    const QString production = answerValue(values, kestrin::TRSOAPProductionUUID);
    const std::optional<QStringList> accounts = m_sharing->contactChangesSince(
        production, answerValue(values, kestrin::TRSOAPLastContactInfoUpdateUTCDate));
    if (!accounts) {
        return failureAnswer(kErrorServiceFailure,
                             QStringLiteral("The accounts could not be read."));
    }
    // One field for each account here, not pairs: two changed accounts give SUCCESS|a1|a2. An
    // empty list again becomes a single empty field.
    return successAnswer(accounts->isEmpty() ? QStringList{QString()} : *accounts);
}

// Checks the caller as the two fetches do and then acknowledges. The method stores nothing from
// the report itself, so a repeated report gets the same answer.
QString SystemService::acceptancesReported(const Values& values, const Caller& caller) {
    if (const std::optional<QString> refusal = refuseUnlessLiveParticipant(values, caller)) {
        return *refusal;
    }
    return successAnswer();
}

// The gate before a participant is removed or renamed; nothing returned means that the change may
// go on. The order of the checks decides what a caller learns: first the device, then the caller's
// tie to the production, then whether the participant exists, and last the right to manage it.
std::optional<QString> SystemService::refuseParticipantChange(const Values& values,
                                                              const Caller& caller) {
    const QString user = callerOf(values, caller);
    const QString production = answerValue(values, kestrin::TRSOAPProductionUUID);
    const QString participant = answerValue(values, kestrin::TRSOAPParticipantUUID);
    if (user.isEmpty()) {
        return unknownDeviceAnswer();
    }
    // A non-member hears the same whether the participant exists or not.
    if (!m_sharing->isMember(production, user) &&
        !m_sharing->isParticipantAccount(production, participant, user, true)) {
        return notSharingAnswer();
    }
    // Asked after the tie to the production is proved, because this answer, unlike the one above,
    // tells that the participant is missing.
    if (!m_sharing->hasInvitation(production, participant)) {
        return failureAnswer(kErrorNoSharingRecord,
                             QStringLiteral("This participant does not share this production."));
    }
    // A caller with a tie to the production but no right over this participant gets the same
    // answer as a non-member.
    if (!m_sharing->mayManage(production, participant, user)) {
        return notSharingAnswer();
    }
    return std::nullopt;
}

// SUCCESS, or Failure|code|reason
QString SystemService::removeFromSharing(const Values& values, const Caller& caller) {
    if (const std::optional<QString> refusal = refuseParticipantChange(values, caller)) {
        return *refusal;
    }
    // The option is read before the store is touched, so a request with an unknown option is
    // refused with nothing changed.
    const std::optional<SharingStore::Removal> removal =
        SharingStore::removalForOption(answerValue(values, kestrin::TRSOAPRemoveDataSharingOption));
    if (!removal) {
        return failureAnswer(kErrorInvalidValue,
                             QStringLiteral("The removal option must be 0, 1, 6 or 7."));
    }
    switch (m_sharing->remove(answerValue(values, kestrin::TRSOAPProductionUUID),
                              answerValue(values, kestrin::TRSOAPParticipantUUID), *removal)) {
        case SharingStore::RemoveResult::Removed:
            // The codes lapse only after the store reports the removal. In the other two cases
            // they are left as they were.
            InvitationCodes(m_store->serviceDatabase())
                .lapse(answerValue(values, kestrin::TRSOAPProductionUUID),
                       answerValue(values, kestrin::TRSOAPParticipantUUID), wallTime());
            return successAnswer();
        // The gate has already found an invitation, yet remove reports for itself whether it found
        // the participant, and that result is the one answered.
        case SharingStore::RemoveResult::Unknown:
            return failureAnswer(
                kErrorNoSharingRecord,
                QStringLiteral("This participant does not share this production."));
        // Leaves the switch for the failure answer below it, which also gives the method a return
        // on every path.
        case SharingStore::RemoveResult::Failed:
            break;
    }
    return failureAnswer(kErrorServiceFailure,
                         QStringLiteral("The participant could not be removed."));
}

// SUCCESS
QString SystemService::renameSharingParticipant(const Values& values, const Caller& caller) {
    if (const std::optional<QString> refusal = refuseParticipantChange(values, caller)) {
        return *refusal;
    }
    // The five arguments are all texts, so the compiler would not notice two of them swapped:
    // production, participant, first name, last name, email address.
    if (!m_sharing->rename(answerValue(values, kestrin::TRSOAPProductionUUID),
                           answerValue(values, kestrin::TRSOAPParticipantUUID),
                           answerValue(values, kestrin::TRSOAPFirstName),
                           answerValue(values, kestrin::TRSOAPLastName),
                           answerValue(values, kestrin::TRSOAPEmailAddress))) {
        return failureAnswer(kErrorNoSharingRecord,
                             QStringLiteral("This participant does not share this production."));
    }
    return successAnswer();
}

// SUCCESS. Only the production's creator (its owner) cancels its data sharing.
QString SystemService::cancelSharing(const Values& values) {
    // This request proves itself by login and password, not by a logged-in device, which is why
    // the method takes no Caller. Without an account, the refusal is already worded.
    const Verification verified = verifiedAccount(values);
    if (!verified.account) {
        return verified.refusal;
    }
    const QString production = answerValue(values, kestrin::TRSOAPProductionUUID);
    const QString owner = m_sharing->owner(production);
    // The test for an empty owner comes first, so that a production without a known owner matches
    // no account, whatever that account's userUUID holds.
    if (owner.isEmpty() || owner != verified.account->userUUID) {
        return notSharingAnswer();
    }
    if (!m_sharing->endSharing(production)) {
        return failureAnswer(kErrorServiceFailure,
                             QStringLiteral("The data sharing could not be cancelled."));
    }
    // Comes after endSharing has succeeded; when it fails, the method has returned above and the
    // codes stay as they were.
    InvitationCodes(m_store->serviceDatabase()).lapse(production, QString(), wallTime());
    return successAnswer();
}

}  // namespace tarvo::system
