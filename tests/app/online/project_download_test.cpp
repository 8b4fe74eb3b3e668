// Downloading a production of the Tarvo System to a chosen file over blob storage (the emulator
// the test command starts): the file arrives beside the target and replaces it only when whole; a
// failed fetch, "no file" or a copy with a trigger leaves the target as it was and opens nothing;
// the projects window never downloads onto a file that is open.

#include "app/online/project_download.h"

#include "app/online/login_window.h"
#include "app/online/online_projects_model.h"
#include "app/online/projects_window.h"
#include "app/shell/app_controller.h"
#include "app/shell/application_defaults.h"
#include "app/shell/document.h"
#include "app/shell/document_controller.h"
#include "kestrin/platform/user_defaults.h"
#include "support/app/alert_placement.h"
#include "support/app/sharing_stand_in.h"
#include "support/app/shell_fixture.h"
#include "support/file_damage.h"
#include "support/file_hash.h"
#include "support/files/production_file.h"
#include "support/screenshot.h"
#include "support/temp_folder.h"

#include <QApplication>
#include <QFile>
#include <QItemSelectionModel>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

namespace tarvo {
namespace {

QByteArray fileContents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFileBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

class ProjectDownloadTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(service.isReady());
        ProjectDownload::Ui ui;
        ui.setProgressMessage = [this](const QString& message) { messages.append(message); };
        ui.dismissProgress = [] {};
        ui.alert = [this](const QString& title, const QString& message) {
            alerts.append(title + QStringLiteral(": ") + message);
        };
        ui.open = [this](const QString& path) { opened.append(path); };
        download = std::make_unique<ProjectDownload>(service, ui);
        target = folder.filePath(QStringLiteral("Shared.tarvo"));
        writeFileBytes(target, "the file before");
    }

    void run() {
        QSignalSpy ended(download.get(), &ProjectDownload::ended);
        ASSERT_TRUE(download->start(QStringLiteral("production-1"), target, QStringLiteral("login"),
                                    QStringLiteral("secret")));
        ASSERT_TRUE(ended.wait(30000));
    }

    test::SharingStandIn service;
    test::TempFolder folder;
    std::unique_ptr<ProjectDownload> download;
    QString target;
    QStringList messages;
    QStringList alerts;
    QStringList opened;
};

TEST_F(ProjectDownloadTest, TheWholeFileReplacesTheTargetAndOpens) {
    service.offerProjectFile("the downloaded production");
    run();
    EXPECT_EQ(fileContents(target), QByteArray("the downloaded production"));
    EXPECT_FALSE(QFile::exists(ProjectDownload::partialPath(target)));
    EXPECT_EQ(opened, QStringList{target});
    EXPECT_EQ(alerts, QStringList{QStringLiteral("Download File: Your file has been successfully "
                                                 "downloaded.")});
    EXPECT_TRUE(messages.contains(
        QStringLiteral("Downloading file from server.\nThis process could take several minutes.")));
}

// Either way the service is told that the container may go.
TEST_F(ProjectDownloadTest, AFailedFetchOrNoFileLeavesTheTargetAndOpensNothing) {
    struct Case {
        const char* name;
        QByteArray offered;
        bool stored;
    };
    for (const Case& c :
         {Case{"missing blob", "bytes", false}, Case{"no file", QByteArray(), true}}) {
        SCOPED_TRACE(c.name);
        alerts.clear();
        service.offerProjectFile(c.offered, c.stored);
        const qsizetype answeredBefore = service.answered().size();
        run();
        EXPECT_EQ(fileContents(target), QByteArray("the file before"));
        EXPECT_FALSE(QFile::exists(ProjectDownload::partialPath(target)));
        EXPECT_TRUE(opened.isEmpty());
        ASSERT_EQ(alerts.size(), 1);
        EXPECT_TRUE(alerts.front().startsWith(
            QStringLiteral("Download File: Unable to complete the downloading process due to: ")));
        EXPECT_EQ(service.answered().mid(answeredBefore),
                  (QStringList{QStringLiteral("requestProjectFile"),
                               QStringLiteral("doneDownloadingUpdates")}))
            << service.answered().join(u' ').toStdString();
    }
}

// A closing request the service refuses leaves the file downloaded and asks the user to contact
// support in the alert's own words; what the service said goes to the log only.
TEST_F(ProjectDownloadTest, ARefusedCleanUpAsksForSupportInItsOwnWords) {
    kestrin::UserDefaults::standard().setString(QString::fromLatin1(kSupportEmailAddressKey),
                                                QStringLiteral("support@example.com"));
    service.offerProjectFile("the downloaded production");
    service.failNext(QStringLiteral("doneDownloadingUpdates"));
    run();
    kestrin::UserDefaults::standard().removeObjectForKey(
        QString::fromLatin1(kSupportEmailAddressKey));
    EXPECT_EQ(fileContents(target), QByteArray("the downloaded production"));
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(alerts, QStringList{QStringLiteral(
                          "Download File: Unable to finalize server cleanup but your file has been "
                          "successfully downloaded. Please contact support@example.com")});
}

// A shared copy holding a trigger never takes the target's place, so it is never opened.
TEST_F(ProjectDownloadTest, ACopyWithATriggerLeavesTheTargetAndOpensNothing) {
    test::ProductionFile production;
    ASSERT_EQ(production.close(), SQLITE_OK);
    ASSERT_TRUE(test::addSchemaSql(production.path(), test::kScriptWipingTrigger));
    service.offerProjectFile(fileContents(production.path()));
    run();
    EXPECT_EQ(fileContents(target), QByteArray("the file before"));
    EXPECT_FALSE(QFile::exists(ProjectDownload::partialPath(target)));
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(alerts, QStringList{QStringLiteral(
                          "Download File: Unable to complete the downloading process due to: the "
                          "file holds database code that Tarvo doesn't write, such as a trigger "
                          "or a view")});
}

TEST(ProjectsWindowDownload, AnOpenFileIsNeverTheTarget) {
    test::ShellFixture shell;
    const QString path = shell.makeProductionFile(QStringLiteral("Open.tarvo"));
    ASSERT_FALSE(path.isEmpty());
    Document* document = shell.documents().openDocumentWithPath(path);
    ASSERT_TRUE(document);
    const QByteArray before = test::fileHash(path);

    TarvoSystemProjectsWindow window(shell.app());
    window.projects()->setProjects({{QStringLiteral("production-1"), QStringLiteral("Open: Two")}});
    EXPECT_FALSE(window.cmdDownload()->isEnabled());
    window.tvProjects()->setCurrentIndex(window.projects()->index(0));
    EXPECT_TRUE(window.cmdDownload()->isEnabled());
    int loginShown = 0;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&loginShown] {
        // Only the login counts: a slow machine may still be showing the document's own
        // start-up questions.
        if (auto* login =
                qobject_cast<TarvoSystemLoginWindow*>(QApplication::activeModalWidget())) {
            ++loginShown;
            login->reject();
        }
    });
    watch.start(20);
    // The alert shows at once; waiting first would let a start-up question of the document,
    // still to come on a slow machine, take the activation and close it.
    window.downloadProduction(path);
    EXPECT_EQ(loginShown, 0);
    ASSERT_TRUE(window.currentAlert());
    test::saveScreenshot(&window, QStringLiteral("online/projects-open-target"));
    EXPECT_EQ(test::fileHash(path), before);
    EXPECT_FALSE(QFile::exists(ProjectDownload::partialPath(path)));
    EXPECT_EQ(window.currentAlert()->buttonCaption(1), QStringLiteral("Ok"));
    EXPECT_EQ(TarvoSystemProjectsWindow::defaultFileName(QStringLiteral("Open: Two")),
              QStringLiteral("Open- Two.tarvo"));
    document->close();
}

// A file the service will not hand out is told beside the projects list, the alert after a
// download beside its button.
TEST(ProjectsWindowDownload, ARefusedFileRequestIsToldBesideTheList) {
    test::ShellFixture shell;
    TarvoSystemProjectsWindow window(shell.app());
    window.projects()->setProjects({{QStringLiteral("production-1"), QStringLiteral("Gone")}});
    window.tvProjects()->setCurrentIndex(window.projects()->index(0));
    window.show();
    window.startDownload(shell.pathFor(QStringLiteral("Gone.tarvo")), QStringLiteral("aino"),
                         QStringLiteral("wrong"));
    ASSERT_TRUE(window.projectDownload());
    QSignalSpy ended(window.projectDownload(), &ProjectDownload::ended);
    ASSERT_TRUE(ended.wait(30000));
    AlertViewController* alert = window.currentAlert();
    ASSERT_TRUE(alert);
    EXPECT_TRUE(alert->message().startsWith(
        QStringLiteral("Unable to complete the downloading process due to: ")))
        << alert->message().toStdString();
    EXPECT_EQ(alert->buttonCaption(1), QStringLiteral("Ok"));
    test::expectBeside(alert, window.tvProjects());
    test::saveScreenshot(&window, QStringLiteral("online/projects-refused-file"));
}

}  // namespace
}  // namespace tarvo
