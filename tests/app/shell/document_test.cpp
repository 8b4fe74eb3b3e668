// The production document on the shell without its start-up: a new file through Document,
// refusing files the user may not (or should not) open without touching them, a file opened
// read-only on purpose (unwritable, or open in another process), the file's lock while it is open,
// the routing of windows and commands through the document, and a participant's copy that learns
// from the in-process Tarvo System that it was taken out of the sharing.

#include "app/shell/document.h"
#include "app/scenes/scenes_window.h"
#include "app/service_client/account_client.h"
#include "app/service_client/in_process_transport.h"
#include "app/service_client/service_transport.h"
#include "app/shell/app_controller.h"
#include "app/shell/application_defaults.h"
#include "app/shell/command_registry.h"
#include "app/shell/device_secret.h"
#include "app/shell/dialogs/about_window_controller.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"  // before the alert: its header needs it
#include "app/shell/document_controller.h"
#include "app/shell/main_menu.h"
#include "app/shell/production_main_window.h"
#include "app/shell/read_only_bar.h"
#include "app/shell/routed_window.h"
#include "app/shell/window_registry.h"
#include "kestrin/calendar/unit_repository.h"
#include "kestrin/calendar/unit_role_queries.h"
#include "kestrin/core/database_file_check.h"
#include "kestrin/core/production.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/online/soap_keys.h"
#include "kestrin/online/tr_schedule_requests.h"
#include "kestrin/platform/file_lock.h"
#include "kestrin/platform/user_defaults.h"
#include "kestrin/records/character.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/unit_participant.h"
#include "kestrin/records/unit_participant_role.h"
#include "kestrin/schema/new_production_file.h"
#include "support/app/modal_alert_driver.h"
#include "support/app/service_accounts.h"
#include "support/app/shell_fixture.h"
#include "support/app/widget_waiting.h"
#include "support/file_damage.h"
#include "support/file_hash.h"
#include "support/http_listener.h"
#include "support/interrupted_write.h"
#include "support/log_capture.h"
#include "support/screenshot.h"
#include "support/unwritable_place.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSysInfo>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

#include <gtest/gtest.h>

#include <unistd.h>

namespace tarvo {
namespace {

// Runs one statement on a file through its own connection.
void executeOn(const QString& path, const char* sql) {
    // The handle starts as null and the ASSERT leaves this helper alone, not the calling test. A
    // test that can't go on without the statement notices that through its own later assertions,
    // or by wrapping the call in ASSERT_NO_FATAL_FAILURE, as the callers of growPastTheSizeLimit
    // do.
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &database), SQLITE_OK);
    // SQLITE_DONE is the expected end, so the text has to be a single statement that returns no
    // row, such as a DELETE, an UPDATE or a CREATE TRIGGER. A SELECT belongs in textIn. The SQL is
    // printed on failure because one test may run several statements on the same file.
    EXPECT_EQ(kestrin::executeStatement(database, sql), SQLITE_DONE) << sql;
    sqlite3_close(database);
}

// The first column of the first row of a query on a file, through its own connection.
QString textIn(const QString& path, const char* sql) {
    // A failed open, a failed prepare, a query without rows and a stored empty text come back
    // alike, as an empty string. Tests that depend on a real value therefore assert first that it
    // isn't empty, as the one on the half-written file does with the title.
    sqlite3* database = nullptr;
    QString text;
    if (sqlite3_open(QFile::encodeName(path).constData(), &database) == SQLITE_OK) {
        // The statement lives in the inner block so that it is finalized before sqlite3_close
        // below. SQLite refuses to close a connection that still has a prepared statement, and the
        // connection would then stay open on a file that the test is about to hash, open or
        // replace.
        kestrin::Statement query;
        if (query.prepare(database, sql) && query.step() == SQLITE_ROW) {
            text = query.columnText(0);
        }
    }
    // This runs after a failed open too: sqlite3_open may hand out a handle along with its error,
    // and that handle has to be closed as well. Closing a null handle does nothing.
    sqlite3_close(database);
    return text;
}
qint64 storedCount(const QString& path, const char* sql) {
    // The count travels as text and is parsed here: "12" gives 12. Text that is no number, and so
    // also the empty text of a query that failed, gives 0. Where a test needs rows to be there, it
    // asserts a count above 0 before it compares anything.
    return textIn(path, sql).toLongLong();
}
// The published date as stored, empty for none (the null date).
QString publishedDateIn(const QString& path) {
    // NULLIF turns the null date '0001-01-01 00:00:00' into NULL and IFNULL turns NULL into ''. A
    // column that is NULL from the start ends the same way, while a real date comes through
    // unchanged. Callers can then test with isEmpty() alone.
    return textIn(path,
                  "SELECT IFNULL(NULLIF(PublishedDate, '0001-01-01 00:00:00'), '') "
                  "FROM tblProduction");
}

// Publishes the document's production for real, with a change waiting to be sent.
void publish(Document& document) {
    // Publishing and the change are two separate saves, and their order matters: the subtitle is
    // changed once the production counts as published, so that the second save is a change to a
    // shared production. The tests of withdrawn sharing later look for exactly this "Second draft"
    // among the unsent changes.
    kestrin::Production& production = *document.currentProduction();
    ASSERT_TRUE(production.setPublishedDate(QStringLiteral("01/05/2026")));
    ASSERT_TRUE(production.save());
    ASSERT_TRUE(production.isPublished());
    // The date is read back through a second connection, which shows that the save reached the
    // file and not just the object in memory. The fatal assertions leave this helper alone; the
    // calling test goes on.
    ASSERT_FALSE(publishedDateIn(document.filePath()).isEmpty());
    production.setSubtitle(QStringLiteral("Second draft"));
    ASSERT_TRUE(production.save());
}

// A window that records what its document handed it.
class RecordingWindow : public QWidget, public RoutedWindow {
public:
    // The three overrides keep their calls apart: the arguments of a first route overwrite
    // m_arguments, while those of a repeated route are appended to m_repeated. A test can so tell
    // whether a second request was handed over as a repeat or replaced the first one.
    void setRouteArguments(const QVariantMap& arguments) override { m_arguments = arguments; }
    void refreshView() override { ++m_refreshes; }
    void routeRepeated(const QVariantMap& arguments) override { m_repeated.append(arguments); }

    QVariantMap m_arguments;
    int m_refreshes = 0;
    QList<QVariantMap> m_repeated;
};

// Grows a production file past the size checked at once by notes deleted long ago.
void growPastTheSizeLimit(const QString& path) {
    // The recursive query counts from 1 to 3500 and inserts one note per number. A note is the hex
    // form of 1200 random bytes, so 2400 characters, and together they make 3500 × 2400 =
    // 8,400,000 bytes of text. The UUIDs are 32 random hex digits, so the rows don't collide on
    // their key. The rows carry DeletedFlag 1.
    executeOn(path,
              "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3500) "
              "INSERT INTO tblNote (NoteUUID, Note, DeletedFlag) SELECT lower(hex(randomblob("
              "16))), hex(randomblob(1200)), 1 FROM n");
    // This ties the row count above to the production code's limit. If kFullCheckSizeLimit is
    // raised beyond what the notes add, the tests stop here, instead of opening the file by the
    // path for small files and checking nothing about the large one.
    ASSERT_GT(QFileInfo(path).size(), kestrin::kFullCheckSizeLimit);
}

// GoogleTest builds a new fixture object for each test, so a test starts with its own shell and
// controller. The shell is a member and is destroyed after the test body has ended, which means
// that locals of a test, such as statements and alert drivers, are gone before it.
class DocumentTest : public ::testing::Test {
protected:
    DocumentController& documents() { return m_shell.documents(); }
    QString pathFor(const QString& name) const { return m_shell.pathFor(name); }

    test::ShellFixture m_shell;
};

// The question is asked without blocking: close() comes back at once with false, and the answer
// arrives later as a click on the alert. The test goes through it twice on the same window, first
// with the button that keeps the production open, then with the one that closes it.
TEST_F(DocumentTest, ClosingTheMainWindowAsksFirstAndOnlyYesClosesTheProduction) {
    Document* document =
        documents().newDocumentAtPath(pathFor(QStringLiteral("Close.tarvo")), false);
    ASSERT_NE(document, nullptr);
    // Held by QPointer because the window belongs to the document, and the last part of the test
    // ends that document.
    QPointer<QWidget> main = document->mainWindow();
    ASSERT_TRUE(main);
    main->show();
    // Looks for the alert among the children of the main window until one named "CloseProject" is
    // there. If the wait runs out, the result is what the last look found, which is null when
    // there was no alert; the callers assert on that before they click.
    const auto askedAlert = [&]() -> AlertViewController* {
        AlertViewController* alert = nullptr;
        test::waitFor([&] {
            alert = main->findChild<AlertViewController*>();
            return alert != nullptr && alert->alertName() == QLatin1String("CloseProject");
        });
        return alert;
    };

    // False means that the window refused the close event. Were it accepted here, the window would
    // be gone before the user has answered.
    EXPECT_FALSE(main->close());
    AlertViewController* question = askedAlert();
    ASSERT_NE(question, nullptr);
    question->button(1)->click();
    EXPECT_TRUE(documents().documents().contains(document));
    // The first alert has to be gone before close() is called again. Otherwise askedAlert would
    // find the answered alert under the same name, and the second click would go to it instead of
    // the new question.
    EXPECT_TRUE(test::waitFor([&] { return main->findChild<AlertViewController*>() == nullptr; }));

    EXPECT_FALSE(main->close());
    question = askedAlert();
    ASSERT_NE(question, nullptr);
    question->button(2)->click();
    // The pointer is only compared with the controller's list and not dereferenced, because the
    // document may already be deleted when this wait looks again.
    EXPECT_TRUE(test::waitFor([&] { return !documents().documents().contains(document); }));
}

// dispatchCommand doesn't return until the About window has closed, so nothing after it in the
// test could close that window. The timer does it from inside the window's own event loop.
TEST_F(DocumentTest, TheAboutItemRunsTheAboutWindowWithTheVersionUntilItCloses) {
    QString version;
    QTimer answer;
    answer.setInterval(10);
    // The timer fires every 10 ms and does nothing until the active modal widget is the About
    // window. The version is copied out before reject(), since the window may not outlive the
    // command that runs it.
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* about = qobject_cast<AboutWindowController*>(QApplication::activeModalWidget())) {
            version = about->lblVersion()->text();
            about->reject();
        }
    });
    answer.start();
    m_shell.app().dispatchCommand(QStringLiteral("showAbout"), QString());
    // If the window never came up, the version would still be empty and this comparison would
    // fail, so it proves both that the window was shown and what it said.
    EXPECT_EQ(version, QString::fromLatin1(kApplicationVersion));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(DocumentTest, ClosingWithItsWindowsOpenLetsThemGoBeforeTheirProduction) {
    Document* document =
        documents().newDocumentAtPath(pathFor(QStringLiteral("Windows.tarvo")), false);
    ASSERT_NE(document, nullptr);
    kestrin::Production& production = *document->currentProduction();
    // The characters window needs a record to hold. Without one it would open empty, and closing
    // it would say nothing about windows that still refer to records of the production.
    auto character = std::make_shared<kestrin::Character>();
    character->setCharacterName(QStringLiteral("ANNA"));
    ASSERT_TRUE(character->insertIntoDatabase(production, true));
    // Windows that hold records of the production, one of them with its refresh still queued.
    ASSERT_TRUE(document->performCommand(QStringLiteral("charactersMenuClicked")));
    // Events are processed between the two commands on purpose. The characters window gets its
    // refresh here, while the one opened by the next command still has its refresh in the queue
    // when the document closes.
    QCoreApplication::processEvents();
    ASSERT_TRUE(document->performCommand(QStringLiteral("extraTypesMenuClicked")));
    QList<QPointer<QWidget>> windows;
    for (QWidget* window : document->windowControllers()) {
        windows.append(window);
    }
    // The main window and the two opened by the commands make three. The guard matters because the
    // loop at the end would pass on an empty list.
    ASSERT_GE(windows.size(), 3);

    document->close();
    // deleteLater() is carried out by DeferredDelete events, and processEvents() called from a
    // test, outside a running event loop, doesn't deliver those by itself. They are sent
    // explicitly first, and the rest of the queue is run afterwards, so a refresh that still
    // pointed at a deleted window or a closed production would show up here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    for (const QPointer<QWidget>& window : windows) {
        EXPECT_TRUE(window.isNull());
    }
}

TEST_F(DocumentTest, NewProductionHasItsSchemaOwnerAndTitledMainWindow) {
    const QString path = pathFor(QStringLiteral("Night Shoot.tarvo"));
    Document* document = documents().newDocumentAtPath(path, false);
    ASSERT_NE(document, nullptr);
    ASSERT_NE(document->currentProduction(), nullptr);
    EXPECT_TRUE(QFile::exists(path));
    // The name with ".new" beside the target must not remain once the production is there under
    // its real name.
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".new")));
    EXPECT_EQ(document->baseFileName(), QStringLiteral("Night Shoot"));
    EXPECT_FALSE(document->isReadOnly());

    kestrin::Production& production = *document->currentProduction();
    EXPECT_EQ(production.title(), QStringLiteral("Night Shoot"));
    EXPECT_EQ(production.productionType(), 1);
    const auto user = production.currentUser();
    ASSERT_NE(user, nullptr);
    // The UUID is lowered before the comparison because only its value counts here, not the case
    // it is stored in.
    EXPECT_EQ(user->tarvoSystemUserUUID().toLower(),
              QString::fromLatin1(test::ShellFixture::kUserUUID));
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
    // The main window comes first in the list of windows. Other tests count on its being in that
    // list as well: a document with one routed window reports two.
    EXPECT_EQ(document->windowControllers().front(), window);
    EXPECT_TRUE(documents().recentDocumentPaths().contains(path));
    window->resize(880, 560);
    const test::Screenshot shot = test::saveScreenshot(window, QStringLiteral("shell/main_window"));
    EXPECT_EQ(shot.size, QSize(880, 560));

    // Reopened, the file binds the same user and shows the same title.
    document->close();
    // close() leaves the document in the controller's list until events have run. Opening the path
    // before that could hand back the document that is closing, since the controller answers a
    // path to an open file with the document it already has.
    ASSERT_TRUE(test::waitFor([&] { return !documents().hasOpenDocuments(); }));
    Document* reopened = documents().openDocumentWithPath(path);
    ASSERT_NE(reopened, nullptr);
    ASSERT_NE(reopened->currentProduction()->currentUser(), nullptr);
    EXPECT_EQ(reopened->mainWindow()->windowTitle(), QStringLiteral("Night Shoot - Script"));
    // A production without episodes got episode "1" at its open.
    kestrin::Statement episodes;
    // IFNULL makes a row whose DeletedFlag is NULL count as not deleted. The statement is a local
    // of the test and so is finalized before the fixture takes down the shell and the connection
    // the statement was prepared on.
    ASSERT_TRUE(episodes.prepare(reopened->currentProduction()->database(),
                                 "SELECT COUNT(*) FROM tblEpisode WHERE IFNULL(DeletedFlag,0)=0"));
    ASSERT_EQ(episodes.step(), SQLITE_ROW);
    EXPECT_GE(episodes.columnInteger(0), 1);
}

TEST_F(DocumentTest, AFileWithoutEpisodesGetsEpisodeOneInItsMainUnitWithItsRevisionsAndCast) {
    const QString path = m_shell.makeProductionFile(QStringLiteral("No Episodes.tarvo"));
    // The rows set up two ways of having no episode: ANNA points to an episode that doesn't exist
    // ('gone'), OTTO and the revision r1 have an empty one. Both kinds have to end up in the new
    // episode, which is why a check for empty values alone would not do.
    executeOn(path, "DELETE FROM tblEpisode");
    executeOn(path,
              "INSERT INTO tblCharacter (CharacterUUID, CharacterName, EpisodeUUID) VALUES "
              "('c1', 'ANNA', 'gone'), ('c2', 'OTTO', '')");
    executeOn(path,
              "INSERT INTO tblScriptRevision (ScriptRevisionUUID, EpisodeUUID) VALUES ('r1', '')");
    Document* document = documents().openDocumentWithPath(path);
    ASSERT_NE(document, nullptr);
    kestrin::Production& production = *document->currentProduction();
    // The count comes first because the reads below take the first row of tblEpisode; with exactly
    // one row they are certain to describe the episode that the open made.
    ASSERT_EQ(storedCount(path, "SELECT COUNT(*) FROM tblEpisode"), 1);
    const QString episode = textIn(path, "SELECT EpisodeUUID FROM tblEpisode");
    EXPECT_EQ(textIn(path, "SELECT EpisodeNumber FROM tblEpisode"), QStringLiteral("1"));
    EXPECT_EQ(textIn(path, "SELECT SortOrder FROM tblEpisode"), QStringLiteral("1"));
    EXPECT_FALSE(kestrin::mainUnitUUID(production).isEmpty());
    EXPECT_EQ(textIn(path, "SELECT UnitUUID FROM tblEpisode"), kestrin::mainUnitUUID(production));
    EXPECT_EQ(textIn(path, "SELECT ProductionUUID FROM tblEpisode"), production.productionUUID());
    // The number of characters in the new episode is compared with the number of all characters,
    // not with 2, so the check holds whatever characters the produced file brings along, and a
    // single one left behind makes it fail.
    EXPECT_EQ(storedCount(path,
                          "SELECT COUNT(*) FROM tblCharacter WHERE EpisodeUUID = "
                          "(SELECT EpisodeUUID FROM tblEpisode)"),
              storedCount(path, "SELECT COUNT(*) FROM tblCharacter"));
    EXPECT_EQ(
        textIn(path, "SELECT EpisodeUUID FROM tblScriptRevision WHERE ScriptRevisionUUID = 'r1'"),
        episode);

    // At the next open it has one, and nothing is added.
    document->close();
    ASSERT_TRUE(test::waitFor([&] { return !documents().hasOpenDocuments(); }));
    ASSERT_NE(documents().openDocumentWithPath(path), nullptr);
    EXPECT_EQ(storedCount(path, "SELECT COUNT(*) FROM tblEpisode"), 1);
}

TEST_F(DocumentTest, FileWithoutTheUserIsRefusedAndLeftByteIdentical) {
    // The second argument puts another user into the file in place of the shell's own, so the file
    // is sound and is refused purely because of who opens it.
    const QString path =
        m_shell.makeProductionFile(QStringLiteral("Foreign.tarvo"), QStringLiteral("someone-else"));
    const QByteArray before = test::fileHash(path);
    // An empty hash would mean that the file could not be read, and two empty hashes would compare
    // equal at the end without proving anything.
    ASSERT_FALSE(before.isEmpty());
    test::ModalAlertDriver driver;
    EXPECT_EQ(documents().openDocumentWithPath(path), nullptr);
    EXPECT_TRUE(driver.messages().contains(QStringLiteral("You are not a user in this project.")));
    EXPECT_FALSE(documents().hasOpenDocuments());
    EXPECT_EQ(test::fileHash(path), before);
}

// Whether the file is checked at once or, being large, after it has opened.
TEST_F(DocumentTest, FileOfANewerVersionOpensWithAWarningAndKeepsItsVersion) {
    for (const bool large : {false, true}) {
        SCOPED_TRACE(large ? "large" : "small");
        const QString path = m_shell.makeProductionFile(large ? QStringLiteral("Newer Large.tarvo")
                                                              : QStringLiteral("Newer.tarvo"));
        if (large) {
            // ASSERT_NO_FATAL_FAILURE carries a failed assertion of the helper over into this
            // test. Without it the loop would go on with a file that is still small.
            ASSERT_NO_FATAL_FAILURE(growPastTheSizeLimit(path));
        }
        executeOn(path,
                  "UPDATE tblSetting SET SettingValue='150' WHERE "
                  "SettingKey='tarvoProductionDatabaseVersion'");
        test::ModalAlertDriver driver;
        Document* document = documents().openDocumentWithPath(path);
        ASSERT_NE(document, nullptr);
        // A small file meets this at once. The large one opens read-only while its full check runs
        // and becomes writable when the check has passed, hence the limit of 60 seconds instead of
        // the default wait.
        ASSERT_TRUE(test::waitFor([&] { return !document->isReadOnly(); }, 60000));
        ASSERT_TRUE(test::waitFor([&] { return !driver.messages().isEmpty(); }));
        EXPECT_EQ(driver.messages(),
                  QStringList{QStringLiteral("“%1” was saved by a newer version of Tarvo. It is "
                                             "opened without changing its format; data that this "
                                             "version does not know is not shown.")
                                  .arg(QFileInfo(path).fileName())});
        // Read through the document's own connection after the file has become writable. That is
        // the moment when an open that brings files to its own version would have replaced the
        // 150.
        EXPECT_EQ(kestrin::SchedulingDatabaseTables::storedDatabaseVersion(
                      document->currentProduction()->database()),
                  150);
        document->close();
        ASSERT_TRUE(test::waitFor([&] { return !documents().hasOpenDocuments(); }));
    }
}

// Files that are refused before anything is written: each is reported in its own words, and a
// file that exists stays byte-identical.
TEST_F(DocumentTest, RefusedFilesAreToldApartAndLeftByteIdentical) {
    // The file is made by a function, not up front, so that it comes into being within its own
    // case and a failed expectation in the making is reported under that case's name. The field
    // notTold holds words from the message of a neighbouring result, which is how a case shows
    // that the two reasons are not mixed up.
    struct Case {
        const char* name;
        std::function<QString()> make;  // the file's path
        Document::ReadResult expected;  // what reading it gives
        const char* told;               // in the message
        const char* notTold;            // never in the message
    };
    const Case cases[] = {
        {"text named like a production",
         [&] {
             const QString path = pathFor(QStringLiteral("Broken.tarvo"));
             QFile file(path);
             EXPECT_TRUE(file.open(QIODevice::WriteOnly));
             file.write(
                 "This is not a database, just some text in a file named like a "
                 "production.\n");
             return path;
         },
         Document::ReadResult::Unreadable, "can't be read", "participant"},
        {"production cut inside its last page",
         [&] {
             // The file is a whole number of 4096-byte pages and loses half a page, 2048 bytes. A
             // file of 100 pages, for instance, shrinks from 409600 to 407552 bytes: its beginning
             // is still that of a database, but its last page is incomplete. The expected result
             // is therefore Damaged and not Unreadable.
             const QString path = m_shell.makeProductionFile(QStringLiteral("Cut.tarvo"));
             QFile file(path);
             EXPECT_TRUE(file.open(QIODevice::ReadWrite));
             const qint64 pageSize = 4096;
             EXPECT_EQ(file.size() % pageSize, 0);
             EXPECT_TRUE(file.resize(file.size() - pageSize / 2));
             return path;
         },
         Document::ReadResult::Damaged, "is damaged", "can't be read as"},
        {"production whose stored column name has a flipped bit",
         [&] {
             // The bit is flipped in the column name as the schema stores it, so the file still
             // has its full length and its database header. Finding the damage takes a look at the
             // schema itself.
             const QString path = m_shell.makeProductionFile(QStringLiteral("Flipped.tarvo"));
             EXPECT_TRUE(test::flipBitInStoredColumnName(path, "tblParticipant", "FirstName"));
             return path;
         },
         Document::ReadResult::Damaged, "is damaged", "can't be read as"},
        {"production whose primary-key index disagrees with its table",
         [&] {
             // The key is read before the bit is flipped, because the helper needs it to find the
             // entry in the index. The row in the table stays as it was; only the index no longer
             // agrees with it.
             const QString path = m_shell.makeProductionFile(QStringLiteral("Index.tarvo"));
             const QString owner = textIn(path, "SELECT ParticipantUUID FROM tblParticipant");
             EXPECT_TRUE(test::flipBitInPrimaryKeyIndex(path, "tblParticipant", owner));
             return path;
         },
         Document::ReadResult::Damaged, "is damaged", "can't be read as"},
        {"production with a trigger that the open's copy of shot looks fires",
         [&] {
             const QString path = m_shell.makeProductionFile(QStringLiteral("Trigger.tarvo"));
             EXPECT_TRUE(test::addSchemaSql(path, test::kScriptWipingTrigger));
             return path;
         },
         Document::ReadResult::ForeignSchema, "holds database code", "is damaged"},
        {"production with a view",
         [&] {
             const QString path = m_shell.makeProductionFile(QStringLiteral("View.tarvo"));
             // The view does nothing but read tblScene, and yet the file is refused. The result
             // depends on the schema holding a view at all, not on what that view would do.
             EXPECT_TRUE(test::addSchemaSql(path, "CREATE VIEW vScenes AS SELECT * FROM tblScene"));
             return path;
         },
         Document::ReadResult::ForeignSchema, "holds database code", "is damaged"},
        {"missing file", [&] { return pathFor(QStringLiteral("Gone.tarvo")); },
         Document::ReadResult::NotFound, "can't be found", "can't be read as"},
    };
    // Each file goes through two ways in. A document made directly shows the exact ReadResult,
    // which the controller doesn't pass on: it just returns null. The controller's turn then shows
    // that a refused document isn't left in its list.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = c.make();
        const QByteArray before = test::fileHash(path);
        test::ModalAlertDriver driver;
        test::LogCapture log;
        Document document(m_shell.app(), false);
        EXPECT_EQ(document.readFromPath(path, Document::typeForPath(path)), c.expected);
        // The size is asserted before front() is used, since front() on an empty list is
        // undefined. It also states that a refusal is told once.
        ASSERT_EQ(driver.messages().size(), 1);
        EXPECT_TRUE(driver.messages().front().contains(QString::fromLatin1(c.told)))
            << driver.messages().front().toStdString();
        EXPECT_FALSE(driver.messages().front().contains(QString::fromLatin1(c.notTold)));
        EXPECT_EQ(document.currentProduction(), nullptr);
        EXPECT_EQ(test::fileHash(path), before);
        // Through the controller too: nothing stays open.
        EXPECT_EQ(documents().openDocumentWithPath(path), nullptr);
        EXPECT_FALSE(documents().hasOpenDocuments());
        EXPECT_EQ(test::fileHash(path), before);
    }
}

// A crash in the middle of a write leaves the file half-written and its hot journal beside it:
// the open rolls it back to the last commit and says nothing about it.
TEST_F(DocumentTest, AProductionACrashLeftHalfWrittenOpensAtItsLastCommitWithoutAnAlert) {
    const QString path = m_shell.makeProductionFile(QStringLiteral("Crashed.tarvo"));
    // The title is read before the interrupted write. It is the last committed value, and both the
    // open document and the closed file are compared with it.
    const QString title = textIn(path, "SELECT Title FROM tblProduction");
    ASSERT_FALSE(title.isEmpty());
    const test::InterruptedWrite crash =
        test::interruptWriteOn(path, "UPDATE tblProduction SET Title = 'Never saved'");
    // Both conditions make the case a real one: part of the change must have reached the database
    // file, and the journal with the old pages must still lie beside it. If nothing had been
    // spilled, the title would be right without a rollback.
    ASSERT_TRUE(crash.spilled);
    ASSERT_TRUE(crash.journalLeft);

    test::ModalAlertDriver driver;
    Document* document = documents().openDocumentWithPath(path);
    ASSERT_NE(document, nullptr);
    EXPECT_TRUE(driver.messages().isEmpty())
        << driver.messages().join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(document->isReadOnly());
    ASSERT_NE(document->currentProduction(), nullptr);
    EXPECT_EQ(document->currentProduction()->title(), title);
    // SQLite removes the journal once it has rolled the change back. One that remained would be
    // applied again at the next open.
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral("-journal")));
    document->close();
    ASSERT_TRUE(test::waitFor([&] { return !documents().hasOpenDocuments(); }));
    // The closed file is read again through a fresh connection, so this looks at what was stored
    // and not at what the document held in memory. The table interruptedWriteRows belongs to the
    // interrupted write and has to be gone with it; integrity_check answers with the single row
    // "ok" when it finds no problem.
    EXPECT_EQ(textIn(path, "SELECT Title FROM tblProduction"), title);
    EXPECT_EQ(
        storedCount(path, "SELECT COUNT(*) FROM sqlite_master WHERE name = 'interruptedWriteRows'"),
        0);
    EXPECT_EQ(textIn(path, "PRAGMA integrity_check"), QStringLiteral("ok"));
}

// Where the file can't be written the cut-off write can't be set back: the user is told what to
// move where, and the file and its journal stay as they are.
TEST_F(DocumentTest, AProductionACrashLeftHalfWrittenWhereNothingCanBeWrittenIsRefusedAsItIs) {
    // The file gets a folder of its own, because the test takes away the right to write to that
    // folder as a whole, and the other files of the shell must stay writable.
    const QString folder = pathFor(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = m_shell.makeProductionFile(QStringLiteral("locked/Crashed.tarvo"));
    const QString journal = path + QStringLiteral("-journal");
    ASSERT_TRUE(
        test::interruptWriteOn(path, "UPDATE tblProduction SET Title = 'Never saved'").journalLeft);
    const QByteArray file = test::fileHash(path);
    const QByteArray journalBytes = test::fileHash(journal);
    {
        // The place is made after the hashes are taken and lives to the end of this block; the
        // comparison with those hashes comes after it. Journal and database are both named,
        // because rolling back means writing to the one and removing the other.
        const test::UnwritablePlace place(folder, {path, journal});
        // Permission bits don't stop every account, root being the usual exception. Where writes
        // would go through, the rollback would succeed and the expectations below would describe
        // something else, so the test is skipped there.
        if (!place.refusesWrites()) {
            GTEST_SKIP() << "this machine can't refuse writes to the folder";
        }
        test::ModalAlertDriver driver;
        Document document(m_shell.app(), false);
        // SQLite can't read past a hot journal without first rolling it back, and that needs write
        // access. So the content can't even be shown read-only, unlike a sound file in a place
        // that can't be written.
        EXPECT_EQ(document.readFromPath(path, Document::typeForPath(path)),
                  Document::ReadResult::Unreadable);
        ASSERT_EQ(driver.messages().size(), 1);
        EXPECT_EQ(driver.messages().front(),
                  QStringLiteral("A change to “Crashed.tarvo” was cut off before it was saved, and "
                                 "the file can't be written here to set it back to its last saved "
                                 "state. Move it together with “Crashed.tarvo-journal” beside it "
                                 "to a folder you can write to, then open it again."));
        EXPECT_EQ(document.currentProduction(), nullptr);
    }
    EXPECT_EQ(test::fileHash(path), file);
    EXPECT_EQ(test::fileHash(journal), journalBytes);
}

// A production that can't be written opens read-only: nothing of the open writes to it (the
// missing table stays missing), the window says so, and a count it can't read is unknown.
TEST_F(DocumentTest, ReadOnlyProductionWithAMissingTableOpensReadOnlyAndSaysSo) {
    // The shell's own main window, in place of the one a window subsystem registers.
    m_shell.app().windows().registerFactory(
        QStringLiteral("Document"), QStringLiteral("scenesWindowController"),
        [](Document* document) -> QWidget* { return new ProductionMainWindow(document); });
    // Two different obstacles lead to the same state. A file marked read-only can't be changed
    // itself. In a folder marked read-only the file could be, but SQLite can't create the journal
    // beside it that it needs for a change.
    enum class Mark { File, Folder };
    for (const Mark mark : {Mark::File, Mark::Folder}) {
        SCOPED_TRACE(mark == Mark::File ? "file marked read-only" : "folder marked read-only");
        const QString folder =
            pathFor(mark == Mark::File ? QStringLiteral("file") : QStringLiteral("folder"));
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString name = QStringLiteral("%1/Locked.tarvo").arg(QFileInfo(folder).fileName());
        const QString path = m_shell.makeProductionFile(name);
        ASSERT_FALSE(path.isEmpty());
        // The missing table is the probe for hidden writes: an open that completes the schema
        // would create tblScene again and the hash at the end would differ. It also gives the
        // window a count that can't be read.
        executeOn(path, "DROP TABLE tblScene");
        const QString marked = mark == Mark::File ? path : folder;
        const QFile::Permissions writable = QFile::permissions(marked);
        // All four write bits are cleared, for Qt keeps the owner's and the current user's rights
        // apart, and one of them left in place could still allow the write. The old permissions
        // are kept in order to be put back at the end of the turn.
        ASSERT_TRUE(
            QFile::setPermissions(marked, writable & ~(QFile::WriteOwner | QFile::WriteUser |
                                                       QFile::WriteGroup | QFile::WriteOther)));
        const QByteArray before = test::fileHash(path);

        Document* document = nullptr;
        {
            test::ModalAlertDriver driver;
            document = documents().openDocumentWithPath(path);
            // Opening a file that can't be written raises no alert; the title and the bar tell it.
            // This differs from a file that is open elsewhere, where an alert names the holder.
            EXPECT_TRUE(driver.messages().isEmpty());
        }
        ASSERT_NE(document, nullptr);
        EXPECT_TRUE(document->isReadOnly());
        ASSERT_NE(document->currentProduction(), nullptr);
        EXPECT_NE(document->currentProduction()->currentUser(), nullptr);

        auto* window = dynamic_cast<ProductionMainWindow*>(document->mainWindow());
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Locked - Script (Read-Only)"));
        EXPECT_FALSE(ReadOnlyBar::of(window)->isHidden());
        EXPECT_TRUE(ReadOnlyBar::of(window)->text().contains(QStringLiteral("read-only")));
        // The count of scenes has no value because its table is gone, while the strips can still
        // be counted. An unknown count is shown as "?" and not as 0, which would claim that the
        // production has no scenes.
        EXPECT_FALSE(window->counts().scenes.has_value());
        EXPECT_TRUE(window->counts().strips.has_value());
        bool showsUnknown = false;
        for (const QLabel* label : window->findChildren<QLabel*>()) {
            showsUnknown = showsUnknown || label->text() == QStringLiteral("?");
        }
        EXPECT_TRUE(showsUnknown);
        if (mark == Mark::File) {
            window->resize(880, 560);
            const test::Screenshot shot =
                test::saveScreenshot(window, QStringLiteral("shell/main_window_read_only"));
            EXPECT_EQ(shot.size, QSize(880, 560));
            EXPECT_TRUE(shot.shows(ReadOnlyBar::of(window)->text()));
        }

        // A writing command is refused with a message and never runs; its item is disabled.
        bool ran = false;
        // The last argument, true, marks the command as one that writes; the test relies on it for
        // the refusal. The function sets the flag `ran`, so the test can tell a refused command
        // from one that ran and also gave a message.
        m_shell.app().commands().addProductionCommand(
            QStringLiteral("testWriteCommand"), [&](Document&) { ran = true; }, true);
        QAction* item = m_shell.app().mainMenu().declare(
            {MenuGroup::ProductionReports, 20, QStringLiteral("testWriteItem"),
             QStringLiteral("testWriteCommand"), QStringLiteral("Write Something")});
        EXPECT_FALSE(m_shell.app().validateMenuItem(item));
        {
            test::ModalAlertDriver driver;
            // The return value is true although the command is refused: the document did answer
            // it, with the message. False is kept for a command that the document doesn't know,
            // and the application then says something else.
            EXPECT_TRUE(document->performCommand(QStringLiteral("testWriteCommand")));
            ASSERT_EQ(driver.messages().size(), 1);
            EXPECT_TRUE(driver.messages().front().contains(QStringLiteral("read-only")));
        }
        EXPECT_FALSE(ran);
        EXPECT_FALSE(document->validateMenuItem(
            m_shell.app().mainMenu().item(QStringLiteral("menuProjectListsDepartments"))));

        document->close();
        ASSERT_TRUE(test::waitFor([&] { return !documents().hasOpenDocuments(); }));
        EXPECT_EQ(test::fileHash(path), before);
        // A folder without write permission doesn't let its entries be removed, so the permissions
        // go back at the end of each turn, after the hash has been compared.
        QFile::setPermissions(marked, writable);
    }
}

TEST_F(DocumentTest, NewProductionNeverReplacesAnOpenFileOrAnUnconfirmedOne) {
    const QString path = pathFor(QStringLiteral("Keep.tarvo"));
    Document* first = documents().newDocumentAtPath(path, false);
    ASSERT_NE(first, nullptr);
    // Taken while the document is open and the refusal still to come, so a replacement that began
    // before it noticed the open document would change this hash.
    const QByteArray before = test::fileHash(path);
    {
        test::ModalAlertDriver driver;
        // Replacing is confirmed here by the second argument, and it is refused all the same: the
        // confirmation covers an existing file, not one that is open.
        EXPECT_EQ(documents().newDocumentAtPath(path, true), nullptr);
        ASSERT_EQ(driver.messages().size(), 1);
        EXPECT_TRUE(driver.messages().front().contains(QStringLiteral("is open")));
    }
    // The open file was not touched by the refused replacement.
    EXPECT_EQ(test::fileHash(path), before);
    first->close();
    ASSERT_TRUE(test::waitFor([&] { return !documents().hasOpenDocuments(); }));
    // A new hash is taken because closing may itself write to the file. Comparing with the earlier
    // one would blame the refused replacement for such a change.
    const QByteArray closed = test::fileHash(path);
    {
        test::ModalAlertDriver driver;
        EXPECT_EQ(documents().newDocumentAtPath(path, false), nullptr);
        EXPECT_EQ(driver.messages().size(), 1);
    }
    EXPECT_EQ(test::fileHash(path), closed);
    // Confirmed, the file is replaced by a new production.
    Document* replaced = documents().newDocumentAtPath(path, true);
    ASSERT_NE(replaced, nullptr);
    // The path is the same before and after, so the differing hash is what shows that the old file
    // gave way to a new production.
    EXPECT_NE(test::fileHash(path), closed);
}

TEST_F(DocumentTest, AFileOpenElsewhereOpensReadOnlySaysWhoHasItAndIsNeverReplaced) {
    const QString path = m_shell.makeProductionFile(QStringLiteral("Shared.tarvo"));
    ASSERT_FALSE(path.isEmpty());
    // Another holder of the file's lock, as a second Tarvo leaves it.
    QLockFile other(kestrin::FileLock::lockFilePath(path));
    // tryLock(0) doesn't wait. The lock sits at the path that FileLock derives for the production,
    // so the document meets it exactly as it would meet the lock of another process, although both
    // live in this one.
    ASSERT_TRUE(other.tryLock(0));
    qint64 pid = 0;
    QString host;
    QString program;
    // The names for the expected text come from the lock itself. Since the test process holds it,
    // the program and the process number are its own, which is why the message speaks of "this
    // computer".
    ASSERT_TRUE(other.getLockInfo(&pid, &host, &program));
    const QString note =
        QStringLiteral(
            "“Shared.tarvo” is open in %1 (process %2) on this computer, so it is open "
            "read-only here: no change can be saved. Close it there, then open it "
            "again here to make changes.")
            .arg(program)
            .arg(pid);
    // Taken with the lock held and before the open, so it also covers anything that opening,
    // typing, a refused command and closing might write.
    const QByteArray before = test::fileHash(path);

    Document* document = nullptr;
    {
        test::ModalAlertDriver driver;
        document = documents().openDocumentWithPath(path);
        // Comparing the whole list asserts two things at once: the wording, and that one alert
        // came and no second.
        EXPECT_EQ(driver.messages(), QStringList{note});
    }
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->readOnlyReason(), Document::ReadOnlyReason::OpenElsewhere);
    auto* window = dynamic_cast<ScenesWindow*>(document->mainWindow());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Shared - Script (Read-Only)"));
    EXPECT_FALSE(ReadOnlyBar::of(window)->isHidden());
    EXPECT_EQ(ReadOnlyBar::of(window)->text(), note);
    EXPECT_TRUE(window->tfTitle()->isReadOnly());
    // Typing into the title changes nothing.
    const QString title = window->tfTitle()->text();
    window->tfTitle()->setFocus();
    QTest::keyClicks(window->tfTitle(), QStringLiteral("Mine"));
    // editingFinished is emitted by hand because typing alone doesn't send it. With the signal
    // sent, the code that would store the title runs, and the hash after closing shows that it
    // stored nothing.
    Q_EMIT window->tfTitle()->editingFinished();
    EXPECT_EQ(window->tfTitle()->text(), title);
    {
        test::ModalAlertDriver driver;
        EXPECT_TRUE(document->performCommand(QStringLiteral("lockCharacterNumbersClicked")));
        EXPECT_EQ(driver.messages(), QStringList{note});
    }

    document->close();
    ASSERT_TRUE(test::waitFor([&] { return !documents().hasOpenDocuments(); }));
    EXPECT_EQ(test::fileHash(path), before);
    // Nor is it replaced by a new production while the other has it.
    {
        test::ModalAlertDriver driver;
        // Replacing is confirmed here, but the lock of the other holder outweighs that. The text
        // differs from the one on opening, as there is no read-only view to offer.
        EXPECT_EQ(documents().newDocumentAtPath(path, true), nullptr);
        EXPECT_EQ(driver.messages(),
                  QStringList{QStringLiteral("“Shared.tarvo” is open in %1 (process %2) on this "
                                             "computer. Close it there before you replace it "
                                             "with a new production.")
                                  .arg(program)
                                  .arg(pid)});
    }
    EXPECT_EQ(test::fileHash(path), before);
    // The other holder keeps its lock.
    EXPECT_TRUE(other.isLocked());
    qint64 stillHeldBy = 0;
    // The open and close in between must not remove a lock file that belongs to someone else.
    // Reading the holder again shows that the file is still there with the same process in it.
    EXPECT_TRUE(other.getLockInfo(&stillHeldBy, &host, &program));
    EXPECT_EQ(stillHeldBy, pid);
}

// The file's lock is the file's own: a second document that opens it through a symbolic link
// or a hard link in another folder opens it read-only and names who holds it, as through the
// same path; its title typed there changes nothing of the file, and the one application brings
// its own document forward for any path to the file.
TEST_F(DocumentTest, EveryPathToAnOpenFileOpensItReadOnlyAndNamesItsHolder) {
    const QString path = m_shell.makeProductionFile(QStringLiteral("Linked.tarvo"));
    ASSERT_FALSE(path.isEmpty());
    const QDir elsewhere(pathFor(QStringLiteral("elsewhere")));
    ASSERT_TRUE(QDir().mkpath(elsewhere.path()));
    const QString symbolic = elsewhere.filePath(QStringLiteral("Symbolic.tarvo"));
    const QString hard = elsewhere.filePath(QStringLiteral("Hard.tarvo"));
    ASSERT_TRUE(QFile::link(path, symbolic));
    // QFile::link makes a symbolic link on Unix, so the hard link needs the POSIX call. The two
    // differ in an important way: a symbolic link can be resolved to the path it points to,
    // whereas a hard link is a second name of equal standing, recognisable only by the identity of
    // the file.
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(hard).constData()), 0);

    Document* holder = nullptr;
    {
        test::ModalAlertDriver driver;
        holder = documents().openDocumentWithPath(path);
        EXPECT_TRUE(driver.messages().isEmpty());
    }
    ASSERT_NE(holder, nullptr);
    ASSERT_FALSE(holder->isReadOnly());
    // The same document comes back for both links, so the controller recognises the file and not
    // the spelling of its path.
    EXPECT_EQ(documents().openDocumentWithPath(symbolic), holder);
    EXPECT_EQ(documents().openDocumentWithPath(hard), holder);
    const QByteArray before = test::fileHash(path);

    for (const QString& other : {symbolic, hard}) {
        SCOPED_TRACE(other.toStdString());
        const QString name = QFileInfo(other).fileName();
        // This document is made without the controller, which would simply hand back the holder.
        // It stands for a second application that comes to the file by another path.
        Document second(m_shell.app(), false);
        {
            test::ModalAlertDriver driver;
            ASSERT_EQ(second.readFromPath(other, Document::typeForPath(other)),
                      Document::ReadResult::Opened);
            ASSERT_EQ(driver.messages().size(), 1);
            EXPECT_TRUE(
                driver.messages().front().startsWith(QStringLiteral("“%1” is open in ").arg(name)))
                << driver.messages().front().toStdString();
            // The process named is this one: the lock is held by the first document, and a second
            // document in the same process is kept out just like another process.
            EXPECT_TRUE(driver.messages().front().contains(
                QStringLiteral("(process %1) on this computer, so it is open read-only here")
                    .arg(QCoreApplication::applicationPid())))
                << driver.messages().front().toStdString();
        }
        EXPECT_EQ(second.readOnlyReason(), Document::ReadOnlyReason::OpenElsewhere);
        // readFromPath reads the production but makes no window. The windows are a step of their
        // own, and it has to come after a read that returned Opened.
        ASSERT_TRUE(second.makeWindowControllers());
        auto* window = dynamic_cast<ScenesWindow*>(second.mainWindow());
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->tfTitle()->isReadOnly());
        QTest::keyClicks(window->tfTitle(), QStringLiteral("Mine"));
        Q_EMIT window->tfTitle()->editingFinished();
        // Closing the second document must leave the holder's lock alone. The next turn relies on
        // it: if the lock were released here, the hard link would open writable and its
        // expectations would fail.
        second.close();
        EXPECT_EQ(test::fileHash(path), before);
    }
    holder->close();
    ASSERT_TRUE(test::waitFor([&] { return !documents().hasOpenDocuments(); }));
}

// A file too large to be checked in full at once opens read-only while its full check runs, and
// writable once it has passed; one whose index disagrees with its table (which SQLite's quick
// check does not see) is closed with the message of a damaged file, byte-identical.
TEST_F(DocumentTest, ALargeFileIsCheckedInFullBeforeItsFirstWriteAndADamagedOneStaysUnwritten) {
    for (const bool damaged : {false, true}) {
        SCOPED_TRACE(damaged ? "damaged" : "sound");
        const QString path = m_shell.makeProductionFile(damaged ? QStringLiteral("Broken.tarvo")
                                                                : QStringLiteral("Large.tarvo"));
        ASSERT_FALSE(path.isEmpty());
        ASSERT_NO_FATAL_FAILURE(growPastTheSizeLimit(path));
        if (damaged) {
            // One key from the table is enough, and which one doesn't matter. After the flip the
            // index entry no longer matches its row.
            const QString intExt = textIn(path, "SELECT IntExtUUID FROM tblIntExt LIMIT 1");
            ASSERT_TRUE(test::flipBitInPrimaryKeyIndex(path, "tblIntExt", intExt));
        }
        // Taken after the damage is done, so the hash describes the damaged file, which has to
        // stay as it is.
        const QByteArray before = test::fileHash(path);

        test::ModalAlertDriver driver;
        Document* document = documents().openDocumentWithPath(path);
        ASSERT_NE(document, nullptr);
        EXPECT_EQ(document->readOnlyReason(), Document::ReadOnlyReason::Checking);
        auto* window = dynamic_cast<ScenesWindow*>(document->mainWindow());
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->tfTitle()->isReadOnly());
        EXPECT_TRUE(ReadOnlyBar::of(window)->text().contains(QStringLiteral("is being checked")));
        EXPECT_EQ(test::fileHash(path), before);
        // A damaged file's document closes on its own and may be deleted during the wait. The wait
        // therefore ends in one of three ways: the document is gone, it is closed, or it has
        // become writable. The order of the conditions keeps a deleted document from being asked
        // anything.
        const QPointer<Document> watched(document);
        ASSERT_TRUE(test::waitFor(
            [&] { return !watched || watched->isClosed() || !watched->isReadOnly(); }, 60000));
        if (damaged) {
            EXPECT_TRUE(!watched || watched->isClosed());
            EXPECT_EQ(driver.messages(),
                      QStringList{QStringLiteral("The production file “Broken.tarvo” is damaged "
                                                 "and can't be opened. It was left as it is; "
                                                 "open a backup copy of it instead.")});
            EXPECT_EQ(test::fileHash(path), before);
            ASSERT_TRUE(test::waitFor([&] { return !documents().hasOpenDocuments(); }));
            // From here on `document` and `window` may point to deleted objects, so the damaged
            // turn ends before the checks that use them.
            continue;
        }
        EXPECT_TRUE(driver.messages().isEmpty());
        // The window is the one from before the check. It isn't built anew when the file becomes
        // writable, so its title field and its bar have to follow the change themselves.
        EXPECT_EQ(document->readOnlyReason(), Document::ReadOnlyReason::None);
        EXPECT_FALSE(window->tfTitle()->isReadOnly());
        EXPECT_TRUE(ReadOnlyBar::of(window)->isHidden());
        EXPECT_TRUE(documents().recentDocumentPaths().contains(path));
        document->close();
        ASSERT_TRUE(test::waitFor([&] { return !documents().hasOpenDocuments(); }));
    }
}

// The quick check of a large file runs while the file is read and its main window built and
// shown, read-only: a file that fails it is refused with the message of a damaged file, its window
// goes, and nothing of it stays open, was written or joins the recent files; through the
// controller too. Opened while a dialog is open over everything, the window stays as long as the
// dialog is (the code that runs the dialog may go on with it), whether the check ended before the
// window showed or after.
TEST_F(DocumentTest, ALargeFileThatFailsItsQuickCheckIsRefusedAndItsWindowGoes) {
    const QString path = m_shell.makeProductionFile(QStringLiteral("Torn.tarvo"));
    ASSERT_FALSE(path.isEmpty());
    ASSERT_NO_FATAL_FAILURE(growPastTheSizeLimit(path));
    // The page is overwritten after the file has grown, in the table that holds the bulk of it.
    // The rest stays readable, which lets the production load and its window appear before the
    // check comes to the damage.
    ASSERT_TRUE(test::overwriteLastPageOf(path, "tblNote"));
    const QByteArray before = test::fileHash(path);
    // The lock file is watched along with the window: it must exist while the file is open for
    // checking and be gone once the file has been refused.
    const QString lockFile = kestrin::FileLock::lockFilePath(path);
    const QStringList damaged{QStringLiteral(
        "The production file “Torn.tarvo” is damaged and can't be opened. It was left as it is; "
        "open a backup copy of it instead.")};
    const auto noScenesWindow = [] {
        // Windows handed to deleteLater() stay in the list of top-level widgets until their event
        // is delivered. Sending those events first means that the search finds only windows that
        // something still keeps.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (qobject_cast<ScenesWindow*>(window)) {
                return false;
            }
        }
        return true;
    };
    // Runs `open` in a dialog's own event loop.
    const auto underADialog = [](const std::function<void()>& open) {
        // The single shot with 0 ms is queued before exec() and runs once the dialog's loop is
        // running. `open` therefore works one loop deeper than the test, and accept() ends that
        // loop when it is done.
        QDialog dialog;
        QTimer::singleShot(0, &dialog, [&] {
            open();
            dialog.accept();
        });
        dialog.exec();
    };
    // Runs `open` in an event loop nested in one that stands for the application's own, then
    // `then` back in the outer one.
    const auto underANestedLoop = [](const std::function<void()>& open,
                                     const std::function<void()>& then) {
        // Two loops are nested so that the two functions run at different depths. `open` runs in
        // the inner loop, where the window has to be kept; `then` runs after it has ended but
        // still within the outer one, where waiting lets the window go.
        QEventLoop application;
        QTimer::singleShot(0, &application, [&] {
            QEventLoop nested;
            QTimer::singleShot(0, &nested, [&] {
                open();
                nested.quit();
            });
            nested.exec();
            then();
            application.quit();
        });
        application.exec();
    };
    // A second of events: many times the check's length here.
    const auto untilTheCheckHasEnded = [] { QTest::qWait(1000); };
    {
        test::ModalAlertDriver driver;
        Document document(m_shell.app(), false);
        // The result is Opened although the file is damaged, because the quick check is still
        // running at this point. The refusal comes later, through events, and not through this
        // return value.
        ASSERT_EQ(document.readFromPath(path, Document::typeForPath(path)),
                  Document::ReadResult::Opened);
        EXPECT_NE(document.currentProduction(), nullptr);
        EXPECT_TRUE(driver.messages().isEmpty());
        bool shown = false;
        QPointer<QWidget> window;
        underADialog([&] {
            shown = document.makeWindowControllers();
            window = document.mainWindow();
            EXPECT_TRUE(window && window->isVisible());
            EXPECT_EQ(document.readOnlyReason(), Document::ReadOnlyReason::Checking);
            EXPECT_TRUE(QFileInfo::exists(lockFile));
            // The check fails during this second, yet neither the alert nor the closing may come
            // while the dialog's loop is running. Code that called from within the dialog would
            // otherwise find its window deleted under it.
            untilTheCheckHasEnded();
            EXPECT_TRUE(window);
            EXPECT_TRUE(driver.messages().isEmpty());
        });
        EXPECT_TRUE(shown);
        // Back outside the dialog, the postponed refusal takes place: the document closes and the
        // one message appears. Before it ended the dialog, the function asserted that no message
        // had come, which fixes the order of the two.
        ASSERT_TRUE(test::waitFor([&] { return document.isClosed(); }));
        EXPECT_EQ(driver.messages(), damaged);
        EXPECT_EQ(document.currentProduction(), nullptr);
        EXPECT_EQ(document.mainWindow(), nullptr);
        EXPECT_TRUE(noScenesWindow());
        EXPECT_EQ(test::fileHash(path), before);
        EXPECT_FALSE(QFileInfo::exists(lockFile));
    }
    {
        // A loop of its own with no dialog shown (a drag, a wait for the service) holds the window
        // as a dialog does; back in the application's loop, it goes.
        test::ModalAlertDriver driver;
        underANestedLoop(
            [&] {
                // The document is held by QPointer so that the line after the wait can ask whether
                // it still exists. The controller has already returned it here, before the outcome
                // of the check is known to the user.
                const QPointer<Document> opened = documents().openDocumentWithPath(path);
                untilTheCheckHasEnded();
                EXPECT_TRUE(opened && opened->mainWindow());
                EXPECT_TRUE(driver.messages().isEmpty());
            },
            [&] {
                // The wait runs in the outer loop, which stands for the application's own. That is
                // the place where the refusal may be carried out.
                EXPECT_TRUE(test::waitFor([&] { return !documents().hasOpenDocuments(); }));
                EXPECT_EQ(driver.messages(), damaged);
            });
        EXPECT_FALSE(documents().recentDocumentPaths().contains(path));
        EXPECT_EQ(test::fileHash(path), before);
    }
    test::ModalAlertDriver driver;
    underADialog([&] {
        const QPointer<Document> opened = documents().openDocumentWithPath(path);
        untilTheCheckHasEnded();
        EXPECT_TRUE(opened && opened->mainWindow());
        // The path isn't on the recent list during the check either. It would be entered too early
        // otherwise and would have to be taken off again after the refusal.
        EXPECT_FALSE(documents().recentDocumentPaths().contains(path));
        EXPECT_TRUE(driver.messages().isEmpty());
    });
    ASSERT_TRUE(test::waitFor([&] { return !documents().hasOpenDocuments(); }));
    EXPECT_EQ(driver.messages(), damaged);
    EXPECT_FALSE(documents().recentDocumentPaths().contains(path));
    EXPECT_TRUE(noScenesWindow());
    EXPECT_EQ(test::fileHash(path), before);
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral("-journal")));
    EXPECT_FALSE(QFileInfo::exists(lockFile));
}

// Rows a publishing job left in flight when its process ended stay in flight, open here or
// elsewhere: the service may have stored their batch, so the next publish sends it again under its
// own UUID (which the service then stores once).
TEST_F(DocumentTest, OpeningKeepsRowsLeftInFlightForTheNextPublish) {
    const QString path = pathFor(QStringLiteral("Left In Flight.tarvo"));
    Document* made = documents().newDocumentAtPath(path, false);
    ASSERT_NE(made, nullptr);
    publish(*made);
    made->close();
    ASSERT_TRUE(test::waitFor([&] { return !documents().hasOpenDocuments(); }));
    // This puts the whole change log into the state of a batch under way: ServerBatchID is -1 and
    // the rows share a BatchUUID. It is done on the closed file, so no open document works with
    // older values in memory.
    executeOn(path, "UPDATE tblDataChangeLog SET ServerBatchID = -1, BatchUUID = 'ended'");
    const qint64 logged = storedCount(path, "SELECT COUNT(*) FROM tblDataChangeLog");
    // With an empty log the comparisons in the loop would be 0 against 0 and prove nothing.
    ASSERT_GT(logged, 0);

    for (const bool elsewhere : {true, false}) {
        SCOPED_TRACE(elsewhere ? "open elsewhere" : "open here alone");
        // The lock object exists in both turns but is taken only in the first. It goes out of
        // scope at the end of the turn, and QLockFile then releases the lock, so the second turn
        // finds the file free and opens it writable.
        QLockFile other(kestrin::FileLock::lockFilePath(path));
        if (elsewhere) {
            ASSERT_TRUE(other.tryLock(0));
        }
        Document* document = nullptr;
        {
            test::ModalAlertDriver driver;
            document = documents().openDocumentWithPath(path);
        }
        ASSERT_NE(document, nullptr);
        EXPECT_EQ(document->isReadOnly(), elsewhere);
        // Both columns are part of the condition. A row put back to waiting, or given another
        // batch, would drop out of the count and make it smaller than the number logged.
        EXPECT_EQ(storedCount(path,
                              "SELECT COUNT(*) FROM tblDataChangeLog WHERE ServerBatchID = "
                              "-1 AND BatchUUID = 'ended'"),
                  logged);
        document->close();
        ASSERT_TRUE(test::waitFor([&] { return !documents().hasOpenDocuments(); }));
    }
}

// The sentence comes from a static function, so the test needs no shell and no lock file and can
// feed it holders that are hard to produce for real, such as a lock on another computer.
TEST(DocumentOpenElsewhere, TheSentenceNamesTheProgramItsProcessAndTheComputer) {
    struct Case {
        kestrin::FileLockHolder holder;
        const char* sentence;
    };
    // The holder's fields are the process, the program, the computer and whether it is this
    // computer. The cases take information away step by step: without a program name it is
    // "another program", and a holder with nothing known loses the process and the computer as
    // well.
    const Case cases[] = {
        {{4242, QStringLiteral("tarvo"), QStringLiteral("studio"), true},
         "“Pilot.tarvo” is open in tarvo (process 4242) on this computer"},
        {{77, QStringLiteral("tarvo"), QStringLiteral("edit-bay-2"), false},
         "“Pilot.tarvo” is open in tarvo (process 77) on the computer “edit-bay-2”"},
        {{77, QString(), QStringLiteral("edit-bay-2"), false},
         "“Pilot.tarvo” is open in another program (process 77) on the computer “edit-bay-2”"},
        {{}, "“Pilot.tarvo” is open in another program"},
    };
    for (const Case& item : cases) {
        // The expected sentences contain curly quotes, which take several bytes in UTF-8. Reading
        // them as Latin-1, as other tests do with plain ASCII words, would break them.
        EXPECT_EQ(Document::openElsewhereText(QStringLiteral("Pilot.tarvo"), item.holder),
                  QString::fromUtf8(item.sentence));
    }
}

TEST_F(DocumentTest, AnOpenProductionHoldsItsLockUntilItClosesAndTakesOverAStaleOne) {
    enum class Before { NoLock, StaleLock };
    for (const Before before : {Before::NoLock, Before::StaleLock}) {
        SCOPED_TRACE(before == Before::NoLock ? "no lock file" : "a stale lock file");
        const QString path = m_shell.makeProductionFile(
            before == Before::NoLock ? QStringLiteral("Own.tarvo") : QStringLiteral("Left.tarvo"));
        ASSERT_FALSE(path.isEmpty());
        const QString lockPath = kestrin::FileLock::lockFilePath(path);
        if (before == Before::StaleLock) {
            // The lock file of a process that ended without removing it.
            QProcess ended;
            // A process that ends at once supplies a process number that was real but no longer
            // runs, which is just what a lock left behind contains.
            ended.start(QStringLiteral("true"), {});
            ASSERT_TRUE(ended.waitForStarted());
            // The number has to be read while the process is still known to be running, for
            // QProcess gives 0 after it has finished.
            const qint64 endedProcess = ended.processId();
            ASSERT_TRUE(ended.waitForFinished());
            QFile file(lockPath);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            // QLockFile keeps the process number, the program name and the computer's name on
            // lines of their own, so a file might read "4242", "true", "studio". The computer must
            // be this one: whether a process still runs can be found out only on the machine it
            // belongs to, and a foreign name would keep the lock from counting as stale.
            file.write(QStringLiteral("%1\ntrue\n%2\n")
                           .arg(endedProcess)
                           .arg(QSysInfo::machineHostName())
                           .toUtf8());
        }

        Document* document = nullptr;
        {
            test::ModalAlertDriver driver;
            document = documents().openDocumentWithPath(path);
            EXPECT_TRUE(driver.messages().isEmpty());
        }
        ASSERT_NE(document, nullptr);
        EXPECT_FALSE(document->isReadOnly());
        auto* window = dynamic_cast<ScenesWindow*>(document->mainWindow());
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(ReadOnlyBar::of(window)->isHidden());
        EXPECT_FALSE(window->tfTitle()->isReadOnly());
        // A second process is kept out while the document is open.
        QLockFile second(lockPath);
        // The second lock is refused although it is asked for by the same process. The holder read
        // below is this process, so the stale entry has been replaced by the document's own and
        // not merely ignored.
        EXPECT_FALSE(second.tryLock(0));
        qint64 holder = 0;
        QString host;
        QString program;
        ASSERT_TRUE(second.getLockInfo(&holder, &host, &program));
        EXPECT_EQ(holder, QCoreApplication::applicationPid());

        document->close();
        ASSERT_TRUE(test::waitFor([&] { return !documents().hasOpenDocuments(); }));
        // The file itself is gone after closing, not just unlocked, so nothing is left beside the
        // production.
        EXPECT_FALSE(QFileInfo::exists(lockPath));
    }
}

TEST_F(DocumentTest, RoutingTheSameWindowTwiceReusesIt) {
    // The factory enters windows in the order in which they are made: made[0] is the list, made[1]
    // the strip window for "Day 1", and the one for "Boneyard" comes after it. The list is
    // declared before the factory that refers to it, so it outlives the registrations' use in this
    // test.
    QList<QPointer<RecordingWindow>> made;
    const auto factory = [&made](Document*) -> QWidget* {
        auto* window = new RecordingWindow;
        made.append(window);
        return window;
    };
    WindowRegistry& windows = m_shell.app().windows();
    windows.registerFactory(QStringLiteral("TestLists"), QStringLiteral("testListWindowController"),
                            factory);
    windows.registerFactory(QStringLiteral("Strip"), QStringLiteral("stripWindowController"),
                            factory);
    // Registered, but not a window that takes routes.
    windows.registerFactory(QStringLiteral("Plain"), QStringLiteral("plainWindowController"),
                            [](Document*) { return new QWidget; });
    Document* document =
        documents().newDocumentAtPath(pathFor(QStringLiteral("Route.tarvo")), false);
    ASSERT_NE(document, nullptr);

    WindowRoute list;
    list.storyboard = QStringLiteral("TestLists");
    list.identifier = QStringLiteral("testListWindowController");
    list.className = QStringLiteral("TestListWindowController");
    list.title = QStringLiteral("%1 - Test List");
    // With this flag a reused window is told about the new request through routeRepeated. The
    // strip route below leaves it unset, and the test checks that its window hears nothing of the
    // repeat.
    list.handToOpenWindow = true;
    list.arguments = {{QStringLiteral("participantUUID"), QStringLiteral("p1")}};
    EXPECT_EQ(document->openWindow(list), RouteResult::Opened);
    list.arguments = {{QStringLiteral("participantUUID"), QStringLiteral("p2")}};
    EXPECT_EQ(document->openWindow(list), RouteResult::Reused);
    // The main window and the one list window make two; a third would mean that the second request
    // had opened a window of its own.
    EXPECT_EQ(document->windowControllers().size(), 2);
    ASSERT_EQ(made.size(), 1);
    EXPECT_EQ(made[0]->windowTitle(), QStringLiteral("Route - Test List"));
    // The arguments of the first request stay in place. The second request arrives separately, as
    // a repeat, and doesn't go through setRouteArguments again.
    EXPECT_EQ(made[0]->m_arguments.value(QStringLiteral("participantUUID")), QStringLiteral("p1"));
    // The open window is handed the second request and refreshed only once, when it was new.
    ASSERT_EQ(made[0]->m_repeated.size(), 1);
    EXPECT_EQ(made[0]->m_repeated[0].value(QStringLiteral("participantUUID")),
              QStringLiteral("p2"));
    // The refresh is queued and comes after openWindow has returned, hence the wait. The exact
    // count follows it, so a second refresh caused by the reuse would be noticed.
    ASSERT_TRUE(test::waitFor([&] { return made[0]->m_refreshes > 0; }));
    EXPECT_EQ(made[0]->m_refreshes, 1);

    // Strip windows: one per strip and list; the same list reuses, another list opens another,
    // and a request without a list reuses any window of the strip.
    const QStringList strips{QStringLiteral("s1"), QStringLiteral("s2")};
    WindowRoute strip;
    strip.storyboard = QStringLiteral("Strip");
    strip.identifier = QStringLiteral("stripWindowController");
    strip.className = QStringLiteral("StripWindowController");
    // The key tells windows of the same class apart. With matchListTitle set, the list title
    // counts as well: s1 with "Day 1" and s1 with "Boneyard" are two windows. Without it, the key
    // alone decides, so the last request settles for one that is open.
    strip.key = QStringLiteral("s1");
    strip.matchListTitle = true;
    strip.listTitle = QStringLiteral("Day 1");
    strip.arguments = {{QStringLiteral("stripUUID"), QStringLiteral("s1")},
                       {QStringLiteral("stripsList"), strips}};
    EXPECT_EQ(document->openWindow(strip), RouteResult::Opened);
    EXPECT_EQ(document->openWindow(strip), RouteResult::Reused);
    strip.listTitle = QStringLiteral("Boneyard");
    EXPECT_EQ(document->openWindow(strip), RouteResult::Opened);
    strip.matchListTitle = false;
    EXPECT_EQ(document->openWindow(strip), RouteResult::Reused);
    // One main window, one list and two strip windows make four. The number is checked again after
    // the failed routes and after the command, and each time it must still be four.
    EXPECT_EQ(document->windowControllers().size(), 4);
    EXPECT_EQ(made[1]->m_arguments.value(QStringLiteral("stripsList")).toStringList(), strips);
    EXPECT_TRUE(made[1]->m_repeated.isEmpty());

    // A window no folder registers yet, and one that can't take its route, are answered
    // with a message, not a crash and not an empty window.
    WindowRoute unavailable;
    unavailable.storyboard = QStringLiteral("LaterPart");
    unavailable.identifier = QStringLiteral("laterPartWindowController");
    unavailable.className = QStringLiteral("LaterPartWindowController");
    // No factory is registered under this name, so the route ends as Unavailable. The plain window
    // further down has a factory but isn't a RoutedWindow, and it comes to the same result with an
    // entry in the log.
    EXPECT_EQ(document->openWindow(unavailable), RouteResult::Unavailable);
    WindowRoute plain;
    plain.storyboard = QStringLiteral("Plain");
    plain.identifier = QStringLiteral("plainWindowController");
    plain.className = QStringLiteral("PlainWindowController");
    {
        test::LogCapture log;
        EXPECT_EQ(document->openWindow(plain), RouteResult::Unavailable);
        EXPECT_TRUE(log.contains(QStringLiteral("does not take routes")));
    }
    EXPECT_EQ(document->windowControllers().size(), 4);

    // A registered window command opens through the same route; an unregistered command is
    // not the document's, and the application says it is not available yet.
    m_shell.app().commands().addWindowCommand(QStringLiteral("testListsMenuClicked"), list);
    // The command carries the same route as the list that is already open, so running it finds
    // that window and the number of windows stays as it was.
    EXPECT_TRUE(document->performCommand(QStringLiteral("testListsMenuClicked")));
    EXPECT_EQ(document->windowControllers().size(), 4);
    // False passes the command back to the caller. The application, which dispatches it next, is
    // the one that tells the user.
    EXPECT_FALSE(document->performCommand(QStringLiteral("laterPartMenuClicked")));
    {
        test::ModalAlertDriver driver;
        m_shell.app().dispatchCommand(QStringLiteral("laterPartMenuClicked"), QString());
        ASSERT_EQ(driver.messages().size(), 1);
        EXPECT_TRUE(driver.messages().front().contains(QStringLiteral("not part of this version")));
    }

    // A window is closed by its class name and its key. After that, closeAllWindows leaves one
    // window, the main window: it belongs to the document and not to the routed ones.
    EXPECT_TRUE(
        document->closeWindow(QStringLiteral("StripWindowController"), QStringLiteral("s1")));
    document->closeAllWindows();
    EXPECT_EQ(document->windowControllers().size(), 1);
}

TEST_F(DocumentTest, OwnerOnlyItemsFollowTheFileOwnerFlag) {
    Document* document =
        documents().newDocumentAtPath(pathFor(QStringLiteral("Rights.tarvo")), false);
    ASSERT_NE(document, nullptr);
    MainMenu& menu = m_shell.app().mainMenu();
    QAction* departments = menu.item(QStringLiteral("menuProjectListsDepartments"));
    QAction* logo = menu.item(QStringLiteral("mnuPPCallSheetLogo"));
    QAction* characters = menu.item(QStringLiteral("menuCharacters"));
    // A new production's user has the owner flag 1 and may use both items. The flag 2 allows the
    // departments but not the logo, and 0 allows neither, while an item open to everyone, the
    // characters, doesn't depend on it.
    EXPECT_TRUE(document->validateMenuItem(departments));
    EXPECT_TRUE(document->validateMenuItem(logo));
    // The flag is changed in memory and not saved. The document's answer follows the current
    // user's object directly, so no reopening is needed.
    document->currentProduction()->currentUser()->setFileOwnerFlag(0);
    EXPECT_FALSE(document->validateMenuItem(departments));
    EXPECT_FALSE(document->validateMenuItem(logo));
    EXPECT_TRUE(document->validateMenuItem(characters));
    document->currentProduction()->currentUser()->setFileOwnerFlag(2);
    EXPECT_TRUE(document->validateMenuItem(departments));
    EXPECT_FALSE(document->validateMenuItem(logo));

    // A schedule owner of a unit may set the call-sheet logo, whatever his owner flag.
    kestrin::Production& production = *document->currentProduction();
    // The role hangs on a membership: the participant joins the main unit first, and the role then
    // refers to that membership by its UUID. Both inserts are needed before the rights can find
    // it.
    kestrin::UnitParticipant membership;
    membership.setParticipantUUID(production.currentUser()->participantUUID());
    membership.setUnitUUID(kestrin::mainUnitUUID(production));
    ASSERT_TRUE(membership.insertIntoDatabase(production, true));
    kestrin::UnitParticipantRole role;
    role.setUnitParticipantUUID(membership.unitParticipantUUID());
    role.setUnitRoleType(kestrin::kUnitRolePaperworkPA);
    ASSERT_TRUE(role.insertIntoDatabase(production, true));
    // Having some role in the unit isn't enough. This check fixes that before the same row is
    // changed to the role that does count.
    EXPECT_FALSE(document->validateMenuItem(logo));
    role.setUnitRoleType(kestrin::kUnitRoleScheduleOwner);
    // The role object is local to the test, so the document can learn of the change only from the
    // database. Without this save the item would stay disabled.
    ASSERT_TRUE(role.save());
    EXPECT_TRUE(document->validateMenuItem(logo));
    // With the flag at 0 the two rights come apart: the logo is allowed by the role, while the
    // departments still go by the flag alone.
    production.currentUser()->setFileOwnerFlag(0);
    EXPECT_TRUE(document->validateMenuItem(logo));
    EXPECT_FALSE(document->validateMenuItem(departments));
}

namespace {

// A menu's entries as shown: the items' titles, "-" for a separator, and a submenu as its title
// followed by its items' titles after a colon.
QStringList menuEntries(const QMenu& menu) {
    // The separator is asked about first, then the submenu, and what remains is a plain item. A
    // submenu without items gives its title with nothing after the colon, as in "Open Recent: ",
    // including the trailing space.
    QStringList entries;
    for (const QAction* action : menu.actions()) {
        if (action->isSeparator()) {
            entries.append(QStringLiteral("-"));
        } else if (const QMenu* submenu = action->menu()) {
            QStringList titles;
            for (const QAction* item : submenu->actions()) {
                titles.append(item->text());
            }
            entries.append(submenu->title() + QStringLiteral(": ") + titles.join(u", "));
        } else {
            entries.append(action->text());
        }
    }
    return entries;
}

}  // namespace

// The menu bar of a production's window lists every menu and item in its place, the standard
// shortcuts on their items, and the items only the file owner (or only the first owner) may use.
TEST_F(DocumentTest, MenuBarListsEveryItemInPlaceWithItsShortcutAndOwnerRule) {
    Document* document =
        documents().newDocumentAtPath(pathFor(QStringLiteral("Menus.tarvo")), false);
    ASSERT_NE(document, nullptr);
    auto* window = qobject_cast<QMainWindow*>(document->mainWindow());
    ASSERT_NE(window, nullptr);
    // The menus are collected from the menu bar of the document's window, so the comparison covers
    // what the user sees there and in that order, not just what has been declared.
    QList<const QMenu*> menus;
    for (const QAction* action : window->menuBar()->actions()) {
        if (action->menu()) {
            menus.append(action->menu());
        }
    }
    // The texts are compared literally. The "&" of a menu title is part of it, and "…" is a
    // different text from three dots, so an entry has to be written here just as it is declared. A
    // new item has to be added at its place in the list too.
    const std::vector<std::pair<QString, QStringList>> expected = {
        {"&File",
         {"New Stand-Alone Production", "New Series", "Open…", "Open Recent: ", "-", "Close",
          "Save As…", "-", "Check for Updates When Opening a File",
          "Publish Changes: Manually, Every 10 Minutes, Every 30 Minutes", "-", "Quit Tarvo"}},
        {"&Edit", {"Cut", "Paste"}},
        {"&Production",
         {"Scenes",
          "Scripts",
          "-",
          "Stripboards",
          "Open Active Stripboards",
          "Stripboard Calendar",
          "Calendars",
          "Units",
          "-",
          "Elements",
          "Locations",
          "Sets",
          "Characters",
          "Lock Character Numbers",
          "Actors",
          "Extras",
          "Extras Casting",
          "Production/Crew",
          "Send Data Sharing Invitations…",
          "Check for Accepted Invitations",
          "Cancel Data Sharing…",
          "Reset for Publication…",
          "Retrieve Contact Information…",
          "-",
          "Production Reports",
          "-",
          "New Episode File…",
          "Delete Episode",
          "Add Scenes…",
          "Edit Scene Script…",
          "Recover Deleted Strips…",
          "Previous Strip",
          "Next Strip",
          "Hide Strip Script Section",
          "-",
          "Insert Day Break",
          "Insert Blank Banner",
          "Insert Scene Strip",
          "Insert To Do",
          "Duplicate Strip",
          "Remove to Boneyard",
          "Relocate Selected Items",
          "Cancel Relocation",
          "Insert Selected Items",
          "Export Stripboard as Text...",
          "Show Boneyard"}},
        {"&Lists",
         {"Departments/Titles", "Strip Types", "DAY/NIGHT", "INT/EXT", "Character Types",
          "Shot Looks", "Report/Pickup Types", "On Site Items", "Transportation", "Bumps",
          "Call Sheet Crew Color Codes", "Default Attachments", "Default Notes",
          "Production Banners", "-", "Strip Colors", "Strip Styles", "Default Settings",
          "Call Sheet Logo"}},
        {"&Reports",
         {"Cast List",
          "Crew List",
          "-",
          "Stripboard in Color",
          "Stripboard in Black and White",
          "Selected Strips in Color",
          "Selected Strips in Black and White",
          "Shot List",
          "One-Line Schedule",
          "Departments Only",
          "Participant Name",
          "Scenes Schedule",
          "Shooting Schedule",
          "Day Out of Days",
          "Day Out of Days for Chosen Characters",
          "Departmental Day Out of Days",
          "Special Equipment Day Out of Days",
          "Locations and Sets Day Out of Days",
          "Extras Breakdown",
          "Day Out of Days for Selected Stripboards",
          "Scripts for Entire Cast…",
          "Script for Actor",
          "Schedule for Actor"}},
        {"&Master",
         {"Master Default Settings",
          "Default Strip Colors",
          "Master Default Attachments",
          "-",
          "INT/EXT",
          "DAY/NIGHT",
          "Character Types",
          "Departments",
          "Strip Types",
          "Strip Styles",
          "Banners",
          "Shot Looks",
          "Report/Pickup Types",
          "Transportation",
          "Extra Actor Bumps",
          "Call Sheet Crew Color Codes",
          "-",
          "Saved Locations",
          "Saved Actors",
          "Saved Participants",
          "On Site Items",
          "Default Notes"}},
        {"&Tarvo System",
         {"Log In", "-", "Update Account…", "My Productions…", "Check for Master Data Updates",
          "Clean Out Service Containers"}},
        {"&Help", {"Check for Updates…", "-", "About Tarvo"}},
    };
    // Fatal, because the loop below uses the same index for both lists and would run past the end
    // of the shorter one.
    ASSERT_EQ(menus.size(), static_cast<qsizetype>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].first.toStdString());
        EXPECT_EQ(menus[static_cast<qsizetype>(i)]->title(), expected[i].first);
        EXPECT_EQ(menuEntries(*menus[static_cast<qsizetype>(i)]), expected[i].second);
    }

    MainMenu& menu = m_shell.app().mainMenu();
    // The expected shortcut is built from Qt's standard key, which Qt resolves for the platform in
    // use. The test so holds on platforms where the same action has other keys.
    for (const auto& [outlet, key] :
         {std::pair{"menuFNew", QKeySequence::New}, std::pair{"menuFOpen", QKeySequence::Open},
          std::pair{"menuFClose", QKeySequence::Close},
          std::pair{"menuFSaveAs", QKeySequence::SaveAs},
          std::pair{"menuFQuit", QKeySequence::Quit}, std::pair{"menuECut", QKeySequence::Cut},
          std::pair{"menuEPaste", QKeySequence::Paste}}) {
        ASSERT_NE(menu.item(QString::fromLatin1(outlet)), nullptr) << outlet;
        EXPECT_EQ(menu.item(QString::fromLatin1(outlet))->shortcut(), QKeySequence(key)) << outlet;
    }
    // The items the production's rights disable, by the current user's owner flag.
    const auto disabledItems = [&] {
        // The names are sorted so that the result doesn't depend on the order in which the menu
        // lists its items. The expected lists below must be written in that same order:
        // "menuDayNight" comes before "mnuPPCallSheetLogo" because "e" sorts before "n".
        QStringList disabled;
        for (const QAction* item : menu.items()) {
            if (!document->validateMenuItem(item)) {
                disabled.append(item->objectName());
            }
        }
        disabled.sort();
        return disabled;
    };
    const auto user = document->currentProduction()->currentUser();
    ASSERT_NE(user, nullptr);
    // The first number is the owner flag and the list holds what it disables: nothing for 1, the
    // logo alone for 2, and for 0 the logo together with five lists and settings. An item that is
    // newly given an owner rule has to be entered here.
    const std::pair<qint64, QStringList> cases[] = {
        {1, {}},
        {2, {"mnuPPCallSheetLogo"}},
        {0,
         {"menuDayNight", "menuPreferencesDefaultSettings", "menuPreferencesStripColors",
          "menuProjectListsDepartments", "menuProjectListsStripTypes", "mnuPPCallSheetLogo"}},
    };
    for (const auto& [flag, disabled] : cases) {
        SCOPED_TRACE(flag);
        user->setFileOwnerFlag(flag);
        EXPECT_EQ(disabledItems(), disabled);
    }
}

// The files and folders of the folder of `path` named after it (a copy or a backup of it, what
// was kept of it), by name; lock files left out.
QStringList filesBeside(const QString& path) {
    // The filter is the file name without its last suffix, followed by "*". For "Kept.tarvo" it is
    // "Kept*", which finds the production itself and whatever has a name starting the same way.
    // Lock files are dropped because they come and go with an open document and would disturb
    // comparisons of before and after.
    const QFileInfo file(path);
    QStringList names =
        file.absoluteDir().entryList({file.completeBaseName() + u'*'},
                                     QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    names.removeIf([](const QString& name) { return name.endsWith(QStringLiteral(".lock")); });
    return names;
}

// The document stays open on an unshared production: unpublished, its change log empty and no
// participant but its creator sharing, in memory and in the file.
QString sharingCancelled() {
    return QStringLiteral("Data sharing has been cancelled for this project.");
}

// The notice of a copy whose sharing ended with the copy kept ("6"): how many of its changes
// were not sent, and that its file at `path` holds them.
QString keptCopyNotice(const QString& path, qint64 unsent) {
    // The text has three forms: with 0 it is the first sentence alone, with 1 it speaks of "1
    // change", and from 2 on it gives the number with the plural. In the plural form the number
    // fills %1 and the file name %2, in the order of the two arg() calls.
    const QString name = QFileInfo(path).fileName();
    if (unsent == 0) {
        return sharingCancelled();
    }
    return sharingCancelled() + QStringLiteral("\n\n") +
           (unsent == 1 ? QStringLiteral("1 change was not sent, and is not shared: it stays in "
                                         "this file, “%1”, on this computer.")
                              .arg(name)
                        : QStringLiteral("%1 changes were not sent, and are not shared: they "
                                         "stay in this file, “%2”, on this computer.")
                              .arg(unsent)
                              .arg(name));
}

// The notice for the changes of the file at `path` not known to be sent, counted now.
QString keptCopyNotice(const QString& path) {
    // A ServerBatchID of 0 or below stands for changes not known to be sent, so rows still in
    // flight with -1 are included. The count is taken at the moment of the call, so a caller who
    // wants to compare has to ask before the withdrawal empties the log.
    return keptCopyNotice(
        path, storedCount(path, "SELECT COUNT(*) FROM tblDataChangeLog WHERE ServerBatchID <= 0"));
}

// Whether `message` is the notice of a kept copy with changes not sent, however many (its opening
// may log some of them before the notice comes).
bool isKeptCopyNoticeWithChanges(const QString& message, const QString& path) {
    if (message == keptCopyNotice(path, 1)) {
        return true;
    }
    // The number is found by cutting off what surrounds it. The notice for 2 changes supplies the
    // ending: without the prefix and its one digit, the rest starts at " changes were not sent".
    // For a message with "12 changes" exactly "12" remains between the two.
    const QString prefix = sharingCancelled() + QStringLiteral("\n\n");
    const QString suffix = keptCopyNotice(path, 2).mid(prefix.size() + 1);
    if (!message.startsWith(prefix) || !message.endsWith(suffix)) {
        return false;
    }
    bool number = false;
    const qint64 count = message.mid(prefix.size(), message.size() - prefix.size() - suffix.size())
                             .toLongLong(&number);
    // What lies between must be a number and greater than 1, since 1 has its own wording and was
    // dealt with at the top. "1 changes" or a missing number is not accepted.
    return number && count > 1;
}

// Memory and file are looked at separately: the production object may say unpublished while the
// date is still stored, or the other way round. The creator is left out of the count of
// participants by the FileCreatorFlag. Nothing here is fatal, so a failure shows which parts went
// wrong together.
void expectUnsharedAndOpen(Document& document) {
    const QString path = document.filePath();
    EXPECT_FALSE(document.isClosed());
    EXPECT_FALSE(document.currentProduction()->isPublished());
    EXPECT_TRUE(publishedDateIn(path).isEmpty());
    EXPECT_EQ(storedCount(path, "SELECT COUNT(*) FROM tblDataChangeLog"), 0);
    EXPECT_EQ(storedCount(path,
                          "SELECT COUNT(*) FROM tblParticipant WHERE DataSharingStatus <> 0 AND "
                          "FileCreatorFlag = 0"),
              0);
}

// What the owner chose is carried out once the user has read the notice, asking nothing more:
// "6" keeps the file as an unshared production, the notice saying how many changes were not sent
// and that the file holds them; "7" deletes it, and takes it off the recent list, and of the copy
// only its unsent change is kept, in a folder the notice names, which holds no copy of the
// production.
TEST_F(DocumentTest, WithdrawnSharingIsCarriedOutAsTheOwnerChose) {
    const QString cancelled = QStringLiteral("Data sharing has been cancelled for this project.");
    for (const bool removed : {false, true}) {
        SCOPED_TRACE(removed ? "7" : "6");
        const QString path =
            pathFor(removed ? QStringLiteral("Removed.tarvo") : QStringLiteral("Kept.tarvo"));
        Document* document = documents().newDocumentAtPath(path, false);
        ASSERT_NE(document, nullptr);
        publish(*document);
        // The expected notice is built before the withdrawal, because the withdrawal empties the
        // change log that the number comes from. The assertion after it makes sure that there is
        // an unsent change at all; the short form would otherwise pass for the long one.
        const QString notice = keptCopyNotice(path);
        ASSERT_NE(notice, cancelled);
        const QStringList before = filesBeside(path);
        // The path is put on the recent list deliberately, so that its absence after "7" means
        // that it was taken off.
        documents().noteNewRecentDocumentPath(path);
        test::ModalAlertDriver driver(1);
        // The result is the path of the folder with the unsent changes. It is empty when no folder
        // was needed, as with "6", where the file itself keeps them.
        const QString kept =
            document->sharingWithdrawn(removed ? QStringLiteral("7") : QStringLiteral("6"));
        EXPECT_EQ(documents().recentDocumentPaths().contains(QFileInfo(path).absoluteFilePath()),
                  !removed);
        if (!removed) {
            EXPECT_TRUE(kept.isEmpty());
            EXPECT_EQ(driver.messages(), QStringList{notice})
                << driver.messages().join(u'\n').toStdString();
            expectUnsharedAndOpen(*document);
            EXPECT_EQ(filesBeside(path), before);
            document->close();
            continue;
        }
        // The file is already gone when sharingWithdrawn returns, whereas the document leaves the
        // controller's list later, through events. Only the pointer's value is used in that wait.
        EXPECT_FALSE(QFile::exists(path));
        ASSERT_TRUE(test::waitFor([&] { return !documents().documents().contains(document); }));
        ASSERT_FALSE(kept.isEmpty());
        ASSERT_EQ(driver.messages().size(), 1);
        EXPECT_TRUE(driver.messages().front().startsWith(cancelled + QStringLiteral("\n\n")));
        EXPECT_TRUE(driver.messages().front().contains(QDir::toNativeSeparators(kept)))
            << driver.messages().front().toStdString();
        // Beside where the file was, only the folder of its unsent change.
        QStringList expected = before;
        expected.removeAll(QFileInfo(path).fileName());
        expected.append(QFileInfo(kept).fileName());
        expected.sort();
        EXPECT_EQ(filesBeside(path), expected);
        EXPECT_TRUE(QFileInfo(kept).absolutePath() == QFileInfo(path).absolutePath());
        const QStringList inside = QDir(kept).entryList(QDir::Files);
        EXPECT_EQ(inside, QStringList{QStringLiteral("Unsent Changes.txt")});
        QFile list(QDir(kept).filePath(QStringLiteral("Unsent Changes.txt")));
        ASSERT_TRUE(list.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(list.readAll());
        // The list separates its fields by tabs: what happened and to which table on one line,
        // then the field with its new value. The subtitle saved by publish() has to be in there,
        // so the text holds the change itself and not just a count.
        EXPECT_TRUE(text.contains(QStringLiteral("\tchanged\ttblProduction\t")))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("\tSubtitle\tSecond draft\n")))
            << text.toStdString();
    }
}

// Nothing waits to be sent: the notice is all, and nothing is kept of the deleted file.
TEST_F(DocumentTest, ARemovedCopyWithNothingUnsentLeavesNothingBehind) {
    const QString path = pathFor(QStringLiteral("Sent.tarvo"));
    Document* document = documents().newDocumentAtPath(path, false);
    ASSERT_NE(document, nullptr);
    publish(*document);
    // A positive ServerBatchID marks the rows as sent. The rows are still in the log, so this
    // shows that the decision rests on their state and not on whether the log is empty.
    executeOn(path, "UPDATE tblDataChangeLog SET BatchUUID = 'sent', ServerBatchID = 4");
    const QStringList before = filesBeside(path);
    test::ModalAlertDriver driver(1);
    // The empty result says that no folder was made, and the listing at the end confirms it: apart
    // from the missing production the directory is as before.
    EXPECT_TRUE(document->sharingWithdrawn(QStringLiteral("7")).isEmpty());
    EXPECT_EQ(driver.messages(),
              QStringList{QStringLiteral("Data sharing has been cancelled for this project.")});
    EXPECT_FALSE(QFile::exists(path));
    QStringList expected = before;
    expected.removeAll(QFileInfo(path).fileName());
    EXPECT_EQ(filesBeside(path), expected);
}

// The trigger is created while the document is already open, since a file that holds one is
// refused on opening. RAISE(ABORT) undoes just the statement it stops, so the writes that went
// before it have to be taken back together with it; the date and the log compared at the end show
// that they were.
TEST_F(DocumentTest, WithdrawnSharingThatCannotBeWrittenChangesNothingAndSaysSo) {
    const QString path = pathFor(QStringLiteral("Refusing.tarvo"));
    Document* document = documents().newDocumentAtPath(path, false);
    ASSERT_NE(document, nullptr);
    publish(*document);
    const QString published = publishedDateIn(path);
    const qint64 waiting = storedCount(path, "SELECT COUNT(*) FROM tblDataChangeLog");
    ASSERT_GT(waiting, 0);
    // The last write of the withdrawal, the production row's, fails inside SQLite.
    executeOn(path,
              "CREATE TRIGGER refuse BEFORE UPDATE ON tblProduction "
              "BEGIN SELECT RAISE(ABORT, 'refused'); END");

    // Two alerts are expected and two answers are given: first the notice about the withdrawal,
    // then the message that it could not be ended.
    test::ModalAlertDriver driver(QList<qint64>{1, 1});
    EXPECT_TRUE(document->sharingWithdrawn(QStringLiteral("6")).isEmpty());
    ASSERT_EQ(driver.messages().size(), 2);
    EXPECT_TRUE(driver.messages().back().contains(QStringLiteral("could not be ended")))
        << driver.messages().back().toStdString();
    EXPECT_EQ(publishedDateIn(path), published);
    EXPECT_EQ(storedCount(path, "SELECT COUNT(*) FROM tblDataChangeLog"), waiting);
    EXPECT_TRUE(document->currentProduction()->isPublished());
    // The object in memory has to follow the file back. Were it left dirty, a later save would
    // write part of a withdrawal that has been given up.
    EXPECT_FALSE(document->currentProduction()->isDirty());
}

// A participant's copy of a shared production, on the in-process Tarvo System: the owner invites
// the participant's account, which accepts; the copy is published, shared with the participant
// (its user) and one more, with a change waiting to be sent.
class RemovedParticipantTest : public DocumentTest {
protected:
    void SetUp() override {
        // The connection is declared present first, and the accounts are created before the file
        // is, because the file is made with the owner's new UUID as its user.
        m_shell.app().setHasInternetConnection(true);
        AccountClient& client = m_shell.app().accountClient();
        m_owner = client.createAccount(test::accountNamed(QStringLiteral("owner")));
        m_guest = client.createAccount(test::accountNamed(QStringLiteral("guest")));
        ASSERT_TRUE(m_owner.succeeded());
        ASSERT_TRUE(m_guest.succeeded());
        m_path = m_shell.makeProductionFile(QStringLiteral("Copy.tarvo"), m_owner.userUUID);
        ASSERT_FALSE(m_path.isEmpty());
        QString error;
        // The file is opened here without a Document, so no window is made and no sharing status
        // is asked while the rows are still being prepared.
        std::unique_ptr<kestrin::Production> copy =
            kestrin::openProductionFile(m_path, false, nullptr, &error);
        ASSERT_NE(copy, nullptr) << error.toStdString();
        m_productionUUID = copy->productionUUID();
        // The guest's account comes first in the list, and m_participantUUID is set only while it
        // is empty. It therefore names the guest's row, while the second participant, with a
        // made-up account, just makes sure that more than one is sharing.
        for (const QString& account : {m_guest.userUUID, kestrin::stringWithUUID()}) {
            kestrin::Statement insert(
                copy->database(),
                "INSERT INTO tblParticipant (ParticipantUUID, FirstName, LastName, "
                "TarvoSystemUserUUID, DataSharingStatus, DeletedFlag, FileCreatorFlag) "
                "VALUES (?, 'Pia', 'Person', ?, 3, 0, 0)");
            const QString participant = kestrin::stringWithUUID();
            insert.bindText(1, participant);
            insert.bindText(2, account.toLower());
            ASSERT_EQ(insert.step(), SQLITE_DONE);
            if (m_participantUUID.isEmpty()) {
                m_participantUUID = participant;
            }
        }
        ASSERT_TRUE(copy->setPublishedDate(QStringLiteral("01/05/2026")));
        ASSERT_TRUE(copy->save());
        // The subtitle is saved after the published date, as in publish(), so that a change is
        // waiting in the log. The count asserted below confirms it before a test relies on it.
        copy->setSubtitle(QStringLiteral("Second draft"));
        ASSERT_TRUE(copy->save());
        // The connection is closed before the test opens the same file as a document.
        copy->closeDatabase();
        ASSERT_GT(storedCount(m_path, "SELECT COUNT(*) FROM tblDataChangeLog"), 0);

        std::optional<kestrin::TarvSOAPRequest> invite =
            kestrin::TRScheduleRequests(service().configuration())
                .inviteParticipant({
                    {key(kestrin::TRSOAPTarvoSystemUserUUID), m_owner.userUUID},
                    {key(kestrin::TRSOAPDeviceID), m_owner.deviceID},
                    {key(kestrin::TRSOAPFileOwnerFirstName), QStringLiteral("Olli")},
                    {key(kestrin::TRSOAPFileOwnerLastName), QStringLiteral("Owner")},
                    {key(kestrin::TRSOAPFileOwnerTitle), QStringLiteral("Producer")},
                    {key(kestrin::TRSOAPFileOwnerEmailAddress), QStringLiteral("o@example.com")},
                    {key(kestrin::TRSOAPProductionUUID), m_productionUUID},
                    {key(kestrin::TRSOAPProductionName), QStringLiteral("Copy")},
                    {key(kestrin::TRSOAPParticipantUUID), m_participantUUID},
                    {key(kestrin::TRSOAPFirstName), QStringLiteral("Pia")},
                    {key(kestrin::TRSOAPLastName), QStringLiteral("Person")},
                    {key(kestrin::TRSOAPEmailAddress), QStringLiteral("pia@example.com")},
                    {key(kestrin::TRSOAPParticipantTitle), QStringLiteral("Gaffer")},
                });
        ASSERT_TRUE(invite.has_value());
        // The request is sent in the name of the owner's device, which matches the user and device
        // given in its fields. The acceptance that follows is made directly at the service, for
        // the guest's account.
        invite->setCallerDevice(m_owner.deviceID);
        ASSERT_TRUE(service().send(*invite).ok);
        ASSERT_TRUE(service().service().acceptInvitation(m_productionUUID, m_participantUUID,
                                                         m_guest.userUUID));
    }
    // The device secret is stored by openAsGuest through static functions and so outlives the
    // fixture. It is reset here so that the next test doesn't run with the guest's device.
    void TearDown() override { DeviceSecret::resetForTesting(); }

    static QString key(const char* name) { return QString::fromLatin1(name); }
    InProcessTransport& service() {
        // The cast to a reference throws if the shell runs on another transport, so the tests
        // can't go on against a service that isn't the one in this process.
        return dynamic_cast<InProcessTransport&>(m_shell.app().transport());
    }

    // The owner takes the participant out of sharing with the option.
    void removeWith(const QString& option) {
        // The removal takes the way a real one takes, as a request from the owner's device, and
        // changes only what the service knows. The copy on disk isn't touched, so whatever happens
        // to it later is the work of the document that learns of it.
        std::optional<kestrin::TarvSOAPRequest> removal =
            kestrin::TRScheduleRequests(service().configuration())
                .removeParticipantFromDataSharing({
                    {key(kestrin::TRSOAPParticipantUUID), m_participantUUID},
                    {key(kestrin::TRSOAPRemoveDataSharingOption), option},
                    {key(kestrin::TRSOAPProductionUUID), m_productionUUID},
                });
        ASSERT_TRUE(removal.has_value());
        removal->setCallerDevice(m_owner.deviceID);
        ASSERT_TRUE(service().send(*removal).ok);
    }

    // The participant opens the copy, logged in as its account.
    Document* openAsGuest() {
        // The identity is set in three places before the file is opened: the stored setting, the
        // application's current user and the device. The open looks for the user in the file and
        // asks the service about its sharing, so setting them afterwards would be too late.
        kestrin::UserDefaults::standard().setString(key(TRTarvoSystemUserUUID), m_guest.userUUID);
        m_shell.app().setCurrentUserTarvoSystemUserUUID(m_guest.userUUID);
        DeviceSecret::store(m_guest.deviceID);
        return documents().openDocumentWithPath(m_path);
    }

    CreateAccountResult m_owner;
    CreateAccountResult m_guest;
    QString m_path;
    QString m_productionUUID;
    QString m_participantUUID;
};

// What the copy's user sees and what becomes of the copy, whether the removal came before the copy
// was opened (its status check on opening) or while it was open (its update check refused, then
// the status asked again): the notice, and then what the owner chose, with nothing more asked.
struct Removal {
    const char* option;
    bool whileOpen;
};

// The parameters go to a class of their own, so the tests written directly for
// RemovedParticipantTest use the same set-up without running once per parameter.
class RemovedParticipantCopyTest : public RemovedParticipantTest,
                                   public ::testing::WithParamInterface<Removal> {};

TEST_P(RemovedParticipantCopyTest, FollowsTheOwnersChoice) {
    const auto [option, whileOpen] = GetParam();
    const bool keep = QLatin1String(option) == QLatin1String("6");
    test::ModalAlertDriver driver(1);
    // For a removal before opening, the service knows of it when the copy's status check on
    // opening asks. Otherwise the document opens as shared first and learns of it from the update
    // check below.
    if (!whileOpen) {
        removeWith(QString::fromLatin1(option));
    }
    // Listed before the copy is opened, so that a file made by opening it would count as a
    // difference too.
    const QStringList before = filesBeside(m_path);
    Document* document = openAsGuest();
    ASSERT_NE(document, nullptr);
    if (whileOpen) {
        auto* window = dynamic_cast<ScenesWindow*>(document->mainWindow());
        ASSERT_NE(window, nullptr);
        // Still shared: the status check on opening changed nothing.
        QCoreApplication::processEvents();
        EXPECT_TRUE(driver.messages().isEmpty()) << driver.messages().join(u'\n').toStdString();
        removeWith(QString::fromLatin1(option));
        window->checkForDataUpdates();
    }
    // The wait asks for the message and for its effect on the file, because the owner's choice is
    // carried out only after the notice has been read. With the message alone the test could look
    // at the file too early.
    ASSERT_TRUE(test::waitFor([&] {
        return !driver.messages().isEmpty() &&
               (keep ? publishedDateIn(m_path).isEmpty() : !QFile::exists(m_path));
    })) << driver.messages().join(u'\n').toStdString();
    ASSERT_EQ(driver.messages().size(), 1) << driver.messages().join(u'\n').toStdString();
    EXPECT_EQ(driver.titles().front(), QStringLiteral("Data Sharing"));
    EXPECT_TRUE(driver.messages().front().startsWith(
        QStringLiteral("Data sharing has been cancelled for this project.")));
    if (!keep) {
        EXPECT_TRUE(test::waitFor([&] { return !documents().documents().contains(document); }));
        // Its change that was not sent stays, in a folder named in the notice; nothing else.
        const QStringList after = filesBeside(m_path);
        // The numbers are equal because one entry goes and one comes: the copy is deleted and the
        // folder with its unsent change takes its place. Finding exactly one such folder then
        // settles which entry is new.
        ASSERT_EQ(after.size(), before.size()) << after.join(u' ').toStdString();
        const QStringList added = QStringList(after).filter(QStringLiteral("Unsent Changes"));
        ASSERT_EQ(added.size(), 1) << after.join(u' ').toStdString();
        EXPECT_TRUE(driver.messages().front().contains(added.front()))
            << driver.messages().front().toStdString();
        return;
    }
    // The exact number of changes isn't known here, as opening the copy may have logged some more.
    // The notice is therefore checked by its form and not against a fixed count.
    EXPECT_TRUE(isKeptCopyNoticeWithChanges(driver.messages().front(), m_path))
        << driver.messages().front().toStdString();
    expectUnsharedAndOpen(*document);
    EXPECT_EQ(filesBeside(m_path), before);
    // No longer shared: the indicators' check and a refusal ask the service nothing more, and it
    // is not told again when it opens again.
    if (auto* window = dynamic_cast<ScenesWindow*>(document->mainWindow())) {
        window->checkForDataUpdates();
    }
    // This is the call by which a refusal reaches the document, made here directly. As the
    // production is no longer shared, it must lead to no further notice; events are run twice so
    // that work queued by the first round gets its turn as well.
    document->dataSharingRefused();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(driver.messages().size(), 1);
    document->close();
    ASSERT_TRUE(test::waitFor([&] { return !documents().hasOpenDocuments(); }));
    document = documents().openDocumentWithPath(m_path);
    ASSERT_NE(document, nullptr);
    // The condition is never true, so this simply lets events run for 300 ms. A notice that came
    // late, after the reopening, would be counted by the line below.
    test::waitFor([] { return false; }, 300);
    EXPECT_EQ(driver.messages().size(), 1);
    document->close();
}

// A removal told while the copy is still checked, being large, is carried out once the check has
// passed, with nothing asked.
TEST_F(RemovedParticipantTest, ARemovalToldWhileTheCopyIsCheckedIsCarriedOutOnceItHasPassed) {
    // The copy is made large before it is opened, so that it opens read-only for its full check,
    // and the removal is already known to the service by then. The answer reaches a document that
    // may not write yet.
    ASSERT_NO_FATAL_FAILURE(growPastTheSizeLimit(m_path));
    removeWith(QStringLiteral("6"));
    test::ModalAlertDriver driver(1);
    Document* document = openAsGuest();
    ASSERT_NE(document, nullptr);
    // Both conditions are waited for together: the check must have passed, which makes the
    // document writable, and the published date must be gone, which is the withdrawal being
    // written. The long limit is for the full check.
    ASSERT_TRUE(test::waitFor(
        [&] { return !document->isReadOnly() && publishedDateIn(m_path).isEmpty(); }, 60000))
        << driver.messages().join(u'\n').toStdString();
    ASSERT_EQ(driver.messages().size(), 1);
    EXPECT_TRUE(isKeptCopyNoticeWithChanges(driver.messages().front(), m_path))
        << driver.messages().front().toStdString();
    EXPECT_FALSE(document->currentProduction()->isPublished());
    EXPECT_EQ(storedCount(m_path, "SELECT COUNT(*) FROM tblDataChangeLog"), 0);
    document->close();
}

// A copy opened before the network test has answered asks for its sharing status once the answer
// is in, where it skipped the check: a removal made meanwhile would reach it only at the next
// update check.
TEST_F(RemovedParticipantTest, ACopyOpenedBeforeTheNetworkTestAnswersIsCheckedOnceItHas) {
    removeWith(QStringLiteral("6"));
    test::HttpListener probe({test::HttpListener::reply(200, "up")});
    // The delay of 800 ms keeps the network test unanswered while the copy opens. With an
    // immediate answer the document could ask for its status on opening, and the case would not
    // arise.
    probe.setReplyDelay(800);
    storeDefault(kInternetProbeFirstURLKey,
                 QStringLiteral("http://127.0.0.1:%1/").arg(probe.port()));
    // The service host points to the listener just for the start of the network test and is put
    // back directly afterwards. Later uses of the setting therefore see the value from before,
    // while the probe that is under way still gets its delayed answer.
    const QString host = storedDefault(TRServiceHostSetting);
    storeDefault(TRServiceHostSetting, QStringLiteral("http://127.0.0.1:%1").arg(probe.port()));
    m_shell.app().testForInternetConnection();
    storeDefault(TRServiceHostSetting, host);
    test::ModalAlertDriver driver(1);
    Document* document = openAsGuest();
    ASSERT_NE(document, nullptr);
    QCoreApplication::processEvents();
    // Not asked yet: the copy is still shared while the test runs.
    EXPECT_FALSE(publishedDateIn(m_path).isEmpty());
    // The published date disappears without anyone calling for an update check, so it is the
    // arrival of the network test's answer that leads to the question about the sharing status.
    ASSERT_TRUE(test::waitFor([&] { return publishedDateIn(m_path).isEmpty(); }, 20000))
        << driver.messages().join(u'\n').toStdString();
    ASSERT_EQ(driver.messages().size(), 1);
    EXPECT_TRUE(isKeptCopyNoticeWithChanges(driver.messages().front(), m_path))
        << driver.messages().front().toStdString();
    document->close();
}

// GoogleTest takes letters and digits in the name of a parameter and needs the names to differ.
// The option and the moment are joined for that: "6" while open becomes "KeepCopyWhileOpen", "7"
// before opening "DeleteCopyBeforeOpening".
std::string removalName(const ::testing::TestParamInfo<Removal>& removal) {
    return std::string(QLatin1String(removal.param.option) == QLatin1String("6") ? "KeepCopy"
                                                                                 : "DeleteCopy") +
           (removal.param.whileOpen ? "WhileOpen" : "BeforeOpening");
}

// Both options are combined with both moments, which makes four runs. removalName tells "6" from
// everything else, so another option added here would need a name of its own.
INSTANTIATE_TEST_SUITE_P(Removals, RemovedParticipantCopyTest,
                         ::testing::Values(Removal{"6", false}, Removal{"7", false},
                                           Removal{"6", true}, Removal{"7", true}),
                         removalName);

}  // namespace
}  // namespace tarvo
