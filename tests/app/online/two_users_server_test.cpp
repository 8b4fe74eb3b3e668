// Two users share one production through the tarvo-system-server program of this build, run on a
// loopback port with its own data folder and a configuration naming the blob emulator's account,
// reached over the application's HTTP transport, each user with a file of their own: the
// creator registers, first-publishes and invites the other through the crew's invitation flows;
// the other accepts, and the creator's next publish uploads the copy they download and open. Both
// then edit and publish in turn until the files hold the same rows and blobs. A forwarder in
// front of blob storage cuts an upload and a download; strangers and wrong device secrets are
// refused; and the program without a certificate keeps to loopback. The walk runs with the
// service's tables in its SQLite file and in a PostgreSQL database; over PostgreSQL, a second
// program over the same database serves one user's download of what was published through the
// first, and the other way round.

#include "app/crew_views/participant_sharing_flows.h"
#include "app/online/production_registration.h"
#include "app/online/project_download.h"
#include "app/online/sharing_answer.h"
#include "app/online/sharing_job.h"
#include "app/service_client/account_client.h"
#include "app/service_client/service_transport.h"
#include "app/shell/application_defaults.h"
#include "app/shell/device_secret.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/notes/attachment_from_file.h"
#include "kestrin/online/soap_keys.h"
#include "kestrin/online/tr_schedule_requests.h"
#include "kestrin/platform/user_defaults.h"
#include "kestrin/records/attachment.h"
#include "kestrin/records/int_ext.h"
#include "kestrin/records/note.h"
#include "kestrin/records/participant.h"
#include "kestrin/schema/new_production_file.h"
#include "support/app/recording_job_ui.h"
#include "support/app/recording_sharing_ui.h"
#include "support/app/service_accounts.h"
#include "support/app/temporary_home.h"
#include "support/app/widget_waiting.h"
#include "support/blob_emulator.h"
#include "support/cutting_proxy.h"
#include "support/file_hash.h"
#include "support/files/catalogue_files.h"
#include "support/files/production_file.h"
#include "support/files/shared_rows.h"
#include "support/own_blob_emulator.h"
#include "support/system_server_process.h"
#include "tarvo-system/service_configuration_file.h"
#include "tarvo-system/service_database.h"
#include "tarvo-system/service_database_backends.h"
#include "tarvo-system/system_service.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRandomGenerator>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include <gtest/gtest.h>

// Its own namespace: the batched build compiles it with other tests that have helpers of the
// same names.
namespace tarvo::two_users_server {
namespace {

QString keyText(const char* key) {
    return QString::fromLatin1(key);
}

// Keys of built-in rows every new production file holds.
constexpr char kSeededIntKey[] = "e2b298d5-8f3f-499e-9e51-655203d11040";
constexpr char kSeededIntExtKey[] = "4abdc3d4-becd-4a49-8424-1e2f71765e8b";

class TwoUsersServerTest : public ::testing::TestWithParam<system::ServiceDatabase::Kind> {
protected:
    struct User {
        QString name;
        CreateAccountResult account;
        QString login() const { return name + QStringLiteral("-login"); }
        QString password() const { return QStringLiteral("secret-") + login(); }
    };

    void SetUp() override {
        ASSERT_TRUE(blobEndpoint().isValid()) << test::BlobEmulator::problem().toStdString();
        uploads = std::make_unique<test::CuttingProxy>(blobEndpoint());
        storage = std::make_unique<test::CuttingProxy>(blobEndpoint());
        ASSERT_TRUE(QDir().mkpath(serviceFolder()));
        blobAccount.accountName = test::BlobEmulator::accountName();
        blobAccount.accountKey = test::BlobEmulator::accountKey();
        blobAccount.endpoint = storage->address();
        const QString configuration = system::serviceConfigurationPath(databasePath());
        ASSERT_TRUE(system::writeBlobStoreSettings(configuration, blobAccount));
        QString problem;
        ASSERT_TRUE(test::chooseServiceBackend(GetParam(), configuration, &problem))
            << problem.toStdString();
        ASSERT_TRUE(server.start({QStringLiteral("--database"), databasePath()}));
        kestrin::UserDefaults& defaults = kestrin::UserDefaults::standard();
        registerServiceTransportDefaults(defaults);
        defaults.setString(keyText(TRServiceHostSetting), server.address());
        transport = makeServiceTransport(defaults);
        client = std::make_unique<AccountClient>(*transport);
        a = createUser(QStringLiteral("aino"));
        b = createUser(QStringLiteral("bertta"));
    }

    void TearDown() override {
        if (copy) {
            copy->closeDatabase();
        }
        DeviceSecret::resetForTesting();
    }

    // The blob storage behind both forwarders: the test command's emulator.
    virtual QUrl blobEndpoint() const { return test::BlobEmulator::endpoint(); }

    QString serviceFolder() const { return home.path() + QStringLiteral("/service"); }
    QString databasePath() const { return serviceFolder() + QStringLiteral("/tarvo-system.db"); }

    User createUser(const QString& name) {
        User user{name, client->createAccount(test::accountNamed(name))};
        EXPECT_TRUE(user.account.succeeded()) << user.account.errorMessage.toStdString();
        return user;
    }

    static void logInAs(const User& user) {
        kestrin::UserDefaults::standard().setString(keyText(TRTarvoSystemUserUUID),
                                                    user.account.userUUID);
        DeviceSecret::store(user.account.deviceID);
    }

    // Publishes as `user` and waits for the end; what the job said.
    QStringList publish(const User& user, kestrin::Production& production, const QString& path,
                        bool uploadCopy = false, const std::function<void()>& meanwhile = {}) {
        logInAs(user);
        QStringList alerts;
        const SharingJobUi ui = test::recordingJobUi(alerts);
        SharingJob job(*transport, production, path, uploads->address(), ui);
        QSignalSpy ended(&job, &SharingJob::ended);
        EXPECT_TRUE(
            job.publish({user.login(), user.password(), user.account.userUUID}, uploadCopy));
        if (meanwhile) {
            meanwhile();
        }
        EXPECT_TRUE(ended.wait(60000));
        return alerts;
    }

    kestrin::Production& production() { return file.production(); }

    // A registers and first-publishes the production, holding a row for B; A invites B through
    // the crew's flows, B accepts, A's check finds it, and A's next publish uploads the copy B
    // then downloads and opens.
    void shareWithB() {
        logInAs(a);
        file.execute(
            "UPDATE tblParticipant SET TarvoSystemUserUUID = ?, EmailAddress = 'aino@example.com' "
            "WHERE FileCreatorFlag = 1",
            {a.account.userUUID});
        production().setCurrentUser(kestrin::getRecordForUUID<kestrin::Participant>(
            production(), file.queryText("SELECT ParticipantUUID FROM tblParticipant WHERE "
                                         "FileCreatorFlag = 1")));
        ASSERT_TRUE(production().currentUser());
        auto bertta = std::make_shared<kestrin::Participant>();
        bertta->setFirstName(QStringLiteral("Bertta"));
        bertta->setLastName(QStringLiteral("Berg"));
        bertta->setEmailAddress(QStringLiteral("bertta@example.com"));
        bertta->setDataSharingStatus(kestrin::kDataSharingInvitationPending);
        {
            kestrin::UnitOfWork work(production());
            ASSERT_TRUE(work.insert(bertta));
            ASSERT_TRUE(work.commit());
        }
        participantB = bertta->participantUUID();

        bool published = false;
        QObject context;
        ProductionRegistration(*transport, production())
            .registerFileCreator(&context, false, true, {}, [&published] { published = true; });
        ASSERT_TRUE(test::waitFor([&] { return published; }));
        ASSERT_EQ(publish(a, production(), file.path()),
                  QStringList{QStringLiteral("Publish File: Publish completed successfully.")});

        test::RecordingSharingUi ui;
        ParticipantSharingFlows flows(*transport, &production(), nullptr, ui);
        bool copyDue = false;
        flows.setNewCopyRequired([&copyDue] { copyDue = true; });
        flows.inviteParticipants();
        ASSERT_TRUE(test::waitFor([&] { return !flows.isRunning(); }));
        ASSERT_EQ(file.queryInteger(
                      "SELECT DataSharingStatus FROM tblParticipant WHERE ParticipantUUID = ?",
                      {participantB}),
                  kestrin::kDataSharingInvited)
            << ui.messages.join(u'\n').toStdString();

        // B accepts outside the application, in the service's own file.
        {
            system::SystemService service({.databasePath = databasePath(),
                                           .scramblerKey = {},
                                           .latestApplicationVersion = {}});
            ASSERT_TRUE(service.acceptInvitation(production().productionUUID(), participantB,
                                                 b.account.userUUID));
        }
        flows.checkForAcceptedInvitations(true);
        ASSERT_TRUE(test::waitFor([&] { return !flows.isRunning(); }));
        ASSERT_TRUE(copyDue) << ui.messages.join(u'\n').toStdString();
        ASSERT_EQ(publish(a, production(), file.path(), copyDue), QStringList());

        logInAs(b);
        const SharingStatusResult status =
            client->sharingStatus(production().productionUUID(), participantB, b.account.deviceID);
        ASSERT_TRUE(status.succeeded()) << status.errorMessage.toStdString();
        EXPECT_EQ(status.status, QStringLiteral("3"));

        copyPath = copyFolder.filePath(QStringLiteral("Talvi.tarvo"));
        QStringList told;
        QStringList opened;
        ProjectDownload download(*transport,
                                 {[](const QString&) {},
                                  [] {},
                                  [&told](const QString& title, const QString& message) {
                                      told.append(title + QStringLiteral(": ") + message);
                                  },
                                  [&opened](const QString& path) { opened.append(path); },
                                  {},
                                  {}});
        QSignalSpy downloaded(&download, &ProjectDownload::ended);
        ASSERT_TRUE(
            download.start(production().productionUUID(), copyPath, b.login(), b.password()));
        ASSERT_TRUE(downloaded.wait(30000));
        ASSERT_EQ(opened, QStringList{copyPath}) << told.join(u'\n').toStdString();
        QString error;
        copy = kestrin::openProductionFile(copyPath, false, nullptr, &error);
        ASSERT_TRUE(copy) << error.toStdString();
        copy->setCurrentUser(kestrin::getRecordForUUID<kestrin::Participant>(*copy, participantB));
    }

    QStringList publishA(bool uploadCopy = false, const std::function<void()>& meanwhile = {}) {
        return publish(a, production(), file.path(), uploadCopy, meanwhile);
    }
    QStringList publishB() { return publish(b, *copy, copyPath); }

    static QString addNote(kestrin::Production& production, const QString& text) {
        auto note = std::make_shared<kestrin::Note>();
        note->setEntityUUID(QStringLiteral("entity-1"));
        note->setNote(text);
        kestrin::UnitOfWork work(production);
        EXPECT_TRUE(work.insert(note));
        EXPECT_TRUE(work.commit());
        return note->noteUUID();
    }

    static void setIntTitle(kestrin::Production& production, const QString& title) {
        auto record = std::make_shared<kestrin::IntExt>();
        ASSERT_TRUE(record->loadFromPrimaryKey(QLatin1String(kSeededIntKey), production));
        record->setTitle(title);
        kestrin::UnitOfWork work(production);
        ASSERT_TRUE(work.save(record));
        ASSERT_TRUE(work.commit());
    }

    static qint64 count(kestrin::Production& production, const char* sql,
                        const QStringList& values = {}) {
        return test::queryValue(production.database(), QString::fromLatin1(sql),
                                QVariantList(values.cbegin(), values.cend()))
            .toLongLong();
    }
    static qint64 unsent(kestrin::Production& production) {
        return count(production, "SELECT COUNT(*) FROM tblDataChangeLog WHERE ServerBatchID <= 0");
    }
    static qint64 noteCount(kestrin::Production& production, const QString& note) {
        return count(production, "SELECT COUNT(*) FROM tblNote WHERE NoteUUID = ?", {note});
    }

    test::TemporaryHome home;
    system::BlobStoreSettings blobAccount;
    // Blob storage as the application uploads to it, and as the service's configuration names
    // it (the addresses of every download).
    std::unique_ptr<test::CuttingProxy> uploads;
    std::unique_ptr<test::CuttingProxy> storage;
    test::SystemServerProcess server;
    std::unique_ptr<ServiceTransport> transport;
    std::unique_ptr<AccountClient> client;
    User a;
    User b;
    test::ProductionFile file{QStringLiteral("Talvi")};
    test::TempFolder copyFolder;
    QString copyPath;
    std::unique_ptr<kestrin::Production> copy;
    QString participantB;
};

TEST_P(TwoUsersServerTest, BothCopiesEndWithTheSameRowsAndBlobsAndTheLaterValueOfAColumn) {
    shareWithB();
    ASSERT_FALSE(HasFatalFailure());

    // A inserts a note, attaches a file, deletes a row and renames another.
    const QString attached = copyFolder.filePath(QStringLiteral("plan.txt"));
    {
        QFile out(attached);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("floor plan bytes");
    }
    const QString note = addNote(production(), QStringLiteral("Bring <e~!> as written"));
    {
        auto both = std::make_shared<kestrin::IntExt>();
        ASSERT_TRUE(both->loadFromPrimaryKey(QLatin1String(kSeededIntExtKey), production()));
        kestrin::UnitOfWork work(production());
        ASSERT_TRUE(kestrin::attachFileToEntityUUID(production(), QStringLiteral("entity-1"),
                                                    attached, QStringLiteral("Plan"), false, work));
        ASSERT_TRUE(work.softDelete(both, QStringLiteral("group-1")));
        ASSERT_TRUE(work.commit());
    }
    setIntTitle(production(), QStringLiteral("INTERIOR A"));
    EXPECT_EQ(publishA(), QStringList());

    // B edits a note of its own and the same column, later; it receives A's batch.
    const QString noteB = addNote(*copy, QStringLiteral("From the gaffer"));
    setIntTitle(*copy, QStringLiteral("INTERIOR B"));
    EXPECT_EQ(publishB(), QStringList{QStringLiteral("Download Updates: Updates have been "
                                                     "downloaded. The file will be reopened.")});
    EXPECT_EQ(noteCount(*copy, note), 1);

    // A receives B's batch, then changes B's note.
    EXPECT_EQ(publishA(), QStringList{QStringLiteral("Download Updates: Updates have been "
                                                     "downloaded. The file will be reopened.")});
    {
        auto record = kestrin::getRecordForUUID<kestrin::Note>(production(), noteB);
        ASSERT_TRUE(record);
        record->setNote(QStringLiteral("Seen by the creator"));
        kestrin::UnitOfWork work(production());
        ASSERT_TRUE(work.save(record));
        ASSERT_TRUE(work.commit());
    }
    EXPECT_EQ(publishA(), QStringList());
    publishB();

    EXPECT_EQ(count(production(),
                    "SELECT COUNT(*) FROM tblIntExt WHERE IntExtUUID = ? AND "
                    "Title = 'INTERIOR B'",
                    {QLatin1String(kSeededIntKey)}),
              1);
    EXPECT_EQ(
        test::queryValue(copy->database(),
                         QStringLiteral("SELECT Note FROM tblNote WHERE NoteUUID = ?"), {note})
            .toString(),
        QStringLiteral("Bring <e~!> as written"));
    const QMap<QString, QStringList> rowsA = test::sharedRows(production().database());
    const QMap<QString, QStringList> rowsB = test::sharedRows(copy->database());
    EXPECT_TRUE(rowsA == rowsB) << test::sharedRowDifferences(rowsA, rowsB).toStdString();
    // The rows compared hold the edits, the attachment's bytes among them.
    EXPECT_EQ(rowsB.value(QStringLiteral("tblNote")).size(), 2);
    EXPECT_EQ(rowsB.value(QStringLiteral("tblAttachment"))
                  .filter(QLatin1String(QByteArray("floor plan bytes").toHex().toUpper()))
                  .size(),
              1);
    EXPECT_EQ(unsent(production()), 0);
    EXPECT_EQ(unsent(*copy), 0);

    // The batches (the first publish and four updates) are kept where the configuration puts
    // the service's tables: on PostgreSQL the service made no file of its own.
    EXPECT_EQ(QFileInfo::exists(databasePath()),
              GetParam() == system::ServiceDatabase::Kind::SQLite);
    const system::ServiceResult batches =
        system::openServiceDatabase(databasePath())->run("SELECT COUNT(*) FROM tblSharedBatch");
    ASSERT_EQ(batches.rows.size(), 1);
    EXPECT_EQ(batches.rows.front().integer(0), 5);
}

TEST_P(TwoUsersServerTest, ACutUploadKeepsTheBatchAndTheNextPublishSendsItOnce) {
    shareWithB();
    ASSERT_FALSE(HasFatalFailure());
    const QString note = addNote(production(), QStringLiteral("cut on the way"));
    const qint64 before = unsent(production());
    ASSERT_GT(before, 0);

    uploads->cutEvery("PUT", test::CuttingProxy::Side::Request, 300);
    const QStringList cut = publishA();
    uploads->stopCutting();
    ASSERT_EQ(cut.size(), 1);
    EXPECT_TRUE(cut.front().startsWith(
        QStringLiteral("Send File Updates: The updates could not be uploaded.")))
        << cut.front().toStdString();
    EXPECT_GT(uploads->cuts(), 0);
    // The batch waits in flight, under its UUID, for the next publish.
    EXPECT_EQ(unsent(production()), before);
    EXPECT_EQ(count(production(),
                    "SELECT COUNT(*) FROM tblDataChangeLog WHERE BatchUUID <> '' "
                    "AND ServerBatchID = -1"),
              before);
    // The service took no batch: B receives nothing.
    EXPECT_EQ(publishB(), QStringList());
    EXPECT_EQ(noteCount(*copy, note), 0);

    EXPECT_EQ(publishA(), QStringList());
    EXPECT_EQ(unsent(production()), 0);
    EXPECT_EQ(count(production(),
                    "SELECT COUNT(DISTINCT ServerBatchID) FROM tblDataChangeLog "
                    "WHERE RecordUUID = ?",
                    {note}),
              1);
    publishB();
    EXPECT_EQ(noteCount(*copy, note), 1);
}

TEST_P(TwoUsersServerTest, ACutDownloadAppliesNothingAndKeepsTheBatch) {
    shareWithB();
    ASSERT_FALSE(HasFatalFailure());
    const QString note = addNote(production(), QStringLiteral("from A"));
    EXPECT_EQ(publishA(), QStringList());
    const char* downloaded = "SELECT LastDataSharingBatchIDDownloaded FROM tblProduction";
    const qint64 before = count(*copy, downloaded);

    storage->cutEvery("GET", test::CuttingProxy::Side::Answer, 100);
    const QStringList cut = publishB();
    storage->stopCutting();
    ASSERT_EQ(cut.size(), 1);
    EXPECT_TRUE(cut.front().startsWith(QStringLiteral("Download File: Unable to complete")))
        << cut.front().toStdString();
    EXPECT_GT(storage->cuts(), 0);
    EXPECT_EQ(noteCount(*copy, note), 0);
    EXPECT_EQ(count(*copy, downloaded), before);

    publishB();  // whole this time
    EXPECT_EQ(noteCount(*copy, note), 1);
    EXPECT_GT(count(*copy, downloaded), before);
}

TEST_P(TwoUsersServerTest, AChangeMadeWhileThePublishRunsGoesWithTheNextOne) {
    shareWithB();
    ASSERT_FALSE(HasFatalFailure());
    const QString early = addNote(production(), QStringLiteral("early"));
    QString late;
    EXPECT_EQ(publishA(false, [&] { late = addNote(production(), QStringLiteral("late")); }),
              QStringList());
    EXPECT_GT(unsent(production()), 0);
    publishB();
    EXPECT_EQ(noteCount(*copy, early), 1);
    EXPECT_EQ(noteCount(*copy, late), 0);

    EXPECT_EQ(publishA(), QStringList());
    EXPECT_EQ(unsent(production()), 0);
    publishB();
    EXPECT_EQ(noteCount(*copy, late), 1);
}

TEST_P(TwoUsersServerTest, AStrangerOrAWrongDeviceSecretIsRefusedEveryTransfer) {
    shareWithB();
    ASSERT_FALSE(HasFatalFailure());
    const User stranger = createUser(QStringLiteral("cecilia"));
    QString altered = a.account.deviceID;
    altered[1] = altered[1] == u'x' ? u'y' : u'x';
    struct Caller {
        const char* who;
        QString login;
        QString password;
        QString device;
    };
    const Caller callers[] = {
        {"stranger", stranger.login(), stranger.password(), stranger.account.deviceID},
        {"wrong device", a.login(), QString(), altered},
    };
    const kestrin::TRScheduleRequests requests(transport->configuration());
    for (const Caller& caller : callers) {
        const kestrin::RequestDictionary values{
            {keyText(kestrin::TRSOAPLogin), caller.login},
            {keyText(kestrin::TRSOAPPassword), caller.password},
            {keyText(kestrin::TRSOAPProductionUUID), production().productionUUID()},
            {keyText(kestrin::TRSOAPContainerName), QStringLiteral("c") + caller.login},
            {keyText(kestrin::TRSOAPBlobName), QStringLiteral("b") + caller.login},
            {keyText(kestrin::TRSOAPUsingPrivateDatabase), QStringLiteral("Y")},
            {keyText(kestrin::TRSOAPLastUploadedBatchID), QStringLiteral("0")},
            {keyText(kestrin::TRSOAPLastDownloadedBatchID), QStringLiteral("0")},
        };
        const std::pair<kestrin::SoapOperationId, std::optional<kestrin::TarvSOAPRequest>> asked[] =
            {
                {kestrin::SoapOperationId::prepareToPublish, requests.prepareToPublish(values)},
                {kestrin::SoapOperationId::requestUpdatesFast, requests.requestUpdatesFast(values)},
                {kestrin::SoapOperationId::requestProjectFile, requests.requestProjectFile(values)},
            };
        for (auto [operation, request] : asked) {
            ASSERT_TRUE(request);
            request->setCallerDevice(caller.device);
            const SharingAnswer answer = readSharingAnswer(transport->send(*request), operation,
                                                           transport->configuration().scramblerKey);
            EXPECT_TRUE(answer.failed) << caller.who;
            EXPECT_EQ(answer.fields.value(0), QStringLiteral("Failure"))
                << caller.who << ": " << answer.text.toStdString();
        }
    }

    // The program's log names no password, device secret, account key or signature.
    const QString log = server.stopAndReadLog();
    EXPECT_TRUE(log.contains(QLatin1String("prepareToPublish"))) << log.toStdString();
    for (const QString& secret :
         {a.password(), b.password(), stranger.password(), a.account.deviceID, b.account.deviceID,
          stranger.account.deviceID, altered, QString::fromLatin1(test::BlobEmulator::accountKey()),
          QStringLiteral("sig=")}) {
        EXPECT_FALSE(log.contains(secret)) << secret.toStdString() << " in\n" << log.toStdString();
    }
}

// Two server programs over one PostgreSQL database, each in a folder of its own.
class TwoServersOverOneDatabaseTest : public TwoUsersServerTest {
protected:
    // Starts the second program over the first one's database and makes `transport` reach it;
    // the first one's transport is kept in `firstTransport`.
    void switchToSecondServer() {
        const QString folder = home.path() + QStringLiteral("/second service");
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString database = folder + QStringLiteral("/tarvo-system.db");
        const std::optional<QString> shared =
            system::readDatabaseConnection(system::serviceConfigurationPath(databasePath()));
        ASSERT_TRUE(shared);
        ASSERT_TRUE(system::writeBlobStoreSettings(system::serviceConfigurationPath(database),
                                                   blobAccount));
        ASSERT_TRUE(
            test::nameDatabaseInConfiguration(system::serviceConfigurationPath(database), *shared));
        ASSERT_TRUE(second.start({QStringLiteral("--database"), database}));
        kestrin::UserDefaults& defaults = kestrin::UserDefaults::standard();
        defaults.setString(keyText(TRServiceHostSetting), second.address());
        firstTransport = std::exchange(transport, makeServiceTransport(defaults));
    }
    void switchToFirstServer() { std::swap(transport, firstTransport); }

    test::SystemServerProcess second;
    std::unique_ptr<ServiceTransport> firstTransport;
};

TEST_P(TwoServersOverOneDatabaseTest, APublishThroughOneServerReachesTheOtherUserThroughAnother) {
    shareWithB();
    ASSERT_FALSE(HasFatalFailure());
    const QString noteA = addNote(production(), QStringLiteral("Sent through the first"));
    ASSERT_EQ(publishA(), QStringList());

    switchToSecondServer();
    ASSERT_FALSE(HasFatalFailure());
    const QString noteB = addNote(*copy, QStringLiteral("Sent through the second"));
    EXPECT_EQ(publishB(), QStringList{QStringLiteral("Download Updates: Updates have been "
                                                     "downloaded. The file will be reopened.")});
    EXPECT_EQ(noteCount(*copy, noteA), 1);

    switchToFirstServer();
    EXPECT_EQ(publishA(), QStringList{QStringLiteral("Download Updates: Updates have been "
                                                     "downloaded. The file will be reopened.")});
    EXPECT_EQ(noteCount(production(), noteB), 1);
    EXPECT_EQ(unsent(production()), 0);
    EXPECT_EQ(unsent(*copy), 0);
    const QString log = second.stopAndReadLog();
    EXPECT_TRUE(log.contains(QLatin1String("requestUpdatesFast"))) << log.toStdString();
}

// Blob storage of the test's own, which stops (its process held, its connections open) while B
// fetches a large attachment of A's, once a megabyte of it came: the fetch is given up seconds
// after its last byte moved, or at once when B cancels it from the sheet, and B's file stays
// byte-identical; once storage goes on, the next publish brings the attachment.
class FrozenStorageTest : public TwoUsersServerTest {
protected:
    QUrl blobEndpoint() const override { return own.endpoint(); }

    test::OwnBlobEmulator own;
};

TEST_P(FrozenStorageTest, AStoreThatStopsMidDownloadEndsTheFetchAndLeavesTheFileAsItWas) {
    shareWithB();
    ASSERT_FALSE(HasFatalFailure());
    const QString attached = copyFolder.filePath(QStringLiteral("reel.bin"));
    constexpr qsizetype kAttachedBytes = qsizetype(24) << 20;
    {
        QByteArray bytes(kAttachedBytes, Qt::Uninitialized);
        QRandomGenerator generator(108);
        generator.fillRange(reinterpret_cast<quint32*>(bytes.data()),
                            bytes.size() / qsizetype(sizeof(quint32)));
        QFile out(attached);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        ASSERT_EQ(out.write(bytes), bytes.size());
    }
    {
        kestrin::UnitOfWork work(production());
        ASSERT_TRUE(kestrin::attachFileToEntityUUID(production(), QStringLiteral("entity-1"),
                                                    attached, QStringLiteral("Reel"), false, work));
        ASSERT_TRUE(work.commit());
    }
    ASSERT_EQ(publishA(), QStringList());
    const QByteArray before = test::fileHash(copyPath);

    for (const bool cancelled : {false, true}) {
        SCOPED_TRACE(cancelled ? "cancelled" : "stalled");
        logInAs(b);
        QStringList alerts;
        SharingJobUi ui = test::recordingJobUi(alerts);
        bool frozen = false;
        // Once the service has placed the download (its own reads of storage are done), the
        // store stops a megabyte into the fetch.
        ui.setProgressMessage = [&](const QString& message) {
            if (message.startsWith(QStringLiteral("Downloading data from server."))) {
                storage->onAnswerBytes("GET", qint64(1) << 20, [&] {
                    own.freeze();
                    frozen = true;
                });
            }
        };
        std::function<void()> cancel;
        ui.offerCancel = [&cancel](std::function<void()> offered) { cancel = std::move(offered); };
        SharingJob job(*transport, *copy, copyPath, uploads->address(), ui);
        QSignalSpy ended(&job, &SharingJob::ended);
        ASSERT_TRUE(job.publish({b.login(), b.password(), b.account.userUUID}));
        ASSERT_TRUE(test::waitFor([&] { return frozen; }, 30000));
        if (cancelled) {
            // The sheet offers Cancel while the fetch stands.
            ASSERT_TRUE(cancel);
            cancel();
        }
        // In seconds, where a stopped store held the user for ten minutes.
        ASSERT_TRUE(!ended.isEmpty() || ended.wait(cancelled ? 5000 : 45000));
        EXPECT_FALSE(cancel);
        EXPECT_EQ(alerts, QStringList{QStringLiteral("Download File: Unable to complete the "
                                                     "downloading process due to: %1")
                                          .arg(cancelled ? QStringLiteral("the transfer was "
                                                                          "cancelled")
                                                         : QStringLiteral("storage stopped "
                                                                          "answering"))})
            << alerts.join(u'\n').toStdString();
        EXPECT_EQ(test::fileHash(copyPath), before);
        own.thaw();
    }
    EXPECT_EQ(publishB(), QStringList{QStringLiteral("Download Updates: Updates have been "
                                                     "downloaded. The file will be reopened.")});
    EXPECT_EQ(
        count(*copy,
              "SELECT COUNT(*) FROM tblAttachment WHERE length(FileObject) = CAST(? AS INTEGER)",
              {QString::number(kAttachedBytes)}),
        1);
}

// The store stops (its process held, its connections open) while A sends updates: the server's
// wait on it for A's step holds none of B's requests, A's sheet offers Cancel while the service
// waits and ends the job at once with it, and without it the job ends when the service gives up
// on storage, naming that cause. Once storage goes on, the updates reach B.
TEST_P(FrozenStorageTest, AStoreThatStopsHoldsOnlyTheStepThatWaitsOnIt) {
    shareWithB();
    ASSERT_FALSE(HasFatalFailure());
    const QString note = addNote(production(), QStringLiteral("Sent while storage stood"));
    own.freeze();
    for (const bool cancelled : {true, false}) {
        SCOPED_TRACE(cancelled ? "cancelled" : "given up");
        logInAs(a);
        QStringList alerts;
        SharingJobUi ui = test::recordingJobUi(alerts);
        std::function<void()> cancel;
        ui.offerCancel = [&cancel](std::function<void()> offered) { cancel = std::move(offered); };
        SharingJob job(*transport, production(), file.path(), uploads->address(), ui);
        QSignalSpy ended(&job, &SharingJob::ended);
        ASSERT_TRUE(job.publish({a.login(), a.password(), a.account.userUUID}));
        // The sheet offers Cancel while the service waits on storage for the container.
        ASSERT_TRUE(test::waitFor([&] { return bool(cancel); }, 10000));
        QTest::qWait(500);
        // B's request to the same server is answered meanwhile, before A's step ends.
        logInAs(b);
        const SharingStatusResult status =
            client->sharingStatus(production().productionUUID(), participantB, b.account.deviceID);
        logInAs(a);
        EXPECT_TRUE(status.succeeded()) << status.errorMessage.toStdString();
        EXPECT_TRUE(ended.isEmpty()) << "B was answered only once A's step had ended";
        const QString unable =
            QStringLiteral("Send File Updates: Unable to prepare to upload the data updates.");
        if (cancelled) {
            cancel();
            // Within a second, where the service waits on storage for twenty.
            ASSERT_TRUE(!ended.isEmpty() || ended.wait(1000));
            EXPECT_EQ(alerts, QStringList{unable});
        } else {
            ASSERT_TRUE(!ended.isEmpty() || ended.wait(45000));
            EXPECT_EQ(
                alerts,
                QStringList{unable + QStringLiteral(" The storage service is not answering.")});
        }
        EXPECT_FALSE(cancel);
    }
    own.thaw();
    EXPECT_EQ(publishA(), QStringList());
    EXPECT_EQ(publishB(), QStringList{QStringLiteral("Download Updates: Updates have been "
                                                     "downloaded. The file will be reopened.")});
    EXPECT_EQ(noteCount(*copy, note), 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, FrozenStorageTest,
                         ::testing::Values(system::ServiceDatabase::Kind::PostgreSQL),
                         test::backendName);

INSTANTIATE_TEST_SUITE_P(Backends, TwoServersOverOneDatabaseTest,
                         ::testing::Values(system::ServiceDatabase::Kind::PostgreSQL),
                         test::backendName);

INSTANTIATE_TEST_SUITE_P(Backends, TwoUsersServerTest,
                         ::testing::Values(system::ServiceDatabase::Kind::SQLite,
                                           system::ServiceDatabase::Kind::PostgreSQL),
                         test::backendName);

TEST(SystemServerListeningTest, WithoutACertificateTheProgramKeepsToLoopback) {
    for (const QString& address : {QStringLiteral("0.0.0.0"), QStringLiteral("::")}) {
        const test::SystemServerProcess::Run run =
            test::SystemServerProcess::runToEnd({QStringLiteral("--listen"), address});
        EXPECT_NE(run.exitCode, 0) << address.toStdString();
        EXPECT_FALSE(run.output.contains(QLatin1String("Listening on")))
            << run.output.toStdString();
    }
}

}  // namespace
}  // namespace tarvo::two_users_server
