// A call-sheet upload against the blob emulator and the in-process service, whose blob account is
// in its configuration: the file and the attachments the service does not hold read back byte for
// byte, held ones are not sent again, and a refused transfer sends no follow-up and tells the
// user.

#include "app/callsheet_output/call_sheet_upload.h"

#include "app/callsheet_output/call_sheet_version_view_controller.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "app/service_client/account_client.h"
#include "app/service_client/in_process_transport.h"
#include "app/shell/app_controller.h"
#include "app/shell/device_secret.h"
#include "app/shell/login_window_interface.h"
#include "app/shell/window_registry.h"
#include "blob-client/blob_address.h"
#include "call_sheet_output_fixture.h"
#include "kestrin/core/statement.h"
#include "kestrin/notes/attachment_record.h"
#include "kestrin/platform/user_defaults.h"
#include "kestrin/records/attachment.h"
#include "kestrin/records/call_sheet.h"
#include "kestrin/records/call_sheet_attachment.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/scheduled_participant.h"
#include "support/app/modal_alert_driver.h"
#include "support/app/shell_fixture.h"
#include "support/blob_emulator.h"
#include "support/log_capture.h"
#include "support/screenshot.h"
#include "support/temp_folder.h"
#include "tarvo-system/blob_store_access.h"
#include "tarvo-system/service_configuration_file.h"

namespace tarvo::test {
namespace {

using namespace kestrin;

class CallSheetUploadTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(BlobEmulator::endpoint().isValid()) << BlobEmulator::problem().toStdString();
        m_settings.accountName = BlobEmulator::accountName();
        m_settings.accountKey = BlobEmulator::accountKey();
        m_settings.endpoint = BlobEmulator::endpoint();
        configure(m_settings);
        m_transport = std::make_unique<InProcessTransport>(system::SystemServiceOptions{
            .databasePath = m_serviceDatabase, .scramblerKey = {}, .latestApplicationVersion = {}});
        AccountDetails account;
        account.login = QStringLiteral("aino");
        account.password = QStringLiteral("secret-aino");
        account.firstName = QStringLiteral("Aino");
        account.lastName = QStringLiteral("Virtanen");
        account.email = QStringLiteral("aino@example.com");
        account.dataMethod = QStringLiteral("2");
        const CreateAccountResult created = AccountClient(*m_transport).createAccount(account);
        ASSERT_TRUE(created.succeeded());
        // The device is logged in as the account, as after the log-in window.
        m_deviceID = created.deviceID;
        DeviceSecret::store(m_deviceID);
        m_day = m_fixture.addShootDay(1);
        QFile file(m_filePath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(m_fileBytes);
    }

    // The service's blob account, in its configuration beside its database.
    void configure(const system::BlobStoreSettings& settings) const {
        ASSERT_TRUE(system::writeBlobStoreSettings(
            system::serviceConfigurationPath(m_serviceDatabase), settings));
    }

    QString addAttachment(const QByteArray& bytes) {
        const QString key = m_fixture.add<Attachment>([](Attachment&) {});
        if (!bytes.isEmpty()) {
            EXPECT_TRUE(saveObjectFromData(*m_fixture.load<Attachment>(key), bytes));
        }
        m_fixture.add<CallSheetAttachment>([&](CallSheetAttachment& link) {
            link.setStripBoardDayUUID(m_day);
            link.setAttachmentUUID(key);
        });
        return key;
    }

    // Runs one upload to its end; whether it ended uploaded.
    bool upload(const QUrl& storage) {
        m_messages.clear();
        CallSheetUpload::Request request{QStringLiteral("aino"),
                                         QStringLiteral("secret-aino"),
                                         m_filePath,
                                         m_fileName,
                                         m_day,
                                         storage};
        QObject owner;
        const bool started = CallSheetUpload::start(
            m_fixture.production(), *m_transport, request,
            [this](const QString&, const QString& message) { m_messages << message; }, &owner);
        EXPECT_TRUE(started);
        auto* running = owner.findChild<CallSheetUpload*>();
        if (running == nullptr) {
            return false;
        }
        QSignalSpy ended(running, &CallSheetUpload::ended);
        EXPECT_TRUE(ended.wait(30000));
        return !ended.isEmpty() && ended.front().at(0).toBool();
    }

    // Each upload the service granted: its container and recorded attachments (null when it was
    // never recorded), oldest first.
    std::vector<std::pair<QString, QVariant>> uploads() const {
        std::vector<std::pair<QString, QVariant>> rows;
        sqlite3* database = nullptr;
        sqlite3_open_v2(m_serviceDatabase.toUtf8().constData(), &database, SQLITE_OPEN_READONLY,
                        nullptr);
        {
            Statement select(database,
                             "SELECT ContainerName, AttachmentsList, UploadedUTC IS NULL FROM "
                             "tblCallSheetUpload ORDER BY rowid");
            while (select.step() == SQLITE_ROW) {
                rows.emplace_back(select.columnText(0), select.columnInteger(2) != 0
                                                            ? QVariant()
                                                            : QVariant(select.columnText(1)));
            }
        }
        sqlite3_close(database);
        return rows;
    }

    // The blob as storage holds it, read with a signature of its own.
    std::pair<int, QByteArray> readBack(const QString& container, const QString& blob) const {
        const system::BlobStoreAccess access(m_settings);
        QUrl url = access.containerUrl(container);
        url.setPath(url.path() + u'/' + blob);
        url.setQuery(access.containerSignature(container, QStringLiteral("r"),
                                               QDateTime::currentDateTimeUtc().addSecs(600)));
        return BlobEmulator::send("GET", url);
    }

    TempFolder m_folder;
    QString m_serviceDatabase = m_folder.filePath(QStringLiteral("tarvo-system.db"));
    QString m_fileName = QStringLiteral("6b1c3a52-0c0e-4b8e-9d0a-5a1f6e1d2c3b");
    QString m_filePath = m_folder.filePath(m_fileName);
    QByteArray m_fileBytes = "<productiontitle>A &amp; B</productiontitle><day>3</day>";
    CallSheetOutputFixture m_fixture;
    system::BlobStoreSettings m_settings;
    std::unique_ptr<InProcessTransport> m_transport;
    QString m_day;
    QString m_deviceID;
    QStringList m_messages;
};

TEST_F(CallSheetUploadTest, FileAndUnheldAttachmentsReadBackByteIdentical) {
    const QByteArray map("\x89PNG\r\n\x1a\n map bytes \x00\xff", 22);
    const QString first = addAttachment(map);
    const QString empty = addAttachment({});
    ASSERT_TRUE(upload(m_settings.endpoint)) << m_messages.join(u'\n').toStdString();
    ASSERT_EQ(m_messages.size(), 1);
    EXPECT_EQ(m_messages[0], QStringLiteral("The call sheet information has been uploaded for "
                                            "those included for Data Sharing and using the Call "
                                            "Sheet app."));
    auto rows = uploads();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].second, QVariant(first + u'^' + empty));
    EXPECT_EQ(readBack(rows[0].first, m_fileName), std::make_pair(200, m_fileBytes));
    EXPECT_EQ(readBack(rows[0].first, first), std::make_pair(200, map));
    EXPECT_EQ(readBack(rows[0].first, empty), std::make_pair(200, QByteArray()));

    // The service holds both now: the next upload sends the file and the new attachment only.
    const QString added = addAttachment("schedule");
    ASSERT_TRUE(upload(m_settings.endpoint)) << m_messages.join(u'\n').toStdString();
    rows = uploads();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].second, QVariant(added));
    EXPECT_EQ(readBack(rows[1].first, m_fileName), std::make_pair(200, m_fileBytes));
    EXPECT_EQ(readBack(rows[1].first, added), std::make_pair(200, QByteArray("schedule")));
    EXPECT_EQ(readBack(rows[1].first, first).first, 404);
    EXPECT_EQ(readBack(rows[1].first, empty).first, 404);
}

TEST_F(CallSheetUploadTest, ARefusedPutSendsNoFollowUpAndTellsTheUser) {
    addAttachment("map");
    // A grant that has expired already: storage refuses the first PUT.
    m_settings.grantMinutes = -1;
    configure(m_settings);
    LogCapture logs;
    EXPECT_FALSE(upload(m_settings.endpoint));
    ASSERT_EQ(m_messages.size(), 1);
    EXPECT_TRUE(m_messages[0].startsWith(QStringLiteral("The call sheet could not be uploaded")))
        << m_messages[0].toStdString();
    EXPECT_TRUE(m_messages[0].contains(m_fileName));
    // Neither the log nor the message holds the signature or the key.
    for (const QString& secret :
         {QStringLiteral("sig="), QString::fromLatin1(m_settings.accountKey)}) {
        EXPECT_FALSE(logs.contains(secret)) << logs.lines().join(u'\n').toStdString();
        EXPECT_FALSE(m_messages[0].contains(secret));
    }
    const auto rows = uploads();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_FALSE(rows[0].second.isValid());  // never recorded
    EXPECT_EQ(readBack(rows[0].first, m_fileName).first, 404);
}

// Without a storage setting the blobs go to the storage the grant's address names: a service
// over the network names it nowhere else.
TEST_F(CallSheetUploadTest, WithoutAStorageSettingTheBlobsGoWhereTheGrantsAddressPoints) {
    ASSERT_TRUE(upload(QUrl())) << m_messages.join(u'\n').toStdString();
    const auto rows = uploads();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(rows[0].second.isValid());
    EXPECT_EQ(readBack(rows[0].first, m_fileName), std::make_pair(200, m_fileBytes));
}

TEST_F(CallSheetUploadTest, ARefusedGrantSendsNothingAndTellsTheUser) {
    ASSERT_TRUE(QFile::remove(system::serviceConfigurationPath(m_serviceDatabase)));
    EXPECT_FALSE(upload(m_settings.endpoint));
    ASSERT_EQ(m_messages.size(), 1);
    EXPECT_TRUE(m_messages[0].startsWith(QStringLiteral("The call sheet could not be uploaded")));
}

// A storage service that gives no answer to the grant's container is named: the upload may go
// through once it answers again.
TEST_F(CallSheetUploadTest, AStoreThatGivesNoAnswerIsNamed) {
    system::BlobStoreSettings unanswering = m_settings;
    unanswering.endpoint = BlobEmulator::unreachableEndpoint();
    configure(unanswering);
    EXPECT_FALSE(upload(m_settings.endpoint));
    EXPECT_EQ(m_messages, QStringList{QStringLiteral("The call sheet could not be uploaded: the "
                                                     "storage service is not answering")});
}

TEST_F(CallSheetUploadTest, OneQueryParameterGivesAnAddressEndingInIt) {
    // Storage refuses a lone parameter (no signature), after the address ends "?" and it.
    const std::optional<QString> query =
        blob::accessQueryFromReply(QStringLiteral("https://ignored/c1?sv=2019-12-12"));
    ASSERT_TRUE(query);
    const QUrl address = blob::blobUrl(m_settings.endpoint, "c1", "file", *query);
    EXPECT_TRUE(address.toString().endsWith(QStringLiteral("/c1/file?sv=2019-12-12")));
    EXPECT_EQ(BlobEmulator::send("GET", address).first / 100, 4);
}

// The log-in window as the application's upload step meets it: answers at once with `result`.
class AnsweringLogin : public QDialog, public LoginWindowInterface {
public:
    explicit AnsweringLogin(int result) : m_result(result) {}
    int exec() override { return m_result; }
    void setVerifyOnly(bool verifyOnly) override { verifyOnlyAsked = verifyOnly; }
    QString enteredLogin() const override { return QStringLiteral("aino"); }
    QString enteredPassword() const override { return QStringLiteral("secret-aino"); }
    static inline bool verifyOnlyAsked = false;

private:
    int m_result;
};

// Waits for the application's upload to end in its one alert, which says it uploaded.
void expectUploadedAlert(const ModalAlertDriver& alerts) {
    for (int i = 0; i < 300 && alerts.messages().isEmpty(); ++i) {
        QTest::qWait(50);
    }
    ASSERT_EQ(alerts.messages().size(), 1);
    EXPECT_TRUE(alerts.messages()[0].startsWith(
        QStringLiteral("The call sheet information has been uploaded")))
        << alerts.messages()[0].toStdString();
    EXPECT_EQ(alerts.titles()[0], QStringLiteral("Distribute Call Sheet"));
    EXPECT_EQ(alerts.firstButtons()[0], QStringLiteral("Ok"));
}

// With the "local" host the storage is the in-process service's configured account: the storage
// setting of the user defaults, for a service over the network, is not needed.
TEST_F(CallSheetUploadTest, TheApplicationStepLogsInFirstAndACancelUploadsNothing) {
    ShellFixture shell;
    // The shell's home starts without a device secret: the device is the account's again.
    DeviceSecret::store(m_deviceID);
    shell.app().setTransport(std::make_unique<InProcessTransport>(system::SystemServiceOptions{
        .databasePath = m_serviceDatabase, .scramblerKey = {}, .latestApplicationVersion = {}}));
    ASSERT_TRUE(kestrin::UserDefaults::standard()
                    .stringForKey(QString::fromLatin1(TRBlobStorageSetting))
                    .isEmpty());
    const QString storyboard = QString::fromLatin1(kLoginStoryboard);
    const QString identifier = QString::fromLatin1(kLoginWindowIdentifier);
    const auto hook = CallSheetUpload::applicationHook(shell.app(), m_fixture.production(), m_day);

    shell.app().windows().registerFactory(storyboard, identifier, [](Document*) {
        return new AnsweringLogin(LoginWindowInterface::kResultCancelled);
    });
    hook(m_filePath, m_fileName);
    QCoreApplication::processEvents();
    EXPECT_TRUE(uploads().empty());
    // The shell's user is logged in: only the password is asked.
    EXPECT_TRUE(AnsweringLogin::verifyOnlyAsked);

    shell.app().windows().registerFactory(storyboard, identifier, [](Document*) {
        return new AnsweringLogin(LoginWindowInterface::kResultLoggedIn);
    });
    ModalAlertDriver alerts;
    hook(m_filePath, m_fileName);
    expectUploadedAlert(alerts);
    ASSERT_EQ(uploads().size(), 1u);
    EXPECT_TRUE(uploads()[0].second.isValid());
    shell.app().windows().unregisterFactory(storyboard, identifier);
}

// Distribute clicked on the version sheet with the application's hooks, the service host "local"
// and its blob account in the service's configuration: the call-sheet file for the companion-app
// user is in storage, whole.
TEST_F(CallSheetUploadTest, DistributeWithTheLocalServiceUploadsTheCallSheet) {
    ShellFixture shell;
    // The shell's home starts without a device secret: the device is the account's again.
    DeviceSecret::store(m_deviceID);
    shell.app().setTransport(std::make_unique<InProcessTransport>(system::SystemServiceOptions{
        .databasePath = m_serviceDatabase, .scramblerKey = {}, .latestApplicationVersion = {}}));
    const QString storyboard = QString::fromLatin1(kLoginStoryboard);
    const QString identifier = QString::fromLatin1(kLoginWindowIdentifier);
    shell.app().windows().registerFactory(storyboard, identifier, [](Document*) {
        return new AnsweringLogin(LoginWindowInterface::kResultLoggedIn);
    });
    const QString appUser = m_fixture.addParticipant("Aapo", "Crew");
    auto participant = m_fixture.load<Participant>(appUser);
    participant->setDataMethod(3);
    participant->setDataSharingStatus(3);
    ASSERT_TRUE(participant->save());
    m_fixture.add<ScheduledParticipant>([&](ScheduledParticipant& row) {
        row.setStripBoardDayUUID(m_day);
        row.setParticipantUUID(appUser);
    });
    const QString pdf = m_fixture.add<Attachment>(
        [](Attachment& attachment) { attachment.setFileName("CallSheet.pdf"); });
    ASSERT_TRUE(saveObjectFromData(*m_fixture.load<Attachment>(pdf), "%PDF-1.4 call sheet"));
    const CallSheetPtr sheet = retainRecordForUUID<CallSheet>(
        m_fixture.production(), m_fixture.add<CallSheet>([&](CallSheet& row) {
            row.setStripBoardDayUUID(m_day);
            row.setVersion("B");
            row.setCallSheetStatus(1);
            row.setAttachmentUUID(pdf);
        }));

    CallSheetVersionViewController::Hooks hooks = CallSheetVersionViewController::applicationHooks(
        shell.app(), m_fixture.production(), m_day);
    // Nothing printed or opened on this machine; the upload is the application's own.
    hooks.distribution.openFile = [](const QString&) {};
    hooks.distribution.printList = [](const auto&) {
        return QStringLiteral("CallSheetDistribution.pdf");
    };
    hooks.distribution.documentsFolder = m_folder.path();
    ModalAlertDriver alerts;
    {
        CallSheetVersionViewController view(m_fixture.production(), sheet, m_fixture.mainUnitUUID,
                                            "Day 1", false, 0, hooks);
        view.show();
        ASSERT_TRUE(view.distributeButton()->isVisible());
        EXPECT_TRUE(saveScreenshot(&view, QStringLiteral("call_sheet_version_distribute"))
                        .shows(QStringLiteral("Distribute")));
        QTest::mouseClick(view.distributeButton(), Qt::LeftButton);
        for (int i = 0; i < 300 && alerts.messages().size() < 2; ++i) {
            QTest::qWait(50);
        }
    }
    releaseRecords(m_fixture.production(), RecordList<CallSheet>{sheet}, false);
    ASSERT_EQ(alerts.messages().size(), 2) << alerts.messages().join(u'|').toStdString();
    EXPECT_TRUE(alerts.messages()[1].startsWith(
        QStringLiteral("The call sheet information has been uploaded")))
        << alerts.messages()[1].toStdString();
    const auto rows = uploads();
    ASSERT_EQ(rows.size(), 1u);
    const QStringList files = QDir(m_folder.path()).entryList({"*-*-*-*-*"}, QDir::Files);
    ASSERT_EQ(files.size(), 2) << files.join(u' ').toStdString();  // this test's and Distribute's
    const QString written = files[0] == m_fileName ? files[1] : files[0];
    QFile file(m_folder.filePath(written));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto [status, stored] = readBack(rows[0].first, written);
    EXPECT_EQ(status, 200);
    EXPECT_EQ(stored, file.readAll());
    EXPECT_TRUE(stored.startsWith("<productiontitle>"));
    shell.app().windows().unregisterFactory(storyboard, identifier);
}

}  // namespace
}  // namespace tarvo::test
