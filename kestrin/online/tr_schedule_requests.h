// Builders of the Tarvo System's online requests, one per operation. Each takes the request
// dictionary and gives the request to send, or nothing when a required value is missing or the
// configured endpoint may not carry the request. Builders never send and never log anything.
// Immutable after construction: may be used from any thread.

#pragma once

#include <optional>

#include "kestrin/online/service_configuration.h"
#include "kestrin/online/soap_keys.h"
#include "kestrin/online/soap_operation.h"
#include "kestrin/online/tarv_soap_request.h"

namespace kestrin {

class TRScheduleRequests {
public:
    explicit TRScheduleRequests(ServiceConfiguration configuration);

    const ServiceConfiguration& configuration() const { return m_configuration; }

    // The request of any operation. Values are read under the operation's keys in envelope order;
    // extra keys are ignored. A present but empty value counts as present; an absent optional one
    // is sent as the scrambled empty text (plainly empty in the unscrambled forms).
    std::optional<TarvSOAPRequest> request(SoapOperationId id,
                                           const RequestDictionary& values) const;

    std::optional<TarvSOAPRequest> validateLogin(const RequestDictionary& values) const;
    std::optional<TarvSOAPRequest> addTarvoSystemAccount(const RequestDictionary& values) const;
    std::optional<TarvSOAPRequest> deleteTarvoSystemAccount(const RequestDictionary& values) const;
    std::optional<TarvSOAPRequest> getTarvoSystemAccountInfo(const RequestDictionary& values) const;
    std::optional<TarvSOAPRequest> getTarvoSystemUserHint(const RequestDictionary& values) const;
    std::optional<TarvSOAPRequest> userForgotPassword(const RequestDictionary& values) const;
    std::optional<TarvSOAPRequest> logout(const RequestDictionary& values) const;
    std::optional<TarvSOAPRequest> updateTarvoSystemAccountInfo(
        const RequestDictionary& values) const;
    std::optional<TarvSOAPRequest> registerFileCreator(const RequestDictionary& values) const;
    std::optional<TarvSOAPRequest> inviteParticipant(const RequestDictionary& values) const;
    std::optional<TarvSOAPRequest> checkForAcceptedInvitations(
        const RequestDictionary& values) const;
    std::optional<TarvSOAPRequest> checkForUpdatedContactInfo(
        const RequestDictionary& values) const;
    std::optional<TarvSOAPRequest> removeParticipantFromDataSharing(
        const RequestDictionary& values) const;
    std::optional<TarvSOAPRequest> updateAcceptedInvitations(const RequestDictionary& values) const;
    std::optional<TarvSOAPRequest> checkParticipantDataSharingStatus(
        const RequestDictionary& values) const;
    std::optional<TarvSOAPRequest> removeProjectFromDataSharing(
        const RequestDictionary& values) const;
    std::optional<TarvSOAPRequest> updateDataSharingParticipantName(
        const RequestDictionary& values) const;
    std::optional<TarvSOAPRequest> sendNotification(const RequestDictionary& values) const;
    std::optional<TarvSOAPRequest> prepareToPublish(const RequestDictionary& values) const;
    std::optional<TarvSOAPRequest> parsePublishedFile(const RequestDictionary& values) const;
    std::optional<TarvSOAPRequest> prepareToUploadNewCopyOfFile(
        const RequestDictionary& values) const;
    std::optional<TarvSOAPRequest> newCopyOfFileUploaded(const RequestDictionary& values) const;
    std::optional<TarvSOAPRequest> prepareToSendUpdate(const RequestDictionary& values) const;
    std::optional<TarvSOAPRequest> parseUpdateFile(const RequestDictionary& values) const;
    std::optional<TarvSOAPRequest> checkForDataUpdates(const RequestDictionary& values) const;
    std::optional<TarvSOAPRequest> requestUpdates(const RequestDictionary& values) const;
    std::optional<TarvSOAPRequest> requestUpdatesFast(const RequestDictionary& values) const;
    std::optional<TarvSOAPRequest> doneDownloadingUpdates(const RequestDictionary& values) const;
    std::optional<TarvSOAPRequest> getProjectsList(const RequestDictionary& values) const;
    std::optional<TarvSOAPRequest> getCurrentProjectsList(const RequestDictionary& values) const;
    std::optional<TarvSOAPRequest> requestProjectFile(const RequestDictionary& values) const;
    std::optional<TarvSOAPRequest> updateProjectLastScheduledDate(
        const RequestDictionary& values) const;
    std::optional<TarvSOAPRequest> prepareToPublishMasterData(
        const RequestDictionary& values) const;
    std::optional<TarvSOAPRequest> parsePublishedMasterDataFile(
        const RequestDictionary& values) const;
    std::optional<TarvSOAPRequest> checkForMasterDataUpdates(const RequestDictionary& values) const;
    std::optional<TarvSOAPRequest> requestMasterUpdates(const RequestDictionary& values) const;
    std::optional<TarvSOAPRequest> prepareToUploadCallSheet(const RequestDictionary& values) const;
    std::optional<TarvSOAPRequest> callSheetUploaded(const RequestDictionary& values) const;
    std::optional<TarvSOAPRequest> cleanUpAfterDownloadingCallSheet(
        const RequestDictionary& values) const;
    std::optional<TarvSOAPRequest> testSocket(const RequestDictionary& values) const;
    // Takes no values: the operation element alone, with no parameter block.
    std::optional<TarvSOAPRequest> getPassword(const RequestDictionary& values = {}) const;
    std::optional<TarvSOAPRequest> checkForAppUpdates(const RequestDictionary& values) const;
    // Takes no values: the fixed code alone.
    std::optional<TarvSOAPRequest> cleanoutContainers(const RequestDictionary& values = {}) const;
    std::optional<TarvSOAPRequest> getBlobSASToken(const RequestDictionary& values) const;

private:
    ServiceConfiguration m_configuration;
};

}  // namespace kestrin
