// The table of the Tarvo System's operations. Operation codes are shared with the service and
// differ from each other; parameter lists are in envelope order.

#include "kestrin/online/soap_operation.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>

#include "kestrin/online/soap_keys.h"

namespace kestrin {

namespace {

// The parameter lists of several runs, one after the other.
template <std::size_t... N>
constexpr auto joined(const SoapParameter (&... runs)[N]) {
    std::array<SoapParameter, (N + ...)> all{};
    std::size_t at = 0;
    ((std::copy(std::begin(runs), std::end(runs), all.begin() + at), at += N), ...);
    return all;
}

// The account form, as account creation and update send it, and the signature's optional
// fields that follow it.
constexpr SoapParameter kAccountFormParameters[] = {{TRSOAPLogin, true},
                                                    {TRSOAPPassword, true},
                                                    {TRSOAPFirstName, true},
                                                    {TRSOAPLastName, true},
                                                    {TRSOAPPhone, true},
                                                    {TRSOAPEmailAddress, true},
                                                    {TRSOAPAddress1, true},
                                                    {TRSOAPAddress2, true},
                                                    {TRSOAPAddress3, true},
                                                    {TRSOAPCity, true},
                                                    {TRSOAPState, true},
                                                    {TRSOAPPostalCode, true},
                                                    {TRSOAPMasterCountryUUID, true},
                                                    {TRSOAPDataMethod, true},
                                                    {TRSOAPSecretHint, true},
                                                    {TRSOAPSecretHintResponse, true}};
constexpr SoapParameter kSignatureParameters[] = {{TRSOAPNameForSignature, false},
                                                  {TRSOAPSignatureFontName, false},
                                                  {TRSOAPSignatureFontSize, false}};
// A production's file in a container, reached with the user's credentials: the whole parameter
// list of preparing an upload of a new copy, preparing an update and requesting the file, and
// the start of others.
constexpr SoapParameter kProductionFileParameters[] = {{TRSOAPLogin, true},
                                                       {TRSOAPPassword, true},
                                                       {TRSOAPProductionUUID, true},
                                                       {TRSOAPContainerName, true}};

constexpr SoapParameter kValidateLoginParameters[] = {
    {TRSOAPLogin, true},     {TRSOAPPassword, true},  {TRSOAPTarvoSystemUserUUID, false},
    {TRSOAPDeviceID, false}, {TRSOAPAppNumber, true}, {TRSOAPDeviceType, true}};
constexpr auto kAddTarvoSystemAccountParameters =
    joined({{nullptr, false}}, kAccountFormParameters, kSignatureParameters);
constexpr SoapParameter kDeleteTarvoSystemAccountParameters[] = {{TRSOAPTarvoSystemUserUUID, true},
                                                                 {TRSOAPLogin, true}};
constexpr SoapParameter kGetTarvoSystemAccountInfoParameters[] = {
    {TRSOAPLogin, true}, {TRSOAPPassword, true}, {TRSOAPTarvoSystemUserUUID, false}};
constexpr SoapParameter kGetTarvoSystemUserHintParameters[] = {{TRTarvoSystemUserName, true}};
constexpr SoapParameter kUserForgotPasswordParameters[] = {{TRTarvoSystemUserName, true},
                                                           {TRTarvoSystemSecretAnswer, true}};
constexpr SoapParameter kLogoutParameters[] = {{TRSOAPTarvoSystemUserUUID, true},
                                               {TRSOAPDeviceID, false},
                                               {TRSOAPAppNumber, true},
                                               {TRSOAPDeviceType, true}};
constexpr auto kUpdateTarvoSystemAccountInfoParameters =
    joined({{TRSOAPTarvoSystemUserUUID, true}}, kAccountFormParameters, {{TRSOAPNewPassword, true}},
           kSignatureParameters);
constexpr SoapParameter kRegisterFileCreatorParameters[] = {
    {TRSOAPProductionUUID, true},      {TRSOAPProductionName, true},
    {TRSOAPTarvoSystemUserUUID, true}, {TRSOAPParticipantUUID, true},
    {TRSOAPFileOwnerFirstName, true},  {TRSOAPFileOwnerLastName, true}};
constexpr SoapParameter kInviteParticipantParameters[] = {{TRSOAPTarvoSystemUserUUID, true},
                                                          {TRSOAPDeviceID, true},
                                                          {TRSOAPFileOwnerFirstName, true},
                                                          {TRSOAPFileOwnerLastName, true},
                                                          {TRSOAPFileOwnerTitle, true},
                                                          {TRSOAPFileOwnerEmailAddress, true},
                                                          {TRSOAPProductionUUID, true},
                                                          {TRSOAPProductionName, true},
                                                          {TRSOAPParticipantUUID, true},
                                                          {TRSOAPFirstName, true},
                                                          {TRSOAPLastName, true},
                                                          {TRSOAPEmailAddress, true},
                                                          {TRSOAPParticipantTitle, true}};
constexpr SoapParameter kCheckForAcceptedInvitationsParameters[] = {
    {TRSOAPTarvoSystemUserUUID, true},
    {TRSOAPDeviceID, true},
    {TRSOAPProductionUUID, true},
    {TRSOAPLastAcceptedInvitationsUTCDate, true}};
constexpr SoapParameter kCheckForUpdatedContactInfoParameters[] = {
    {TRSOAPTarvoSystemUserUUID, true},
    {TRSOAPDeviceID, true},
    {TRSOAPProductionUUID, true},
    {TRSOAPLastContactInfoUpdateUTCDate, true}};
constexpr SoapParameter kRemoveParticipantFromDataSharingParameters[] = {
    {TRSOAPParticipantUUID, true},
    {TRSOAPRemoveDataSharingOption, true},
    {TRSOAPProductionUUID, true}};
constexpr SoapParameter kUpdateAcceptedInvitationsParameters[] = {
    {TRSOAPProductionUUID, true}, {TRSOAPParticipantUUID, true}, {TRTarvoSystemUserUUID, true}};
constexpr SoapParameter kCheckParticipantDataSharingStatusParameters[] = {
    {TRSOAPProductionUUID, true}, {TRSOAPParticipantUUID, true}};
constexpr SoapParameter kRemoveProjectFromDataSharingParameters[] = {{TRSOAPLogin, true},
                                                                     {TRSOAPPassword, true},
                                                                     {TRSOAPProductionUUID, true},
                                                                     {TRSOAPParticipantUUID, true}};
constexpr SoapParameter kUpdateDataSharingParticipantNameParameters[] = {
    {TRSOAPProductionUUID, true},
    {TRSOAPParticipantUUID, true},
    {TRSOAPFirstName, true},
    {TRSOAPLastName, true},
    {TRSOAPEmailAddress, true}};
constexpr SoapParameter kSendNotificationParameters[] = {
    {TRSOAPProductionUUID, true},     {TRSOAPParticipantUUID, true},
    {TRSOAPEmailAddress, true},       {TRSOAPFileOwnerLastName, true},
    {TRSOAPSendToParticipants, true}, {TRSOAPMessageType, true},
    {TRSOAPEmailSubject, true},       {TRSOAPMessageBody, true},
    {TRTarvoSystemUserUUID, true}};
constexpr auto kPrepareToPublishParameters =
    joined(kProductionFileParameters, {{TRSOAPUsingPrivateDatabase, true}});
constexpr SoapParameter kParsePublishedFileParameters[] = {
    {TRSOAPProductionUUID, true}, {TRSOAPBatchUUID, true}, {TRSOAPParticipantUUID, true},
    {TRSOAPContainerName, true},  {TRSOAPBlobName, true},  {TRSOAPNumberOfFileParts, true}};
constexpr auto kNewCopyOfFileUploadedParameters =
    joined(kProductionFileParameters, {{TRSOAPBlobName, true}, {TRSOAPNumberOfFileParts, true}});
constexpr SoapParameter kParseUpdateFileParameters[] = {{TRSOAPProductionUUID, true},
                                                        {TRSOAPBatchUUID, true},
                                                        {TRSOAPParticipantUUID, true},
                                                        {TRSOAPContainerName, true},
                                                        {TRSOAPBlobName, true}};
constexpr SoapParameter kCheckForDataUpdatesParameters[] = {{TRSOAPProductionUUID, true},
                                                            {TRSOAPLastDownloadedBatchID, true},
                                                            {TRTarvoSystemUserUUID, true}};
constexpr SoapParameter kRequestUpdatesParameters[] = {{TRSOAPLogin, true},
                                                       {TRSOAPPassword, true},
                                                       {TRSOAPProductionUUID, true},
                                                       {TRSOAPLastUploadedBatchID, true},
                                                       {TRSOAPLastDownloadedBatchID, true},
                                                       {TRSOAPContainerName, true},
                                                       {TRSOAPBlobName, true}};
constexpr SoapParameter kDoneDownloadingUpdatesParameters[] = {{TRSOAPContainerName, true}};
constexpr SoapParameter kGetProjectsListParameters[] = {{TRSOAPTarvoSystemUserUUID, true}};
constexpr SoapParameter kGetCurrentProjectsListParameters[] = {{TRSOAPTarvoSystemUserUUID, true},
                                                               {TRSOAPCurrentCallSheets, true}};
constexpr SoapParameter kUpdateProjectLastScheduledDateParameters[] = {
    {TRSOAPProductionUUID, true}, {TRSOAPProductionLastScheduledDate, true}};
constexpr SoapParameter kPrepareToPublishMasterDataParameters[] = {
    {TRSOAPTarvoSystemUserUUID, true}, {TRSOAPContainerName, true}};
constexpr SoapParameter kParsePublishedMasterDataFileParameters[] = {
    {TRSOAPTarvoSystemUserUUID, true},
    {TRSOAPBatchUUID, true},
    {TRSOAPContainerName, true},
    {TRSOAPBlobName, true}};
constexpr SoapParameter kCheckForMasterDataUpdatesParameters[] = {
    {TRSOAPTarvoSystemUserUUID, true}, {TRSOAPLastDownloadedBatchID, true}};
constexpr SoapParameter kRequestMasterUpdatesParameters[] = {{TRSOAPTarvoSystemUserUUID, true},
                                                             {TRSOAPLastUploadedBatchID, true},
                                                             {TRSOAPLastDownloadedBatchID, true},
                                                             {TRSOAPContainerName, true},
                                                             {TRSOAPBlobName, true}};
constexpr auto kPrepareToUploadCallSheetParameters =
    joined(kProductionFileParameters, {{TRSOAPStripBoardDayUUID, true}});
constexpr SoapParameter kCallSheetUploadedParameters[] = {
    {TRSOAPProductionUUID, true},    {TRSOAPContainerName, true},    {TRSOAPFileName, true},
    {TRSOAPStripBoardDayUUID, true}, {TRSOAPAttachmentsList, false}, {TRSOAPCallSheetDate, true}};
constexpr SoapParameter kCleanUpAfterDownloadingCallSheetParameters[] = {
    {TRSOAPContainerName, true}};
constexpr SoapParameter kTestSocketParameters[] = {{kTestSocketValueKey, false}};
constexpr SoapParameter kCheckForAppUpdatesParameters[] = {{OSKELARProduct, true},
                                                           {OSKELARPlatform, true}};
constexpr SoapParameter kGetBlobSASTokenParameters[] = {{TRSOAPContainerName, true},
                                                        {TRSOAPBlobName, true}};

// In the order of SoapOperationId.
constexpr SoapOperation kOperations[] = {
    {SoapOperationId::validateLogin, "validateLogin", SoapService::Account, "X572", "1xxX",
     SoapParameterBlock::ValueList, true, kValidateLoginParameters},
    {SoapOperationId::addTarvoSystemAccount, "addTarvoSystemAccount", SoapService::Account,
     "Qz98hg", "dhKM", SoapParameterBlock::ValueList, true, kAddTarvoSystemAccountParameters},
    {SoapOperationId::deleteTarvoSystemAccount, "deleteTarvoSystemAccount", SoapService::Account,
     "F2y4Qz99", "TW3x", SoapParameterBlock::ValueList, true, kDeleteTarvoSystemAccountParameters},
    {SoapOperationId::getTarvoSystemAccountInfo, "getTarvoSystemAccountInfo", SoapService::Account,
     "A02fgfji", "ScJX", SoapParameterBlock::ValueList, true, kGetTarvoSystemAccountInfoParameters},
    {SoapOperationId::getTarvoSystemUserHint, "getTarvoSystemUserHint", SoapService::Account,
     "Mq2pu8wg", "SnH6", SoapParameterBlock::ValueList, true, kGetTarvoSystemUserHintParameters},
    {SoapOperationId::userForgotPassword, "userForgotPassword", SoapService::Account, "Kzr92sd",
     "Hzxg", SoapParameterBlock::ValueList, true, kUserForgotPasswordParameters},
    {SoapOperationId::logout, "logout", SoapService::Account, "Ujc7s4kk", "o1nI",
     SoapParameterBlock::ValueList, true, kLogoutParameters},
    {SoapOperationId::updateTarvoSystemAccountInfo, "updateTarvoSystemAccountInfo",
     SoapService::Account, "Yvptd6627", "j7BR", SoapParameterBlock::ValueList, true,
     kUpdateTarvoSystemAccountInfoParameters},
    {SoapOperationId::registerFileCreator, "registerFileCreator", SoapService::Production,
     "fXs09Hvr", "d8VK", SoapParameterBlock::ValueList, true, kRegisterFileCreatorParameters},
    {SoapOperationId::inviteParticipant, "inviteParticipant", SoapService::Production, "OBFTnubVg",
     "HU0B", SoapParameterBlock::ValueList, true, kInviteParticipantParameters},
    {SoapOperationId::checkForAcceptedInvitations, "checkForAcceptedInvitations",
     SoapService::Production, "Tyg5xWv", "av1I", SoapParameterBlock::ValueList, true,
     kCheckForAcceptedInvitationsParameters},
    {SoapOperationId::checkForUpdatedContactInfo, "checkForUpdatedContactInfo",
     SoapService::Production, "PDfz5sc8", "j675", SoapParameterBlock::ValueList, true,
     kCheckForUpdatedContactInfoParameters},
    {SoapOperationId::removeParticipantFromDataSharing, "removeParticipantFromDataSharing",
     SoapService::Production, "PDY2VzH1", "0XYq", SoapParameterBlock::ValueList, true,
     kRemoveParticipantFromDataSharingParameters},
    {SoapOperationId::updateAcceptedInvitations, "updateAcceptedInvitations",
     SoapService::Production, "Lipmx94m", "vboS", SoapParameterBlock::ValueList, true,
     kUpdateAcceptedInvitationsParameters},
    {SoapOperationId::checkParticipantDataSharingStatus, "checkParticipantDataSharingStatus",
     SoapService::Production, "fK74AcVA", "b8pp", SoapParameterBlock::ValueList, true,
     kCheckParticipantDataSharingStatusParameters},
    {SoapOperationId::removeProjectFromDataSharing, "removeProjectFromDataSharing",
     SoapService::Production, "v7EdDW4L", "d03Q", SoapParameterBlock::ValueList, true,
     kRemoveProjectFromDataSharingParameters},
    {SoapOperationId::updateDataSharingParticipantName, "updateDataSharingParticipantName",
     SoapService::Production, "nc3kRcCE", "DNRU", SoapParameterBlock::ValueList, true,
     kUpdateDataSharingParticipantNameParameters},
    {SoapOperationId::sendNotification, "sendNotification", SoapService::Production, "pDbF8N3p",
     "097S", SoapParameterBlock::ValueList, true, kSendNotificationParameters},
    {SoapOperationId::prepareToPublish, "prepareToPublish", SoapService::Production, "fWD6r3HB",
     "M0Xv", SoapParameterBlock::ValueList, true, kPrepareToPublishParameters},
    {SoapOperationId::parsePublishedFile, "parsePublishedFile", SoapService::Production, "CL9P7XFb",
     "wVtR", SoapParameterBlock::ValueList, true, kParsePublishedFileParameters},
    {SoapOperationId::prepareToUploadNewCopyOfFile, "prepareToUploadNewCopyOfFile",
     SoapService::Production, "lHW5h6MY", "ifp2", SoapParameterBlock::ValueList, true,
     kProductionFileParameters},
    {SoapOperationId::newCopyOfFileUploaded, "newCopyOfFileUploaded", SoapService::Production,
     "nZE2r1jf", "eVq3", SoapParameterBlock::ValueList, true, kNewCopyOfFileUploadedParameters},
    {SoapOperationId::prepareToSendUpdate, "prepareToSendUpdate", SoapService::Production,
     "hRcra127", "2ybv", SoapParameterBlock::ValueList, true, kProductionFileParameters},
    {SoapOperationId::parseUpdateFile, "parseUpdateFile", SoapService::Production, "A11TpY2f",
     "h3dA", SoapParameterBlock::ValueList, true, kParseUpdateFileParameters},
    {SoapOperationId::checkForDataUpdates, "checkForDataUpdates", SoapService::Production,
     "X24i8X7U", "qxry", SoapParameterBlock::ValueList, true, kCheckForDataUpdatesParameters},
    {SoapOperationId::requestUpdates, "requestUpdates", SoapService::Production, "W7z8Ektn", "QA6T",
     SoapParameterBlock::ValueList, true, kRequestUpdatesParameters},
    {SoapOperationId::requestUpdatesFast, "requestUpdatesFast", SoapService::Production, "D5r1Hro7",
     "ptt0", SoapParameterBlock::ValueList, true, kRequestUpdatesParameters},
    {SoapOperationId::doneDownloadingUpdates, "doneDownloadingUpdates", SoapService::Production,
     "Q7m4udv5", "CvY4", SoapParameterBlock::ValueList, true, kDoneDownloadingUpdatesParameters},
    {SoapOperationId::getProjectsList, "getProjectsList", SoapService::Production, "PPOF41Rt",
     "Q9Qs", SoapParameterBlock::ValueList, true, kGetProjectsListParameters},
    {SoapOperationId::getCurrentProjectsList, "getCurrentProjectsList", SoapService::Production,
     "viwQU8w3", "Rt5M", SoapParameterBlock::ValueList, true, kGetCurrentProjectsListParameters},
    {SoapOperationId::requestProjectFile, "requestProjectFile", SoapService::Production, "X9g4Grv7",
     "qZjx", SoapParameterBlock::ValueList, true, kProductionFileParameters},
    {SoapOperationId::updateProjectLastScheduledDate, "updateProjectLastScheduledDate",
     SoapService::Production, "qjC3gW9B", "1p2T", SoapParameterBlock::ValueList, true,
     kUpdateProjectLastScheduledDateParameters},
    {SoapOperationId::prepareToPublishMasterData, "prepareToPublishMasterData",
     SoapService::Production, "zH7KM2ih", "qN9N", SoapParameterBlock::ValueList, true,
     kPrepareToPublishMasterDataParameters},
    {SoapOperationId::parsePublishedMasterDataFile, "parsePublishedMasterDataFile",
     SoapService::Production, "XywkZoV5", "TXUu", SoapParameterBlock::ValueList, true,
     kParsePublishedMasterDataFileParameters},
    {SoapOperationId::checkForMasterDataUpdates, "checkForMasterDataUpdates",
     SoapService::Production, "h93LsyMN", "lRdZ", SoapParameterBlock::ValueList, true,
     kCheckForMasterDataUpdatesParameters},
    {SoapOperationId::requestMasterUpdates, "requestMasterUpdates", SoapService::Production,
     "EvO8Uq1v", "Azn0", SoapParameterBlock::ValueList, true, kRequestMasterUpdatesParameters},
    {SoapOperationId::prepareToUploadCallSheet, "prepareToUploadCallSheet", SoapService::Production,
     "CN2p04tS", "QxA7", SoapParameterBlock::ValueList, true, kPrepareToUploadCallSheetParameters},
    {SoapOperationId::callSheetUploaded, "callSheetUploaded", SoapService::Production, "U2ze0XhQ",
     "bmua", SoapParameterBlock::ValueList, true, kCallSheetUploadedParameters},
    {SoapOperationId::cleanUpAfterDownloadingCallSheet, "cleanUpAfterDownloadingCallSheet",
     SoapService::Production, "viwQU8cu", "aNUD", SoapParameterBlock::ValueList, true,
     kCleanUpAfterDownloadingCallSheetParameters},
    {SoapOperationId::testSocket, "testSocket", SoapService::Production, "StartCommunications",
     nullptr, SoapParameterBlock::ValueList, false, kTestSocketParameters},
    {SoapOperationId::getPassword,
     "getPassword",
     SoapService::Production,
     "Y79UB7e",
     nullptr,
     SoapParameterBlock::None,
     false,
     {}},
    {SoapOperationId::checkForAppUpdates, "checkForAppUpdates", SoapService::Company, "G0DNLb96",
     "Mflh", SoapParameterBlock::ValueList, true, kCheckForAppUpdatesParameters},
    {SoapOperationId::cleanoutContainers,
     "cleanoutContainers",
     SoapService::Company,
     "Cng4jJR5",
     "Cln0",
     SoapParameterBlock::ValueList,
     true,
     {}},
    {SoapOperationId::getBlobSASToken, "getBlobSASToken", SoapService::Utilities, "TR942Y765V",
     nullptr, SoapParameterBlock::Array, false, kGetBlobSASTokenParameters},
};

constexpr bool isInIdOrder() {
    for (std::size_t i = 0; i < std::size(kOperations); ++i) {
        if (static_cast<std::size_t>(kOperations[i].id) != i) {
            return false;
        }
    }
    return true;
}
static_assert(isInIdOrder(), "operations must be listed in the order of SoapOperationId");

}  // namespace

bool SoapOperation::carriesCredentials() const {
    for (const SoapParameter& parameter : parameters) {
        if (parameter.key == nullptr) {
            continue;
        }
        for (const char* secret : {TRSOAPPassword, TRSOAPNewPassword, TRTarvoSystemSecretAnswer}) {
            if (std::strcmp(parameter.key, secret) == 0) {
                return true;
            }
        }
    }
    return false;
}

std::span<const SoapOperation> soapOperations() {
    return kOperations;
}

const SoapOperation& soapOperation(SoapOperationId id) {
    return kOperations[static_cast<std::size_t>(id)];
}

const SoapOperation* soapOperationForElement(SoapService service, QStringView element) {
    for (const SoapOperation& operation : kOperations) {
        if (operation.service == service && element == QLatin1String(operation.element)) {
            return &operation;
        }
    }
    return nullptr;
}

}  // namespace kestrin
