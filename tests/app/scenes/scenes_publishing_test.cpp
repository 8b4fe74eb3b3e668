// The scenes window's Publish button on a real production in the shell: it asks, checks the
// version, then opens the log-in window; cancelling the log-in sends nothing, leaves the file
// unpublished and Publish enabled. Screenshots of the window and of its question go to the build
// folder.

#include "app/scenes/scenes_window.h"

#include "app/shell/app_controller.h"
#include "app/shell/document.h"
#include "app/shell/document_controller.h"
#include "app/shell/login_window_interface.h"
#include "kestrin/core/production.h"
#include "support/app/modal_alert_driver.h"
#include "support/app/shell_fixture.h"
#include "support/file_hash.h"
#include "support/screenshot.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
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
