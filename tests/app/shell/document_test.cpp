// The production document: a new file through Document, refusing files the user may not open
// without touching them, and the routing of windows through the document.

#include "shell_test_support.h"

#include "app/shell/app_controller.h"
#include "app/shell/application_defaults.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"  // before the alert: its header needs it
#include "app/shell/document.h"
#include "app/shell/document_controller.h"
#include "app/shell/main_menu.h"
#include "app/shell/production_main_window.h"
#include "app/shell/window_registry.h"
#include "kestrin/core/production.h"
#include "kestrin/core/statement.h"
#include "kestrin/platform/user_defaults.h"
#include "kestrin/records/participant.h"
#include "kestrin/schema/new_production_file.h"

#include <QAction>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QWidget>

#include <gtest/gtest.h>

namespace tarvo {
namespace {

constexpr char kUser[] = "5d0c1a6e-8f7b-4c2d-9e3a-1b2c3d4e5f60";

QByteArray fileHash(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// A run that is logged in (stored user) and has its master database.
class DocumentTest : public ::testing::Test {
protected:
    void SetUp() override {
        kestrin::UserDefaults::standard().setString(QString::fromLatin1(TRTarvoSystemUserUUID),
                                                    QString::fromLatin1(kUser));
        kestrin::UserDefaults::standard().setString(QString::fromLatin1(TRTarvoSystemUserName),
                                                    QStringLiteral("aino"));
        m_app = std::make_unique<AppController>();
        m_app->setTerminateHandler([] {});
        m_app->applicationDidFinishLaunching({QStringLiteral("tarvo")});
        ASSERT_TRUE(test::waitFor(
            [&] { return m_app->startupState() == AppController::StartupState::Ready; }, 20000));
    }
    void TearDown() override { m_app.reset(); }

    QString pathFor(const QString& name) const {
        return QDir(m_home.documentsPath()).filePath(name);
    }

    // A production file whose only participant is another user.
    QString makeForeignProduction(const QString& name) {
        kestrin::NewProductionOptions options;
        options.title = QStringLiteral("Foreign");
        options.creator.tarvoSystemUserUUID = QStringLiteral("someone-else");
        auto production = kestrin::createNewProductionFile(pathFor(name), options);
        EXPECT_NE(production, nullptr);
        if (production) {
            production->closeDatabase();
        }
        return pathFor(name);
    }

    test::TemporaryHome m_home;
    std::unique_ptr<AppController> m_app;
};

TEST_F(DocumentTest, NewProductionHasItsSchemaOwnerAndTitledMainWindow) {
    const QString path = pathFor(QStringLiteral("Night Shoot.tarvo"));
    Document* document = m_app->documentController().newDocumentAtPath(path, false);
    ASSERT_NE(document, nullptr);
    ASSERT_NE(document->currentProduction(), nullptr);
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".new")));
    EXPECT_EQ(document->baseFileName(), QStringLiteral("Night Shoot"));

    kestrin::Production& production = *document->currentProduction();
    EXPECT_EQ(production.title(), QStringLiteral("Night Shoot"));
    EXPECT_EQ(production.productionType(), 1);
    const auto user = production.currentUser();
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->tarvoSystemUserUUID().toLower(), QString::fromLatin1(kUser));
    EXPECT_EQ(user->fileOwnerFlag(), 1);
    {
        // Finalized before the document closes its connection.
        kestrin::Statement tables;
        ASSERT_TRUE(tables.prepare(production.database(),
                                   "SELECT COUNT(*) FROM sqlite_master WHERE type='table'"));
        ASSERT_EQ(tables.step(), SQLITE_ROW);
        EXPECT_GT(tables.columnInteger(0), 100);
    }

    QWidget* window = document->mainWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Night Shoot - Script"));
    EXPECT_EQ(document->windowControllers().front(), window);
    EXPECT_TRUE(m_app->documentController().recentDocumentPaths().contains(path));
    window->resize(880, 560);
    test::saveScreenshot(window, QStringLiteral("shell-main-window.png"));

    // Reopened, the file binds the same user and shows the same title.
    document->close();
    ASSERT_TRUE(test::waitFor([&] { return !m_app->documentController().hasOpenDocuments(); }));
    Document* reopened = m_app->documentController().openDocumentWithPath(path);
    ASSERT_NE(reopened, nullptr);
    ASSERT_NE(reopened->currentProduction()->currentUser(), nullptr);
    EXPECT_EQ(reopened->mainWindow()->windowTitle(), QStringLiteral("Night Shoot - Script"));
    // A production without episodes got episode "1" at its open.
    kestrin::Statement episodes;
    ASSERT_TRUE(episodes.prepare(reopened->currentProduction()->database(),
                                 "SELECT COUNT(*) FROM tblEpisode WHERE IFNULL(DeletedFlag,0)=0"));
    ASSERT_EQ(episodes.step(), SQLITE_ROW);
    EXPECT_GE(episodes.columnInteger(0), 1);
}

TEST_F(DocumentTest, FileWithoutTheUserIsRefusedAndLeftByteIdentical) {
    const QString path = makeForeignProduction(QStringLiteral("Foreign.tarvo"));
    const QByteArray before = fileHash(path);
    ASSERT_FALSE(before.isEmpty());
    test::ModalAlertDriver driver;
    EXPECT_EQ(m_app->documentController().openDocumentWithPath(path), nullptr);
    EXPECT_TRUE(driver.messages().contains(QStringLiteral("You are not a user in this project.")));
    EXPECT_FALSE(m_app->documentController().hasOpenDocuments());
    EXPECT_EQ(fileHash(path), before);
}

TEST_F(DocumentTest, FileOfANewerVersionOpensWithAWarningAndKeepsItsVersion) {
    const QString path = pathFor(QStringLiteral("Newer.tarvo"));
    {
        kestrin::NewProductionOptions options;
        options.title = QStringLiteral("Newer");
        options.creator.tarvoSystemUserUUID = QString::fromLatin1(kUser);
        auto production = kestrin::createNewProductionFile(path, options);
        ASSERT_NE(production, nullptr);
        ASSERT_EQ(kestrin::executeStatement(production->database(),
                                            "UPDATE tblSetting SET SettingValue='150' WHERE "
                                            "SettingKey='tarvoProductionDatabaseVersion'"),
                  SQLITE_DONE);
        production->closeDatabase();
    }
    test::ModalAlertDriver driver;
    Document* document = m_app->documentController().openDocumentWithPath(path);
    ASSERT_NE(document, nullptr);
    ASSERT_EQ(driver.messages().size(), 1);
    EXPECT_TRUE(driver.messages().front().contains(QStringLiteral("newer version")));
    EXPECT_EQ(kestrin::SchedulingDatabaseTables::storedDatabaseVersion(
                  document->currentProduction()->database()),
              150);
}

TEST_F(DocumentTest, UnreadableFileIsReportedAsUnreadableAndLeftAlone) {
    const QString path = pathFor(QStringLiteral("Broken.tarvo"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("This is not a database, just some text in a file named like a production.\n");
    file.close();
    const QByteArray before = fileHash(path);
    test::ModalAlertDriver driver;
    EXPECT_EQ(m_app->documentController().openDocumentWithPath(path), nullptr);
    ASSERT_EQ(driver.messages().size(), 1);
    EXPECT_TRUE(driver.messages().front().contains(QStringLiteral("can't be read")));
    EXPECT_FALSE(driver.messages().front().contains(QStringLiteral("participant")));
    EXPECT_EQ(fileHash(path), before);
}

TEST_F(DocumentTest, NewProductionNeverReplacesAnOpenFileOrAnUnconfirmedOne) {
    const QString path = pathFor(QStringLiteral("Keep.tarvo"));
    Document* first = m_app->documentController().newDocumentAtPath(path, false);
    ASSERT_NE(first, nullptr);
    const QByteArray before = fileHash(path);
    {
        test::ModalAlertDriver driver;
        EXPECT_EQ(m_app->documentController().newDocumentAtPath(path, true), nullptr);
        ASSERT_EQ(driver.messages().size(), 1);
        EXPECT_TRUE(driver.messages().front().contains(QStringLiteral("is open")));
    }
    first->close();
    ASSERT_TRUE(test::waitFor([&] { return !m_app->documentController().hasOpenDocuments(); }));
    const QByteArray closed = fileHash(path);
    {
        test::ModalAlertDriver driver;
        EXPECT_EQ(m_app->documentController().newDocumentAtPath(path, false), nullptr);
        EXPECT_EQ(driver.messages().size(), 1);
    }
    EXPECT_EQ(fileHash(path), closed);
    Q_UNUSED(before);
    // Confirmed, the file is replaced by a new production.
    Document* replaced = m_app->documentController().newDocumentAtPath(path, true);
    ASSERT_NE(replaced, nullptr);
    EXPECT_NE(fileHash(path), closed);
}

TEST_F(DocumentTest, RoutingTheSameWindowTwiceReusesIt) {
    WindowRegistry::shared().registerFactory(QStringLiteral("TestLists"),
                                             QStringLiteral("testListWindowController"),
                                             [](Document*) { return new QWidget; });
    WindowRegistry::shared().registerFactory(QStringLiteral("Strip"),
                                             QStringLiteral("stripWindowController"),
                                             [](Document*) { return new QWidget; });
    Document* document = m_app->documentController().newDocumentAtPath(
        pathFor(QStringLiteral("Route.tarvo")), false);
    ASSERT_NE(document, nullptr);

    WindowRoute route;
    route.storyboard = QStringLiteral("TestLists");
    route.identifier = QStringLiteral("testListWindowController");
    route.className = QStringLiteral("TestListWindowController");
    route.title = QStringLiteral("Route - Test List");
    EXPECT_EQ(document->openWindow(route), RouteResult::Opened);
    EXPECT_EQ(document->openWindow(route), RouteResult::Reused);
    EXPECT_EQ(document->windowControllers().size(), 2);

    // Strip windows: one per strip and list; the same list reuses, another list opens another.
    const QStringList list{QStringLiteral("s1"), QStringLiteral("s2")};
    EXPECT_EQ(document->openStrip(QStringLiteral("s1"), list, QStringLiteral("Day 1")),
              RouteResult::Opened);
    EXPECT_EQ(document->openStrip(QStringLiteral("s1"), list, QStringLiteral("Day 1")),
              RouteResult::Reused);
    EXPECT_EQ(document->openStrip(QStringLiteral("s1"), list, QStringLiteral("Boneyard")),
              RouteResult::Opened);
    EXPECT_EQ(document->openStripWithStripExtra(QStringLiteral("s1"), QString()),
              RouteResult::Reused);
    EXPECT_EQ(document->windowControllers().size(), 4);

    // A window of a later part of the system is answered with a message, not a crash.
    EXPECT_EQ(document->openStripBoard(QStringLiteral("board")), RouteResult::Unavailable);
    EXPECT_TRUE(document->performCommand(QStringLiteral("calendarsMenuClicked")));
    EXPECT_EQ(document->windowControllers().size(), 4);

    document->closeAllWindows();
    EXPECT_EQ(document->windowControllers().size(), 1);
    WindowRegistry::shared().unregisterFactory(QStringLiteral("TestLists"),
                                               QStringLiteral("testListWindowController"));
    WindowRegistry::shared().unregisterFactory(QStringLiteral("Strip"),
                                               QStringLiteral("stripWindowController"));
}

TEST_F(DocumentTest, OwnerOnlyItemsFollowTheFileOwnerFlag) {
    Document* document = m_app->documentController().newDocumentAtPath(
        pathFor(QStringLiteral("Rights.tarvo")), false);
    ASSERT_NE(document, nullptr);
    QAction* departments = m_app->mainMenu().item(QStringLiteral("menuProjectListsDepartments"));
    QAction* logo = m_app->mainMenu().item(QStringLiteral("mnuPPCallSheetLogo"));
    QAction* characters = m_app->mainMenu().item(QStringLiteral("menuCharacters"));
    EXPECT_TRUE(document->validateMenuItem(departments));
    EXPECT_TRUE(document->validateMenuItem(logo));
    document->currentProduction()->currentUser()->setFileOwnerFlag(0);
    EXPECT_FALSE(document->validateMenuItem(departments));
    EXPECT_FALSE(document->validateMenuItem(logo));
    EXPECT_TRUE(document->validateMenuItem(characters));
    document->currentProduction()->currentUser()->setFileOwnerFlag(2);
    EXPECT_TRUE(document->validateMenuItem(departments));
    EXPECT_FALSE(document->validateMenuItem(logo));
}

TEST_F(DocumentTest, WithdrawnSharingChangesNothingWithoutConfirmation) {
    const QString path = pathFor(QStringLiteral("Shared.tarvo"));
    Document* document = m_app->documentController().newDocumentAtPath(path, false);
    ASSERT_NE(document, nullptr);
    document->currentProduction()->setPublishedDate(QStringLiteral("01/05/2026 10:00:00"));
    document->currentProduction()->save();
    {
        // "OK" to the notice, then "Not Now" / "Keep File".
        test::ModalAlertDriver driver(QList<qint64>{1, 2});
        EXPECT_TRUE(document->sharingWithdrawn(QStringLiteral("7")).isEmpty());
    }
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_FALSE(document->isClosed());
    {
        test::ModalAlertDriver driver(QList<qint64>{1, 1});
        const QString backup = document->sharingWithdrawn(QStringLiteral("6"));
        ASSERT_FALSE(backup.isEmpty());
        EXPECT_TRUE(QFile::exists(backup));
    }
    EXPECT_TRUE(document->currentProduction()->publishedDate().isEmpty());
    {
        test::ModalAlertDriver driver(QList<qint64>{1, 1});
        const QString backup = document->sharingWithdrawn(QStringLiteral("7"));
        ASSERT_FALSE(backup.isEmpty());
        EXPECT_TRUE(QFile::exists(backup));
    }
    EXPECT_FALSE(QFile::exists(path));
}

}  // namespace
}  // namespace tarvo
