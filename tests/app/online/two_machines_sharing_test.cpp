// Two users, each on a machine of their own, share one production through two tarvo-system-server
// programs with separate data folders over one PostgreSQL database and one blob account (the
// emulator), each user's application reaching one of them and taking every blob address from its
// replies. A publishes through the first and invites B; B accepts on the first server's invitation
// page over HTTP, following the link of the mail in its outbox, and creates an account there; A
// finds the acceptance and uploads the copy, which B downloads through the second. Changes go both
// ways until both files hold the same rows; A removes B, and B is refused from then on. Then the
// first server dies between storing a batch, or a first publish, and answering it: after a restart
// it is stored once and B gets each change once.

#include "app/crew_views/participant_sharing_flows.h"
#include "app/online/production_registration.h"
#include "app/online/project_download.h"
#include "app/online/sharing_job.h"
#include "app/service_client/account_client.h"
#include "app/service_client/service_transport.h"
#include "app/shell/application_defaults.h"
#include "app/shell/device_secret.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/online/data_sharing_withdrawal.h"
#include "kestrin/online/soap_operation.h"
#include "kestrin/platform/user_defaults.h"
#include "kestrin/records/note.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/scene.h"
#include "kestrin/records/strip.h"
#include "kestrin/schema/new_production_file.h"
#include "support/app/recording_download_ui.h"
#include "support/app/recording_job_ui.h"
#include "support/app/recording_sharing_ui.h"
#include "support/app/service_accounts.h"
#include "support/app/temporary_home.h"
#include "support/app/widget_waiting.h"
#include "support/blob_emulator.h"
#include "support/cutting_proxy.h"
#include "support/files/catalogue_files.h"
#include "support/files/production_file.h"
#include "support/files/shared_rows.h"
#include "support/system_server_process.h"
#include "support/temp_folder.h"
#include "tarvo-system/mail_outbox.h"
#include "tarvo-system/service_configuration_file.h"
#include "tarvo-system/service_database.h"
#include "tarvo-system/service_database_backends.h"

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QUrlQuery>
#include <memory>

#include <gtest/gtest.h>

namespace tarvo::two_machines {
namespace {

QString keyText(const char* key) {
    return QString::fromLatin1(key);
}

// One machine: a data folder with the service's configuration, and its server program.
struct Machine {
    QString folder;
    test::SystemServerProcess server;

    QString database() const { return folder + QStringLiteral("/tarvo-system.db"); }
    bool start(quint16 port = 0) {
        QStringList arguments{QStringLiteral("--database"), database()};
        if (port != 0) {
            arguments << QStringLiteral("--port") << QString::number(port);
        }
        return server.start(arguments);
    }
};

// A page fetched over HTTP: its status and text.
struct Page {
    int status = 0;
    QString text;
};

class TwoMachinesSharingTest : public ::testing::Test {
protected:
    struct User {
        QString login;
        QString password;
        QString userUUID;
        QString deviceID;
    };

    void SetUp() override {
        ASSERT_TRUE(test::BlobEmulator::endpoint().isValid())
            << test::BlobEmulator::problem().toStdString();
        QString problem;
        const QString connection = test::newPostgresDatabase(&problem);
        ASSERT_FALSE(connection.isEmpty()) << problem.toStdString();
        system::BlobStoreSettings blobAccount;
        blobAccount.accountName = test::BlobEmulator::accountName();
        blobAccount.accountKey = test::BlobEmulator::accountKey();
        blobAccount.endpoint = test::BlobEmulator::endpoint();
        for (Machine* machine : {&one, &two}) {
            machine->folder = home.path() + (machine == &one ? QStringLiteral("/machine one")
                                                             : QStringLiteral("/machine two"));
            ASSERT_TRUE(QDir().mkpath(machine->folder));
            const QString configuration = system::serviceConfigurationPath(machine->database());
            ASSERT_TRUE(system::writeBlobStoreSettings(configuration, blobAccount));
            ASSERT_TRUE(test::nameDatabaseInConfiguration(configuration, connection));
            ASSERT_TRUE(machine->start()) << machine->server.stopAndReadLog().toStdString();
        }
        // A reaches the first server through a forwarder that can stand in for its death.
        toOne = std::make_unique<test::CuttingProxy>(QUrl(one.server.address()));
        kestrin::UserDefaults& defaults = kestrin::UserDefaults::standard();
        registerServiceTransportDefaults(defaults);
        defaults.setString(keyText(TRServiceHostSetting), toOne->address().toString());
        transportA = makeServiceTransport(defaults);
        defaults.setString(keyText(TRServiceHostSetting), two.server.address());
        transportB = makeServiceTransport(defaults);

        const CreateAccountResult created =
            AccountClient(*transportA).createAccount(test::accountNamed(QStringLiteral("aino")));
        ASSERT_TRUE(created.succeeded()) << created.errorMessage.toStdString();
        a = {QStringLiteral("aino-login"), QStringLiteral("secret-aino-login"), created.userUUID,
             created.deviceID};
    }

    void TearDown() override {
        if (copy) {
            copy->closeDatabase();
        }
        DeviceSecret::resetForTesting();
    }

    static void logInAs(const User& user) {
        kestrin::UserDefaults::standard().setString(keyText(TRTarvoSystemUserUUID), user.userUUID);
        DeviceSecret::store(user.deviceID);
    }

    kestrin::Production& production() { return file.production(); }

    // Publishes as `user` through its own server and waits for the end; what the job said. The
    // job has no storage address: it takes the one each reply gives.
    QStringList publish(const User& user, ServiceTransport& transport, kestrin::Production& shared,
                        const QString& path, bool uploadCopy = false) {
        logInAs(user);
        QStringList alerts;
        SharingJob job(transport, shared, path, QUrl(), test::recordingJobUi(alerts));
        QSignalSpy ended(&job, &SharingJob::ended);
        EXPECT_TRUE(job.publish({user.login, user.password, user.userUUID}, uploadCopy));
        EXPECT_TRUE(ended.wait(60000));
        return alerts;
    }
    QStringList publishA(bool uploadCopy = false) {
        return publish(a, *transportA, production(), file.path(), uploadCopy);
    }
    QStringList publishB() { return publish(b, *transportB, *copy, copyPath); }
    // A publishes while the first server dies once it has done the work of `operation` and begun
    // its answer; what A was told. Its port is kept, for it to start again on.
    QStringList publishAAsTheServerDiesAnswering(kestrin::SoapOperationId operation) {
        onePort = QUrl(one.server.address()).port();
        toOne->onAnswerTo(kestrin::soapOperation(operation).element, [this] { one.server.kill(); });
        return publishA();
    }

    // A whole copy of the production for B, through the second server; what it told.
    QStringList downloadForB(const QString& path) {
        logInAs(b);
        QStringList told;
        QStringList opened;
        ProjectDownload download(*transportB, test::recordingDownloadUi(told, opened));
        QSignalSpy ended(&download, &ProjectDownload::ended);
        EXPECT_TRUE(download.start(production().productionUUID(), path, b.login, b.password));
        EXPECT_TRUE(ended.wait(30000));
        return opened.isEmpty() ? told : QStringList{QStringLiteral("opened")};
    }

    Page fetch(const QUrl& url, const QByteArray& form = {}) {
        QNetworkRequest request(url);
        QNetworkReply* reply = nullptr;
        if (form.isEmpty()) {
            reply = browser.get(request);
        } else {
            request.setHeader(QNetworkRequest::ContentTypeHeader,
                              QByteArray("application/x-www-form-urlencoded"));
            reply = browser.post(request, form);
        }
        QSignalSpy finished(reply, &QNetworkReply::finished);
        EXPECT_TRUE(finished.wait(20000));
        Page page{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                  QString::fromUtf8(reply->readAll())};
        reply->deleteLater();
        return page;
    }

    // The acceptance link of the one invitation mail in the first server's outbox, which it takes
    // out.
    QUrl invitationLink() {
        const QDir outbox(system::MailOutbox::folderFor(one.database()));
        const QStringList mails = outbox.entryList({QStringLiteral("*.eml")}, QDir::Files);
        EXPECT_EQ(mails.size(), 1) << mails.join(u' ').toStdString();
        QFile mail(outbox.filePath(mails.value(0)));
        EXPECT_TRUE(mail.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(mail.readAll());
        EXPECT_TRUE(text.startsWith(QStringLiteral("To: bertta@example.com\n")))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("\"Talvi\""))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("aino Account invites you")))
            << text.toStdString();
        const QRegularExpressionMatch link =
            QRegularExpression(QStringLiteral("(http://\\S+/invitation\\?code=\\S+)")).match(text);
        EXPECT_TRUE(link.hasMatch()) << text.toStdString();
        mail.close();
        mail.remove();
        return QUrl(link.captured(1));
    }

    static QString formToken(const QString& page) {
        return QRegularExpression(QStringLiteral("name=\"token\" value=\"([^\"]+)\""))
            .match(page)
            .captured(1);
    }

    // A holds a scene and a strip and a row for B, registers, first-publishes and invites B; B
    // accepts on the invitation page, making its account there; A's check finds it and its next
    // publish uploads the copy, which B downloads through the second server.
    void shareWithB() {
        registerA();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(publishA(),
                  QStringList{QStringLiteral("Publish File: Publish completed successfully.")});
        inviteB();
    }

    // A holds a scene and a strip and a row for B, and registers the production.
    void registerA() {
        logInAs(a);
        file.execute(
            "UPDATE tblParticipant SET TarvoSystemUserUUID = ?, FirstName = 'Aino', "
            "EmailAddress = 'aino@example.com' WHERE FileCreatorFlag = 1",
            {a.userUUID});
        production().setCurrentUser(kestrin::getRecordForUUID<kestrin::Participant>(
            production(), file.queryText("SELECT ParticipantUUID FROM tblParticipant WHERE "
                                         "FileCreatorFlag = 1")));
        ASSERT_TRUE(production().currentUser());
        auto bertta = std::make_shared<kestrin::Participant>();
        bertta->setFirstName(QStringLiteral("Bertta"));
        bertta->setLastName(QStringLiteral("Berg"));
        bertta->setEmailAddress(QStringLiteral("bertta@example.com"));
        bertta->setDataSharingStatus(kestrin::kDataSharingInvitationPending);
        auto scene = std::make_shared<kestrin::Scene>();
        scene->setProductionUUID(production().productionUUID());
        scene->setSceneNumber(QStringLiteral("12"));
        auto strip = std::make_shared<kestrin::Strip>();
        strip->setProductionUUID(production().productionUUID());
        strip->setTitle(QStringLiteral("Harbour at dawn"));
        {
            kestrin::UnitOfWork work(production());
            ASSERT_TRUE(work.insert(bertta));
            ASSERT_TRUE(work.insert(scene));
            ASSERT_TRUE(work.insert(strip));
            ASSERT_TRUE(work.commit());
        }
        participantB = bertta->participantUUID();
        sceneUUID = scene->sceneUUID();
        stripUUID = strip->stripUUID();

        bool published = false;
        QObject context;
        ProductionRegistration(*transportA, production())
            .registerFileCreator(&context, false, true, {}, [&published] { published = true; });
        ASSERT_TRUE(test::waitFor([&] { return published; }));
    }

    // A, whose production is published, invites B, who accepts and downloads the copy.
    void inviteB() {
        flows = std::make_unique<ParticipantSharingFlows>(*transportA, &production(), nullptr,
                                                          sharingUi);
        sendInvitationToB();
        ASSERT_FALSE(HasFatalFailure());
        acceptAsB(true);
        ASSERT_FALSE(HasFatalFailure());
        // B logs in to the Tarvo System from the application, with the page's account.
        const LoginResult logIn =
            AccountClient(*transportB)
                .logIn(QStringLiteral("bertta-login"), QStringLiteral("secret-bertta+1"), {}, {});
        ASSERT_TRUE(logIn.succeeded()) << logIn.errorMessage.toStdString();
        b = {QStringLiteral("bertta-login"), QStringLiteral("secret-bertta+1"),
             logIn.userUUID.toLower(), logIn.deviceID};
        uploadCopyForAcceptance();
        ASSERT_FALSE(HasFatalFailure());

        copyPath = copyFolder.filePath(QStringLiteral("Talvi.tarvo"));
        ASSERT_EQ(downloadForB(copyPath), QStringList{QStringLiteral("opened")});
        QString error;
        copy = kestrin::openProductionFile(copyPath, false, nullptr, &error);
        ASSERT_TRUE(copy) << error.toStdString();
        copy->setCurrentUser(kestrin::getRecordForUUID<kestrin::Participant>(*copy, participantB));
    }

    void sendInvitationToB() {
        logInAs(a);
        flows->inviteParticipants();
        ASSERT_TRUE(test::waitFor([&] { return !flows->isRunning(); }));
        ASSERT_EQ(file.queryInteger(
                      "SELECT DataSharingStatus FROM tblParticipant WHERE ParticipantUUID = ?",
                      {participantB}),
                  kestrin::kDataSharingInvited)
            << sharingUi.messages.join(u'\n').toStdString();
    }

    // B opens the mail's link in a browser: the production and the inviter, and the forms; B
    // accepts with a new account (`creating`) or logs in with the one made before.
    void acceptAsB(bool creating) {
        const QUrl link = invitationLink();
        ASSERT_FALSE(HasFatalFailure());
        const Page invitation = fetch(link);
        ASSERT_EQ(invitation.status, 200) << invitation.text.toStdString();
        EXPECT_TRUE(invitation.text.contains(QStringLiteral("\u201cTalvi\u201d")));
        EXPECT_TRUE(invitation.text.contains(QStringLiteral("aino Account invites Bertta Berg")));
        const QString code = QUrlQuery(link).queryItemValue(QStringLiteral("code"));
        QUrlQuery form;
        form.addQueryItem(QStringLiteral("code"), code);
        form.addQueryItem(QStringLiteral("token"), formToken(invitation.text));
        if (creating) {
            form.addQueryItem(QStringLiteral("form"), QStringLiteral("create"));
            form.addQueryItem(QStringLiteral("newLogin"), QStringLiteral("bertta-login"));
            form.addQueryItem(QStringLiteral("newPassword"), QStringLiteral("secret-bertta+1"));
            form.addQueryItem(QStringLiteral("firstName"), QStringLiteral("Bertta"));
            form.addQueryItem(QStringLiteral("lastName"), QStringLiteral("Berg"));
            form.addQueryItem(QStringLiteral("email"), QStringLiteral("bertta@example.com"));
        } else {
            form.addQueryItem(QStringLiteral("form"), QStringLiteral("login"));
            form.addQueryItem(QStringLiteral("login"), QStringLiteral("bertta-login"));
            form.addQueryItem(QStringLiteral("password"), QStringLiteral("secret-bertta+1"));
        }
        const QByteArray posted = form.toString(QUrl::FullyEncoded).toUtf8().replace("+", "%2B");
        QUrl action = link;
        action.setQuery(QString());
        const Page accepted = fetch(action, posted);
        ASSERT_EQ(accepted.status, 200) << accepted.text.toStdString();
        EXPECT_TRUE(accepted.text.contains(QStringLiteral("Invitation accepted")))
            << accepted.text.toStdString();
        // The link is used up.
        EXPECT_EQ(fetch(link).status, 410);
    }

    // A's check finds the acceptance, and A's next publish uploads the copy for B.
    void uploadCopyForAcceptance() {
        logInAs(a);
        bool copyDue = false;
        flows->setNewCopyRequired([&copyDue] { copyDue = true; });
        flows->checkForAcceptedInvitations(true);
        ASSERT_TRUE(test::waitFor([&] { return !flows->isRunning(); }));
        ASSERT_TRUE(copyDue) << sharingUi.messages.join(u'\n').toStdString();
        ASSERT_EQ(publishA(true), QStringList());
    }

    // A removes B from the production's sharing ("6": B keeps his file).
    void removeB() {
        logInAs(a);
        bool removed = false;
        flows->removeFromDataSharing(participantB, QStringLiteral("6"),
                                     ParticipantSharingUi::Anchor::Delete,
                                     [&removed] { removed = true; });
        ASSERT_TRUE(test::waitFor([&] { return removed; }));
    }

    static QString addNote(kestrin::Production& shared, const QString& text) {
        auto note = std::make_shared<kestrin::Note>();
        note->setEntityUUID(QStringLiteral("entity-1"));
        note->setNote(text);
        kestrin::UnitOfWork work(shared);
        EXPECT_TRUE(work.insert(note));
        EXPECT_TRUE(work.commit());
        return note->noteUUID();
    }

    // B renumbers the scene and retitles the strip.
    void changeSceneAndStripAsB() {
        auto scene = kestrin::getRecordForUUID<kestrin::Scene>(*copy, sceneUUID);
        auto strip = kestrin::getRecordForUUID<kestrin::Strip>(*copy, stripUUID);
        ASSERT_TRUE(scene && strip);
        scene->setSceneNumber(QStringLiteral("12A"));
        strip->setTitle(QStringLiteral("Harbour at dusk"));
        kestrin::UnitOfWork work(*copy);
        ASSERT_TRUE(work.save(scene));
        ASSERT_TRUE(work.save(strip));
        ASSERT_TRUE(work.commit());
    }

    static qint64 count(kestrin::Production& shared, const char* sql, const QString& value) {
        return test::queryValue(shared.database(), QString::fromLatin1(sql), {value}).toLongLong();
    }
    static qint64 noteCount(kestrin::Production& shared, const QString& note) {
        return count(shared, "SELECT COUNT(*) FROM tblNote WHERE NoteUUID = ?", note);
    }
    // The production's batches on the service, and how many of their change files repeat one.
    std::pair<qint64, qint64> storedBatches() {
        const system::ServiceResult found =
            system::openServiceDatabase(two.database())
                ->run(
                    "SELECT COUNT(*), COUNT(*) - COUNT(DISTINCT ChangeFile) - "
                    "SUM(CASE WHEN ChangeFile IS NULL THEN 1 ELSE 0 END) FROM tblSharedBatch "
                    "WHERE ProductionUUID = ?",
                    {production().productionUUID().toLower()});
        EXPECT_EQ(found.rows.size(), 1);
        return found.rows.isEmpty()
                   ? std::pair<qint64, qint64>{-1, -1}
                   : std::pair{found.rows.front().integer(0), found.rows.front().integer(1)};
    }

    // How many first publishes of the production the service stored.
    qint64 storedPublishes() {
        const system::ServiceResult found =
            system::openServiceDatabase(two.database())
                ->run(
                    "SELECT COUNT(*) FROM tblSharedBatch WHERE ProductionUUID = ? AND "
                    "ChangeFile IS NULL",
                    {production().productionUUID().toLower()});
        EXPECT_EQ(found.rows.size(), 1);
        return found.rows.isEmpty() ? -1 : found.rows.front().integer(0);
    }

    void expectSameRows() {
        const QMap<QString, QStringList> rowsA = test::sharedRows(production().database());
        const QMap<QString, QStringList> rowsB = test::sharedRows(copy->database());
        EXPECT_TRUE(rowsA == rowsB) << test::sharedRowDifferences(rowsA, rowsB).toStdString();
    }

    test::TemporaryHome home;
    Machine one;
    quint16 onePort = 0;
    Machine two;
    std::unique_ptr<test::CuttingProxy> toOne;
    std::unique_ptr<ServiceTransport> transportA;
    std::unique_ptr<ServiceTransport> transportB;
    QNetworkAccessManager browser;
    User a;
    User b;
    test::ProductionFile file{QStringLiteral("Talvi")};
    test::TempFolder copyFolder;
    QString copyPath;
    std::unique_ptr<kestrin::Production> copy;
    test::RecordingSharingUi sharingUi;
    std::unique_ptr<ParticipantSharingFlows> flows;
    QString participantB;
    QString sceneUUID;
    QString stripUUID;
};

const QStringList kDownloaded{
    QStringLiteral("Download Updates: Updates have been downloaded. The file will be reopened.")};

TEST_F(TwoMachinesSharingTest, ChangesGoBothWaysThroughTwoServersUntilTheRemovalRefusesB) {
    shareWithB();
    ASSERT_FALSE(HasFatalFailure());
    // Neither server kept the production in its own folder.
    for (const Machine* machine : {&one, &two}) {
        EXPECT_FALSE(QDir(machine->folder).exists(QStringLiteral("Shared Copies")));
    }

    changeSceneAndStripAsB();
    const QString noteA = addNote(production(), QStringLiteral("Bring the boat keys"));
    EXPECT_EQ(publishB(), QStringList());
    EXPECT_EQ(publishA(), kDownloaded);
    EXPECT_EQ(publishB(), kDownloaded);
    EXPECT_EQ(count(production(),
                    "SELECT COUNT(*) FROM tblScene WHERE SceneUUID = ? AND "
                    "SceneNumber = '12A'",
                    sceneUUID),
              1);
    EXPECT_EQ(count(production(),
                    "SELECT COUNT(*) FROM tblStrip WHERE StripUUID = ? AND "
                    "Title = 'Harbour at dusk'",
                    stripUUID),
              1);
    EXPECT_EQ(noteCount(*copy, noteA), 1);
    expectSameRows();

    // A removes B: B's next download, whole or of changes, is refused and changes nothing.
    removeB();
    ASSERT_FALSE(HasFatalFailure());
    addNote(production(), QStringLiteral("After the removal"));
    EXPECT_EQ(publishA(), QStringList());
    const QMap<QString, QStringList> before = test::sharedRows(copy->database());
    const QStringList refused = publishB();
    ASSERT_EQ(refused.size(), 1);
    EXPECT_TRUE(refused.front().contains(QStringLiteral("You do not share this production.")))
        << refused.front().toStdString();
    EXPECT_TRUE(test::sharedRows(copy->database()) == before);
    const QString again = copyFolder.filePath(QStringLiteral("Again.tarvo"));
    EXPECT_NE(downloadForB(again), QStringList{QStringLiteral("opened")});
    EXPECT_FALSE(QFile::exists(again));
}

// B, removed and invited again, presses Publish in the file he kept from before: the file is no
// longer shared, so it goes as a first publish, which only the owner's may be. It is refused with
// what to do, and the copy the service hands out stays A's.
TEST_F(TwoMachinesSharingTest, ARemovedParticipantsOldFileNeverReplacesTheOwnersCopy) {
    shareWithB();
    ASSERT_FALSE(HasFatalFailure());
    removeB();
    ASSERT_FALSE(HasFatalFailure());
    // B's file learns it is no longer shared, as its document does on opening.
    {
        kestrin::UnitOfWork unit(*copy);
        ASSERT_TRUE(kestrin::endDataSharing(*copy, unit));
        ASSERT_TRUE(unit.commit());
    }
    const QString staleNote = addNote(*copy, QStringLiteral("Written in the unshared file"));
    const QString noteA = addNote(production(), QStringLiteral("Written by the owner"));
    EXPECT_EQ(publishA(), QStringList());
    // Not shared with him, the file's publish is refused with the service's reason.
    const QStringList notShared = publishB();
    ASSERT_EQ(notShared.size(), 1);
    EXPECT_TRUE(notShared.front().contains(QStringLiteral("You do not share this production.")))
        << notShared.front().toStdString();

    // A invites B again; B accepts with his account, and A's publish uploads the copy for him.
    {
        auto bertta = kestrin::getRecordForUUID<kestrin::Participant>(production(), participantB);
        ASSERT_TRUE(bertta);
        kestrin::UnitOfWork work(production());
        work.touch(bertta);
        bertta->setDataSharingStatus(kestrin::kDataSharingReinvitationPending);
        ASSERT_TRUE(work.save(bertta));
        ASSERT_TRUE(work.commit());
    }
    sendInvitationToB();
    ASSERT_FALSE(HasFatalFailure());
    acceptAsB(false);
    ASSERT_FALSE(HasFatalFailure());
    uploadCopyForAcceptance();
    ASSERT_FALSE(HasFatalFailure());

    ASSERT_TRUE(copy->publishedDate().isEmpty());
    const QStringList refused = publishB();
    ASSERT_EQ(refused.size(), 1);
    EXPECT_TRUE(refused.front().startsWith(
        QStringLiteral("Publish File: Unable to prepare to upload the initial file.")))
        << refused.front().toStdString();
    EXPECT_TRUE(refused.front().contains(QStringLiteral("My Productions")))
        << refused.front().toStdString();
    EXPECT_EQ(storedPublishes(), 1);

    // The copy B downloads now is A's, with A's note and without the one never shared.
    copy->closeDatabase();
    copy.reset();
    const QString again = copyFolder.filePath(QStringLiteral("Again.tarvo"));
    ASSERT_EQ(downloadForB(again), QStringList{QStringLiteral("opened")});
    QString error;
    copy = kestrin::openProductionFile(again, false, nullptr, &error);
    ASSERT_TRUE(copy) << error.toStdString();
    EXPECT_EQ(noteCount(*copy, noteA), 1);
    EXPECT_EQ(noteCount(*copy, staleNote), 0);
}

TEST_F(TwoMachinesSharingTest, AServerKilledBetweenStoringABatchAndAnsweringStoresItOnce) {
    shareWithB();
    ASSERT_FALSE(HasFatalFailure());
    const QString noteA = addNote(production(), QStringLiteral("Sent as the server died"));
    const qint64 batchesBefore = storedBatches().first;

    // The first server dies once it has stored the batch and begun its answer.
    const QStringList lost =
        publishAAsTheServerDiesAnswering(kestrin::SoapOperationId::parseUpdateFile);
    ASSERT_EQ(lost.size(), 1);
    EXPECT_TRUE(lost.front().startsWith(QStringLiteral(
        "Parse Updates: The updates were sent, but the service's answer did not arrive.")))
        << lost.front().toStdString();
    EXPECT_FALSE(lost.front().contains(QStringLiteral("Please contact")));
    EXPECT_EQ(storedBatches().first, batchesBefore + 1);

    // Restarted, it answers the same batch as it did the first time, without storing it again.
    ASSERT_TRUE(one.start(onePort)) << one.server.stopAndReadLog().toStdString();
    const QString noteB = addNote(*copy, QStringLiteral("Meanwhile on the boat"));
    EXPECT_EQ(publishA(), QStringList());
    EXPECT_EQ(storedBatches(), (std::pair<qint64, qint64>{batchesBefore + 1, 0}));
    EXPECT_EQ(count(production(), "SELECT COUNT(*) FROM tblDataChangeLog WHERE ServerBatchID <= 0",
                    QString()),
              0);

    EXPECT_EQ(publishB(), kDownloaded);
    EXPECT_EQ(noteCount(*copy, noteA), 1);
    EXPECT_EQ(publishA(), kDownloaded);
    EXPECT_EQ(noteCount(production(), noteB), 1);
    EXPECT_EQ(storedBatches(), (std::pair<qint64, qint64>{batchesBefore + 2, 0}));
    expectSameRows();
}

// The first server dies once it has stored a first publish and begun its answer: the production
// stays published, so what A changes meanwhile is logged; restarted, the server answers the same
// batch as before, the file stored once, and the change made meanwhile follows as an update that B
// gets once it shares.
TEST_F(TwoMachinesSharingTest, AServerKilledBetweenStoringAFirstPublishAndAnsweringStoresItOnce) {
    registerA();
    ASSERT_FALSE(HasFatalFailure());
    const QStringList lost =
        publishAAsTheServerDiesAnswering(kestrin::SoapOperationId::parsePublishedFile);
    ASSERT_EQ(lost.size(), 1);
    EXPECT_TRUE(lost.front().startsWith(QStringLiteral(
        "Publish File: The file was sent, but the service's answer did not arrive.")))
        << lost.front().toStdString();
    EXPECT_EQ(storedPublishes(), 1);
    EXPECT_TRUE(production().isPublished());
    const QString noteA = addNote(production(), QStringLiteral("Written while no answer came"));

    ASSERT_TRUE(one.start(onePort)) << one.server.stopAndReadLog().toStdString();
    EXPECT_EQ(publishA(),
              QStringList{QStringLiteral("Publish File: Publish completed successfully.")});
    EXPECT_EQ(storedPublishes(), 1);
    EXPECT_EQ(storedBatches(), (std::pair<qint64, qint64>{2, 0}));
    EXPECT_GE(production().lastDataSharingBatchIDDownloaded(), 1);
    EXPECT_EQ(count(production(), "SELECT COUNT(*) FROM tblDataChangeLog WHERE ServerBatchID <= 0",
                    QString()),
              0);
    // Nothing is left to send again: the next publish stores nothing.
    EXPECT_EQ(publishA(), QStringList());
    EXPECT_EQ(storedPublishes(), 1);

    inviteB();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(noteCount(*copy, noteA), 1);
    // B's sharing, marked once its copy was up, reaches B too.
    EXPECT_EQ(publishA(), QStringList());
    EXPECT_EQ(publishB(), kDownloaded);
    expectSameRows();
}

}  // namespace
}  // namespace tarvo::two_machines
