// The scenes window's Publish button on a real production in the shell: it asks, checks the
// version, then opens the log-in window; cancelling the log-in sends nothing, leaves the file
// unpublished and Publish enabled. Screenshots of the window and of its question go to the build
// folder.

#include "app/scenes/scenes_window.h"

#include "app/online/login_window.h"
#include "app/online/sharing_job.h"
#include "app/service_client/account_client.h"
#include "app/service_client/in_process_transport.h"
#include "app/shell/app_controller.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"  // before the alert: its header needs it
#include "app/shell/document.h"
#include "app/shell/document_controller.h"
#include "app/shell/login_window_interface.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/online/soap_operation.h"
#include "kestrin/online/tr_schedule_requests.h"
#include "kestrin/records/note.h"
#include "kestrin/records/participant.h"
#include "kestrin/schema/new_production_file.h"
#include "kestrin/sharing/sharing_snapshot.h"
#include "support/app/modal_alert_driver.h"
#include "support/app/recording_job_ui.h"
#include "support/app/service_accounts.h"
#include "support/app/sharing_stand_in.h"
#include "support/app/shell_fixture.h"
#include "support/app/widget_waiting.h"
#include "support/file_hash.h"
#include "support/log_capture.h"
#include "support/screenshot.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <memory>

#include <gtest/gtest.h>

namespace tarvo {
namespace {

// Rejects the log-in window as soon as it runs, remembering that it did, and takes its picture.
class LoginCanceller : public QObject {
public:
    LoginCanceller() {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dialog && dynamic_cast<LoginWindowInterface*>(dialog)) {
                test::saveScreenshot(dialog, QStringLiteral("scenes/publish-login"));
                ++m_shown;
                dialog->reject();
            }
        });
        m_timer.start(20);
    }
    int shown() const { return m_shown; }

private:
    QTimer m_timer;
    int m_shown = 0;
};

// The built-in service whose version check never arrives (`reached` false) or is refused: it is
// asked for a product it knows no version of.
class VersionCheckUnanswered : public InProcessTransport {
public:
    explicit VersionCheckUnanswered(bool reached) : m_reached(reached) {}
    void sendAsync(const kestrin::TarvSOAPRequest& request, QObject* context,
                   Completion completion) override {
        const char* check =
            kestrin::soapOperation(kestrin::SoapOperationId::checkForAppUpdates).element;
        if (!request.body().contains(check)) {
            InProcessTransport::sendAsync(request, context, std::move(completion));
            return;
        }
        if (!m_reached) {
            QTimer::singleShot(0, context, [completion = std::move(completion)] {
                completion(ServiceReply::failure(QStringLiteral("no connection")));
            });
            return;
        }
        const std::optional<kestrin::TarvSOAPRequest> refused =
            kestrin::TRScheduleRequests(configuration())
                .checkForAppUpdates(
                    {{QString::fromLatin1(kestrin::OSKELARProduct),
                      QStringLiteral("NO SUCH PRODUCT")},
                     {QString::fromLatin1(kestrin::OSKELARPlatform), QStringLiteral("Linux")}});
        ASSERT_TRUE(refused);
        InProcessTransport::sendAsync(*refused, context, std::move(completion));
    }

private:
    bool m_reached;
};

class ScenesPublishingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The in-process service offers the running version: nothing newer to install.
        QCoreApplication::setApplicationVersion(QStringLiteral("1.0.0"));
        shellFixture = std::make_unique<test::ShellFixture>();
        test::ShellFixture& shell = *shellFixture;
        shell.app().setHasInternetConnection(true);
        path = shell.makeProductionFile(QStringLiteral("Publish.tarvo"));
        ASSERT_FALSE(path.isEmpty());
        document = shell.documents().openDocumentWithPath(path);
        ASSERT_TRUE(document);
        window = qobject_cast<ScenesWindow*>(document->mainWindow());
        ASSERT_TRUE(window);
        window->show();
        QTest::qWait(50);
    }
    // Closes the production, signs up "aino" on the service and logs in as it, then opens a new
    // production of which aino is the creator; the user's UUID.
    QString openAsLoggedInCreator(const QString& fileName) {
        AccountClient& accounts = shellFixture->app().accountClient();
        const CreateAccountResult user =
            accounts.createAccount(test::accountNamed(QStringLiteral("aino")));
        EXPECT_TRUE(user.succeeded());
        shellFixture->app().setLoggedInUser(user.userUUID, user.deviceID,
                                            QStringLiteral("aino-login"));
        document->close();
        path = shellFixture->makeProductionFile(fileName, user.userUUID);
        document = shellFixture->documents().openDocumentWithPath(path);
        window = document ? qobject_cast<ScenesWindow*>(document->mainWindow()) : nullptr;
        if (window) {
            window->show();
        }
        return user.userUUID;
    }

    void TearDown() override {
        if (document) {
            document->close();
        }
    }

    std::unique_ptr<test::ShellFixture> shellFixture;
    QString path;
    Document* document = nullptr;
    ScenesWindow* window = nullptr;
};

TEST_F(ScenesPublishingTest, CancellingTheLogInSendsNothingAndLeavesPublishEnabled) {
    test::saveScreenshot(window, QStringLiteral("scenes/publish-window"));
    const QByteArray before = test::fileHash(path);
    LoginCanceller canceller;
    {
        test::ModalAlertDriver yes(1);
        window->cmdPublish()->click();
        for (int wait = 0; wait < 100 && canceller.shown() == 0; ++wait) {
            QTest::qWait(20);
        }
        ASSERT_EQ(yes.messages(),
                  QStringList{QStringLiteral("Are you sure you want to upload this project?")});
        EXPECT_EQ(yes.titles(), QStringList{QStringLiteral("Publish")});
    }
    EXPECT_EQ(canceller.shown(), 1);
    EXPECT_TRUE(window->cmdPublish()->isEnabled());
    EXPECT_EQ(window->sharingJob(), nullptr);
    EXPECT_TRUE(window->production()->publishedDate().isEmpty());
    EXPECT_EQ(test::fileHash(path), before);
}

// Someone who did not create a production never published is asked without a message; "No"
// sends nothing.
TEST_F(ScenesPublishingTest, ANonCreatorIsAskedWithoutAMessage) {
    window->production()->currentUser()->setFileCreatorFlag(0);
    LoginCanceller canceller;
    {
        test::ModalAlertDriver no(2);
        window->cmdPublish()->click();
        EXPECT_EQ(no.titles(), QStringList{QStringLiteral("Publish")});
        EXPECT_EQ(no.messages(), QStringList{QString()});
    }
    EXPECT_EQ(canceller.shown(), 0);
    EXPECT_EQ(window->sharingJob(), nullptr);
}

// Types the password into the log-in window as soon as it runs and logs in.
class LoginFiller : public QObject {
public:
    explicit LoginFiller(QString password) : m_password(std::move(password)) {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto* login = qobject_cast<TarvoSystemLoginWindow*>(QApplication::activeModalWidget());
            if (login && login->tfPassword()->text().isEmpty()) {
                login->tfPassword()->setText(m_password);
                login->cmdLogin()->click();
            }
        });
        m_timer.start(20);
    }

private:
    QString m_password;
    QTimer m_timer;
};

// The visible alert popovers' messages.
QStringList popoverMessages() {
    QStringList messages;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<Popover*>(widget) && widget->isVisible()) {
            for (auto* alert : widget->findChildren<AlertViewController*>()) {
                messages.append(alert->message());
            }
        }
    }
    return messages;
}

// The registration's message sits in a popover beside the production's title field.
TEST_F(ScenesPublishingTest, TheRegistrationsMessageIsShownBesideTheTitle) {
    openAsLoggedInCreator(QStringLiteral("Registered.tarvo"));
    ASSERT_TRUE(window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    window->registerFileCreatorAndShowSuccessAlert(true, false);
    ASSERT_TRUE(test::waitFor([&] { return !popoverMessages().isEmpty(); }, 10000));
    EXPECT_EQ(popoverMessages(),
              QStringList{QStringLiteral("The project has been registered for personal data "
                                         "syncing.\nYou may now publish the project and download "
                                         "it to other apps and devices for your personal use.")});
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* popover = qobject_cast<Popover*>(widget); popover && popover->isVisible()) {
            EXPECT_EQ(popover->anchorRect(), QRect(window->tfTitle()->mapToGlobal(QPoint(0, 0)),
                                                   window->tfTitle()->size()));
            test::saveScreenshot(popover, QStringLiteral("scenes/registration-message"));
        }
    }
    EXPECT_EQ(window->production()->fileCreatorRegisteredFlag(), 1);
}

// A version check that fails, unanswered or refused, shows nothing: Publish is enabled again, no
// log-in is asked for, and only an unanswered check leaves its line in the log.
TEST_F(ScenesPublishingTest, AFailedVersionCheckShowsNothingAndEnablesPublishAgain) {
    for (const bool reached : {false, true}) {
        SCOPED_TRACE(reached ? "refused" : "unanswered");
        shellFixture->app().setTransport(std::make_unique<VersionCheckUnanswered>(reached));
        LoginCanceller canceller;
        test::LogCapture log;
        {
            test::ModalAlertDriver yes(1);
            window->cmdPublish()->click();
            ASSERT_TRUE(test::waitFor([&] { return window->cmdPublish()->isEnabled(); }, 10000));
            QTest::qWait(200);
            EXPECT_EQ(yes.messages(),
                      QStringList{QStringLiteral("Are you sure you want to upload this project?")});
        }
        EXPECT_EQ(canceller.shown(), 0);
        EXPECT_EQ(window->sharingJob(), nullptr);
        EXPECT_EQ(log.contains(QStringLiteral("tarvo.scenes.publishing: here")), !reached)
            << log.lines().join(u'\n').toStdString();
    }
}

// A first publish the service cannot take (its storage is not set up here): the production is
// registered, the publish goes on from its log-in (the question is not asked again), then the
// alert beside the title says why, in the service's words; the production stays unpublished and
// Publish is enabled again.
TEST_F(ScenesPublishingTest, AFirstPublishTheServiceRefusesLeavesTheProductionUnpublished) {
    openAsLoggedInCreator(QStringLiteral("Refused.tarvo"));
    ASSERT_TRUE(window);
    LoginFiller login(QStringLiteral("secret-aino-login"));
    test::ModalAlertDriver yes(1);
    window->cmdPublish()->click();
    ASSERT_TRUE(test::waitFor([&] { return !popoverMessages().isEmpty(); }, 10000));
    test::saveScreenshot(window, QStringLiteral("scenes/publish-refused"));
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<Popover*>(widget) && widget->isVisible()) {
            test::saveScreenshot(widget, QStringLiteral("scenes/publish-refused-alert"));
        }
    }
    // No request to contact an address nobody set.
    EXPECT_EQ(popoverMessages().front(),
              QStringLiteral("Unable to prepare to upload the initial file.\nBlob storage is not "
                             "available. (-60098)"))
        << popoverMessages().join(u'\n').toStdString();
    EXPECT_EQ(yes.messages().size(), 1);  // asked once, before the registration
    EXPECT_EQ(window->production()->fileCreatorRegisteredFlag(), 1);
    EXPECT_TRUE(window->production()->publishedDate().isEmpty());
    EXPECT_TRUE(window->cmdPublish()->isEnabled());
    EXPECT_FALSE(window->sharingJobRunning());
}

// Publish over blob storage (the emulator the test command starts) and a stand-in of the service's
// sharing answers: the first publish succeeds; once another copy sent a note, the next Publish
// downloads it, says the file will be reopened, and the document opens again with the note.
TEST_F(ScenesPublishingTest, PublishDownloadsAnotherCopysChangeAndReopensTheFile) {
    auto owned = std::make_unique<test::SharingStandIn>(system::SystemServiceOptions{
        .databasePath = {}, .scramblerKey = {}, .latestApplicationVersion = {"1.0.0"}});
    test::SharingStandIn& service = *owned;
    ASSERT_TRUE(service.isReady());
    shellFixture->app().setTransport(std::move(owned));
    const QString userUUID = openAsLoggedInCreator(QStringLiteral("Shared.tarvo"));
    ASSERT_TRUE(window);
    window->production()->setFileCreatorRegisteredFlag(1);
    ASSERT_TRUE(window->production()->save());
    LoginFiller login(QStringLiteral("secret-aino-login"));
    test::ModalAlertDriver yes(1);
    window->cmdPublish()->click();
    ASSERT_TRUE(test::waitFor([&] { return !popoverMessages().isEmpty(); }, 20000));
    EXPECT_EQ(popoverMessages(), QStringList{QStringLiteral("Publish completed successfully.")});
    EXPECT_FALSE(window->production()->publishedDate().isEmpty());

    // Another copy of the production sends a note.
    const QString copyPath = shellFixture->pathFor(QStringLiteral("Other copy.tarvo"));
    ASSERT_TRUE(kestrin::writeSharingSnapshot(*window->production(), copyPath));
    std::unique_ptr<kestrin::Production> other = kestrin::openProductionFile(copyPath, false);
    ASSERT_TRUE(other);
    auto note = std::make_shared<kestrin::Note>();
    note->setEntityUUID(QStringLiteral("entity-1"));
    note->setNote(QStringLiteral("From the other copy"));
    {
        kestrin::UnitOfWork work(*other);
        ASSERT_TRUE(work.insert(note));
        ASSERT_TRUE(work.commit());
    }
    {
        QStringList unread;
        const SharingJobUi quiet = test::recordingJobUi(unread);
        SharingJob job(service, *other, copyPath, service.configuration().blobStorageURL, quiet);
        QSignalSpy ended(&job, &SharingJob::ended);
        ASSERT_TRUE(job.publish(
            {QStringLiteral("aino-login"), QStringLiteral("secret-aino-login"), userUUID}));
        ASSERT_TRUE(ended.wait(30000));
    }
    other->closeDatabase();
    ASSERT_EQ(service.batches().size(), 1u);

    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<Popover*>(widget)) {
            widget->close();
        }
    }
    // The service holds a batch for this copy: the download indicator shows it.
    EXPECT_TRUE(window->bxChangesToDownload()->isHidden());
    window->checkForDataUpdates();
    EXPECT_TRUE(test::waitFor([&] { return !window->bxChangesToDownload()->isHidden(); }));
    window->cmdPublish()->click();
    ASSERT_TRUE(test::waitFor(
        [&] {
            return popoverMessages().contains(
                QStringLiteral("Updates have been downloaded. The file will be reopened."));
        },
        20000));
    test::saveScreenshot(window, QStringLiteral("scenes/publish-downloaded"));
    const QPointer<ScenesWindow> before(window);
    ASSERT_TRUE(test::waitFor([&] { return before.isNull(); }, 10000));
    ASSERT_TRUE(test::waitFor([&] { return shellFixture->documents().documentForPath(path); }));
    document = shellFixture->documents().documentForPath(path);
    window = qobject_cast<ScenesWindow*>(document->mainWindow());
    ASSERT_TRUE(window);
    EXPECT_TRUE(kestrin::getRecordForUUID<kestrin::Note>(*window->production(), note->noteUUID()));
    EXPECT_EQ(window->production()->lastDataSharingBatchIDDownloaded(), service.lastBatchNumber());
    EXPECT_EQ(yes.messages().size(), 2);
}

// Someone whose acceptance was found outside the scenes window's own check (in the crew window, or
// before the application was started again) gets a new copy of the file with the owner's next
// publish, and is reported as sharing; a participant's copy, which holds the same accepted row,
// uploads none in its place and reports no one.
class AcceptedWithoutCopyTest : public ScenesPublishingTest,
                                public ::testing::WithParamInterface<bool> {};

TEST_P(AcceptedWithoutCopyTest, OnlyTheOwnersPublishUploadsACopyForThem) {
    const bool owners = GetParam();
    auto owned = std::make_unique<test::SharingStandIn>(system::SystemServiceOptions{
        .databasePath = {}, .scramblerKey = {}, .latestApplicationVersion = {"1.0.0"}});
    test::SharingStandIn& service = *owned;
    ASSERT_TRUE(service.isReady());
    shellFixture->app().setTransport(std::move(owned));
    openAsLoggedInCreator(QStringLiteral("Accepted.tarvo"));
    ASSERT_TRUE(window);
    window->production()->setFileCreatorRegisteredFlag(1);
    ASSERT_TRUE(window->production()->save());
    LoginFiller login(QStringLiteral("secret-aino-login"));
    test::ModalAlertDriver yes(1);
    window->cmdPublish()->click();
    ASSERT_TRUE(test::waitFor([&] { return !popoverMessages().isEmpty(); }, 20000));
    ASSERT_FALSE(window->production()->publishedDate().isEmpty());
    EXPECT_TRUE(service.lastNewCopy().isEmpty());
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<Popover*>(widget)) {
            widget->close();
        }
    }

    auto accepted = std::make_shared<kestrin::Participant>();
    accepted->setFirstName(QStringLiteral("Eero"));
    accepted->setLastName(QStringLiteral("Laine"));
    accepted->setDataSharingStatus(kestrin::kDataSharingAccepted);
    accepted->setTarvoSystemUserUUID(QStringLiteral("eero-account"));
    {
        kestrin::UnitOfWork work(*window->production());
        ASSERT_TRUE(work.insert(accepted));
        ASSERT_TRUE(work.commit());
    }
    if (!owners) {
        // The copy of a participant: its user is not the file's creator.
        const auto user = window->production()->currentUser();
        ASSERT_TRUE(user);
        user->setFileCreatorFlag(0);
        kestrin::UnitOfWork work(*window->production());
        ASSERT_TRUE(work.save(user));
        ASSERT_TRUE(work.commit());
    }
    const qsizetype answeredBefore = service.answered().size();
    window->cmdPublish()->click();
    const QString participantUUID = accepted->participantUUID();
    const auto statusOfAccepted = [&] {
        const auto reported =
            kestrin::getRecordForUUID<kestrin::Participant>(*window->production(), participantUUID);
        return reported ? reported->dataSharingStatus() : -1;
    };
    if (!owners) {
        // The update publish and its download went; then the job ended.
        ASSERT_TRUE(test::waitFor(
            [&] {
                return service.answered().size() > answeredBefore && !window->sharingJobRunning() &&
                       window->cmdPublish()->isEnabled();
            },
            20000));
        EXPECT_TRUE(service.lastNewCopy().isEmpty()) << service.answered().join(u',').toStdString();
        EXPECT_EQ(statusOfAccepted(), kestrin::kDataSharingAccepted);
        return;
    }
    ASSERT_TRUE(test::waitFor([&] { return !service.lastNewCopy().isEmpty(); }, 20000))
        << service.answered().join(u',').toStdString();
    EXPECT_TRUE(
        test::waitFor([&] { return statusOfAccepted() == kestrin::kDataSharingSharing; }, 20000))
        << service.answered().join(u',').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Publishers, AcceptedWithoutCopyTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& publisher) {
                             return std::string(publisher.param ? "Owner" : "Participant");
                         });

// An update publish stops the update timer while it runs; one that fails leaves it stopped, one
// that ends with its download starts it again.
TEST_F(ScenesPublishingTest, AnUpdatePublishStopsTheUpdateTimerAndOnlyASuccessfulOneRestartsIt) {
    auto owned = std::make_unique<test::SharingStandIn>(system::SystemServiceOptions{
        .databasePath = {}, .scramblerKey = {}, .latestApplicationVersion = {"1.0.0"}});
    test::SharingStandIn& service = *owned;
    ASSERT_TRUE(service.isReady());
    shellFixture->app().setTransport(std::move(owned));
    openAsLoggedInCreator(QStringLiteral("Timer.tarvo"));
    ASSERT_TRUE(window);
    window->production()->setFileCreatorRegisteredFlag(1);
    ASSERT_TRUE(window->production()->save());
    LoginFiller login(QStringLiteral("secret-aino-login"));
    test::ModalAlertDriver yes(1);
    window->cmdPublish()->click();
    ASSERT_TRUE(test::waitFor([&] { return !popoverMessages().isEmpty(); }, 20000));
    ASSERT_FALSE(window->production()->publishedDate().isEmpty());
    // The first publish starts no timer; the production's next opening would.
    EXPECT_EQ(window->dataUpdatesTimer(), nullptr);
    window->startCheckForUpdatesTimer();
    ASSERT_NE(window->dataUpdatesTimer(), nullptr);
    const auto addNote = [&](const QString& text) {
        auto note = std::make_shared<kestrin::Note>();
        note->setEntityUUID(QStringLiteral("entity-1"));
        note->setNote(text);
        kestrin::UnitOfWork work(*window->production());
        ASSERT_TRUE(work.insert(note));
        ASSERT_TRUE(work.commit());
    };

    addNote(QStringLiteral("refused"));
    service.setGrantsReadOnly(true);
    window->cmdPublish()->click();
    ASSERT_TRUE(test::waitFor(
        [&] {
            return yes.messages().size() == 3 && !window->sharingJobRunning() &&
                   window->cmdPublish()->isEnabled();
        },
        20000))
        << yes.messages().join(u'\n').toStdString();
    EXPECT_TRUE(yes.messages().last().startsWith(QStringLiteral("The updates could not be")));
    EXPECT_EQ(window->dataUpdatesTimer(), nullptr);

    service.setGrantsReadOnly(false);
    window->cmdPublish()->click();
    ASSERT_TRUE(test::waitFor(
        [&] {
            return yes.messages().size() == 4 && !window->sharingJobRunning() &&
                   window->cmdPublish()->isEnabled();
        },
        20000));
    ASSERT_NE(window->dataUpdatesTimer(), nullptr);
    EXPECT_TRUE(window->dataUpdatesTimer()->isActive());
}

TEST_F(ScenesPublishingTest, AnsweringNoToTheQuestionStartsNothing) {
    LoginCanceller canceller;
    test::ModalAlertDriver no(2);
    window->cmdPublish()->click();
    QTest::qWait(200);
    EXPECT_EQ(no.messages().size(), 1);
    EXPECT_EQ(canceller.shown(), 0);
    EXPECT_TRUE(window->cmdPublish()->isEnabled());
}

}  // namespace
}  // namespace tarvo
