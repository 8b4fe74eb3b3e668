// Every request builder against its expected service, element, parameter order and required keys;
// the envelope read back with an XML reader; the transport rule for credentials.

#include "kestrin/online/tr_schedule_requests.h"

#include <QSet>
#include <QtGlobal>
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "kestrin/core/text_scrambler.h"
#include "parsed_envelope.h"

namespace {

using namespace kestrin;
using tarvo::test::ParsedEnvelope;
using tarvo::test::parseEnvelope;

using Builder =
    std::optional<TarvSOAPRequest> (TRScheduleRequests::*)(const RequestDictionary&) const;

enum class Form {
    Coded,  // scrambled operation code, then the scrambled values, in asValue
    Plain,  // plain values in asValue, no code
    Array,  // plain values in arr, no code
    Empty,  // no parameter block at all
};

struct BuilderCase {
    const char* name;
    Builder builder;
    const char* path;
    const char* element;
    Form form;
    std::vector<const char*> parameters;  // nullptr: the fixed empty slot
    std::vector<const char*> optional;  // the keys that may be absent; every other one is required
};

bool isOptional(const BuilderCase& c, const char* key) {
    return std::find_if(c.optional.begin(), c.optional.end(),
                        [key](const char* o) { return qstrcmp(o, key) == 0; }) != c.optional.end();
}

// The account form's keys, which account creation and update send in this order, and the
// signature's optional keys that follow them.
const std::vector<const char*> kAccountFormKeys = {TRSOAPLogin,
                                                   TRSOAPPassword,
                                                   TRSOAPFirstName,
                                                   TRSOAPLastName,
                                                   TRSOAPPhone,
                                                   TRSOAPEmailAddress,
                                                   TRSOAPAddress1,
                                                   TRSOAPAddress2,
                                                   TRSOAPAddress3,
                                                   TRSOAPCity,
                                                   TRSOAPState,
                                                   TRSOAPPostalCode,
                                                   TRSOAPMasterCountryUUID,
                                                   TRSOAPDataMethod,
                                                   TRSOAPSecretHint,
                                                   TRSOAPSecretHintResponse};
const std::vector<const char*> kSignatureKeys = {TRSOAPNameForSignature, TRSOAPSignatureFontName,
                                                 TRSOAPSignatureFontSize};

std::vector<const char*> keys(std::initializer_list<std::vector<const char*>> runs) {
    std::vector<const char*> joined;
    for (const std::vector<const char*>& run : runs) {
        joined.insert(joined.end(), run.begin(), run.end());
    }
    return joined;
}

const std::vector<BuilderCase>& builderCases() {
    static const std::vector<BuilderCase> cases = {
        {"validateLogin",
         &TRScheduleRequests::validateLogin,
         kAccountServicePath,
         "X572",
         Form::Coded,
         {TRSOAPLogin, TRSOAPPassword, TRSOAPTarvoSystemUserUUID, TRSOAPDeviceID, TRSOAPAppNumber,
          TRSOAPDeviceType},
         {TRSOAPTarvoSystemUserUUID, TRSOAPDeviceID}},
        {"addTarvoSystemAccount", &TRScheduleRequests::addTarvoSystemAccount, kAccountServicePath,
         "Qz98hg", Form::Coded, keys({{nullptr}, kAccountFormKeys, kSignatureKeys}),
         kSignatureKeys},
        {"deleteTarvoSystemAccount",
         &TRScheduleRequests::deleteTarvoSystemAccount,
         kAccountServicePath,
         "F2y4Qz99",
         Form::Coded,
         {TRSOAPTarvoSystemUserUUID, TRSOAPLogin},
         {}},
        {"getTarvoSystemAccountInfo",
         &TRScheduleRequests::getTarvoSystemAccountInfo,
         kAccountServicePath,
         "A02fgfji",
         Form::Coded,
         {TRSOAPLogin, TRSOAPPassword, TRSOAPTarvoSystemUserUUID},
         {TRSOAPTarvoSystemUserUUID}},
        {"getTarvoSystemUserHint",
         &TRScheduleRequests::getTarvoSystemUserHint,
         kAccountServicePath,
         "Mq2pu8wg",
         Form::Coded,
         {TRTarvoSystemUserName},
         {}},
        {"userForgotPassword",
         &TRScheduleRequests::userForgotPassword,
         kAccountServicePath,
         "Kzr92sd",
         Form::Coded,
         {TRTarvoSystemUserName, TRTarvoSystemSecretAnswer},
         {}},
        {"logout",
         &TRScheduleRequests::logout,
         kAccountServicePath,
         "Ujc7s4kk",
         Form::Coded,
         {TRSOAPTarvoSystemUserUUID, TRSOAPDeviceID, TRSOAPAppNumber, TRSOAPDeviceType},
         {TRSOAPDeviceID}},
        {"updateTarvoSystemAccountInfo", &TRScheduleRequests::updateTarvoSystemAccountInfo,
         kAccountServicePath, "Yvptd6627", Form::Coded,
         keys({{TRSOAPTarvoSystemUserUUID}, kAccountFormKeys, {TRSOAPNewPassword}, kSignatureKeys}),
         kSignatureKeys},
        {"registerFileCreator",
         &TRScheduleRequests::registerFileCreator,
         kProductionServicePath,
         "fXs09Hvr",
         Form::Coded,
         {TRSOAPProductionUUID, TRSOAPProductionName, TRSOAPTarvoSystemUserUUID,
          TRSOAPParticipantUUID, TRSOAPFileOwnerFirstName, TRSOAPFileOwnerLastName},
         {}},
        {"inviteParticipant",
         &TRScheduleRequests::inviteParticipant,
         kProductionServicePath,
         "OBFTnubVg",
         Form::Coded,
         {TRSOAPTarvoSystemUserUUID, TRSOAPDeviceID, TRSOAPFileOwnerFirstName,
          TRSOAPFileOwnerLastName, TRSOAPFileOwnerTitle, TRSOAPFileOwnerEmailAddress,
          TRSOAPProductionUUID, TRSOAPProductionName, TRSOAPParticipantUUID, TRSOAPFirstName,
          TRSOAPLastName, TRSOAPEmailAddress, TRSOAPParticipantTitle},
         {}},
        {"checkForAcceptedInvitations",
         &TRScheduleRequests::checkForAcceptedInvitations,
         kProductionServicePath,
         "Tyg5xWv",
         Form::Coded,
         {TRSOAPTarvoSystemUserUUID, TRSOAPDeviceID, TRSOAPProductionUUID,
          TRSOAPLastAcceptedInvitationsUTCDate},
         {}},
        {"checkForUpdatedContactInfo",
         &TRScheduleRequests::checkForUpdatedContactInfo,
         kProductionServicePath,
         "PDfz5sc8",
         Form::Coded,
         {TRSOAPTarvoSystemUserUUID, TRSOAPDeviceID, TRSOAPProductionUUID,
          TRSOAPLastContactInfoUpdateUTCDate},
         {}},
        {"removeParticipantFromDataSharing",
         &TRScheduleRequests::removeParticipantFromDataSharing,
         kProductionServicePath,
         "PDY2VzH1",
         Form::Coded,
         {TRSOAPParticipantUUID, TRSOAPRemoveDataSharingOption, TRSOAPProductionUUID},
         {}},
        {"updateAcceptedInvitations",
         &TRScheduleRequests::updateAcceptedInvitations,
         kProductionServicePath,
         "Lipmx94m",
         Form::Coded,
         {TRSOAPProductionUUID, TRSOAPParticipantUUID, TRTarvoSystemUserUUID},
         {}},
        {"checkParticipantDataSharingStatus",
         &TRScheduleRequests::checkParticipantDataSharingStatus,
         kProductionServicePath,
         "fK74AcVA",
         Form::Coded,
         {TRSOAPProductionUUID, TRSOAPParticipantUUID},
         {}},
        {"removeProjectFromDataSharing",
         &TRScheduleRequests::removeProjectFromDataSharing,
         kProductionServicePath,
         "v7EdDW4L",
         Form::Coded,
         {TRSOAPLogin, TRSOAPPassword, TRSOAPProductionUUID, TRSOAPParticipantUUID},
         {}},
        {"updateDataSharingParticipantName",
         &TRScheduleRequests::updateDataSharingParticipantName,
         kProductionServicePath,
         "nc3kRcCE",
         Form::Coded,
         {TRSOAPProductionUUID, TRSOAPParticipantUUID, TRSOAPFirstName, TRSOAPLastName,
          TRSOAPEmailAddress},
         {}},
        {"sendNotification",
         &TRScheduleRequests::sendNotification,
         kProductionServicePath,
         "pDbF8N3p",
         Form::Coded,
         {TRSOAPProductionUUID, TRSOAPParticipantUUID, TRSOAPEmailAddress, TRSOAPFileOwnerLastName,
          TRSOAPSendToParticipants, TRSOAPMessageType, TRSOAPEmailSubject, TRSOAPMessageBody,
          TRTarvoSystemUserUUID},
         {}},
        {"prepareToPublish",
         &TRScheduleRequests::prepareToPublish,
         kProductionServicePath,
         "fWD6r3HB",
         Form::Coded,
         {TRSOAPLogin, TRSOAPPassword, TRSOAPProductionUUID, TRSOAPContainerName,
          TRSOAPUsingPrivateDatabase},
         {}},
        {"parsePublishedFile",
         &TRScheduleRequests::parsePublishedFile,
         kProductionServicePath,
         "CL9P7XFb",
         Form::Coded,
         {TRSOAPProductionUUID, TRSOAPBatchUUID, TRSOAPParticipantUUID, TRSOAPContainerName,
          TRSOAPBlobName, TRSOAPNumberOfFileParts},
         {}},
        {"prepareToUploadNewCopyOfFile",
         &TRScheduleRequests::prepareToUploadNewCopyOfFile,
         kProductionServicePath,
         "lHW5h6MY",
         Form::Coded,
         {TRSOAPLogin, TRSOAPPassword, TRSOAPProductionUUID, TRSOAPContainerName},
         {}},
        {"newCopyOfFileUploaded",
         &TRScheduleRequests::newCopyOfFileUploaded,
         kProductionServicePath,
         "nZE2r1jf",
         Form::Coded,
         {TRSOAPLogin, TRSOAPPassword, TRSOAPProductionUUID, TRSOAPContainerName, TRSOAPBlobName,
          TRSOAPNumberOfFileParts},
         {}},
        {"prepareToSendUpdate",
         &TRScheduleRequests::prepareToSendUpdate,
         kProductionServicePath,
         "hRcra127",
         Form::Coded,
         {TRSOAPLogin, TRSOAPPassword, TRSOAPProductionUUID, TRSOAPContainerName},
         {}},
        {"parseUpdateFile",
         &TRScheduleRequests::parseUpdateFile,
         kProductionServicePath,
         "A11TpY2f",
         Form::Coded,
         {TRSOAPProductionUUID, TRSOAPBatchUUID, TRSOAPParticipantUUID, TRSOAPContainerName,
          TRSOAPBlobName},
         {}},
        {"checkForDataUpdates",
         &TRScheduleRequests::checkForDataUpdates,
         kProductionServicePath,
         "X24i8X7U",
         Form::Coded,
         {TRSOAPProductionUUID, TRSOAPLastDownloadedBatchID, TRTarvoSystemUserUUID},
         {}},
        {"requestUpdates",
         &TRScheduleRequests::requestUpdates,
         kProductionServicePath,
         "W7z8Ektn",
         Form::Coded,
         {TRSOAPLogin, TRSOAPPassword, TRSOAPProductionUUID, TRSOAPLastUploadedBatchID,
          TRSOAPLastDownloadedBatchID, TRSOAPContainerName, TRSOAPBlobName},
         {}},
        {"requestUpdatesFast",
         &TRScheduleRequests::requestUpdatesFast,
         kProductionServicePath,
         "D5r1Hro7",
         Form::Coded,
         {TRSOAPLogin, TRSOAPPassword, TRSOAPProductionUUID, TRSOAPLastUploadedBatchID,
          TRSOAPLastDownloadedBatchID, TRSOAPContainerName, TRSOAPBlobName},
         {}},
        {"doneDownloadingUpdates",
         &TRScheduleRequests::doneDownloadingUpdates,
         kProductionServicePath,
         "Q7m4udv5",
         Form::Coded,
         {TRSOAPContainerName},
         {}},
        {"getProjectsList",
         &TRScheduleRequests::getProjectsList,
         kProductionServicePath,
         "PPOF41Rt",
         Form::Coded,
         {TRSOAPTarvoSystemUserUUID},
         {}},
        {"getCurrentProjectsList",
         &TRScheduleRequests::getCurrentProjectsList,
         kProductionServicePath,
         "viwQU8w3",
         Form::Coded,
         {TRSOAPTarvoSystemUserUUID, TRSOAPCurrentCallSheets},
         {}},
        {"requestProjectFile",
         &TRScheduleRequests::requestProjectFile,
         kProductionServicePath,
         "X9g4Grv7",
         Form::Coded,
         {TRSOAPLogin, TRSOAPPassword, TRSOAPProductionUUID, TRSOAPContainerName},
         {}},
        {"updateProjectLastScheduledDate",
         &TRScheduleRequests::updateProjectLastScheduledDate,
         kProductionServicePath,
         "qjC3gW9B",
         Form::Coded,
         {TRSOAPProductionUUID, TRSOAPProductionLastScheduledDate},
         {}},
        {"prepareToPublishMasterData",
         &TRScheduleRequests::prepareToPublishMasterData,
         kProductionServicePath,
         "zH7KM2ih",
         Form::Coded,
         {TRSOAPTarvoSystemUserUUID, TRSOAPContainerName},
         {}},
        {"parsePublishedMasterDataFile",
         &TRScheduleRequests::parsePublishedMasterDataFile,
         kProductionServicePath,
         "XywkZoV5",
         Form::Coded,
         {TRSOAPTarvoSystemUserUUID, TRSOAPBatchUUID, TRSOAPContainerName, TRSOAPBlobName},
         {}},
        {"checkForMasterDataUpdates",
         &TRScheduleRequests::checkForMasterDataUpdates,
         kProductionServicePath,
         "h93LsyMN",
         Form::Coded,
         {TRSOAPTarvoSystemUserUUID, TRSOAPLastDownloadedBatchID},
         {}},
        {"requestMasterUpdates",
         &TRScheduleRequests::requestMasterUpdates,
         kProductionServicePath,
         "EvO8Uq1v",
         Form::Coded,
         {TRSOAPTarvoSystemUserUUID, TRSOAPLastUploadedBatchID, TRSOAPLastDownloadedBatchID,
          TRSOAPContainerName, TRSOAPBlobName},
         {}},
        {"prepareToUploadCallSheet",
         &TRScheduleRequests::prepareToUploadCallSheet,
         kProductionServicePath,
         "CN2p04tS",
         Form::Coded,
         {TRSOAPLogin, TRSOAPPassword, TRSOAPProductionUUID, TRSOAPContainerName,
          TRSOAPStripBoardDayUUID},
         {}},
        {"callSheetUploaded",
         &TRScheduleRequests::callSheetUploaded,
         kProductionServicePath,
         "U2ze0XhQ",
         Form::Coded,
         {TRSOAPProductionUUID, TRSOAPContainerName, TRSOAPFileName, TRSOAPStripBoardDayUUID,
          TRSOAPAttachmentsList, TRSOAPCallSheetDate},
         {TRSOAPAttachmentsList}},
        {"cleanUpAfterDownloadingCallSheet",
         &TRScheduleRequests::cleanUpAfterDownloadingCallSheet,
         kProductionServicePath,
         "viwQU8cu",
         Form::Coded,
         {TRSOAPContainerName},
         {}},
        {"testSocket",
         &TRScheduleRequests::testSocket,
         kProductionServicePath,
         "StartCommunications",
         Form::Plain,
         {kTestSocketValueKey},
         {kTestSocketValueKey}},
        {"getPassword",
         &TRScheduleRequests::getPassword,
         kProductionServicePath,
         "Y79UB7e",
         Form::Empty,
         {},
         {}},
        {"checkForAppUpdates",
         &TRScheduleRequests::checkForAppUpdates,
         kCompanyServicePath,
         "G0DNLb96",
         Form::Coded,
         {OSKELARProduct, OSKELARPlatform},
         {}},
        {"cleanoutContainers",
         &TRScheduleRequests::cleanoutContainers,
         kCompanyServicePath,
         "Cng4jJR5",
         Form::Coded,
         {},
         {}},
        {"getBlobSASToken",
         &TRScheduleRequests::getBlobSASToken,
         kUtilitiesServicePath,
         "TR942Y765V",
         Form::Array,
         {TRSOAPContainerName, TRSOAPBlobName},
         {}},
    };
    return cases;
}

const QUrl kServiceBase(QStringLiteral("https://service.example.test"));
const QUrl kUtilitiesBase(QStringLiteral("https://blobs.example.test:8443"));

ServiceConfiguration testConfiguration() {
    ServiceConfiguration configuration;
    configuration.serviceURL = kServiceBase;
    configuration.utilitiesURL = kUtilitiesBase;
    return configuration;
}

// A value per key that is hard to carry: markup characters, quotes, non-ASCII and the key itself.
QString valueFor(const char* key) {
    return QStringLiteral("<v a=\"1\" b='2'>&amp; ä€𝄞 ") + QString::fromLatin1(key) +
           QStringLiteral("\r\n\t</v>");
}

RequestDictionary fullDictionary(const BuilderCase& c) {
    RequestDictionary values;
    for (const char* key : c.parameters) {
        if (key != nullptr) {
            values.insert(QString::fromLatin1(key), valueFor(key));
        }
    }
    values.insert(QStringLiteral("tarvoSOAPNotRead"), QStringLiteral("ignored"));
    return values;
}

// The values as the service reads them: unscrambled for the coded form, code removed.
QStringList readValues(const BuilderCase& c, const ParsedEnvelope& parsed, QString* code) {
    if (c.form != Form::Coded) {
        return parsed.values;
    }
    QStringList values;
    for (qsizetype i = 0; i < parsed.values.size(); ++i) {
        const QString& text = parsed.values[i];
        const bool fixedEmpty = i > 0 && c.parameters[i - 1] == nullptr;
        const QString value = fixedEmpty ? text : stringWithDecryption(text);
        EXPECT_TRUE(fixedEmpty || !value.isNull())
            << c.name << " value " << i << " is not scrambled";
        if (i == 0) {
            *code = value;
        } else {
            values.append(value);
        }
    }
    return values;
}

void expectWellFormed(const BuilderCase& c, const TarvSOAPRequest& request) {
    QUrl expectedURL = c.form == Form::Array ? kUtilitiesBase : kServiceBase;
    expectedURL.setPath(QString::fromLatin1(c.path));
    EXPECT_EQ(request.url(), expectedURL) << c.name;
    EXPECT_EQ(request.method(), QStringLiteral("POST"));
    EXPECT_EQ(request.headerValue("Host"),
              expectedURL.host().toLatin1() + (expectedURL.port() > 0 ? ":8443" : ""));
    EXPECT_EQ(request.headerValue("Content-Type"), "application/soap+xml; charset=utf-8");
    EXPECT_EQ(request.headerValue("Content-Length"), QByteArray::number(request.body().size()));
    EXPECT_EQ(request.cachePolicy(), TarvSOAPRequest::CachePolicy::ReloadIgnoringLocalCacheData);
    EXPECT_FALSE(request.body().contains("(null)")) << c.name;
}

TEST(TRScheduleRequests, EveryBuilderWritesItsOperationInOrder) {
    const TRScheduleRequests requests(testConfiguration());
    QSet<QString> codes;
    QSet<QString> names;
    for (const BuilderCase& c : builderCases()) {
        names.insert(QString::fromLatin1(c.name));
        const RequestDictionary values = fullDictionary(c);
        const std::optional<TarvSOAPRequest> request = (requests.*c.builder)(values);
        ASSERT_TRUE(request.has_value()) << c.name;
        expectWellFormed(c, *request);

        const ParsedEnvelope parsed = parseEnvelope(request->body());
        ASSERT_TRUE(parsed.error.isEmpty()) << c.name << ": " << parsed.error.toStdString();
        EXPECT_EQ(parsed.operationElement, QString::fromLatin1(c.element));
        EXPECT_TRUE(parsed.operationNamespace.startsWith(QStringLiteral("http://")));
        EXPECT_TRUE(parsed.operationNamespace.endsWith(QString::fromLatin1(c.path)));
        EXPECT_EQ(parsed.blockName, c.form == Form::Array   ? QStringLiteral("arr")
                                    : c.form == Form::Empty ? QString()
                                                            : QStringLiteral("asValue"));

        QString code;
        const QStringList read = readValues(c, parsed, &code);
        QStringList expected;
        for (const char* key : c.parameters) {
            expected.append(key == nullptr ? QString() : valueFor(key));
        }
        EXPECT_EQ(read, expected) << c.name;
        if (c.form == Form::Coded) {
            EXPECT_EQ(code.size(), 4) << c.name;
            EXPECT_FALSE(codes.contains(code)) << c.name << " repeats code " << code.toStdString();
            codes.insert(code);
        }
    }
    EXPECT_EQ(names.size(), static_cast<qsizetype>(builderCases().size()));
    EXPECT_EQ(builderCases().size(), soapOperations().size());
}

TEST(TRScheduleRequests, AMissingRequiredKeyGivesNoRequest) {
    const TRScheduleRequests requests(testConfiguration());
    for (const BuilderCase& c : builderCases()) {
        for (const char* key : c.parameters) {
            if (key == nullptr || isOptional(c, key)) {
                continue;
            }
            RequestDictionary values = fullDictionary(c);
            values.remove(QString::fromLatin1(key));
            EXPECT_FALSE((requests.*c.builder)(values).has_value()) << c.name << " without " << key;
        }
    }
}

TEST(TRScheduleRequests, AnAbsentOptionalKeyIsSentEmpty) {
    const TRScheduleRequests requests(testConfiguration());
    for (const BuilderCase& c : builderCases()) {
        for (std::size_t i = 0; i < c.parameters.size(); ++i) {
            const char* key = c.parameters[i];
            if (key == nullptr || !isOptional(c, key)) {
                continue;
            }
            RequestDictionary values = fullDictionary(c);
            values.remove(QString::fromLatin1(key));
            const std::optional<TarvSOAPRequest> request = (requests.*c.builder)(values);
            ASSERT_TRUE(request.has_value()) << c.name << " without " << key;
            EXPECT_FALSE(request->body().contains("(null)"));
            const ParsedEnvelope parsed = parseEnvelope(request->body());
            ASSERT_TRUE(parsed.error.isEmpty()) << parsed.error.toStdString();
            QString code;
            const QStringList read = readValues(c, parsed, &code);
            ASSERT_EQ(read.size(), static_cast<qsizetype>(c.parameters.size()));
            EXPECT_EQ(read[static_cast<qsizetype>(i)], QString()) << c.name << " " << key;
            if (c.form == Form::Coded) {
                // Scrambled like any other value, not left as a bare empty element.
                EXPECT_FALSE(parsed.values[static_cast<qsizetype>(i) + 1].isEmpty());
            }
        }
    }
}

TEST(TRScheduleRequests, EmptyValuesCountAsPresent) {
    const TRScheduleRequests requests(testConfiguration());
    for (const BuilderCase& c : builderCases()) {
        RequestDictionary values;
        for (const char* key : c.parameters) {
            if (key != nullptr) {
                values.insert(QString::fromLatin1(key), QString());
            }
        }
        const std::optional<TarvSOAPRequest> request = (requests.*c.builder)(values);
        ASSERT_TRUE(request.has_value()) << c.name;
        EXPECT_TRUE(parseEnvelope(request->body()).error.isEmpty()) << c.name;
    }
}

TEST(TRScheduleRequests, ValidateLoginCountsUtf8Bytes) {
    const TRScheduleRequests requests(testConfiguration());
    const RequestDictionary values = {
        {TRSOAPLogin, QStringLiteral("aino")},
        {TRSOAPPassword, QStringLiteral("pässword")},
        {TRSOAPAppNumber, QStringLiteral("1")},
        {TRSOAPDeviceType, QStringLiteral("1")},
    };
    const std::optional<TarvSOAPRequest> request = requests.validateLogin(values);
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->method(), QStringLiteral("POST"));
    EXPECT_EQ(request->url(),
              QUrl(QStringLiteral("https://service.example.test/AccountService.asmx")));
    EXPECT_EQ(request->headerValue("Content-Type"), "application/soap+xml; charset=utf-8");
    EXPECT_EQ(request->headerValue("Content-Length"), QByteArray::number(request->body().size()));
    const ParsedEnvelope parsed = parseEnvelope(request->body());
    ASSERT_EQ(parsed.values.size(), 7);
    EXPECT_EQ(stringWithDecryption(parsed.values[2]), QStringLiteral("pässword"));
    EXPECT_FALSE(request->body().contains("p\xc3\xa4ssword"));
    // No user UUID nor device: both travel as the scrambled empty text.
    EXPECT_EQ(stringWithDecryption(parsed.values[3]), QString());
    EXPECT_EQ(stringWithDecryption(parsed.values[4]), QString());

    // With a plain non-ASCII value the byte count differs from the character count.
    const std::optional<TarvSOAPRequest> plain =
        requests.testSocket({{kTestSocketValueKey, QStringLiteral("pässword")}});
    ASSERT_TRUE(plain.has_value());
    const QString bodyText = QString::fromUtf8(plain->body());
    EXPECT_EQ(plain->headerValue("Content-Length"), QByteArray::number(bodyText.toUtf8().size()));
    EXPECT_NE(plain->headerValue("Content-Length"), QByteArray::number(bodyText.size()));
}

TEST(TRScheduleRequests, WritesTheEnvelopeInItsExactForm) {
    const TRScheduleRequests requests(testConfiguration());
    const std::optional<TarvSOAPRequest> request = requests.getBlobSASToken(
        {{TRSOAPContainerName, QStringLiteral("c<1>")}, {TRSOAPBlobName, QString()}});
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(
        QString::fromUtf8(request->body()),
        QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><soap12:Envelope "
                       "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                       "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
                       "xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\"><soap12:Body>"
                       "<TR942Y765V xmlns=\"%1\"><arr><string>c&lt;1&gt;</string><string></string>"
                       "</arr></TR942Y765V></soap12:Body></soap12:Envelope>")
            .arg(QString::fromLatin1(kUtilitiesServiceNamespace)));
    EXPECT_EQ(request->headerValue("Host"), "blobs.example.test:8443");
}

TEST(TRScheduleRequests, AddAccountKeepsItsEmptySlotUnscrambled) {
    const TRScheduleRequests requests(testConfiguration());
    RequestDictionary values = fullDictionary(builderCases()[1]);
    values.insert(TRSOAPAddress3, QString());
    const std::optional<TarvSOAPRequest> request = requests.addTarvoSystemAccount(values);
    ASSERT_TRUE(request.has_value());
    const ParsedEnvelope parsed = parseEnvelope(request->body());
    ASSERT_EQ(parsed.values.size(), 21);
    EXPECT_TRUE(parsed.values[1].isEmpty());
    EXPECT_TRUE(request->body().contains("<asValue><string>") &&
                request->body().contains("</string><string></string><string>"));
    EXPECT_FALSE(parsed.values[10].isEmpty());  // Address3: the scrambled empty text
    EXPECT_EQ(stringWithDecryption(parsed.values[10]), QString());
}

TEST(TRScheduleRequests, TestSocketWithEmptyValueHoldsOneEmptyString) {
    const TRScheduleRequests requests(testConfiguration());
    for (const RequestDictionary& values :
         {RequestDictionary{{kTestSocketValueKey, QString()}}, RequestDictionary{}}) {
        const std::optional<TarvSOAPRequest> request = requests.testSocket(values);
        ASSERT_TRUE(request.has_value());
        EXPECT_TRUE(request->body().contains(
            "<StartCommunications xmlns=\"http://tarvosystem.invalid/ProductionService.asmx\">"
            "<asValue><string></string></asValue></StartCommunications>"));
    }
}

TEST(TRScheduleRequests, GetPasswordIsTheEmptyOperationElementAlone) {
    const TRScheduleRequests requests(testConfiguration());
    const std::optional<TarvSOAPRequest> request = requests.getPassword();
    ASSERT_TRUE(request.has_value());
    EXPECT_TRUE(request->body().contains(
        "<soap12:Body><Y79UB7e xmlns=\"http://tarvosystem.invalid/ProductionService.asmx\">"
        "</Y79UB7e></soap12:Body>"));
    EXPECT_FALSE(request->body().contains("asValue"));
}

TEST(TRScheduleRequests, UsesTheConfiguredScramblerKey) {
    ServiceConfiguration configuration = testConfiguration();
    configuration.scramblerKey = "deployment key";
    const TRScheduleRequests requests(configuration);
    const std::optional<TarvSOAPRequest> request =
        requests.getProjectsList({{TRSOAPTarvoSystemUserUUID, QStringLiteral("U-1")}});
    ASSERT_TRUE(request.has_value());
    const ParsedEnvelope parsed = parseEnvelope(request->body());
    ASSERT_EQ(parsed.values.size(), 2);
    EXPECT_EQ(stringWithDecryption(parsed.values[1], "deployment key"), QStringLiteral("U-1"));
    EXPECT_TRUE(stringWithDecryption(parsed.values[1]).isNull());
}

TEST(TRScheduleRequests, CredentialsGoOnlyOverTlsOrToTheLocalService) {
    struct TransportCase {
        const char* base;
        bool credentialsAllowed;
        bool othersAllowed;
    };
    const TransportCase cases[] = {
        {"https://service.example.test", true, true},
        {"http://service.example.test", false, true},
        {"http://192.168.1.20:8080", false, true},
        {"http://127.0.0.1:8080", true, true},
        {"http://localhost:8080", true, true},
        {"http://[::1]:8080", true, true},
        {"http://127.0.0.1.example.test", false, true},
        {"ftp://service.example.test", false, false},
        {"service.example.test", false, false},
        {"", false, false},
    };
    const RequestDictionary login = {{TRSOAPLogin, QStringLiteral("aino")},
                                     {TRSOAPPassword, QStringLiteral("secret")},
                                     {TRSOAPAppNumber, QStringLiteral("1")},
                                     {TRSOAPDeviceType, QStringLiteral("1")}};
    const RequestDictionary forgot = {{TRTarvoSystemUserName, QStringLiteral("aino")},
                                      {TRTarvoSystemSecretAnswer, QStringLiteral("Rex")}};
    const RequestDictionary projects = {{TRSOAPTarvoSystemUserUUID, QStringLiteral("U-1")}};
    for (const TransportCase& c : cases) {
        ServiceConfiguration configuration;
        configuration.serviceURL = QUrl(QString::fromLatin1(c.base));
        const TRScheduleRequests requests(configuration);
        EXPECT_EQ(requests.validateLogin(login).has_value(), c.credentialsAllowed) << c.base;
        EXPECT_EQ(requests.userForgotPassword(forgot).has_value(), c.credentialsAllowed) << c.base;
        EXPECT_EQ(requests.getProjectsList(projects).has_value(), c.othersAllowed) << c.base;
    }
}

TEST(TRScheduleRequests, LogsNothing) {
    static int messages = 0;
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString&) { ++messages; });
    messages = 0;
    const TRScheduleRequests requests(testConfiguration());
    for (const BuilderCase& c : builderCases()) {
        (void)(requests.*c.builder)(fullDictionary(c));
        (void)(requests.*c.builder)({});
    }
    qInstallMessageHandler(previous);
    EXPECT_EQ(messages, 0);
}

}  // namespace
