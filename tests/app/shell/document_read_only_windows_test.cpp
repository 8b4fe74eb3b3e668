// Every window of a production while nothing may be written to it: a job writing to the file on a
// connection of its own (as a script import does), a file that can't be written, one open in
// another process. Each window shows why and drops the note when the job ends; a field edit made
// meanwhile (and a choice in a sheet over the main window) fails at once, says why and shows what
// is stored, and the file keeps what it held.

#include "app/actors/new_character_delegate.h"
#include "app/actors/new_characters_sheet.h"
#include "app/characters/character_view_routes.h"
#include "app/characters/character_window.h"
#include "app/common/strip_window_route.h"
#include "app/notes_views/row_buttons.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"  // before the alert: its header needs it
#include "app/shell/dialogs/sheet_host.h"
#include "app/shell/document.h"
#include "app/shell/document_controller.h"
#include "app/shell/main_menu.h"
#include "app/shell/read_only_bar.h"
#include "app/strip_editor/strip_window.h"
#include "app/stripboards/strip_boards_view_controller.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/write_refusal.h"
#include "kestrin/platform/file_lock.h"
#include "kestrin/records/character.h"
#include "kestrin/records/episode.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board.h"
#include "support/app/document_windows.h"
#include "support/app/modal_alert_driver.h"
#include "support/app/shell_fixture.h"
#include "support/app/widget_waiting.h"
#include "support/busy_waits.h"
#include "support/file_hash.h"
#include "support/screenshot.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <QApplication>
#include <QFile>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QLockFile>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

namespace tarvo::test {
namespace {

const QString kJobNote = QStringLiteral(
    "The script is being imported, so this production can't "
    "be changed until the import has ended.");

QString notSaved(const QString& note) {
    return QStringLiteral("The change could not be saved. %1").arg(note);
}

// A job's own connection on the file holding a write transaction, as an import's does while it
// writes; what it wrote is rolled back when it goes, so the file is as it was before it.
class WritingJobConnection {
public:
    explicit WritingJobConnection(const QString& path) {
        EXPECT_EQ(sqlite3_open(path.toUtf8().constData(), &m_database), SQLITE_OK);
        EXPECT_EQ(
            sqlite3_exec(m_database, "BEGIN IMMEDIATE; UPDATE tblProduction SET Title = 'Imported'",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
    }
    ~WritingJobConnection() {
        sqlite3_exec(m_database, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(m_database);
    }
    WritingJobConnection(const WritingJobConnection&) = delete;
    WritingJobConnection& operator=(const WritingJobConnection&) = delete;

private:
    sqlite3* m_database = nullptr;
};

// Types a new title into the strip window and answers its message; gives the message.
QString editStripTitle(StripWindow& window, const QString& title) {
    window.tfTitle()->setText(title);
    window.titleEdited();
    if (!window.openQuestion()) {
        return QString();
    }
    const QString message = window.openQuestion()->message();
    window.openQuestion()->button(1)->click();
    QApplication::processEvents();
    return message;
}

// A new production file of the application's home with one to-do strip "Rig", open.
class DocumentReadOnlyWindows : public ::testing::Test {
protected:
    // Opens the file `fileName`, made and given its strip on the first open; null when refused.
    Document* open(const QString& fileName) {
        if (m_path.isEmpty()) {
            m_path = m_shell.makeProductionFile(fileName);
            EXPECT_FALSE(m_path.isEmpty());
        }
        const ModalAlertDriver alerts;
        Document* document = m_shell.documents().openDocumentWithPath(m_path);
        if (document && m_stripUUID.isEmpty()) {
            auto strip = std::make_shared<kestrin::Strip>();
            strip->setTitle(QStringLiteral("Rig"));
            strip->setStripType(3);
            EXPECT_TRUE(strip->insertIntoDatabase(*document->currentProduction(), true));
            m_stripUUID = strip->stripUUID();
        }
        return document;
    }
    // Closes the document and lets its windows go.
    void close(Document* document) {
        document->close();
        EXPECT_TRUE(waitFor([&] { return !m_shell.documents().hasOpenDocuments(); }));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    StripWindow* openStripWindow(Document& document) {
        EXPECT_EQ(document.openWindow(
                      stripWindowRoute(m_stripUUID, {m_stripUUID}, QStringLiteral("Scenes"))),
                  RouteResult::Opened);
        const auto windows = openWindowsOf<StripWindow>(document);
        return windows.empty() ? nullptr : windows.front();
    }
    QString storedTitle(kestrin::Production& production) {
        kestrin::Statement statement(production.database(),
                                     "SELECT Title FROM tblStrip WHERE StripUUID = ?");
        statement.bindText(1, m_stripUUID);
        return statement.step() == SQLITE_ROW ? statement.columnText(0) : QString();
    }

    ShellFixture m_shell;
    QString m_path;
    QString m_stripUUID;
};

TEST_F(DocumentReadOnlyWindows, AnEditWhileAJobWritesFailsAtOnceSaysWhyAndLeavesTheFile) {
    Document* document = open(QStringLiteral("Busy.tarvo"));
    ASSERT_NE(document, nullptr);
    kestrin::Production& production = *document->currentProduction();
    kestrin::RetainedRecords<kestrin::Episode> episodes(production);
    episodes.retainAll();
    ASSERT_FALSE(episodes.empty());
    auto character = std::make_shared<kestrin::Character>();
    character->setCharacterNumber(QStringLiteral("1"));
    character->setCharacterName(QStringLiteral("BEN"));
    character->setEpisodeUUID(episodes.front()->episodeUUID());
    ASSERT_TRUE(character->insertIntoDatabase(production, true));

    StripWindow* stripWindow = openStripWindow(*document);
    ASSERT_NE(stripWindow, nullptr);
    ASSERT_EQ(document->openWindow(characterWindowRoute(character->characterUUID(),
                                                        {character->characterUUID()},
                                                        QStringLiteral("Characters"))),
              RouteResult::Opened);
    const auto characterWindows = openWindowsOf<CharacterWindow>(*document);
    ASSERT_EQ(characterWindows.size(), 1u);
    CharacterWindow* characterWindow = characterWindows.front();
    // The choices of the characters an import made, as the scenes window shows them.
    auto* sheet = new NewCharactersSheet(episodes.front(), {character});
    sheet->presentAsSheet(document->mainWindow());

    // The counter goes before the document closes its connection.
    {
        const BusyWaits busyWaits(production.database());
        const QByteArray before = fileHash(m_path);
        {
            const WritingJobConnection job(m_path);
            document->beginWritingJob(kJobNote);
            EXPECT_TRUE(kestrin::WriteRefusal::isRefusing(production.database()));

            EXPECT_EQ(editStripTitle(*stripWindow, QStringLiteral("Rig the lights")),
                      notSaved(kJobNote));
            EXPECT_EQ(stripWindow->tfTitle()->text(), QStringLiteral("Rig"));

            QLineEdit* name = characterWindow->nameField();
            name->setFocus();
            name->selectAll();
            QTest::keyClicks(name, QStringLiteral("BENNY"));
            QTest::keyClick(name, Qt::Key_Return);
            EXPECT_EQ(name->text(), QStringLiteral("BEN"));
            ASSERT_NE(characterWindow->currentAlert(), nullptr);
            EXPECT_EQ(characterWindow->currentAlert()->message(), notSaved(kJobNote));
            characterWindow->currentAlert()->alertPanelButtonClicked(1);
            QApplication::processEvents();

            Q_EMIT sheet->rowClicks()->clicked(
                sheet->model().index(0), QString::fromLatin1(NewCharacterDelegate::kSeriesButton));
            ASSERT_NE(sheet->currentAlert(), nullptr);
            EXPECT_EQ(sheet->currentAlert()->message(), notSaved(kJobNote));
            EXPECT_FALSE(sheet->model().index(0).data(NewCharactersModel::SeriesWideRole).toBool());
            sheet->currentAlert()->alertPanelButtonClicked(1);
            QApplication::processEvents();

            // Refused before the file's lock was asked for: nothing waited out the busy timeout.
            EXPECT_EQ(busyWaits.count(), 0);
            document->endWritingJob();
            EXPECT_FALSE(kestrin::WriteRefusal::isRefusing(production.database()));
        }
        EXPECT_EQ(fileHash(m_path), before);
        EXPECT_EQ(storedTitle(production), QStringLiteral("Rig"));

        // Once the job has ended the same edit is kept.
        EXPECT_EQ(editStripTitle(*stripWindow, QStringLiteral("Rig the lights")), QString());
        EXPECT_EQ(storedTitle(production), QStringLiteral("Rig the lights"));
        EXPECT_EQ(busyWaits.count(), 0);
        SheetHost::dismissSheet(sheet);
    }
    // The episodes go back to the production before it closes with its document.
    episodes.release();
    close(document);
}

TEST_F(DocumentReadOnlyWindows, EveryWindowShowsTheNoteWhileAJobWritesAndDropsItAfter) {
    Document* document = open(QStringLiteral("Windows.tarvo"));
    ASSERT_NE(document, nullptr);
    ASSERT_NE(openStripWindow(*document), nullptr);
    for (const char* command :
         {"charactersMenuClicked", "extraTypesMenuClicked", "elementsMenuClicked",
          "unitsMenuClicked", "participantsMenuClicked", "calendarsMenuClicked",
          "stripboardsMenuClicked", "scriptsMenuClicked"}) {
        EXPECT_TRUE(document->performCommand(QString::fromLatin1(command))) << command;
    }
    const QList<QWidget*> windows = document->windowControllers();
    ASSERT_GE(windows.size(), 10);
    const auto nameOf = [](const QWidget* window) {
        return std::string(window->metaObject()->className());
    };
    // Where what the window shows begins, once laid out: its layout's contents, else the bar's
    // host's.
    const auto contentTop = [](QWidget* host) {
        if (QLayout* layout = host->layout()) {
            layout->activate();
            return layout->contentsRect().top();
        }
        return host->contentsRect().top();
    };
    QList<int> contentTops;
    for (QWidget* window : windows) {
        const ReadOnlyBar* bar = ReadOnlyBar::of(window);
        ASSERT_NE(bar, nullptr) << nameOf(window);
        EXPECT_TRUE(bar->isHidden()) << nameOf(window);
        contentTops.append(contentTop(bar->parentWidget()));
    }

    document->beginWritingJob(kJobNote);
    for (QWidget* window : windows) {
        SCOPED_TRACE(nameOf(window));
        const ReadOnlyBar* bar = ReadOnlyBar::of(window);
        EXPECT_FALSE(bar->isHidden());
        EXPECT_EQ(bar->text(), kJobNote);
        // Across the top, right under the menu bar (a main window's is above the bar's host), above
        // what the window shows.
        QWidget* host = bar->parentWidget();
        const QMenuBar* menuBar = MainMenu::menuBarOf(window);
        ASSERT_NE(menuBar, nullptr);
        const int top = menuBar->parentWidget() == host ? menuBar->geometry().bottom() + 1 : 0;
        EXPECT_GT(menuBar->height(), 0);
        EXPECT_EQ(bar->geometry().topLeft(), QPoint(0, top));
        EXPECT_EQ(bar->width(), host->width());
        EXPECT_GT(bar->height(), 0);
        EXPECT_GE(contentTop(host), bar->geometry().bottom() + 1);
    }
    StripWindow* stripWindow = openWindowsOf<StripWindow>(*document).front();
    stripWindow->resize(760, 560);
    const Screenshot shot = saveScreenshot(stripWindow, QStringLiteral("shell/strip_window_job"));
    EXPECT_TRUE(shot.shows(kJobNote));

    document->endWritingJob();
    for (qsizetype index = 0; index < windows.size(); ++index) {
        SCOPED_TRACE(nameOf(windows.at(index)));
        const ReadOnlyBar* bar = ReadOnlyBar::of(windows.at(index));
        EXPECT_TRUE(bar->isHidden());
        EXPECT_EQ(contentTop(bar->parentWidget()), contentTops.at(index));
    }
    close(document);
}

// A stripboard deleted in the background writes on a connection of its own: the production is
// read-only until the job has ended, and writable again after it.
TEST_F(DocumentReadOnlyWindows,
       AStripboardDeletedInTheBackgroundMakesTheProductionReadOnlyMeanwhile) {
    Document* document = open(QStringLiteral("Boards.tarvo"));
    ASSERT_NE(document, nullptr);
    kestrin::Production& production = *document->currentProduction();
    const auto firstKey = [&](const char* sql) {
        kestrin::Statement statement(production.database(), sql);
        return statement.step() == SQLITE_ROW ? statement.columnText(0) : QString();
    };
    kestrin::StripBoard board;
    board.setTitle(QStringLiteral("Second Board"));
    board.setUnitUUID(firstKey("SELECT UnitUUID FROM tblUnit WHERE DeletedFlag = 0"));
    board.setPhaseUUID(firstKey("SELECT PhaseUUID FROM tblPhase WHERE DeletedFlag = 0"));
    board.setActiveFlag(1);
    board.setProductionUUID(production.productionUUID());
    ASSERT_TRUE(board.insertIntoDatabase(production, true));
    ASSERT_TRUE(document->performCommand(QStringLiteral("stripboardsMenuClicked")));
    const auto lists = openWindowsOf<StripBoardsViewController>(*document);
    ASSERT_EQ(lists.size(), 1u);
    StripBoardsViewController& list = *lists.front();
    list.refreshView();
    const QString boardUUID = board.stripBoardUUID();
    ASSERT_GE(list.list().rowOfStripBoardUUID(boardUUID), 0);
    list.selectRow(list.list().rowOfStripBoardUUID(boardUUID));
    list.deleteStripBoard();
    ASSERT_NE(list.popoverAlert(), nullptr);
    list.popoverAlert()->button(2)->click();
    EXPECT_EQ(document->readOnlyReason(), Document::ReadOnlyReason::WritingJob);
    EXPECT_FALSE(ReadOnlyBar::of(&list)->isHidden());
    ASSERT_TRUE(
        waitFor([&] { return document->readOnlyReason() == Document::ReadOnlyReason::None; }));
    EXPECT_LT(list.list().rowOfStripBoardUUID(boardUUID), 0);
    EXPECT_TRUE(ReadOnlyBar::of(&list)->isHidden());
    close(document);
}

// A window that goes while its job runs takes its mark with it.
TEST_F(DocumentReadOnlyWindows, AJobsMarkEndsWithTheWindowThatHeldIt) {
    Document* document = open(QStringLiteral("Mark.tarvo"));
    ASSERT_NE(document, nullptr);
    {
        WritingJobMark mark;
        mark.setDocument(document);
        mark.begin(kJobNote);
        mark.begin(kJobNote);
        EXPECT_EQ(document->readOnlyNote(), kJobNote);
    }
    EXPECT_EQ(document->readOnlyReason(), Document::ReadOnlyReason::None);
    close(document);
}

// A file that can't be written, and one another process has open: a window other than the main
// one shows why, and its field edit says so and shows what is stored.
TEST_F(DocumentReadOnlyWindows, AReadOnlyFilesWindowsSayWhyAndTheirEditsChangeNothing) {
    enum class Reason { FileNotWritable, OpenElsewhere };
    for (const Reason reason : {Reason::FileNotWritable, Reason::OpenElsewhere}) {
        SCOPED_TRACE(reason == Reason::FileNotWritable ? "file marked read-only"
                                                       : "open in another process");
        m_path.clear();
        m_stripUUID.clear();
        Document* writable = open(reason == Reason::FileNotWritable ? QStringLiteral("Marked.tarvo")
                                                                    : QStringLiteral("Held.tarvo"));
        ASSERT_NE(writable, nullptr);
        close(writable);
        const QFile::Permissions permissions = QFile::permissions(m_path);
        QLockFile other(kestrin::FileLock::lockFilePath(m_path));
        if (reason == Reason::FileNotWritable) {
            ASSERT_TRUE(QFile::setPermissions(
                m_path, permissions & ~(QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup |
                                        QFile::WriteOther)));
        } else {
            ASSERT_TRUE(other.tryLock(0));
        }
        const QByteArray before = fileHash(m_path);

        Document* document = open(QString());
        ASSERT_NE(document, nullptr);
        EXPECT_EQ(document->readOnlyReason(), reason == Reason::FileNotWritable
                                                  ? Document::ReadOnlyReason::FileNotWritable
                                                  : Document::ReadOnlyReason::OpenElsewhere);
        const QString note = document->readOnlyNote();
        ASSERT_FALSE(note.isEmpty());
        StripWindow* window = openStripWindow(*document);
        ASSERT_NE(window, nullptr);
        EXPECT_FALSE(ReadOnlyBar::of(window)->isHidden());
        EXPECT_EQ(ReadOnlyBar::of(window)->text(), note);
        EXPECT_EQ(editStripTitle(*window, QStringLiteral("Rig the lights")), notSaved(note));
        EXPECT_EQ(window->tfTitle()->text(), QStringLiteral("Rig"));

        close(document);
        EXPECT_EQ(fileHash(m_path), before);
        QFile::setPermissions(m_path, permissions);
    }
}

}  // namespace
}  // namespace tarvo::test
