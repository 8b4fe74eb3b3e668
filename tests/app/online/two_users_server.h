// The walk of two users sharing one production through the tarvo-system-server program of this
// build: the program on a loopback port with its own data folder and a configuration naming the
// blob storage behind two forwarders (as the application uploads to it, and as the service names
// it), reached over the application's HTTP transport; two accounts, the creator's file, and the
// share that makes the other user's copy (two_users_server_test.cpp, frozen_storage_test.cpp).

#pragma once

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
#include "support/app/recording_download_ui.h"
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
#include "support/system_server_process.h"
#include "tarvo-system/service_configuration_file.h"
#include "tarvo-system/service_database.h"
#include "tarvo-system/service_database_backends.h"
#include "tarvo-system/system_service.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSet>
#include <QSignalSpy>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include <gtest/gtest.h>

namespace tarvo::two_users_server {

inline QString keyText(const char* key) {
    return QString::fromLatin1(key);
}

// Keys of built-in rows every new production file holds.
inline constexpr char kSeededIntKey[] = "e2b298d5-8f3f-499e-9e51-655203d11040";
// A different row from the one above on purpose of the walk: the creator deletes this one while
// both users retitle the other, so the delete and the two competing titles do not meet on one row.
inline constexpr char kSeededIntExtKey[] = "4abdc3d4-becd-4a49-8424-1e2f71765e8b";

// Each test gets a new service, two accounts and the creator's file; the parameter picks the
// database behind the service. The other user's side (copy, copyPath, participantB) stays empty
// until shareWithB has run, so publishB and anything that reads *copy must come after it. A failed
// ASSERT in a helper leaves just that helper, hence the HasFatalFailure check tests make after
// calling shareWithB.
class TwoUsersServerTest : public ::testing::TestWithParam<system::ServiceDatabase::Kind> {
protected:
    struct User {
        QString name;
        CreateAccountResult account;
        // Login and password derive from the name: "aino" gives "aino-login" and
        // "secret-aino-login". Publishing and downloading sign in with these, so they must agree
        // with what createUser registers through test::accountNamed.
        QString login() const { return name + QStringLiteral("-login"); }
        QString password() const { return QStringLiteral("secret-") + login(); }
    };

    // The order matters: the forwarders come first because the configuration holds one's address,
    // the configuration comes before the program that starts from it, and the transport and
    // accounts come last because they need the running program's address.
    void SetUp() override {
        // blobEndpoint is virtual, and gtest calls SetUp after construction, so a derived
        // fixture's override decides which storage both forwarders lead to.
        ASSERT_TRUE(blobEndpoint().isValid()) << test::BlobEmulator::problem().toStdString();
        // Two forwarders to the same storage let a test cut one direction alone: cutting PUT here
        // breaks a publish's upload, while downloads pass through the other one undisturbed.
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
        // The program is told just the database path; the configuration written above lies at the
        // path derived from it, so both steps have to use databasePath().
        ASSERT_TRUE(server.start({QStringLiteral("--database"), databasePath()}));
        kestrin::UserDefaults& defaults = kestrin::UserDefaults::standard();
        registerServiceTransportDefaults(defaults);
        defaults.setString(keyText(TRServiceHostSetting), server.address());
        transport = makeServiceTransport(defaults);
        client = std::make_unique<AccountClient>(*transport);
        a = createUser(QStringLiteral("aino"));
        b = createUser(QStringLiteral("bertta"));
    }

    // The copy is null when a test failed before shareWithB opened it. The device secret is held
    // outside the fixture, so it is reset here to keep it from reaching the next test.
    void TearDown() override {
        if (copy) {
            copy->closeDatabase();
        }
        DeviceSecret::resetForTesting();
    }

    // The blob storage behind both forwarders: the test command's emulator.
    virtual QUrl blobEndpoint() const { return test::BlobEmulator::endpoint(); }

    QString serviceFolder() const { return home.path() + QStringLiteral("/service"); }
    // With SQLite this is the file of the service's tables. With PostgreSQL no such file appears,
    // but the path still locates the configuration that names the database.
    QString databasePath() const { return serviceFolder() + QStringLiteral("/tarvo-system.db"); }

    // Returns a value, so it can use EXPECT but not ASSERT: a refused account marks the test
    // failed and the user is still returned.
    User createUser(const QString& name) {
        User user{name, client->createAccount(test::accountNamed(name))};
        EXPECT_TRUE(user.account.succeeded()) << user.account.errorMessage.toStdString();
        return user;
    }

    // The user UUID and the device secret are shared by the whole process, so one user is logged
    // in at a time and both values must change together. Call this before any step that acts as
    // the other user.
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
        // The spy is connected before the job starts, so it misses no end signal.
        QSignalSpy ended(&job, &SharingJob::ended);
        EXPECT_TRUE(
            job.publish({user.login(), user.password(), user.account.userUUID}, uploadCopy));
        // Runs once publish() has returned and before the wait below, so an edit made here falls
        // after the job's start. The test of a late change relies on this: the note added here
        // stays unsent until the next publish.
        if (meanwhile) {
            meanwhile();
        }
        // The wait runs the event loop that lets the job progress. After 60 seconds without an end
        // the check fails and the alerts gathered so far are returned; an empty list means the job
        // reported nothing.
        EXPECT_TRUE(ended.wait(60000));
        return alerts;
    }

    kestrin::Production& production() { return file.production(); }

    // A registers and first-publishes the production, holding a row for B; A invites B through
    // the crew's flows, B accepts, A's check finds it, and A's next publish uploads the copy B
    // then downloads and opens.
    void shareWithB() {
        logInAs(a);
        // Ties the creator's crew row to A's account. This precedes the lookup below, so the
        // record that becomes the current user already carries the account's UUID.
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
        // The starting state for the invitation: inviteParticipants is expected to move this row
        // from pending to invited, which is checked below.
        bertta->setDataSharingStatus(kestrin::kDataSharingInvitationPending);
        {
            kestrin::UnitOfWork work(production());
            ASSERT_TRUE(work.insert(bertta));
            ASSERT_TRUE(work.commit());
        }
        // The key of B's crew row, not of B's account. Accepting the invitation takes both, this
        // one and b.account.userUUID.
        participantB = bertta->participantUUID();

        bool published = false;
        QObject context;
        // The registration object is a temporary that ends with this statement, while its answer
        // is awaited below; context and published live on in this function for the callback.
        ProductionRegistration(*transport, production())
            .registerFileCreator(&context, false, true, {}, [&published] { published = true; });
        ASSERT_TRUE(test::waitFor([&] { return published; }));
        ASSERT_EQ(publish(a, production(), file.path()),
                  QStringList{QStringLiteral("Publish File: Publish completed successfully.")});

        test::RecordingSharingUi ui;
        ParticipantSharingFlows flows(*transport, &production(), nullptr, ui);
        bool copyDue = false;
        // Set before the flows run, since the later check for accepted invitations reports through
        // it that a new copy is due.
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
            // Opens the service's data directly, beside the running program; the scope closes it
            // again before the flows ask the program about the acceptance.
            system::SystemService service({.databasePath = databasePath(),
                                           .scramblerKey = {},
                                           .latestApplicationVersion = {}});
            ASSERT_TRUE(service.acceptInvitation(production().productionUUID(), participantB,
                                                 b.account.userUUID));
        }
        flows.checkForAcceptedInvitations(true);
        ASSERT_TRUE(test::waitFor([&] { return !flows.isRunning(); }));
        ASSERT_TRUE(copyDue) << ui.messages.join(u'\n').toStdString();
        // copyDue is true here, so this publish uploads the whole file for B. Unlike the first
        // publish, it is expected to end without a message.
        ASSERT_EQ(publish(a, production(), file.path(), copyDue), QStringList());

        // The status request and the download below are B's, so the login has to change first.
        logInAs(b);
        const SharingStatusResult status =
            client->sharingStatus(production().productionUUID(), participantB, b.account.deviceID);
        ASSERT_TRUE(status.succeeded()) << status.errorMessage.toStdString();
        EXPECT_EQ(status.status, QStringLiteral("3"));

        copyPath = copyFolder.filePath(QStringLiteral("Talvi.tarvo"));
        QStringList told;
        QStringList opened;
        ProjectDownload download(*transport, test::recordingDownloadUi(told, opened));
        QSignalSpy downloaded(&download, &ProjectDownload::ended);
        ASSERT_TRUE(
            download.start(production().productionUUID(), copyPath, b.login(), b.password()));
        ASSERT_TRUE(downloaded.wait(30000));
        ASSERT_EQ(opened, QStringList{copyPath}) << told.join(u'\n').toStdString();
        QString error;
        copy = kestrin::openProductionFile(copyPath, false, nullptr, &error);
        ASSERT_TRUE(copy) << error.toStdString();
        // The row was inserted in A's file before the copy was uploaded, so the same UUID finds
        // B's own crew row in the downloaded file.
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

    // The row is loaded from the given file, so calling this on both files makes two edits of one
    // column, the conflict in which the later title is expected to win.
    static void setIntTitle(kestrin::Production& production, const QString& title) {
        auto record = std::make_shared<kestrin::IntExt>();
        ASSERT_TRUE(record->loadFromPrimaryKey(QLatin1String(kSeededIntKey), production));
        record->setTitle(title);
        kestrin::UnitOfWork work(production);
        ASSERT_TRUE(work.save(record));
        ASSERT_TRUE(work.commit());
    }

    // Binds the values to the question marks in order and reads a single value, so it also serves
    // for a plain column such as the last downloaded batch ID. A null result reads as 0.
    static qint64 count(kestrin::Production& production, const char* sql,
                        const QStringList& values = {}) {
        return test::queryValue(production.database(), QString::fromLatin1(sql),
                                QVariantList(values.cbegin(), values.cend()))
            .toLongLong();
    }
    // Counts rows in flight as well: after a cut upload they hold a batch UUID and ServerBatchID
    // -1, so the number stays the same until a publish succeeds.
    static qint64 unsent(kestrin::Production& production) {
        return count(production, "SELECT COUNT(*) FROM tblDataChangeLog WHERE ServerBatchID <= 0");
    }
    static qint64 noteCount(kestrin::Production& production, const QString& note) {
        return count(production, "SELECT COUNT(*) FROM tblNote WHERE NoteUUID = ?", {note});
    }

    // Declared first and so destroyed last: the service's folder lies in it and must outlast the
    // program and the open files.
    test::TemporaryHome home;
    // Kept beyond SetUp so that a second program can be given the same storage settings.
    system::BlobStoreSettings blobAccount;
    // Blob storage as the application uploads to it, and as the service's configuration names
    // it (the addresses of every download).
    std::unique_ptr<test::CuttingProxy> uploads;
    std::unique_ptr<test::CuttingProxy> storage;
    test::SystemServerProcess server;
    std::unique_ptr<ServiceTransport> transport;
    // Holds on to the transport it was built with, so that object must stay alive even when a test
    // puts another one in `transport`.
    std::unique_ptr<AccountClient> client;
    User a;
    User b;
    test::ProductionFile file{QStringLiteral("Talvi")};
    test::TempFolder copyFolder;
    QString copyPath;
    // Declared after copyFolder, so it is destroyed before the folder that holds its file.
    std::unique_ptr<kestrin::Production> copy;
    QString participantB;
};

}  // namespace tarvo::two_users_server
