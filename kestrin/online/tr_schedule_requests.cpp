// The one builder engine behind every operation: check the required keys, scramble, write the
// envelope, and make the request for the service's endpoint.

#include "kestrin/online/tr_schedule_requests.h"

#include <QStringList>
#include <utility>

#include "kestrin/core/text_scrambler.h"
#include "kestrin/online/soap_envelope.h"

namespace kestrin {

// Takes the configuration by value and moves it into the member, so later changes to the caller's
// own object don't reach the builder. From then on request() does the work: it looks up the
// operation's description, refuses early when a key is missing or the endpoint may not be used,
// turns the values into an ordered list of texts, and has these wrapped in an envelope. The named
// builders further down only choose which operation that is.
TRScheduleRequests::TRScheduleRequests(ServiceConfiguration configuration)
    : m_configuration(std::move(configuration)) {}

// An empty result stands for several refusals alike: a missing required key, an endpoint that is
// not allowed, or no envelope. A caller that must tell them apart has to check the dictionary and
// the configuration itself, since nothing is reported here.
std::optional<TarvSOAPRequest> TRScheduleRequests::request(SoapOperationId id,
                                                           const RequestDictionary& values) const {
    // The description decides everything that differs between operations: keys, service, element,
    // block, code and scrambling. Nothing below branches on the id itself, so a new operation
    // needs no new branch here as long as its description fits these fields.
    const SoapOperation& operation = soapOperation(id);
    // All required keys are checked before any text is built, so a refusal leaves no half-made
    // list. With two required keys and only the second one present, the loop returns at the first.
    // Optional keys pass here and are dealt with in the second loop.
    for (const SoapParameter& parameter : operation.parameters) {
        if (parameter.required && !values.contains(QString::fromLatin1(parameter.key))) {
            return std::nullopt;
        }
    }
    // Credentials never travel in clear text to anything but the local service.
    const QUrl endpoint = m_configuration.endpointURL(operation.service);
    // The answer depends on both the address and whether this operation carries credentials, so
    // one endpoint can be accepted for one operation and refused for another. The test stands
    // before the scrambling and the envelope, and the URL tested is the same one the request is
    // made with below.
    if (!isTransportAllowed(endpoint, operation.carriesCredentials())) {
        return std::nullopt;
    }

    // Only a view: the bytes stay in m_configuration, which outlives this call and is not changed
    // by it.
    const QByteArrayView key(m_configuration.scramblerKey);
    QStringList texts;
    // Room for one text per parameter plus the leading code. Three parameters and a code make four
    // texts; without a code there are three and one place stays spare.
    texts.reserve(operation.parameters.size() + 1);
    // The code, when the operation has one, must be first in the list, ahead of the parameters. It
    // is scrambled whatever operation.scrambled says, because that flag governs the parameter
    // values only.
    if (operation.code != nullptr) {
        texts.append(stringWithEncryption(QString::fromLatin1(operation.code), key));
    }
    // Each pass appends exactly one text, so the texts keep the order of operation.parameters. The
    // order in which the caller filled the dictionary has no influence.
    for (const SoapParameter& parameter : operation.parameters) {
        // A parameter without a key has no value to look up but still takes its place. Skipping it
        // without appending would move each later text one position forward: with the keyless one
        // second of three, the third value would land in the second place. Its text is left
        // unscrambled even in a scrambled operation.
        if (parameter.key == nullptr) {
            texts.append(QString());
            continue;
        }
        // An absent optional value is the empty text, never a null placeholder.
        const QString value = values.value(QString::fromLatin1(parameter.key));
        texts.append(operation.scrambled ? stringWithEncryption(value, key) : value);
    }

    // The texts are handed over without the keys they were read under, so their position is all
    // that ties a value to its parameter. That is why the loop above may neither drop nor reorder
    // entries.
    const std::optional<QString> envelope =
        soapEnvelope(QString::fromLatin1(operation.element), serviceNamespace(operation.service),
                     operation.block, texts);
    if (!envelope) {
        return std::nullopt;
    }
    return TarvSOAPRequest::requestWithURL(endpoint, *envelope);
}

// This builder and those after it share one form: they pass their own SoapOperationId and the
// dictionary to request() unchanged. Checks and refusals therefore belong in request(), where they
// hold for all operations at once.
std::optional<TarvSOAPRequest> TRScheduleRequests::validateLogin(
    const RequestDictionary& values) const {
    return request(SoapOperationId::validateLogin, values);
}

std::optional<TarvSOAPRequest> TRScheduleRequests::addTarvoSystemAccount(
    const RequestDictionary& values) const {
    return request(SoapOperationId::addTarvoSystemAccount, values);
}

// Building the request deletes nothing; the account is untouched until the caller sends what is
// returned.
std::optional<TarvSOAPRequest> TRScheduleRequests::deleteTarvoSystemAccount(
    const RequestDictionary& values) const {
    return request(SoapOperationId::deleteTarvoSystemAccount, values);
}

std::optional<TarvSOAPRequest> TRScheduleRequests::getTarvoSystemAccountInfo(
    const RequestDictionary& values) const {
    return request(SoapOperationId::getTarvoSystemAccountInfo, values);
}

std::optional<TarvSOAPRequest> TRScheduleRequests::getTarvoSystemUserHint(
    const RequestDictionary& values) const {
    return request(SoapOperationId::getTarvoSystemUserHint, values);
}

std::optional<TarvSOAPRequest> TRScheduleRequests::userForgotPassword(
    const RequestDictionary& values) const {
    return request(SoapOperationId::userForgotPassword, values);
}

// Ends no session by itself and changes nothing in this object, so the same builder can go on
// making requests afterwards.
std::optional<TarvSOAPRequest> TRScheduleRequests::logout(const RequestDictionary& values) const {
    return request(SoapOperationId::logout, values);
}

std::optional<TarvSOAPRequest> TRScheduleRequests::updateTarvoSystemAccountInfo(
    const RequestDictionary& values) const {
    return request(SoapOperationId::updateTarvoSystemAccountInfo, values);
}

std::optional<TarvSOAPRequest> TRScheduleRequests::registerFileCreator(
    const RequestDictionary& values) const {
    return request(SoapOperationId::registerFileCreator, values);
}

std::optional<TarvSOAPRequest> TRScheduleRequests::inviteParticipant(
    const RequestDictionary& values) const {
    return request(SoapOperationId::inviteParticipant, values);
}

std::optional<TarvSOAPRequest> TRScheduleRequests::checkForAcceptedInvitations(
    const RequestDictionary& values) const {
    return request(SoapOperationId::checkForAcceptedInvitations, values);
}

std::optional<TarvSOAPRequest> TRScheduleRequests::checkForUpdatedContactInfo(
    const RequestDictionary& values) const {
    return request(SoapOperationId::checkForUpdatedContactInfo, values);
}

std::optional<TarvSOAPRequest> TRScheduleRequests::removeParticipantFromDataSharing(
    const RequestDictionary& values) const {
    return request(SoapOperationId::removeParticipantFromDataSharing, values);
}

std::optional<TarvSOAPRequest> TRScheduleRequests::updateAcceptedInvitations(
    const RequestDictionary& values) const {
    return request(SoapOperationId::updateAcceptedInvitations, values);
}

std::optional<TarvSOAPRequest> TRScheduleRequests::checkParticipantDataSharingStatus(
    const RequestDictionary& values) const {
    return request(SoapOperationId::checkParticipantDataSharingStatus, values);
}

std::optional<TarvSOAPRequest> TRScheduleRequests::removeProjectFromDataSharing(
    const RequestDictionary& values) const {
    return request(SoapOperationId::removeProjectFromDataSharing, values);
}

std::optional<TarvSOAPRequest> TRScheduleRequests::updateDataSharingParticipantName(
    const RequestDictionary& values) const {
    return request(SoapOperationId::updateDataSharingParticipantName, values);
}

std::optional<TarvSOAPRequest> TRScheduleRequests::sendNotification(
    const RequestDictionary& values) const {
    return request(SoapOperationId::sendNotification, values);
}

std::optional<TarvSOAPRequest> TRScheduleRequests::prepareToPublish(
    const RequestDictionary& values) const {
    return request(SoapOperationId::prepareToPublish, values);
}

std::optional<TarvSOAPRequest> TRScheduleRequests::parsePublishedFile(
    const RequestDictionary& values) const {
    return request(SoapOperationId::parsePublishedFile, values);
}

std::optional<TarvSOAPRequest> TRScheduleRequests::prepareToUploadNewCopyOfFile(
    const RequestDictionary& values) const {
    return request(SoapOperationId::prepareToUploadNewCopyOfFile, values);
}

std::optional<TarvSOAPRequest> TRScheduleRequests::newCopyOfFileUploaded(
    const RequestDictionary& values) const {
    return request(SoapOperationId::newCopyOfFileUploaded, values);
}

std::optional<TarvSOAPRequest> TRScheduleRequests::prepareToSendUpdate(
    const RequestDictionary& values) const {
    return request(SoapOperationId::prepareToSendUpdate, values);
}

std::optional<TarvSOAPRequest> TRScheduleRequests::parseUpdateFile(
    const RequestDictionary& values) const {
    return request(SoapOperationId::parseUpdateFile, values);
}

std::optional<TarvSOAPRequest> TRScheduleRequests::checkForDataUpdates(
    const RequestDictionary& values) const {
    return request(SoapOperationId::checkForDataUpdates, values);
}

std::optional<TarvSOAPRequest> TRScheduleRequests::requestUpdates(
    const RequestDictionary& values) const {
    return request(SoapOperationId::requestUpdates, values);
}

// Differs from requestUpdates() only in the id passed, so whatever sets the two operations apart
// lies in their descriptions and not in this class.
std::optional<TarvSOAPRequest> TRScheduleRequests::requestUpdatesFast(
    const RequestDictionary& values) const {
    return request(SoapOperationId::requestUpdatesFast, values);
}

std::optional<TarvSOAPRequest> TRScheduleRequests::doneDownloadingUpdates(
    const RequestDictionary& values) const {
    return request(SoapOperationId::doneDownloadingUpdates, values);
}

std::optional<TarvSOAPRequest> TRScheduleRequests::getProjectsList(
    const RequestDictionary& values) const {
    return request(SoapOperationId::getProjectsList, values);
}

std::optional<TarvSOAPRequest> TRScheduleRequests::getCurrentProjectsList(
    const RequestDictionary& values) const {
    return request(SoapOperationId::getCurrentProjectsList, values);
}

std::optional<TarvSOAPRequest> TRScheduleRequests::requestProjectFile(
    const RequestDictionary& values) const {
    return request(SoapOperationId::requestProjectFile, values);
}

std::optional<TarvSOAPRequest> TRScheduleRequests::updateProjectLastScheduledDate(
    const RequestDictionary& values) const {
    return request(SoapOperationId::updateProjectLastScheduledDate, values);
}

std::optional<TarvSOAPRequest> TRScheduleRequests::prepareToPublishMasterData(
    const RequestDictionary& values) const {
    return request(SoapOperationId::prepareToPublishMasterData, values);
}

std::optional<TarvSOAPRequest> TRScheduleRequests::parsePublishedMasterDataFile(
    const RequestDictionary& values) const {
    return request(SoapOperationId::parsePublishedMasterDataFile, values);
}

std::optional<TarvSOAPRequest> TRScheduleRequests::checkForMasterDataUpdates(
    const RequestDictionary& values) const {
    return request(SoapOperationId::checkForMasterDataUpdates, values);
}

std::optional<TarvSOAPRequest> TRScheduleRequests::requestMasterUpdates(
    const RequestDictionary& values) const {
    return request(SoapOperationId::requestMasterUpdates, values);
}

std::optional<TarvSOAPRequest> TRScheduleRequests::prepareToUploadCallSheet(
    const RequestDictionary& values) const {
    return request(SoapOperationId::prepareToUploadCallSheet, values);
}

std::optional<TarvSOAPRequest> TRScheduleRequests::callSheetUploaded(
    const RequestDictionary& values) const {
    return request(SoapOperationId::callSheetUploaded, values);
}

std::optional<TarvSOAPRequest> TRScheduleRequests::cleanUpAfterDownloadingCallSheet(
    const RequestDictionary& values) const {
    return request(SoapOperationId::cleanUpAfterDownloadingCallSheet, values);
}

// An empty result here is a local refusal by request() and says nothing about whether the server
// can be reached.
std::optional<TarvSOAPRequest> TRScheduleRequests::testSocket(
    const RequestDictionary& values) const {
    return request(SoapOperationId::testSocket, values);
}

// The dictionary defaults to empty in the declaration, which works only as long as the operation's
// description marks no parameter as required.
std::optional<TarvSOAPRequest> TRScheduleRequests::getPassword(
    const RequestDictionary& values) const {
    return request(SoapOperationId::getPassword, values);
}

std::optional<TarvSOAPRequest> TRScheduleRequests::checkForAppUpdates(
    const RequestDictionary& values) const {
    return request(SoapOperationId::checkForAppUpdates, values);
}

// Called without values as well: the code comes from the operation's description, so request() has
// a text to send even for an empty dictionary.
std::optional<TarvSOAPRequest> TRScheduleRequests::cleanoutContainers(
    const RequestDictionary& values) const {
    return request(SoapOperationId::cleanoutContainers, values);
}

std::optional<TarvSOAPRequest> TRScheduleRequests::getBlobSASToken(
    const RequestDictionary& values) const {
    return request(SoapOperationId::getBlobSASToken, values);
}

}  // namespace kestrin
