// Two users share one production through the in-process Tarvo System and blob storage (the
// emulator the test command starts): the creator registers and first-publishes, invites the other,
// who accepts, downloads the production from My Productions' download and publishes a change;
// the creator's next publish brings it back. Nothing stays unsent on either side.

#include "app/online/production_registration.h"
#include "app/online/project_download.h"
#include "app/online/sharing_job.h"
#include "app/service_client/account_client.h"
#include "app/service_client/in_process_transport.h"
#include "app/shell/application_defaults.h"
#include "app/shell/device_secret.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/online/soap_keys.h"
#include "kestrin/online/soap_operation.h"
#include "kestrin/online/tr_schedule_requests.h"
#include "kestrin/platform/user_defaults.h"
#include "kestrin/records/note.h"
#include "kestrin/records/participant.h"
#include "kestrin/schema/new_production_file.h"
#include "support/app/recording_job_ui.h"
#include "support/app/service_accounts.h"
#include "support/app/temporary_home.h"
#include "support/app/widget_waiting.h"
#include "support/blob_emulator.h"
#include "support/files/production_file.h"
#include "tarvo-system/service_configuration_file.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace tarvo {
namespace {

// Takes one production through two accounts that share a single in-process service, with logInAs
// deciding which of them each step speaks for. The creator's file goes up by registration and a
// first publish, and the invitation then ties a participant row in it to the member's account. The
// download gives the member a second file of the same production, and a note added there returns
// to the first file through the service. Each step uses what the one before left in the service,
// so their order is fixed.
QString k(const char* key) {
    return QString::fromLatin1(key);
}

class SharedProductionTest : public ::testing::Test {
protected:
    SharedProductionTest() : transport(serviceOptions()), client(transport) {}
    // The copy exists only if the test got as far as opening the download. Its database is closed
    // before the members are destroyed, while the temporary folder is still there. The device
    // secret outlives the fixture, so it is reset for the next test.
    ~SharedProductionTest() override {
        if (copy) {
            copy->closeDatabase();
        }
        DeviceSecret::resetForTesting();
    }

    // Runs while the transport is being constructed, so home has to be declared before it. The
    // storage settings are written to the path derived from the database path before the service
    // is built with that same database path.
    system::SystemServiceOptions serviceOptions() {
        system::BlobStoreSettings storage;
        storage.accountName = test::BlobEmulator::accountName();
        storage.accountKey = test::BlobEmulator::accountKey();
        storage.endpoint = test::BlobEmulator::endpoint();
        const QString database = home.path() + QStringLiteral("/tarvo-system.db");
        EXPECT_TRUE(
            system::writeBlobStoreSettings(system::serviceConfigurationPath(database), storage));
        return {.databasePath = database, .scramblerKey = {}, .latestApplicationVersion = {}};
    }

    void logInAs(const CreateAccountResult& user) {
        kestrin::UserDefaults::standard().setString(k(TRTarvoSystemUserUUID), user.userUUID);
        DeviceSecret::store(user.deviceID);
    }

    // Publishes the production and waits for the end; what the job said.
    QStringList publish(kestrin::Production& production, const QString& path,
                        const QString& login) {
        // Declared before the job, so the list the interface records into outlives it.
        QStringList alerts;
        const SharingJobUi ui = test::recordingJobUi(alerts);
        SharingJob job(transport, production, path, transport.configuration().blobStorageURL, ui);
        // Attached before the job starts, because a spy sees only the signals emitted after its
        // creation.
        QSignalSpy ended(&job, &SharingJob::ended);
        // The second value is built from the login, so a later publish by the same user repeats
        // the same pair. The member's download passes a pair of the same form.
        EXPECT_TRUE(job.publish({login, QStringLiteral("secret-") + login, QString()}));
        EXPECT_TRUE(ended.wait(60000));
        return alerts;
    }

    test::TemporaryHome home;
    InProcessTransport transport;
    AccountClient client;
    test::ProductionFile file{QStringLiteral("Talvi")};
    std::unique_ptr<kestrin::Production> copy;
};

TEST_F(SharedProductionTest, TheInvitedCopyDownloadsPublishesAndTheCreatorReceives) {
    // Checked before anything else, so that a missing emulator fails here and not in the first
    // publish.
    ASSERT_TRUE(test::BlobEmulator::endpoint().isValid());
    const CreateAccountResult creator =
        client.createAccount(test::accountNamed(QStringLiteral("aino")));
    const CreateAccountResult member =
        client.createAccount(test::accountNamed(QStringLiteral("bertta")));
    ASSERT_TRUE(creator.succeeded() && member.succeeded());
    logInAs(creator);
    kestrin::Production& production = file.production();
    production.setCurrentUser(kestrin::getRecordForUUID<kestrin::Participant>(
        production,
        file.queryText("SELECT ParticipantUUID FROM tblParticipant WHERE FileCreatorFlag = 1")));
    ASSERT_TRUE(production.currentUser());
    // The member's row in the file, before it leaves.
    auto bertta = std::make_shared<kestrin::Participant>();
    // The row goes in before the first publish, so the uploaded production already holds it. The
    // invitation names it by its UUID, and the downloaded copy is searched for the same UUID.
    bertta->setFirstName(QStringLiteral("Bertta"));
    bertta->setLastName(QStringLiteral("Berg"));
    {
        kestrin::UnitOfWork work(production);
        ASSERT_TRUE(work.insert(bertta));
        ASSERT_TRUE(work.commit());
    }

    bool published = false;
    QObject context;
    // With the success message off and publishing on, only a successful registration sets the
    // flag, so a refusal fails the wait. The callback only marks the moment; the publish itself is
    // the separate call below.
    ProductionRegistration(transport, production)
        .registerFileCreator(&context, false, true, {}, [&published] { published = true; });
    ASSERT_TRUE(test::waitFor([&] { return published; }));
    const QStringList first = publish(production, file.path(), QStringLiteral("aino-login"));
    ASSERT_EQ(first, QStringList{QStringLiteral("Publish File: Publish completed successfully.")});

    // The creator invites the member, who accepts outside the application.
    kestrin::RequestDictionary invited{
        {k(kestrin::TRSOAPTarvoSystemUserUUID), creator.userUUID},
        {k(kestrin::TRSOAPProductionUUID), production.productionUUID()},
        {k(kestrin::TRSOAPProductionName), QStringLiteral("Talvi")},
        {k(kestrin::TRSOAPParticipantUUID), bertta->participantUUID()},
        {k(kestrin::TRSOAPFirstName), QStringLiteral("Bertta")},
        {k(kestrin::TRSOAPLastName), QStringLiteral("Berg")},
        {k(kestrin::TRSOAPEmailAddress), QStringLiteral("b@example.com")},
        {k(kestrin::TRSOAPParticipantTitle), QStringLiteral("Gaffer")}};
    // Fills in the parameters of the operation that the dictionary lacks. A key already there is
    // inserted again with its own value, so the first name stays Bertta, while a key not listed
    // above becomes x. Parameters without a key are skipped.
    for (const kestrin::SoapParameter& parameter :
         kestrin::soapOperation(kestrin::SoapOperationId::inviteParticipant).parameters) {
        if (parameter.key != nullptr) {
            invited.insert(k(parameter.key), invited.value(k(parameter.key), QStringLiteral("x")));
        }
    }
    std::optional<kestrin::TarvSOAPRequest> invitation =
        kestrin::TRScheduleRequests(transport.configuration()).inviteParticipant(invited);
    ASSERT_TRUE(invitation);
    // This request is built by hand, so the creator's device has to be set on it to match the
    // creator's UUID in the dictionary.
    invitation->setCallerDevice(creator.deviceID);
    ASSERT_TRUE(transport.send(*invitation).ok);
    // Called on the service directly, with no request from the application. It links the
    // participant row to the member's account, which the member's download below depends on.
    ASSERT_TRUE(transport.service().acceptInvitation(production.productionUUID(),
                                                     bertta->participantUUID(), member.userUUID));

    // The member downloads the production and publishes a note.
    logInAs(member);
    const QString copyPath = home.path() + QStringLiteral("/Talvi.tarvo");
    QStringList told;
    QStringList opened;
    // The callbacks are matched by position: progress message, dismissing the progress, alert,
    // opening the file. The last two are left empty.
    ProjectDownload download(transport, {[](const QString&) {},
                                         [] {},
                                         [&told](const QString& title, const QString& message) {
                                             told.append(title + QStringLiteral(": ") + message);
                                         },
                                         [&opened](const QString& path) { opened.append(path); },
                                         {},
                                         {}});
    QSignalSpy downloaded(&download, &ProjectDownload::ended);
    ASSERT_TRUE(download.start(production.productionUUID(), copyPath,
                               QStringLiteral("bertta-login"),
                               QStringLiteral("secret-bertta-login")));
    ASSERT_TRUE(downloaded.wait(30000));
    ASSERT_EQ(opened, QStringList{copyPath}) << told.join(u'\n').toStdString();
    QString error;
    // The open callback only recorded the path, so the copy is opened here, as a second production
    // beside the creator's.
    copy = kestrin::openProductionFile(copyPath, false, nullptr, &error);
    ASSERT_TRUE(copy) << error.toStdString();
    copy->setCurrentUser(
        kestrin::getRecordForUUID<kestrin::Participant>(*copy, bertta->participantUUID()));
    auto note = std::make_shared<kestrin::Note>();
    note->setEntityUUID(QStringLiteral("entity-1"));
    note->setNote(QStringLiteral("From the gaffer"));
    {
        kestrin::UnitOfWork work(*copy);
        ASSERT_TRUE(work.insert(note));
        ASSERT_TRUE(work.commit());
    }
    // No alert is expected, unlike the creator's first publish, which announces that it completed.
    EXPECT_EQ(publish(*copy, copyPath, QStringLiteral("bertta-login")), QStringList());

    // The creator's next publish brings the note back.
    logInAs(creator);
    // The creator has changed nothing since the first publish, so this call is there to fetch. The
    // alert shows that updates came in.
    EXPECT_EQ(publish(production, file.path(), QStringLiteral("aino-login")),
              QStringList{QStringLiteral(
                  "Download Updates: Updates have been downloaded. The file will be reopened.")});
    EXPECT_EQ(file.queryText("SELECT Note FROM tblNote WHERE NoteUUID=?", {note->noteUUID()}),
              QStringLiteral("From the gaffer"));
    // Changes still waiting to be sent have a batch number of 0 or less. None may remain in the
    // creator's file, so the note that came in must not be queued to go out again.
    EXPECT_EQ(file.queryInteger("SELECT COUNT(*) FROM tblDataChangeLog WHERE ServerBatchID <= 0"),
              0);
}

}  // namespace
}  // namespace tarvo
