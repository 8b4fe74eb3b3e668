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

#include "two_users_server.h"

#include <gtest/gtest.h>

namespace tarvo::two_users_server {
namespace {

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
