// The two users' walk through the server program (two_users_server.h) over blob storage of the
// test's own, which stops (its process held, its connections open) while a step of a publish, a
// download or a fetch waits on it: only that step is held, the sheet offers Cancel while it waits,
// which ends the job at once and without a word, and without it the job ends when the service
// gives up, naming the cause. Once storage goes on, every step goes through.

#include "two_users_server.h"

#include "support/own_blob_emulator.h"

#include <QRandomGenerator>
#include <QTest>

#include <gtest/gtest.h>

namespace tarvo::two_users_server {
namespace {

// Blob storage of the test's own, which stops (its process held, its connections open) while B
// fetches a large attachment of A's, once a megabyte of it came: the fetch is given up seconds
// after its last byte moved, or at once and without a word when B cancels it from the sheet, and
// B's file stays byte-identical; once storage goes on, the next publish brings the attachment.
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
        // The user's own Cancel ends the job without a word.
        EXPECT_EQ(alerts, cancelled ? QStringList()
                                    : QStringList{QStringLiteral(
                                          "Download File: Unable to complete the downloading "
                                          "process due to: storage stopped answering")})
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
// waits and ends the job at once and without a word with it, and without it the job ends when the
// service gives up on storage, naming that cause. Once storage goes on, the updates reach B.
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
            // Within a second, where the service waits on storage for twenty, and without the
            // alert of a failed step (which asked him to write to the support address about his
            // own Cancel).
            ASSERT_TRUE(!ended.isEmpty() || ended.wait(1000));
            EXPECT_EQ(alerts, QStringList()) << alerts.join(u'\n').toStdString();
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

// While the store stands, B downloads the production again from the projects window: the
// service answers the file's request only once storage made its container, and the sheet offers
// Cancel meanwhile, which ends the download within a second, without a word, the target never
// made. Once storage goes on, the download goes through.
TEST_P(FrozenStorageTest, ADownloadWaitingOnAStoppedStoreEndsAtOnceWithCancel) {
    shareWithB();
    ASSERT_FALSE(HasFatalFailure());
    logInAs(b);
    const QString target = copyFolder.filePath(QStringLiteral("Talvi again.tarvo"));
    QStringList told;
    QStringList opened;
    std::function<void()> cancel;
    ProjectDownload download(
        *transport,
        test::recordingDownloadUi(told, opened, [&cancel](std::function<void()> offered) {
            cancel = std::move(offered);
        }));
    QSignalSpy ended(&download, &ProjectDownload::ended);
    own.freeze();
    ASSERT_TRUE(download.start(production().productionUUID(), target, b.login(), b.password()));
    ASSERT_TRUE(test::waitFor([&] { return bool(cancel); }, 10000));
    QTest::qWait(500);
    ASSERT_TRUE(ended.isEmpty());
    cancel();
    ASSERT_TRUE(!ended.isEmpty() || ended.wait(1000));
    EXPECT_FALSE(cancel);
    EXPECT_EQ(told, QStringList()) << told.join(u'\n').toStdString();
    EXPECT_EQ(opened, QStringList());
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_FALSE(QFile::exists(ProjectDownload::partialPath(target)));

    own.thaw();
    ASSERT_TRUE(download.start(production().productionUUID(), target, b.login(), b.password()));
    ASSERT_TRUE(ended.wait(30000));
    EXPECT_EQ(opened, QStringList{target}) << told.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Backends, FrozenStorageTest,
                         ::testing::Values(system::ServiceDatabase::Kind::PostgreSQL),
                         test::backendName);

}  // namespace
}  // namespace tarvo::two_users_server
