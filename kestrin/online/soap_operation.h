// The operations of the Tarvo System that the client can ask for: for each its service, the wire
// name of its element, its operation code, the form of its parameter block and its parameters in
// envelope order. Client builders and the service read the same table. Immutable; any thread.

#pragma once

#include <QStringView>
#include <span>

#include "kestrin/online/service_configuration.h"
#include "kestrin/online/soap_envelope.h"

namespace kestrin {

enum class SoapOperationId {
    // Account service
    validateLogin,
    addTarvoSystemAccount,
    deleteTarvoSystemAccount,
    getTarvoSystemAccountInfo,
    getTarvoSystemUserHint,
    userForgotPassword,
    logout,
    updateTarvoSystemAccountInfo,
    // Production service: data-sharing membership and notifications
    registerFileCreator,
    inviteParticipant,
    checkForAcceptedInvitations,
    checkForUpdatedContactInfo,
    removeParticipantFromDataSharing,
    updateAcceptedInvitations,
    checkParticipantDataSharingStatus,
    removeProjectFromDataSharing,
    updateDataSharingParticipantName,
    sendNotification,
    // publishing and change files
    prepareToPublish,
    parsePublishedFile,
    prepareToUploadNewCopyOfFile,
    newCopyOfFileUploaded,
    prepareToSendUpdate,
    parseUpdateFile,
    checkForDataUpdates,
    requestUpdates,
    requestUpdatesFast,
    doneDownloadingUpdates,
    // projects
    getProjectsList,
    getCurrentProjectsList,
    requestProjectFile,
    updateProjectLastScheduledDate,
    // the user's master data
    prepareToPublishMasterData,
    parsePublishedMasterDataFile,
    checkForMasterDataUpdates,
    requestMasterUpdates,
    // call sheets for the mobile companion application
    prepareToUploadCallSheet,
    callSheetUploaded,
    cleanUpAfterDownloadingCallSheet,
    // diagnostics
    testSocket,
    getPassword,
    // Company service
    checkForAppUpdates,
    cleanoutContainers,
    // Utility service
    getBlobSASToken,
};

struct SoapParameter {
    const char* key;  // nullptr: a fixed empty value, written unscrambled
    bool required;
};

struct SoapOperation {
    SoapOperationId id;
    const char* name;  // the builder's name
    SoapService service;
    const char* element;  // the operation element's wire name
    const char* code;     // four characters, sent scrambled first; nullptr for none
    SoapParameterBlock block;
    bool scrambled;  // values pass through the text scrambler
    std::span<const SoapParameter> parameters;

    // Whether the request holds a password or the answer that stands in for one.
    bool carriesCredentials() const;
};

std::span<const SoapOperation> soapOperations();
const SoapOperation& soapOperation(SoapOperationId id);
// The operation of a service with this element name; nullptr when there is none.
const SoapOperation* soapOperationForElement(SoapService service, QStringView element);

}  // namespace kestrin
