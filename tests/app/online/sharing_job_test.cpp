// Publishing and receiving between two real copies of one production over blob storage (the
// emulator the test command starts) and a stand-in of the service's sharing answers: the first
// publish uploads the file and takes the service's batch; update publishes send inserts, updates,
// deletes and an attachment's blob and bring the other copy's changes back; a refused upload
// leaves the rows unsent for the next publish, a cut download applies nothing, and "nothing to
// download" records the batch just sent.

#include "app/online/sharing_job.h"

#include "app/shell/application_defaults.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/notes/attachment_from_file.h"
#include "kestrin/platform/user_defaults.h"
#include "kestrin/records/attachment.h"
#include "kestrin/records/int_ext.h"
#include "kestrin/records/note.h"
#include "kestrin/schema/new_production_file.h"
#include "kestrin/sharing/sharing_changes.h"
#include "kestrin/sharing/sharing_snapshot.h"
#include "support/app/recording_job_ui.h"
#include "support/app/sharing_stand_in.h"
#include "support/files/catalogue_files.h"
#include "support/files/production_file.h"
#include "support/log_capture.h"
#include "support/signal_recorder.h"
#include "support/temp_folder.h"

#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

namespace tarvo {
namespace {

using test::ProductionFile;

// Keys of built-in rows every new production file holds.
constexpr char kIntKey[] = "e2b298d5-8f3f-499e-9e51-655203d11040";
constexpr char kIntExtKey[] = "4abdc3d4-becd-4a49-8424-1e2f71765e8b";

// One copy of the production with its job and what the job showed: the creator's new file, or
// a copy of it as the service hands it to another participant (its snapshot), opened.
struct Copy {
    explicit Copy(const QString& title) : made(std::make_unique<ProductionFile>(title)) {}
    explicit Copy(kestrin::Production& original) {
        m_path = m_folder.filePath(QStringLiteral("copy.tarvo"));
        QString error;
        EXPECT_TRUE(kestrin::writeSharingSnapshot(original, m_path, &error)) << error.toStdString();
        opened = kestrin::openProductionFile(m_path, false, nullptr, &error);
        EXPECT_TRUE(opened) << error.toStdString();
    }
    ~Copy() {
        job.reset();
        if (opened) {
            opened->closeDatabase();
        }
    }

    test::TempFolder m_folder;
    QString m_path;
    std::unique_ptr<ProductionFile> made;
    std::unique_ptr<kestrin::Production> opened;
    QStringList alerts;    // "title: message"
    QStringList progress;  // the progress sheet's messages
    int reopened = 0;
    std::unique_ptr<SharingJob> job;

    bool isOpen() const { return made ? made->isOpen() : opened != nullptr; }
    kestrin::Production& production() { return made ? made->production() : *opened; }
    QString path() const { return made ? made->path() : m_path; }
    qint64 count(const char* sql, const QStringList& values = {}) {
        kestrin::Statement statement(production().database(), sql);
        EXPECT_TRUE(statement.isPrepared()) << sql;
        test::bindTexts(statement, values);
        return statement.step() == SQLITE_ROW ? statement.columnInteger(0) : 0;
    }
    QString text(const char* sql, const QStringList& values = {}) {
        kestrin::Statement statement(production().database(), sql);
        EXPECT_TRUE(statement.isPrepared()) << sql;
        test::bindTexts(statement, values);
        return statement.step() == SQLITE_ROW ? statement.columnText(0) : QString();
    }

    void makeJob(test::SharingStandIn& service) {
        SharingJobUi ui = test::recordingJobUi(alerts);
        ui.reopen = [this] { ++reopened; };
        ui.setProgressMessage = [this](const QString& message) { progress.append(message); };
        job = std::make_unique<SharingJob>(service, production(), path(),
                                           service.configuration().blobStorageURL, ui);
    }

    // Runs one publish to its end; `meanwhile` runs once it started.
    // `uploadCopy`: a new copy of the file goes up after the download.
    void publish(const std::function<void()>& meanwhile = {}, bool uploadCopy = false) {
        alerts.clear();
        progress.clear();
        QSignalSpy ended(job.get(), &SharingJob::ended);
        ASSERT_TRUE(job->publish(
            {QStringLiteral("login"), QStringLiteral("secret"), QStringLiteral("user")},
            uploadCopy));
        EXPECT_FALSE(job->publish({}));  // one job at a time
        if (meanwhile) {
            meanwhile();
        }
        ASSERT_TRUE(ended.wait(60000));
    }

    void execute(const char* sql) {
        EXPECT_EQ(kestrin::executeStatement(production().database(), sql), SQLITE_DONE) << sql;
    }
    // An actor who accepted the invitation and has no copy yet.
    void addAcceptedActor() {
        execute(
            "INSERT INTO tblActor (ActorUUID, FirstName, DataSharingStatus) VALUES ('actor-1', "
            "'Sofia', 99)");
    }
    qint64 actorStatus() {
        return count("SELECT DataSharingStatus FROM tblActor WHERE ActorUUID = 'actor-1'");
    }

    QString intTitle() {
        return text("SELECT Title FROM tblIntExt WHERE IntExtUUID=?", {QLatin1String(kIntKey)});
    }
    void setIntTitle(const QString& title) {
        auto record = std::make_shared<kestrin::IntExt>();
        ASSERT_TRUE(record->loadFromPrimaryKey(QLatin1String(kIntKey), production()));
        record->setTitle(title);
        kestrin::UnitOfWork work(production());
        ASSERT_TRUE(work.save(record));
        ASSERT_TRUE(work.commit());
    }
};

class SharingJobTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(service.isReady());
        ASSERT_TRUE(a.isOpen());
        a.production().setFileCreatorRegisteredFlag(1);
        ASSERT_TRUE(a.production().save());
        a.makeJob(service);
    }

    // A first-publishes; B is then the copy another participant gets from the service.
    void publishFirst() {
        a.publish();
        ASSERT_TRUE(
            a.alerts.contains(QStringLiteral("Publish File: Publish completed successfully.")))
            << a.alerts.join(u'\n').toStdString();
        b = std::make_unique<Copy>(a.production());
        ASSERT_TRUE(b->isOpen());
        b->makeJob(service);
    }

    QString addNote(Copy& copy, const QString& text) {
        auto note = std::make_shared<kestrin::Note>();
        note->setEntityUUID(QStringLiteral("entity-1"));
        note->setNote(text);
        kestrin::UnitOfWork work(copy.production());
        EXPECT_TRUE(work.insert(note));
        EXPECT_TRUE(work.commit());
        return note->noteUUID();
    }

    test::SharingStandIn service;
    Copy a{QStringLiteral("Copy A")};
    std::unique_ptr<Copy> b;
    test::TempFolder folder;
};

TEST_F(SharingJobTest, TwoCopiesExchangeTheirChangesAndTheLaterBatchWinsAColumnBothChanged) {
    publishFirst();
    EXPECT_EQ(service.answered().mid(0, 2), (QStringList{QStringLiteral("prepareToPublish"),
                                                         QStringLiteral("parsePublishedFile")}));
    EXPECT_FALSE(a.production().publishedDate().isEmpty());
    EXPECT_EQ(a.count("SELECT LastDataSharingBatchIDDownloaded FROM tblProduction"), 1);

    // A inserts a note, attaches a file, deletes a row and renames another.
    const QString attached = folder.filePath(QStringLiteral("plan.txt"));
    {
        QFile out(attached);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("floor plan bytes");
    }
    const QString note = addNote(a, QStringLiteral("Bring <e~!> as written"));
    kestrin::AttachmentPtr attachment;
    {
        auto both = std::make_shared<kestrin::IntExt>();
        ASSERT_TRUE(both->loadFromPrimaryKey(QLatin1String(kIntExtKey), a.production()));
        kestrin::UnitOfWork work(a.production());
        attachment = kestrin::attachFileToEntityUUID(a.production(), QStringLiteral("entity-1"),
                                                     attached, QStringLiteral("Plan"), false, work);
        ASSERT_TRUE(attachment);
        ASSERT_TRUE(work.softDelete(both, QStringLiteral("group-1")));
        ASSERT_TRUE(work.commit());
    }
    a.setIntTitle(QStringLiteral("INTERIOR A"));
    a.publish();
    EXPECT_TRUE(a.alerts.isEmpty()) << a.alerts.join(u'\n').toStdString();
    ASSERT_EQ(service.batches().size(), 1u);
    EXPECT_FALSE(service.batches().front().blobs.empty());  // the file beside its record
    EXPECT_EQ(a.count("SELECT COUNT(*) FROM tblDataChangeLog WHERE ServerBatchID <= 0"), 0);

    // B changed the same column later: its batch comes after A's.
    b->setIntTitle(QStringLiteral("INTERIOR B"));
    b->publish();
    EXPECT_EQ(b->reopened, 1);
    EXPECT_EQ(b->count("SELECT COUNT(*) FROM tblDataChangeLog WHERE ServerBatchID <= 0"), 0);
    EXPECT_EQ(b->text("SELECT Note FROM tblNote WHERE NoteUUID=?", {note}),
              QStringLiteral("Bring <e~!> as written"));
    EXPECT_EQ(b->text("SELECT CAST(FileObject AS TEXT) FROM tblAttachment WHERE "
                      "AttachmentUUID=?",
                      {attachment->attachmentUUID()}),
              QStringLiteral("floor plan bytes"));
    EXPECT_EQ(b->count("SELECT DeletedFlag FROM tblIntExt WHERE IntExtUUID=?",
                       {QLatin1String(kIntExtKey)}),
              1);
    EXPECT_EQ(b->intTitle(), QStringLiteral("INTERIOR B"));
    EXPECT_EQ(b->count("SELECT LastDataSharingBatchIDDownloaded FROM tblProduction"),
              service.lastBatchNumber());

    // A, with nothing to send, receives B's batch.
    a.publish();
    EXPECT_EQ(a.intTitle(), QStringLiteral("INTERIOR B"));
    EXPECT_EQ(a.count("SELECT LastDataSharingBatchIDDownloaded FROM tblProduction"),
              service.lastBatchNumber());
    EXPECT_EQ(service.batches().size(), 2u);
    EXPECT_EQ(a.count("SELECT COUNT(*) FROM tblDataChangeLog WHERE ServerBatchID <= 0"), 0);
}

TEST_F(SharingJobTest, ARefusedUploadKeepsTheBatchAndTheNextPublishSendsItOnce) {
    publishFirst();
    addNote(a, QStringLiteral("first"));
    const qint64 unsent = a.count("SELECT COUNT(*) FROM tblDataChangeLog WHERE BatchUUID = ''");
    ASSERT_GT(unsent, 0);
    service.setGrantsReadOnly(true);
    a.publish();
    ASSERT_EQ(a.alerts.size(), 1);
    EXPECT_TRUE(a.alerts.front().startsWith(
        QStringLiteral("Send File Updates: The updates could not be uploaded.")))
        << a.alerts.front().toStdString();
    EXPECT_EQ(a.alerts.front(), QStringLiteral("Send File Updates: The updates could not be "
                                               "uploaded. They are sent again with the next "
                                               "publish."));
    // In flight under one batch UUID until the service acknowledges it.
    EXPECT_EQ(a.count("SELECT COUNT(*) FROM tblDataChangeLog WHERE ServerBatchID = -1"), unsent);
    EXPECT_EQ(a.count("SELECT COUNT(DISTINCT BatchUUID) FROM tblDataChangeLog WHERE "
                      "ServerBatchID = -1"),
              1);
    EXPECT_TRUE(service.batches().empty());
    EXPECT_TRUE(a.production().changesForUpload());

    service.setGrantsReadOnly(false);
    a.publish();
    ASSERT_EQ(service.batches().size(), 1u);
    EXPECT_EQ(qint64(service.batches().front().records.size()), unsent);
    EXPECT_EQ(a.count("SELECT COUNT(*) FROM tblDataChangeLog WHERE ServerBatchID <= 0"), 0);
}

TEST_F(SharingJobTest, AChangeMadeWhileThePublishRunsGoesWithTheNextOne) {
    publishFirst();
    const QString early = addNote(a, QStringLiteral("early"));
    QString late;
    a.publish([&] { late = addNote(a, QStringLiteral("late")); });
    ASSERT_EQ(service.batches().size(), 1u);
    EXPECT_EQ(service.batches().front().records.front().recordUUID, early);
    for (const kestrin::ChangeRecord& record : service.batches().front().records) {
        EXPECT_NE(record.recordUUID, late);
    }
    EXPECT_GT(a.count("SELECT COUNT(*) FROM tblDataChangeLog WHERE BatchUUID = ''"), 0);

    a.publish();
    ASSERT_EQ(service.batches().size(), 2u);
    EXPECT_EQ(service.batches().back().records.front().recordUUID, late);
    EXPECT_EQ(a.count("SELECT COUNT(*) FROM tblDataChangeLog WHERE ServerBatchID <= 0"), 0);
}

// The service may have stored the batch whose answer the job never saw: the next job sends it
// again under the same UUID, and the changes logged since in a batch of their own.
TEST_F(SharingJobTest, AJobThatGoesWithItsBatchInFlightLeavesItForTheNextPublish) {
    publishFirst();
    const QString first = addNote(a, QStringLiteral("in flight"));
    const qint64 unsent = a.count("SELECT COUNT(*) FROM tblDataChangeLog WHERE BatchUUID = ''");
    ASSERT_TRUE(a.job->publish({QStringLiteral("login"), QStringLiteral("secret"), QString()}));
    EXPECT_EQ(a.count("SELECT COUNT(*) FROM tblDataChangeLog WHERE BatchUUID = ''"), 0);
    const QString batch = a.text(
        "SELECT DISTINCT BatchUUID FROM tblDataChangeLog WHERE "
        "ServerBatchID = -1");
    a.job.reset();  // the production closes before any answer came
    EXPECT_EQ(a.count("SELECT COUNT(*) FROM tblDataChangeLog WHERE ServerBatchID = -1"), unsent);
    const QString later = addNote(a, QStringLiteral("logged since"));

    a.makeJob(service);
    a.publish();
    ASSERT_EQ(service.batches().size(), 2u) << a.alerts.join(u'\n').toStdString();
    EXPECT_EQ(service.batches().front().batchUUID, batch);
    EXPECT_EQ(service.batches().front().records.front().recordUUID, first);
    EXPECT_EQ(service.batches().back().records.front().recordUUID, later);
    EXPECT_EQ(a.count("SELECT COUNT(*) FROM tblDataChangeLog WHERE ServerBatchID <= 0"), 0);
}

TEST_F(SharingJobTest, ANewCopyDueGoesUpAfterTheDownloadAndTheTransferFolderGoes) {
    publishFirst();
    addNote(a, QStringLiteral("before the copy"));
    a.publish({}, true);
    EXPECT_TRUE(a.alerts.isEmpty()) << a.alerts.join(u'\n').toStdString();
    EXPECT_EQ(service.answered().mid(service.answered().size() - 3),
              (QStringList{QStringLiteral("requestUpdatesFast"),
                           QStringLiteral("prepareToUploadNewCopyOfFile"),
                           QStringLiteral("newCopyOfFileUploaded")}));
    // What left is a database file, taken while the production stayed open.
    EXPECT_TRUE(service.lastNewCopy().startsWith("SQLite format 3"));
    EXPECT_TRUE(a.production().database());
    a.publish();  // due once only
    EXPECT_EQ(service.answered().last(), QStringLiteral("requestUpdatesFast"));
}

TEST_F(SharingJobTest, ACutDownloadAppliesNothingAndKeepsTheBatchNumber) {
    publishFirst();
    const QString note = addNote(a, QStringLiteral("from A"));
    a.publish();
    ASSERT_EQ(service.batches().size(), 1u);
    const qint64 before = b->count("SELECT LastDataSharingBatchIDDownloaded FROM tblProduction");

    service.setCutNextDownload(true);
    b->publish();
    ASSERT_EQ(b->alerts.size(), 1);
    EXPECT_TRUE(b->alerts.front().startsWith(QStringLiteral("Download File: Unable to complete")));
    EXPECT_EQ(b->reopened, 0);
    EXPECT_EQ(b->count("SELECT COUNT(*) FROM tblNote WHERE NoteUUID=?", {note}), 0);
    EXPECT_EQ(b->count("SELECT LastDataSharingBatchIDDownloaded FROM tblProduction"), before);

    b->publish();  // whole this time
    EXPECT_EQ(b->count("SELECT COUNT(*) FROM tblNote WHERE NoteUUID=?", {note}), 1);
}

// The apply counts the file's records on the progress sheet as it goes, up to all of them before
// the clean-up is asked for.
TEST_F(SharingJobTest, TheApplyCountsTheRecordsOfTheDownloadedFile) {
    publishFirst();
    for (int note = 0; note < 3; ++note) {
        addNote(*b, QStringLiteral("note %1").arg(note));
    }
    b->publish();
    a.publish();
    const qsizetype cleanup = a.progress.indexOf(QStringLiteral("Requesting server cleanup."));
    ASSERT_GT(cleanup, 0) << a.progress.join(u'|').toStdString();
    const QRegularExpression counting(
        QStringLiteral("^Processing (\\d+) of (\\d+) records.\nThis process could take "
                       "several minutes.$"));
    const QRegularExpressionMatch last = counting.match(a.progress.at(cleanup - 1));
    ASSERT_TRUE(last.hasMatch()) << a.progress.join(u'|').toStdString();
    EXPECT_EQ(last.captured(1), last.captured(2));
    EXPECT_GE(last.captured(2).toInt(), 3);
    for (const QString& message : a.progress) {
        const QRegularExpressionMatch shown = counting.match(message);
        if (shown.hasMatch()) {
            EXPECT_GE(shown.captured(1).toInt(), 1) << message.toStdString();
        }
    }
    EXPECT_EQ(a.alerts, QStringList{QStringLiteral(
                            "Download Updates: Updates have been downloaded. The file will be "
                            "reopened.")});
}

// The request for updates and its closing request each give up after 240 s in all.
TEST_F(SharingJobTest, TheDownloadsRequestsGiveUpAfterFourMinutes) {
    publishFirst();
    addNote(*b, QStringLiteral("from b"));
    b->publish();
    a.publish();
    ASSERT_TRUE(service.answered().contains(QStringLiteral("doneDownloadingUpdates")))
        << a.alerts.join(u'\n').toStdString();
    EXPECT_EQ(service.timeoutOf(QStringLiteral("requestUpdatesFast")), 240);
    EXPECT_EQ(service.timeoutOf(QStringLiteral("doneDownloadingUpdates")), 240);
}

TEST_F(SharingJobTest, NothingToDownloadRecordsTheBatchJustSent) {
    publishFirst();
    addNote(a, QStringLiteral("alone"));
    a.publish();
    EXPECT_TRUE(a.alerts.isEmpty()) << a.alerts.join(u'\n').toStdString();
    EXPECT_EQ(service.answered().last(2), (QStringList{QStringLiteral("parseUpdateFile"),
                                                       QStringLiteral("requestUpdatesFast")}));
    EXPECT_EQ(a.count("SELECT LastDataSharingBatchIDDownloaded FROM tblProduction"),
              service.lastBatchNumber());
    EXPECT_EQ(a.reopened, 0);
}

TEST_F(SharingJobTest, AFailedFirstPublishLeavesTheProductionUnpublished) {
    const QString unpublished = a.text("SELECT PublishedDate FROM tblProduction");
    service.failNext(QStringLiteral("parsePublishedFile"));
    a.publish();
    ASSERT_EQ(a.alerts.size(), 1);
    EXPECT_EQ(a.alerts.front(), QStringLiteral("Publish File: Unable to complete the publishing "
                                               "process due to: refused by the test"));
    EXPECT_TRUE(a.production().publishedDate().isEmpty());
    EXPECT_EQ(a.text("SELECT PublishedDate FROM tblProduction"), unpublished);
}

// The accepted who now hold a copy are reported after a first publish and marked sharing; a
// refused report says so and leaves them accepted, to be reported again.
TEST_F(SharingJobTest, AFirstPublishReportsTheAcceptedAndMarksThemSharing) {
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "refused" : "taken");
        Copy creator(QStringLiteral("Creator"));
        creator.production().setFileCreatorRegisteredFlag(1);
        ASSERT_TRUE(creator.production().save());
        creator.addAcceptedActor();
        creator.makeJob(service);
        if (refused) {
            service.failNext(QStringLiteral("updateAcceptedInvitations"));
        }
        creator.publish();
        EXPECT_EQ(service.answered().last(2),
                  (QStringList{QStringLiteral("parsePublishedFile"),
                               QStringLiteral("updateAcceptedInvitations")}));
        EXPECT_EQ(creator.actorStatus(), refused ? 99 : 3);
        // No request to contact an address nobody set.
        EXPECT_EQ(creator.alerts.contains(QStringLiteral("Post Updated Invitation Acceptances: "
                                                         "Server was unable to update accepted "
                                                         "invitations.")),
                  refused)
            << creator.alerts.join(u'\n').toStdString();
        EXPECT_TRUE(creator.alerts.filter(QStringLiteral("Please contact")).isEmpty());
        EXPECT_FALSE(creator.production().publishedDate().isEmpty());
    }
}

TEST_F(SharingJobTest, WithNoOneAcceptedNoReportIsSent) {
    publishFirst();
    EXPECT_FALSE(service.answered().contains(QStringLiteral("updateAcceptedInvitations")));
}

// However the new copy's upload ends, the notification is posted once with the last answer; the
// accepted are reported only once the service confirmed the copy.
TEST_F(SharingJobTest, ANewCopysEndIsAnnouncedWithTheAnswerAndAConfirmedCopyReportsTheAccepted) {
    struct Case {
        const char* failing;  // the request refused, or none
        QString announced;
        qint64 actorStatus;
    };
    const QString refusal = QStringLiteral("Failure|refused by the test");
    publishFirst();
    for (const Case& c :
         {Case{"", QStringLiteral("Success"), 3}, Case{"prepareToUploadNewCopyOfFile", refusal, 99},
          Case{"newCopyOfFileUploaded", refusal, 99}}) {
        SCOPED_TRACE(c.failing);
        a.execute("DELETE FROM tblActor WHERE ActorUUID = 'actor-1'");
        a.addAcceptedActor();
        service.failNext(QString::fromLatin1(c.failing));
        std::vector<QString> announced;
        {
            test::SignalRecorder uploaded(a.production().changes<kestrin::SharingChanges>(),
                                          &kestrin::SharingChanges::fileUploadedToCloud);
            a.publish({}, true);
            announced = uploaded.firstArguments();
        }
        EXPECT_EQ(announced, std::vector<QString>{c.announced});
        EXPECT_EQ(a.actorStatus(), c.actorStatus);
        EXPECT_EQ(service.answered().last() == QLatin1String("updateAcceptedInvitations"),
                  c.actorStatus == 3);
    }
}

// Every refusal shows its alert's own text: the support address after "Please contact", and of
// the service's answer only what the alert names (the result after "Failure|", or its field 1),
// but for a first publish the service would not prepare, whose reason and code follow on a line
// of their own. The step that failed and the whole answer go to the log.
TEST_F(SharingJobTest, EachRefusalShowsItsAlertsOwnText) {
    struct Case {
        const char* refused;
        bool published;     // an update publish of A's note, else a first publish of a new copy
        bool otherChanged;  // B sent a change first, for A to download
        bool accepted;      // an accepted actor waits to be reported
        QString alert;
        bool logged;
    };
    const QString contact = QStringLiteral(" Please contact help@example.com");
    const QString key = QString::fromLatin1(kSupportEmailAddressKey);
    kestrin::UserDefaults::standard().setString(key, QStringLiteral("help@example.com"));
    const Case cases[] = {
        {"prepareToPublish", false, false, false,
         "Publish File: Unable to prepare to upload the initial file." + contact +
             QStringLiteral("\nrefused by the test (-60001)"),
         true},
        {"parsePublishedFile", false, false, false,
         QStringLiteral("Publish File: Unable to complete the publishing process due to: "
                        "-60001|refused by the test"),
         false},
        {"updateAcceptedInvitations", false, false, true,
         "Post Updated Invitation Acceptances: Server was unable to update accepted invitations." +
             contact,
         true},
        {"prepareToSendUpdate", true, false, false,
         "Send File Updates: Unable to prepare to upload the data updates." + contact, true},
        {"parseUpdateFile", true, false, false,
         "Parse Updates: Server was unable to parse the updates." + contact +
             QStringLiteral("\n-60001"),
         true},
        {"requestUpdatesFast", true, false, false,
         QStringLiteral("Download File: Unable to complete the downloading process due to: "
                        "-60001|refused by the test"),
         false},
        {"doneDownloadingUpdates", true, true, false,
         "Download Updates: Unable to finalize server cleanup but your file has been "
         "successfully downloaded." +
             contact,
         true},
    };
    publishFirst();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refused);
        Copy creator(QStringLiteral("Creator"));
        Copy* copy = &a;
        if (!c.published) {
            creator.production().setFileCreatorRegisteredFlag(1);
            ASSERT_TRUE(creator.production().save());
            if (c.accepted) {
                creator.addAcceptedActor();
            }
            creator.makeJob(service);
            copy = &creator;
        } else if (c.otherChanged) {
            addNote(*b, QStringLiteral("from B"));
            b->publish();
        } else if (QLatin1String(c.refused) != QLatin1String("requestUpdatesFast")) {
            addNote(a, QStringLiteral("from A"));
        }
        service.failNext(QString::fromLatin1(c.refused),
                         QStringLiteral("Failure|-60001|refused by the test"));
        test::LogCapture log;
        copy->publish();
        EXPECT_TRUE(copy->alerts.contains(c.alert)) << copy->alerts.join(u'\n').toStdString();
        EXPECT_TRUE(copy->alerts.filter(QStringLiteral("\n\n")).isEmpty())
            << copy->alerts.join(u'\n').toStdString();
        EXPECT_EQ(log.contains(QStringLiteral("refused by the test (-60001)")), c.logged)
            << log.lines().join(u'\n').toStdString();
    }
    kestrin::UserDefaults::standard().removeObjectForKey(key);
}

}  // namespace
}  // namespace tarvo
