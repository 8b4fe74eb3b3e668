// Keys of the request dictionaries that the online request builders read. Callers fill a
// dictionary under these keys and the builders look values up by the keys' text, so the texts are
// part of the contract with the callers and must not change.

#pragma once

#include <QHash>
#include <QString>

namespace kestrin {

// Values of an online request: key text to value text. Numbers, flags and dates go in as text.
using RequestDictionary = QHash<QString, QString>;

// The text of a key (a request's, a setting's) named by a key constant.
inline QString keyText(const char* name) {
    return QString::fromLatin1(name);
}

inline constexpr char TRSOAPLogin[] = "tarvoSOAPLogin";
inline constexpr char TRSOAPPassword[] = "tarvoSOAPPassword";
inline constexpr char TRSOAPNewPassword[] = "tarvoSOAPNewPassword";
inline constexpr char TRSOAPTarvoSystemUserUUID[] = "tarvoSOAPTarvoSystemUserUUID";
inline constexpr char TRSOAPDeviceID[] = "tarvoSOAPDeviceID";
inline constexpr char TRSOAPAppNumber[] = "tarvoSOAPAppNumber";
inline constexpr char TRSOAPDeviceType[] = "tarvoSOAPDeviceType";
inline constexpr char TRSOAPFirstName[] = "tarvoSOAPFirstName";
inline constexpr char TRSOAPLastName[] = "tarvoSOAPLastName";
inline constexpr char TRSOAPPhone[] = "tarvoSOAPPhone";
inline constexpr char TRSOAPEmailAddress[] = "tarvoSOAPEmailAddress";
inline constexpr char TRSOAPAddress1[] = "tarvoSOAPAddress1";
inline constexpr char TRSOAPAddress2[] = "tarvoSOAPAddress2";
inline constexpr char TRSOAPAddress3[] = "tarvoSOAPAddress3";
inline constexpr char TRSOAPCity[] = "tarvoSOAPCity";
inline constexpr char TRSOAPState[] = "tarvoSOAPState";
inline constexpr char TRSOAPPostalCode[] = "tarvoSOAPPostalCode";
inline constexpr char TRSOAPMasterCountryUUID[] = "tarvoSOAPMasterCountryUUID";
inline constexpr char TRSOAPDataMethod[] = "tarvoSOAPDataMethod";
inline constexpr char TRSOAPSecretHint[] = "tarvoSOAPSecretHint";
inline constexpr char TRSOAPSecretHintResponse[] = "tarvoSOAPSecretHintResponse";
inline constexpr char TRSOAPNameForSignature[] = "TRSOAPNameForSignature";
inline constexpr char TRSOAPSignatureFontName[] = "TRSOAPSignatureFontName";
inline constexpr char TRSOAPSignatureFontSize[] = "TRSOAPSignatureFontSize";
inline constexpr char TRSOAPProductionUUID[] = "tarvoSOAPProductionUUID";
inline constexpr char TRSOAPProductionName[] = "tarvoSOAPProductionName";
inline constexpr char TRSOAPProductionLastScheduledDate[] = "tarvoSOAPProductionLastScheduledDate";
inline constexpr char TRSOAPParticipantUUID[] = "tarvoSOAPParticipantUUID";
inline constexpr char TRSOAPParticipantTitle[] = "tarvoSOAPParticipantTitle";
inline constexpr char TRSOAPFileOwnerFirstName[] = "tarvoSOAPFileOwnerFirstName";
inline constexpr char TRSOAPFileOwnerLastName[] = "tarvoSOAPFileOwnerLastName";
inline constexpr char TRSOAPFileOwnerTitle[] = "tarvoSOAPFileOwnerTitle";
inline constexpr char TRSOAPFileOwnerEmailAddress[] = "tarvoSOAPFileOwnerEmailAddress";
inline constexpr char TRSOAPLastAcceptedInvitationsUTCDate[] =
    "tarvoSOAPLastAcceptedInvitationsUTCDate";
inline constexpr char TRSOAPLastContactInfoUpdateUTCDate[] =
    "tarvoSOAPLastContactInfoUpdateUTCDate";
inline constexpr char TRSOAPRemoveDataSharingOption[] = "tarvoRemoveDataSharingOption";
inline constexpr char TRSOAPUsingPrivateDatabase[] = "TRSOAPUsingPrivateDatabase";
inline constexpr char TRSOAPContainerName[] = "tarvoSOAPContainerName";
inline constexpr char TRSOAPBlobName[] = "tarvoSOAPBlobName";
inline constexpr char TRSOAPNumberOfFileParts[] = "tarvoSOAPNumberOfFileParts";
inline constexpr char TRSOAPBatchUUID[] = "tarvoSOAPBatchUUID";
inline constexpr char TRSOAPLastUploadedBatchID[] = "tarvoLastUploadedBatchID";
inline constexpr char TRSOAPLastDownloadedBatchID[] = "tarvoLastDownloadedBatchID";
inline constexpr char TRSOAPStripBoardDayUUID[] = "TRSOAPStripBoardDayUUID";
inline constexpr char TRSOAPFileName[] = "tarvoSOAPFileName";
inline constexpr char TRSOAPAttachmentsList[] = "TRSOAPAttachmentsList";
inline constexpr char TRSOAPCallSheetDate[] = "TRSOAPCallSheetDate";
inline constexpr char TRSOAPCurrentCallSheets[] = "TRSOAPCurrentCallSheets";
inline constexpr char TRSOAPSendToParticipants[] = "tarvoSOAPSendToParticipants";
inline constexpr char TRSOAPMessageType[] = "tarvoSOAPMessageType";
inline constexpr char TRSOAPEmailSubject[] = "tarvoSOAPEmailSubject";
inline constexpr char TRSOAPMessageBody[] = "tarvoSOAPMessageBody";

// Keys shared with the user defaults: the logged-in user's UUID and user name, and the answer to
// an account's secret question.
inline constexpr char TRTarvoSystemUserUUID[] = "tarvoSystemUserUUID";
inline constexpr char TRTarvoSystemUserName[] = "tarvoSystemUserName";
inline constexpr char TRTarvoSystemSecretAnswer[] = "tarvoSystemSecretAnswer";
// The user defaults' temporary user UUID, made when the user declined an online account.
inline constexpr char TRTempTarvoSystemUserUUID[] = "tarvoTempTarvoSystemUserUUID";

// Keys of the application update check.
inline constexpr char OSKELARProduct[] = "oskelarProduct";
inline constexpr char OSKELARPlatform[] = "oskelarPlatform";

// The connection test reads its single plain value under this literal key.
inline constexpr char kTestSocketValueKey[] = "testValue";

}  // namespace kestrin
