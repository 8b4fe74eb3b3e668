// SystemService's invitations: an invitation of a participant, its code and mail, and its
// acceptance by the invitee, through the code (the invitation page, the administrator's command)
// or directly; an account's changed contact data for the productions it shares.

#include "tarvo-system/system_service.h"

#include <QMutexLocker>
#include <algorithm>

#include "kestrin/online/soap_keys.h"
#include "tarvo-system/account_store.h"
#include "tarvo-system/mail_outbox.h"
#include "tarvo-system/service_configuration_file.h"
#include "tarvo-system/sharing_store.h"
#include "tarvo-system/system_logging.h"
#include "tarvo-system/system_service_shared.h"

namespace tarvo::system {

namespace {

// Whether `text` is one plain address, "local@domain": one "@" with something on either side, and
// no white space, control character or character that separates or quotes addresses in a mail
// header.
bool isOneMailAddress(const QString& text) {
    static const QString kSeparators = QStringLiteral(",;<>()[]\"\\:");
    const qsizetype at = text.indexOf(u'@');
    if (at <= 0 || at == text.size() - 1 || text.indexOf(u'@', at + 1) >= 0) {
        return false;
    }
    return std::none_of(text.cbegin(), text.cend(), [](QChar c) {
        return c.isSpace() || c.category() == QChar::Other_Control || kSeparators.contains(c);
    });
}

InvitationAcceptance refusedAcceptance(const QString& answer, InvitationView view) {
    InvitationAcceptance refused;
    refused.outcome = InvitationAcceptance::Outcome::Refused;
    refused.message = answer.section(QLatin1Char(kAnswerSeparator), 2);
    refused.invitation = std::move(view);
    return refused;
}

}  // namespace

// SUCCESS, or Failure|-60041 for someone who shares the data already
QString SystemService::inviteParticipant(const Values& values, const Caller& caller) {
    const QString user = callerOf(values, caller);
    if (user.isEmpty()) {
        return unknownDeviceAnswer();
    }
    Invitation invitation;
    invitation.productionUUID = answerValue(values, kestrin::TRSOAPProductionUUID);
    invitation.productionName = answerValue(values, kestrin::TRSOAPProductionName);
    invitation.participantUUID = answerValue(values, kestrin::TRSOAPParticipantUUID);
    invitation.inviterUserUUID = user;
    invitation.firstName = answerValue(values, kestrin::TRSOAPFirstName);
    invitation.lastName = answerValue(values, kestrin::TRSOAPLastName);
    invitation.emailAddress = answerValue(values, kestrin::TRSOAPEmailAddress).trimmed();
    invitation.title = answerValue(values, kestrin::TRSOAPParticipantTitle);
    if (invitation.productionUUID.isEmpty() || invitation.participantUUID.isEmpty() ||
        invitation.participantUUID.contains(QLatin1Char(kAnswerSeparator))) {
        return failureAnswer(kErrorInvalidValue,
                             QStringLiteral("The invitation names no participant."));
    }
    if (invitation.emailAddress.isEmpty()) {
        return failureAnswer(kErrorMissingEmailAddress,
                             QStringLiteral("The participant has no e-mail address to invite."));
    }
    // The address is the mail's one recipient: a list, or a name with an address, would mail
    // others than the invitee.
    if (!isOneMailAddress(invitation.emailAddress)) {
        return failureAnswer(
            kErrorMissingEmailAddress,
            QStringLiteral("The participant's e-mail address is not one address."));
    }
    m_sharing->claim(invitation.productionUUID, user);
    if (!m_sharing->mayManage(invitation.productionUUID, invitation.participantUUID, user)) {
        return notSharingAnswer();
    }
    switch (m_sharing->invite(invitation)) {
        case SharingStore::InviteResult::Invited:
            if (!mailInvitation(invitation)) {
                return failureAnswer(kErrorServiceFailure,
                                     QStringLiteral("The invitation mail could not be sent."));
            }
            return successAnswer();
        case SharingStore::InviteResult::AlreadySharing:
            return failureAnswer(kErrorAlreadySharing,
                                 QStringLiteral("This participant shares the data already."));
        case SharingStore::InviteResult::Failed:
            break;
    }
    return failureAnswer(kErrorServiceFailure,
                         QStringLiteral("The invitation could not be stored."));
}

bool SystemService::mailInvitation(const Invitation& invitation) {
    const ServiceSettings configured = settings();
    const QString code =
        InvitationCodes(m_store->serviceDatabase())
            .issue(invitation.productionUUID, invitation.participantUUID,
                   invitation.inviterUserUUID, configured.invitationValidDays, wallTime());
    if (code.isEmpty()) {
        return false;
    }
    InvitationCode issued;
    issued.state = InvitationCode::State::Open;
    issued.productionUUID = invitation.productionUUID;
    issued.participantUUID = invitation.participantUUID;
    issued.inviterUserUUID = invitation.inviterUserUUID;
    const InvitationView view = viewOf(issued);
    const QString production =
        view.productionName.isEmpty() ? QStringLiteral("a production") : view.productionName;
    const QString inviter =
        view.inviterName.isEmpty() ? QStringLiteral("A Tarvo user") : view.inviterName;
    const QString page =
        configured.publicAddress.isEmpty() ? m_serverAddress : configured.publicAddress;
    const QString expires = wallTime()
                                .toUTC()
                                .addDays(configured.invitationValidDays)
                                .toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    QString body = QStringLiteral(
                       "Hello %1,\n\n%2 invites you to share the production \"%3\" "
                       "through the Tarvo System.\n\n")
                       .arg(view.inviteeName.isEmpty() ? invitation.emailAddress : view.inviteeName,
                            inviter, production);
    if (!page.isEmpty()) {
        body += QStringLiteral(
                    "To accept, open this link in your web browser, then log in with "
                    "your Tarvo System account or create one:\n\n%1%2?code=%3\n\n")
                    .arg(page, QLatin1String(kInvitationPagePath), code);
    } else {
        body += QStringLiteral(
                    "To accept, ask the administrator of your Tarvo System to run:\n\n"
                    "tarvo-system-server accept-invitation --code %1 --user "
                    "<your Tarvo System login>\n\n")
                    .arg(code);
    }
    body += QStringLiteral(
                "The invitation can be accepted once, until %1 (UTC). Then open Tarvo, "
                "log in with the same account and download the production from My "
                "Productions once %2 has sent you a copy.\n")
                .arg(expires, inviter);
    return outbox().send(invitation.emailAddress,
                         QStringLiteral("Invitation to share \"%1\" in Tarvo").arg(production),
                         body);
}

bool SystemService::acceptInvitation(const QString& productionUUID, const QString& participantText,
                                     const QString& userUUID) {
    QMutexLocker locker(&m_mutex);
    return isReady() && m_sharing->accept(productionUUID, participantText, userUUID);
}

InvitationView SystemService::viewOf(const InvitationCode& code) {
    InvitationView view;
    view.state = code.state;
    if (code.state == InvitationCode::State::Unknown) {
        return view;
    }
    const std::optional<Invitation> invited =
        m_sharing->openInvitation(code.productionUUID, code.participantUUID);
    // A removed participant's code lapsed with the removal.
    if (!invited) {
        view.state = InvitationCode::State::Expired;
        return view;
    }
    view.productionName = invited->productionName;
    view.inviteeName = (invited->firstName + u' ' + invited->lastName).trimmed();
    if (const std::optional<StoredAccount> inviter =
            m_store->accountForUserUUID(code.inviterUserUUID)) {
        view.inviterName = (inviter->firstName + u' ' + inviter->lastName).trimmed();
        if (view.inviterName.isEmpty()) {
            view.inviterName = inviter->login;
        }
    }
    return view;
}

InvitationView SystemService::invitation(const QString& code) {
    QMutexLocker locker(&m_mutex);
    if (!isReady()) {
        return {};
    }
    return viewOf(InvitationCodes(m_store->serviceDatabase()).find(code, wallTime()));
}

InvitationAcceptance SystemService::acceptAs(const QString& code, const QString& userUUID) {
    InvitationCodes codes(m_store->serviceDatabase());
    const InvitationCode found = codes.find(code, wallTime());
    InvitationAcceptance acceptance;
    acceptance.invitation = viewOf(found);
    if (acceptance.invitation.state != InvitationCode::State::Open) {
        acceptance.outcome = InvitationAcceptance::Outcome::NotOpen;
        return acceptance;
    }
    // The code is taken first, so that of two servers answering the same code at once only one
    // records the acceptance.
    if (!codes.use(code, userUUID, wallTime())) {
        acceptance.outcome = InvitationAcceptance::Outcome::NotOpen;
        acceptance.invitation.state = InvitationCode::State::Used;
        return acceptance;
    }
    if (!m_sharing->accept(found.productionUUID, found.participantUUID, userUUID)) {
        codes.reopen(code);
        acceptance.message = QStringLiteral("The acceptance could not be recorded.");
        return acceptance;
    }
    qCInfo(lcTarvoSystem) << "an invitation was accepted";
    acceptance.outcome = InvitationAcceptance::Outcome::Accepted;
    acceptance.invitation.state = InvitationCode::State::Used;
    return acceptance;
}

std::optional<InvitationAcceptance> SystemService::unlessOpen(const QString& code,
                                                              InvitationView* open) {
    if (!isReady()) {
        return InvitationAcceptance{};
    }
    *open = viewOf(InvitationCodes(m_store->serviceDatabase()).find(code, wallTime()));
    if (open->state != InvitationCode::State::Open) {
        return InvitationAcceptance{InvitationAcceptance::Outcome::NotOpen, QString(), *open};
    }
    return std::nullopt;
}

InvitationAcceptance SystemService::acceptWithLogIn(const QString& code, const QString& login,
                                                    const QString& password,
                                                    const QString& clientAddress) {
    QMutexLocker locker(&m_mutex);
    InvitationView view;
    // An unknown or used code asks for no password.
    if (std::optional<InvitationAcceptance> closed = unlessOpen(code, &view)) {
        return *closed;
    }
    m_clientAddress = clientAddress;
    const Verification verified =
        verifiedAccount({{QString::fromLatin1(kestrin::TRSOAPLogin), login},
                         {QString::fromLatin1(kestrin::TRSOAPPassword), password}});
    m_clientAddress = QStringLiteral("local");
    if (!verified.account) {
        return refusedAcceptance(verified.refusal, view);
    }
    return acceptAs(code, verified.account->userUUID);
}

InvitationAcceptance SystemService::acceptWithNewAccount(const QString& code,
                                                         const Values& accountValues) {
    QMutexLocker locker(&m_mutex);
    InvitationView view;
    if (std::optional<InvitationAcceptance> closed = unlessOpen(code, &view)) {
        return *closed;
    }
    const QString added = addAccount(accountValues);
    if (!added.startsWith(QLatin1String("SUCCESS"))) {
        return refusedAcceptance(added, view);
    }
    const QString user = added.section(QLatin1Char(kAnswerSeparator), 1, 1);
    // The account's first device is the page's, which keeps none.
    m_store->removeDevice(user, added.section(QLatin1Char(kAnswerSeparator), 2, 2));
    return acceptAs(code, user);
}

InvitationAcceptance SystemService::acceptForLogin(const QString& code, const QString& login) {
    QMutexLocker locker(&m_mutex);
    InvitationView view;
    if (std::optional<InvitationAcceptance> closed = unlessOpen(code, &view)) {
        return *closed;
    }
    const std::optional<StoredAccount> account = m_store->accountForLogin(login);
    if (!account) {
        return {InvitationAcceptance::Outcome::Refused, QStringLiteral("There is no such account."),
                view};
    }
    return acceptAs(code, account->userUUID);
}

bool SystemService::noteContactDataChanged(const QString& userUUID) {
    QMutexLocker locker(&m_mutex);
    return isReady() && m_sharing->contactChanged(userUUID);
}

}  // namespace tarvo::system
