// The master-data download through the server program over PostgreSQL while its blob storage
// stands (its process held, its connections open): the service answers the request for the
// changes only once storage holds their file, and the progress window offers Cancel meanwhile,
// which ends the download within a second without a word, changing nothing; once storage goes on,
// the changes arrive.

#include "app/online/master_data_sync.h"

#include "app/service_client/account_client.h"
#include "app/service_client/service_transport.h"
#include "app/shell/app_controller.h"
#include "app/shell/device_secret.h"
#include "kestrin/core/master_data.h"
#include "kestrin/core/repository.h"
#include "kestrin/platform/user_defaults.h"
#include "kestrin/records/master_note.h"
#include "kestrin/sharing/change_file.h"
#include "support/app/modal_alert_driver.h"
#include "support/app/service_accounts.h"
#include "support/app/shell_fixture.h"
#include "support/app/widget_waiting.h"
#include "support/blob_emulator.h"
#include "support/files/master_change_records.h"
#include "support/own_blob_emulator.h"
#include "support/screenshot.h"
#include "support/system_server_process.h"
#include "tarvo-system/service_configuration_file.h"
#include "tarvo-system/service_database_backends.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace tarvo {
namespace {

// The same download runs twice for one account and one queued change: first with storage frozen
// and ended by Cancel, then with storage running. The checks between the runs show that the first
// left the note and batch number as they were, so what the second changes is its own work.
TEST(MasterDataStoppedStorageTest, TheRequestWaitingOnAStoppedStoreEndsAtOnceWithCancel) {
    test::ShellFixture shell;
    test::OwnBlobEmulator own;
    ASSERT_TRUE(own.endpoint().isValid());
    const QString database = shell.pathFor(QStringLiteral("service/tarvo-system.db"));
    // The folder has to exist before the server is started with a database path inside it.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(database).path()));
    const QString configuration = system::serviceConfigurationPath(database);
    system::BlobStoreSettings storage;
    // Only the endpoint belongs to this test's own emulator; the account name and key are those of
    // BlobEmulator.
    storage.accountName = test::BlobEmulator::accountName();
    storage.accountKey = test::BlobEmulator::accountKey();
    storage.endpoint = own.endpoint();
    ASSERT_TRUE(system::writeBlobStoreSettings(configuration, storage));
    QString problem;
    ASSERT_TRUE(test::chooseServiceBackend(system::ServiceDatabase::Kind::PostgreSQL, configuration,
                                           &problem))
        << problem.toStdString();
    test::SystemServerProcess server;
    ASSERT_TRUE(server.start({QStringLiteral("--database"), database}));
    kestrin::UserDefaults& defaults = kestrin::UserDefaults::standard();
    registerServiceTransportDefaults(defaults);
    // Both addresses go into the defaults before the transport is made from them.
    defaults.setString(QString::fromLatin1(TRServiceHostSetting), server.address());
    defaults.setString(QString::fromLatin1(TRMasterDataStorageSetting), own.endpoint().toString());
    shell.app().setTransport(makeServiceTransport(defaults));
    const CreateAccountResult created =
        AccountClient(shell.app().accountClient().transport())
            .createAccount(test::accountNamed(QStringLiteral("aino")));
    ASSERT_TRUE(created.succeeded()) << created.errorMessage.toStdString();
    DeviceSecret::store(created.deviceID);
    shell.app().setCurrentUserTarvoSystemUserUUID(created.userUUID.toLower());
    kestrin::MasterData* master = shell.app().masterData();
    ASSERT_NE(master, nullptr);
    // The baseline for both runs: equal after the cancelled one, greater after the completed one.
    const qint64 batchBefore = master->lastDataSharingBatchIDDownloaded();
    auto note = std::make_shared<kestrin::MasterNote>();
    note->setNote(QStringLiteral("before"));
    // The queued change is an update addressed by this note's key, so the note is stored first.
    ASSERT_TRUE(note->insertIntoDatabase(*master, true));
    const QString noteKey = note->masterNoteUUID();
    // Looks the record up by its key at each call, because the `note` object made above can keep
    // its old text after the database has changed.
    const auto storedNote = [&] {
        return kestrin::getRecordForUUID<kestrin::MasterNote>(*master, noteKey)->note();
    };

    const QString changes = shell.pathFor(QStringLiteral("changes.txt"));
    {
        // The inner scope closes the file, which writes out its buffered bytes before another
        // process reads it.
        QFile out(changes);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(kestrin::writeChangeFile(
                      kestrin::ChangeFileForm::MasterData,
                      {test::masterUpdate("tblMasterNote", noteKey, 4, QStringLiteral("after"))})
                      .bytes);
    }
    // A second run of the server program queues the batch in the same database and is waited for,
    // so the change is there before the app asks.
    const test::SystemServerProcess::Run queued = test::SystemServerProcess::runToEnd(
        {QStringLiteral("queue-master-changes"), QStringLiteral("--database"), database,
         QStringLiteral("--user"), created.userUUID, QStringLiteral("--file"), changes});
    ASSERT_EQ(queued.exitCode, 0) << queued.output.toStdString();

    test::ModalAlertDriver alerts;
    MasterDataSync sync(shell.app());
    // Attached before the download starts so that no end is missed; the signal's first argument
    // tells success or failure.
    QSignalSpy finished(&sync, &MasterDataSync::finished);
    own.freeze();
    sync.anyMasterDataUpdates();
    // The window offers Cancel while the service waits on storage for the changes' container.
    QPushButton* cancel = nullptr;
    // The window is looked up afresh at each poll, since it may not exist yet. A time-out stops
    // the test here, before a null `cancel` could be clicked.
    ASSERT_TRUE(test::waitFor(
        [&] {
            ProgressWindowController* window = sync.progressWindow();
            auto* view = window ? window->findChild<ProgressViewController*>() : nullptr;
            cancel = view ? view->cancelButton() : nullptr;
            return cancel && cancel->isVisible() && cancel->isEnabled();
        },
        10000));
    // Events keep running for another half second; had the download ended by itself in that time,
    // the click on Cancel would prove nothing.
    QTest::qWait(500);
    ASSERT_TRUE(finished.isEmpty());
    EXPECT_TRUE(test::saveScreenshot(sync.progressWindow(),
                                     QStringLiteral("master_data_download_waiting_on_storage"))
                    .shows(QStringLiteral("Cancel")));
    cancel->click();
    // The signal may come during click() itself, and wait() counts only signals that arrive after
    // it is called, so the spy's list is looked at first.
    ASSERT_TRUE(!finished.isEmpty() || finished.wait(1000));
    EXPECT_EQ(finished.front().at(0).toBool(), false);
    EXPECT_EQ(sync.progressWindow(), nullptr);
    EXPECT_EQ(alerts.messages(), QStringList()) << alerts.messages().join(u'\n').toStdString();
    EXPECT_EQ(master->lastDataSharingBatchIDDownloaded(), batchBefore);
    EXPECT_EQ(storedNote(), QStringLiteral("before"));

    own.thaw();
    // The same sync object is used again, so a cancelled run must leave it able to start another.
    sync.anyMasterDataUpdates();
    ASSERT_TRUE(finished.wait(30000));
    // The spy still holds the cancelled run's signal at the front; the second run's is at the
    // back.
    EXPECT_EQ(finished.back().at(0).toBool(), true) << alerts.messages().join(u'\n').toStdString();
    EXPECT_GT(master->lastDataSharingBatchIDDownloaded(), batchBefore);
    EXPECT_EQ(storedNote(), QStringLiteral("after"));
    DeviceSecret::clear();
}

}  // namespace
}  // namespace tarvo
