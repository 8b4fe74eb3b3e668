// The master-data synchronisation chosen from the Tarvo System menu of a production's window,
// against the in-process service and the blob emulator: a change queued for the user reaches the
// master database and its batch number while a record a window holds stays valid; an answer of
// -60063 changes nothing and keeps the number; a download that fails and a cut file change
// nothing, keep the number and are told; a bad record is skipped and logged, the rest applied; a
// check with nothing waiting makes the user's master participant without dropping the
// master database.

#include "app/online/master_data_sync.h"

#include "app/scenes/scenes_window.h"
#include "app/service_client/account_client.h"
#include "app/service_client/in_process_transport.h"
#include "app/shell/app_controller.h"
#include "app/shell/device_secret.h"
#include "app/shell/document.h"
#include "app/shell/document_controller.h"
#include "blob-client/blob_address.h"
#include "blob-client/blob_client.h"
#include "kestrin/core/master_data.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/crew/participant_lookups.h"
#include "kestrin/online/soap_keys.h"
#include "kestrin/records/master_note.h"
#include "kestrin/sharing/change_file.h"
#include "support/app/menu_bar_driver.h"
#include "support/app/modal_alert_driver.h"
#include "support/app/service_accounts.h"
#include "support/app/shell_fixture.h"
#include "support/app/widget_waiting.h"
#include "support/blob_emulator.h"
#include "support/files/master_change_records.h"
#include "support/log_capture.h"
#include "support/screenshot.h"
#include "tarvo-system/blob_store_access.h"
#include "tarvo-system/master_data_answers.h"
#include "tarvo-system/service_configuration_file.h"
#include "tarvo-system/soap_reply_writer.h"
#include "tarvo-system/soap_request_reader.h"
#include "tarvo-system/sqlite_service_database.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <functional>

namespace tarvo {
namespace {

using kestrin::ChangeRecord;
using kestrin::SoapOperationId;

// The in-process service, except for the operations a test answers itself.
class ScriptedTransport : public ServiceTransport {
public:
    using Values = QHash<QString, QString>;
    using Script = std::function<std::optional<QString>(SoapOperationId, const Values&)>;

    explicit ScriptedTransport(const QString& databasePath)
        : m_service(system::SystemServiceOptions{
              .databasePath = databasePath, .scramblerKey = {}, .latestApplicationVersion = {}}) {}

    void setScript(Script script) { m_script = std::move(script); }
    QList<SoapOperationId> sent() const { return m_sent; }
    void clearSent() { m_sent.clear(); }
    // The values and the time-out in seconds of the last request of the operation.
    Values valuesOf(SoapOperationId id) const { return m_values.value(id); }
    int timeoutOf(SoapOperationId id) const { return m_timeouts.value(id); }

    kestrin::ServiceConfiguration configuration() const override {
        return m_service.configuration();
    }
    ServiceReply send(const kestrin::TarvSOAPRequest& request) override {
        for (const kestrin::SoapService service :
             {kestrin::SoapService::Production, kestrin::SoapService::Company}) {
            const system::SoapRequestReading reading =
                system::readSoapRequest(service, request.body(), {});
            if (reading.status != system::SoapRequestReading::Status::Read) {
                continue;
            }
            m_sent << reading.operation->id;
            m_values.insert(reading.operation->id, reading.values);
            m_timeouts.insert(reading.operation->id, request.timeoutSeconds());
            if (m_script) {
                if (const std::optional<QString> result =
                        m_script(reading.operation->id, reading.values)) {
                    return ServiceReply::success(
                        system::soapResultReply(*reading.operation, *result, {}));
                }
            }
        }
        return m_service.send(request);
    }
    void sendAsync(const kestrin::TarvSOAPRequest& request, QObject* context,
                   Completion completion) override {
        const ServiceReply reply = send(request);
        QMetaObject::invokeMethod(
            context, [reply, completion = std::move(completion)] { completion(reply); },
            Qt::QueuedConnection);
    }

private:
    InProcessTransport m_service;
    Script m_script;
    QList<SoapOperationId> m_sent;
    QHash<SoapOperationId, Values> m_values;
    QHash<SoapOperationId, int> m_timeouts;
};

ChangeRecord noteText(const QString& key, const QString& text) {
    return test::masterUpdate("tblMasterNote", key, 4, text);
}

class MasterDataSyncTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(test::BlobEmulator::endpoint().isValid())
            << test::BlobEmulator::problem().toStdString();
        m_settings.accountName = test::BlobEmulator::accountName();
        m_settings.accountKey = test::BlobEmulator::accountKey();
        m_settings.endpoint = test::BlobEmulator::endpoint();
        ASSERT_TRUE(system::writeBlobStoreSettings(system::serviceConfigurationPath(servicePath()),
                                                   m_settings));
        auto transport = std::make_unique<ScriptedTransport>(servicePath());
        m_transport = transport.get();
        shell.app().setTransport(std::move(transport));

        // The run's user is an account of the service, logged in on this device.
        const AccountDetails details = test::accountNamed(QStringLiteral("aino"));
        AccountClient client(*m_transport);
        const CreateAccountResult created = client.createAccount(details);
        ASSERT_TRUE(created.succeeded());
        const LoginResult logIn =
            client.logIn(details.login, details.password, created.userUUID, created.deviceID);
        ASSERT_TRUE(logIn.succeeded());
        m_user = created.userUUID.toLower();
        DeviceSecret::store(logIn.deviceID);
        shell.app().setCurrentUserTarvoSystemUserUUID(m_user);

        master = shell.app().masterData();
        ASSERT_NE(master, nullptr);
        auto note = std::make_shared<kestrin::MasterNote>();
        note->setNote(QStringLiteral("before"));
        ASSERT_TRUE(note->insertIntoDatabase(*master, true));
        m_noteKey = note->masterNoteUUID();
        heldNote = kestrin::retainRecordForUUID<kestrin::MasterNote>(*master, m_noteKey);
        ASSERT_NE(heldNote, nullptr);
        m_batchBefore = master->lastDataSharingBatchIDDownloaded();

        const QString path = shell.makeProductionFile(QStringLiteral("Master.tarvo"));
        document = shell.documents().openDocumentWithPath(path);
        ASSERT_NE(document, nullptr);
        window = document->mainWindow();
        window->show();
        ASSERT_TRUE(test::waitFor([this] { return window->isVisible(); }));
    }
    void TearDown() override {
        if (document) {
            document->close();
        }
        DeviceSecret::clear();
    }

    QString servicePath() const { return shell.pathFor(QStringLiteral("service.db")); }

    std::optional<qint64> queue(const std::vector<ChangeRecord>& records) {
        system::SqliteServiceDatabase outside(servicePath());
        EXPECT_TRUE(outside.isOpen());
        const kestrin::WrittenChangeFile file =
            kestrin::writeChangeFile(kestrin::ChangeFileForm::MasterData, records);
        QString problem;
        return system::MasterDataAnswers(outside).queueBatch(m_user, file.bytes, {}, &problem);
    }

    // Answers the request for updates as the service would, with the file of `bytes` put into
    // the container and under the name the request chose; with no bytes, the file is not there.
    void answerRequestWith(const QByteArray& bytes, qint64 batch) {
        m_transport->setScript(
            [this, bytes, batch](
                SoapOperationId operation,
                const ScriptedTransport::Values& values) -> std::optional<QString> {
                if (operation != SoapOperationId::requestMasterUpdates) {
                    return std::nullopt;
                }
                const QString container =
                    values.value(QString::fromLatin1(kestrin::TRSOAPContainerName));
                const QString name = values.value(QString::fromLatin1(kestrin::TRSOAPBlobName));
                const system::BlobStoreAccess access(m_settings);
                EXPECT_TRUE(access.createContainer(container));
                const QDateTime expiry = QDateTime::currentDateTimeUtc().addSecs(600);
                if (!bytes.isEmpty()) {
                    EXPECT_TRUE(blob::BlobClient::sendAndWait(
                                    blob::BlobRequest::putBlob(
                                        blob::blobUrl(m_settings.endpoint, container, name,
                                                      access.containerSignature(
                                                          container, QStringLiteral("cw"), expiry)),
                                        bytes))
                                    .ok);
                }
                return QStringLiteral("Success|") + access.containerUrl(container).toString() +
                       u'/' + name + u'?' +
                       access.containerSignature(container, QStringLiteral("r"), expiry)
                           .replace(u'&', QStringLiteral("&amp;")) +
                       QStringLiteral("|1|") + QString::number(batch);
            });
    }

    // Chooses the menu item and waits until the job has told its end.
    void synchronise(test::ModalAlertDriver& alerts, qsizetype told = 1) {
        ASSERT_TRUE(test::chooseFromMenuBar(window, QStringLiteral("Tarvo System"),
                                            QStringLiteral("menuTSMasterDataUpdates")));
        ASSERT_TRUE(test::waitFor([&] { return alerts.titles().size() >= told; }, 20000))
            << alerts.messages().join(u'\n').toStdString();
    }

    QString storedNote() {
        return kestrin::getRecordForUUID<kestrin::MasterNote>(*master, m_noteKey)->note();
    }

    test::ShellFixture shell;
    system::BlobStoreSettings m_settings;
    ScriptedTransport* m_transport = nullptr;
    QString m_user;
    kestrin::MasterData* master = nullptr;
    QString m_noteKey;
    std::shared_ptr<kestrin::MasterNote> heldNote;
    qint64 m_batchBefore = 0;
    Document* document = nullptr;
    QWidget* window = nullptr;
};

TEST_F(MasterDataSyncTest, AQueuedChangeReachesTheMasterDatabaseAndItsBatchNumber) {
    const std::optional<qint64> batch = queue({noteText(m_noteKey, QStringLiteral("after"))});
    ASSERT_TRUE(batch);
    test::ModalAlertDriver alerts;
    ASSERT_TRUE(test::chooseFromMenuBar(window, QStringLiteral("Tarvo System"),
                                        QStringLiteral("menuTSMasterDataUpdates")));
    // The download shows its progress in a window of its own until it has ended.
    QPointer<ProgressWindowController> progress;
    ASSERT_TRUE(test::waitFor([&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* found = qobject_cast<ProgressWindowController*>(widget);
                found && found->isVisible()) {
                progress = found;
            }
        }
        return progress != nullptr;
    }));
    EXPECT_TRUE(test::saveScreenshot(progress, QStringLiteral("master_data_download"))
                    .shows(QStringLiteral("Download Master Data Changes")));
    ASSERT_TRUE(test::waitFor([&] { return !progress; }, 20000));

    EXPECT_EQ(storedNote(), QStringLiteral("after"));
    EXPECT_EQ(master->lastDataSharingBatchIDDownloaded(), *batch);
    EXPECT_EQ(shell.app().masterData(), master);
    // The record a window holds stays valid; it shows what it read until it reads again.
    EXPECT_EQ(heldNote->masterData(), master);
    EXPECT_EQ(heldNote->note(), QStringLiteral("before"));
    EXPECT_TRUE(m_transport->sent().contains(SoapOperationId::doneDownloadingUpdates));
    // The request for updates and its closing request each give up after 240 s in all.
    EXPECT_EQ(m_transport->timeoutOf(SoapOperationId::requestMasterUpdates), 240);
    EXPECT_EQ(m_transport->timeoutOf(SoapOperationId::doneDownloadingUpdates), 240);
    EXPECT_TRUE(alerts.titles().isEmpty()) << alerts.messages().join(u'\n').toStdString();
    // A completed download ends with the participant check.
    EXPECT_NE(kestrin::getMasterParticipantForTarvoSystemUserUUID(*master, m_user), nullptr);
}

// The service is still told that the download of the container it was asked for is done. The
// participant check follows when it takes the closing request; this service refuses it (it made
// no container for nothing), and then nothing follows and nothing is told: no message claims a
// download that never happened.
TEST_F(MasterDataSyncTest, NothingToFetchFetchesNothingKeepsTheNumberAndStillClosesTheDownload) {
    ASSERT_TRUE(queue({noteText(m_noteKey, QStringLiteral("after"))}));
    for (const bool closed : {false, true}) {
        SCOPED_TRACE(closed ? "the closing request taken" : "the closing request refused");
        m_transport->clearSent();
        m_transport->setScript(
            [closed](SoapOperationId operation,
                     const ScriptedTransport::Values&) -> std::optional<QString> {
                if (operation == SoapOperationId::requestMasterUpdates) {
                    return QStringLiteral("Success|-60063|0|99");
                }
                if (closed && operation == SoapOperationId::doneDownloadingUpdates) {
                    return QStringLiteral("Success");
                }
                return std::nullopt;
            });
        test::ModalAlertDriver alerts;
        ASSERT_TRUE(test::chooseFromMenuBar(window, QStringLiteral("Tarvo System"),
                                            QStringLiteral("menuTSMasterDataUpdates")));
        // The run ends with its progress window once the closing request is answered.
        ASSERT_TRUE(test::waitFor([&] {
            if (!m_transport->sent().contains(SoapOperationId::doneDownloadingUpdates)) {
                return false;
            }
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (qobject_cast<ProgressWindowController*>(widget) && widget->isVisible()) {
                    return false;
                }
            }
            return true;
        }));
        QCoreApplication::processEvents();
        EXPECT_EQ(kestrin::getMasterParticipantForTarvoSystemUserUUID(*master, m_user) != nullptr,
                  closed);
        EXPECT_EQ(storedNote(), QStringLiteral("before"));
        EXPECT_EQ(master->lastDataSharingBatchIDDownloaded(), m_batchBefore);
        EXPECT_EQ(m_transport->sent(),
                  (QList<SoapOperationId>{SoapOperationId::checkForMasterDataUpdates,
                                          SoapOperationId::requestMasterUpdates,
                                          SoapOperationId::doneDownloadingUpdates}));
        const QString container = QString::fromLatin1(kestrin::TRSOAPContainerName);
        EXPECT_EQ(m_transport->valuesOf(SoapOperationId::doneDownloadingUpdates).value(container),
                  m_transport->valuesOf(SoapOperationId::requestMasterUpdates).value(container));
        EXPECT_TRUE(alerts.titles().isEmpty()) << alerts.messages().join(u'\n').toStdString();
    }
}

TEST_F(MasterDataSyncTest, AFailedDownloadOrACutFileChangesNothingAndIsTold) {
    const QByteArray good = kestrin::writeChangeFile(kestrin::ChangeFileForm::MasterData,
                                                     {noteText(m_noteKey, QStringLiteral("after"))})
                                .bytes;
    struct Case {
        const char* name;
        QByteArray file;  // empty: the answer names a blob that is not there
        const char* told;
    };
    const Case cases[] = {
        {"a blob that is not there", {}, "could not be downloaded"},
        {"a cut file", good.chopped(2), "cut"},
    };
    ASSERT_TRUE(queue({noteText(m_noteKey, QStringLiteral("after"))}));
    for (const Case& badCase : cases) {
        SCOPED_TRACE(badCase.name);
        answerRequestWith(badCase.file, m_batchBefore + 50);
        test::ModalAlertDriver alerts;
        synchronise(alerts);
        EXPECT_TRUE(alerts.messages().value(0).contains(QString::fromLatin1(badCase.told)))
            << alerts.messages().join(u'\n').toStdString();
        EXPECT_EQ(alerts.titles().value(0), QStringLiteral("Download Master Data Changes"));
        EXPECT_EQ(storedNote(), QStringLiteral("before"));
        EXPECT_EQ(master->lastDataSharingBatchIDDownloaded(), m_batchBefore);
        // The service is still told that its container may go.
        EXPECT_EQ(m_transport->sent().count(SoapOperationId::doneDownloadingUpdates), 1);
        m_transport->clearSent();
    }
}

// A storage service that gives no answer to the service's request for the changes' container is
// named, not quoted with the refusal's code; nothing changes.
TEST_F(MasterDataSyncTest, AStoreThatGivesNoAnswerIsNamed) {
    ASSERT_TRUE(queue({noteText(m_noteKey, QStringLiteral("after"))}));
    system::BlobStoreSettings unanswering = m_settings;
    unanswering.endpoint = test::BlobEmulator::unreachableEndpoint();
    ASSERT_TRUE(system::writeBlobStoreSettings(system::serviceConfigurationPath(servicePath()),
                                               unanswering));
    test::ModalAlertDriver alerts;
    synchronise(alerts);
    EXPECT_EQ(alerts.messages(),
              QStringList{QStringLiteral("Unable to complete the downloading process due to: the "
                                         "storage service is not answering")});
    EXPECT_EQ(storedNote(), QStringLiteral("before"));
    EXPECT_EQ(master->lastDataSharingBatchIDDownloaded(), m_batchBefore);
}

// A bad record is skipped and logged; the records beside it and the batch number go in, and the
// download is not refused.
TEST_F(MasterDataSyncTest, ABadRecordIsSkippedAndLoggedAndTheRestGoesIn) {
    ChangeRecord unknownColumn = noteText(m_noteKey, QStringLiteral("never"));
    unknownColumn.columnNumber = 40;
    ASSERT_TRUE(queue({noteText(m_noteKey, QStringLiteral("after"))}));
    answerRequestWith(
        kestrin::writeChangeFile(kestrin::ChangeFileForm::MasterData,
                                 {unknownColumn, noteText(m_noteKey, QStringLiteral("after"))})
            .bytes,
        m_batchBefore + 50);
    test::LogCapture log;
    test::ModalAlertDriver alerts;
    ASSERT_TRUE(test::chooseFromMenuBar(window, QStringLiteral("Tarvo System"),
                                        QStringLiteral("menuTSMasterDataUpdates")));
    ASSERT_TRUE(test::waitFor(
        [&] { return master->lastDataSharingBatchIDDownloaded() == m_batchBefore + 50; }));
    EXPECT_EQ(storedNote(), QStringLiteral("after"));
    EXPECT_TRUE(log.contains(QStringLiteral("Error tblMasterNote has no column number 40")))
        << log.lines().join(u'\n').toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("was skipped")))
        << log.lines().join(u'\n').toStdString();
    // Only the clean-up of the container the test made itself, which the service never handed
    // out, may be told.
    EXPECT_FALSE(alerts.titles().contains(QStringLiteral("Download Master Data Changes")))
        << alerts.messages().join(u'\n').toStdString();
}

// The clean-out of the service's containers logs "here" once answered, and nothing else.
TEST_F(MasterDataSyncTest, TheContainersCleanOutLogsHere) {
    test::LogCapture log;
    ASSERT_TRUE(test::chooseFromMenuBar(window, QStringLiteral("Tarvo System"),
                                        QStringLiteral("menuTSCleanContainers")));
    ASSERT_TRUE(test::waitFor([&] { return log.contains(QStringLiteral(": here")); }));
    EXPECT_EQ(log.lines().filter(QStringLiteral("tarvo.online.masterdata")).size(), 1)
        << log.lines().join(u'\n').toStdString();
    EXPECT_TRUE(m_transport->sent().contains(SoapOperationId::cleanoutContainers));
}

TEST_F(MasterDataSyncTest, ACheckWithNothingWaitingMakesTheUsersMasterParticipant) {
    ASSERT_EQ(kestrin::getMasterParticipantForTarvoSystemUserUUID(*master, m_user), nullptr);
    ASSERT_TRUE(test::chooseFromMenuBar(window, QStringLiteral("Tarvo System"),
                                        QStringLiteral("menuTSMasterDataUpdates")));
    ASSERT_TRUE(test::waitFor([&] {
        return kestrin::getMasterParticipantForTarvoSystemUserUUID(*master, m_user) != nullptr;
    }));
    const auto participant = kestrin::getMasterParticipantForTarvoSystemUserUUID(*master, m_user);
    EXPECT_EQ(participant->tarvoSystemUUID(), m_user);
    // The master database stays open: the same object, and what windows hold still writes.
    EXPECT_EQ(shell.app().masterData(), master);
    ASSERT_TRUE(heldNote->setNote(QStringLiteral("written after")));
    EXPECT_TRUE(heldNote->save());
    EXPECT_EQ(storedNote(), QStringLiteral("written after"));
    EXPECT_EQ(m_transport->sent(),
              QList<SoapOperationId>{SoapOperationId::checkForMasterDataUpdates});
}

}  // namespace
}  // namespace tarvo
