// The script revisions window on a real document: the buttons the episode's script manager sees
// (each shown only where it applies), a new revision shown in the list with its title in edit, a
// screenshot of the window, the document's scenes window showing what an import wrote (a Fountain
// script's too, chosen in a file panel that offers it), a reading cut short by closing, and
// read-only with a note while it writes.

#include "app/import/script_revisions_window.h"
#include "app/common/reorder_list_view.h"
#include "app/import/script_import_route.h"
#include "app/import/script_revisions_model.h"
#include "app/scenes/scenes_list_model.h"
#include "app/scenes/scenes_window.h"
#include "app/shell/application_defaults.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"
#include "app/shell/document.h"
#include "app/shell/document_controller.h"
#include "app/shell/read_only_bar.h"
#include "brannock/import/import_parsed_script.h"
#include "brannock/import/import_test_file.h"
#include "brannock/parsers/xml_parsed_script.h"
#include "kestrin/core/statement.h"
#include "kestrin/platform/user_defaults.h"
#include "kestrin/records/episode.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/scene.h"
#include "kestrin/records/script_revision.h"
#include "support/app/modal_alert_driver.h"
#include "support/app/model_checking.h"
#include "support/app/script_import_walk.h"
#include "support/app/shell_fixture.h"
#include "support/app/widget_waiting.h"
#include "support/screenshot.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <vector>

#include <gtest/gtest.h>

namespace tarvo::test {

namespace {

// A new production file of the shell's, opened; nullptr when it could not be made or opened.
Document* openNewProduction(ShellFixture& shell, const QString& name) {
    const QString path = shell.makeProductionFile(name);
    return path.isEmpty() ? nullptr : shell.documents().openDocumentWithPath(path);
}

}  // namespace

TEST(ScriptRevisionsWindow, TheScriptManagerAddsARevisionAndSeesImport) {
    ShellFixture shell;
    Document* document =
        shell.documents().newDocumentAtPath(shell.pathFor(QStringLiteral("Radio.tarvo")), false);
    ASSERT_NE(document, nullptr);
    kestrin::Production& production = *document->currentProduction();

    auto window = std::make_unique<ScriptRevisionsWindow>(document->services(), *document);
    // Qt's model tester follows the revisions model through every step below.
    const auto tester = watchModel(window->model());
    EXPECT_EQ(scriptRevisionsRoute().identifier, "scripts");
    const kestrin::EpisodePtr episode = window->rules().episode();
    ASSERT_TRUE(episode);
    episode->setScriptManagerParticipantUUID(production.currentUser()->participantUUID());
    ASSERT_TRUE(episode->save());
    window->configureButtons();
    window->show();
    // Add, Delete and Import, each shown only where it applies.
    const auto shown = [&] {
        return std::vector<bool>{!window->addButton()->isHidden(),
                                 !window->deleteButton()->isHidden(),
                                 !window->importButton()->isHidden()};
    };
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));

    window->addButton()->click();
    ASSERT_EQ(window->model()->rowCount(), 1);
    EXPECT_EQ(window->model()->index(0, 0).data().toString(), "NEW REVISION");
    // The new title is in edit. Offscreen no window is active, so the document's own window may
    // take the focus and commit the title as it stands; the date is then in edit next.
    EXPECT_TRUE(waitFor([&] {
        const auto* editor = window->revisionsTable()->viewport()->findChild<QLineEdit*>();
        if (!editor || !editor->isVisible()) {
            return false;
        }
        const int column = window->revisionsTable()->currentIndex().column();
        return (column == ScriptRevisionsModel::kTitleColumn && editor->text() == "NEW REVISION") ||
               column == ScriptRevisionsModel::kRevisionDateColumn;
    }));
    EXPECT_EQ(window->model()->index(0, 0).data().toString(), "NEW REVISION");
    // The new revision waits for its import: no second one is added before it.
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, true}));
    window->revisionsTable()->clearSelection();
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));

    // Once the last revision is imported, Add comes back and Import goes; Delete only on the last
    // row.
    const auto revisions = window->rules().scriptRevisions();
    ASSERT_EQ(revisions.size(), 1u);
    revisions.front()->setImportDate(QStringLiteral("03/01/2026"));
    ASSERT_TRUE(revisions.front()->save());
    window->configureButtons();
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    window->addButton()->click();
    ASSERT_EQ(window->model()->rowCount(), 2);
    window->rules().scriptRevisions().back()->setImportDate(QStringLiteral("03/02/2026"));
    ASSERT_TRUE(window->rules().scriptRevisions().back()->save());
    window->revisionsTable()->selectRow(0);
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    window->revisionsTable()->selectRow(1);
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, false}));
    window->setImportStatus(QStringLiteral("Reading File..."));
    EXPECT_FALSE(window->statusLabel()->isHidden());
    const Screenshot shot = saveScreenshot(window.get(), QStringLiteral("import/script_revisions"));
    EXPECT_TRUE(shot.shows(QStringLiteral("Reading File...")));
    EXPECT_TRUE(shot.shows(QStringLiteral("NEW REVISION")));
    window->setImportStatus(QString());
    EXPECT_TRUE(window->statusLabel()->isHidden());
}

// The add-revision help points at Add, so it is shown to the script manager alone, and once; a
// user who may not add sees no button for it to point at, and the help waits for the manager.
TEST(ScriptRevisionsWindow, TheAddRevisionHelpIsTheScriptManagersAlone) {
    ShellFixture shell;
    Document* document = openNewProduction(shell, QStringLiteral("Help.tarvo"));
    ASSERT_NE(document, nullptr);
    kestrin::Production& production = *document->currentProduction();
    const QString key = QString::fromLatin1(TRPPHAddScriptRevision);
    kestrin::UserDefaults::standard().setString(key, QStringLiteral("N"));
    for (const bool manager : {false, true}) {
        SCOPED_TRACE(manager ? "script manager" : "someone else");
        auto window = std::make_unique<ScriptRevisionsWindow>(document->services(), *document);
        const kestrin::EpisodePtr episode = window->rules().episode();
        ASSERT_TRUE(episode);
        episode->setScriptManagerParticipantUUID(
            manager ? production.currentUser()->participantUUID() : QStringLiteral("another"));
        ASSERT_TRUE(episode->save());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QCoreApplication::processEvents();
        const auto* help =
            window->popover()
                ? dynamic_cast<AlertViewController*>(window->popover()->contentWidget())
                : nullptr;
        EXPECT_EQ(help ? help->title() : QString(),
                  manager ? QStringLiteral("Add Script/Revision") : QString());
        EXPECT_EQ(kestrin::UserDefaults::standard().stringForKey(key), manager ? "Y" : "N");
    }
}

// The first help waits until the new window is the active one: a popup opened before that takes
// the activation the window was to get, and once the popup closes the main window, still the
// active one, is given the front again, so the next click lands there. Shown once the window is
// active and dismissed, the help leaves the revisions window in front and active.
TEST(ScriptRevisionsWindow, TheFirstHelpWaitsForTheWindowToBeActiveAndLeavesItInFront) {
    ShellFixture shell;
    Document* document = openNewProduction(shell, QStringLiteral("Front.tarvo"));
    ASSERT_NE(document, nullptr);
    kestrin::UserDefaults::standard().setString(QString::fromLatin1(TRPPHAddScriptRevision),
                                                QStringLiteral("N"));
    QWidget* main = document->mainWindow();
    ASSERT_NE(main, nullptr);
    main->show();
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));

    auto window = std::make_unique<ScriptRevisionsWindow>(document->services(), *document);
    window->show();
    ASSERT_TRUE(waitFor([&] { return window->popover() != nullptr; }));
    EXPECT_TRUE(window->isActiveWindow());
    auto* help = dynamic_cast<AlertViewController*>(window->popover()->contentWidget());
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->title(), QStringLiteral("Add Script/Revision"));
    help->button(1)->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(window->popover(), nullptr);
    EXPECT_TRUE(waitFor([&] { return QApplication::activeWindow() == window.get(); }));
}

TEST(ScriptRevisionsWindow, AnImportShowsItsScenesInTheDocumentsScenesWindow) {
    ShellFixture shell;
    Document* document = openNewProduction(shell, QStringLiteral("Imported.tarvo"));
    ASSERT_NE(document, nullptr);
    auto* scenesWindow = dynamic_cast<ScenesWindow*>(document->mainWindow());
    ASSERT_NE(scenesWindow, nullptr);
    QCoreApplication::processEvents();
    ASSERT_EQ(scenesWindow->scenesModel().rowCount(), 0);

    // A revision with one scene, written as an import writes them.
    ScriptRevisionsWindow window(document->services(), *document);
    kestrin::Production& production = *document->currentProduction();
    auto revision = std::make_shared<kestrin::ScriptRevision>();
    revision->setEpisodeUUID(window.rules().episode()->episodeUUID());
    ASSERT_TRUE(revision->insertIntoDatabase(production, true));
    auto scene = std::make_shared<kestrin::Scene>();
    scene->setScriptRevisionUUID(revision->scriptRevisionUUID());
    scene->setSceneNumber(QStringLiteral("1"));
    scene->setCurrentVersionFlag(1);
    scene->setSortOrder(1);
    ASSERT_TRUE(scene->insertIntoDatabase(production, true));

    window.refreshAfterImport();
    EXPECT_TRUE(waitFor([&] { return scenesWindow->scenesModel().rowCount() == 1; }));
}

// The user's own road: the scenes window's Import Script button opens the revisions window, Add
// makes a revision, Import opens the file panel, a script file is chosen and the
// preview proceeded from; the scenes window lists the script's scenes without another step.
TEST(ScriptRevisionsWindow, AScriptImportedThroughTheWindowIsListedInTheScenesWindowAtOnce) {
    ShellFixture shell;
    Document* document =
        shell.documents().newDocumentAtPath(shell.pathFor(QStringLiteral("Listed.tarvo")), false);
    ASSERT_NE(document, nullptr);
    auto* scenesWindow = dynamic_cast<ScenesWindow*>(document->mainWindow());
    ASSERT_NE(scenesWindow, nullptr);
    scenesWindow->show();
    ASSERT_EQ(scenesWindow->tvScenes()->model()->rowCount(), 0);

    ASSERT_TRUE(importScriptThroughWindows(
        *document,
        QStringLiteral(TARVO_TEST_DATA_DIR "/brannock/scripts/txt_radio-studio_numbered.txt"), 2));
    // The production's maker manages its script.
    for (QWidget* opened : document->windowControllers()) {
        if (auto* window = qobject_cast<ScriptRevisionsWindow*>(opened)) {
            EXPECT_TRUE(window->rules().isScriptManager());
        }
    }
    // The rows are the script's scenes, in its order.
    const QAbstractItemModel* listed = scenesWindow->tvScenes()->model();
    EXPECT_EQ(listed->index(0, 0).data(ScenesListModel::HeadingRole).toString(),
              QStringLiteral("INT. RADIO STUDIO"));
    EXPECT_EQ(listed->index(1, 0).data(ScenesListModel::HeadingRole).toString(),
              QStringLiteral("EXT. OUTSIDE THE FOOD STORE"));
    const Screenshot shot = saveScreenshot(scenesWindow, QStringLiteral("import/imported_scenes"));
    EXPECT_TRUE(shot.shows(QStringLiteral("1")));
    EXPECT_TRUE(shot.shows(QStringLiteral("2")));
    for (QWidget* opened : document->windowControllers()) {
        if (opened != scenesWindow) {
            delete opened;
        }
    }
    document->close();
}

// The file panel offers Fountain files beside the other scripts, and the one chosen lists its
// scenes, the forced heading and the numbered ones among them.
TEST(ScriptRevisionsWindow, AFountainScriptOfferedByThePanelIsListedInTheScenesWindow) {
    ShellFixture shell;
    Document* document =
        shell.documents().newDocumentAtPath(shell.pathFor(QStringLiteral("Lamp.tarvo")), false);
    ASSERT_NE(document, nullptr);
    auto* scenesWindow = dynamic_cast<ScenesWindow*>(document->mainWindow());
    ASSERT_NE(scenesWindow, nullptr);
    const QString folder = QStringLiteral(TARVO_TEST_DATA_DIR "/brannock/scripts");
    QStringList offered;
    ASSERT_TRUE(importScriptThroughWindows(
        *document, folder + QStringLiteral("/fountain_headings.fountain"), 7,
        [&](QFileDialog& panel) {
            panel.setDirectory(folder);
            auto* list = panel.findChild<QAbstractItemView*>(QStringLiteral("listView"));
            ASSERT_NE(list, nullptr);
            EXPECT_TRUE(waitFor([&] {
                offered.clear();
                const QAbstractItemModel* model = list->model();
                const QModelIndex root = list->rootIndex();
                for (int row = 0; row < model->rowCount(root); ++row) {
                    offered.append(model->index(row, 0, root).data().toString());
                }
                return offered.contains(QStringLiteral("fountain_speeches.fountain"));
            }));
            saveScreenshot(&panel, QStringLiteral("import/file_panel_fountain"));
        }));
    EXPECT_TRUE(offered.contains(QStringLiteral("fountain_headings.fountain")));
    EXPECT_TRUE(offered.contains(QStringLiteral("txt_radio-studio_numbered.txt")));
    EXPECT_FALSE(offered.contains(QStringLiteral("make_text_exports.py")));
    const QAbstractItemModel* listed = scenesWindow->tvScenes()->model();
    EXPECT_EQ(listed->index(1, 0).data(ScenesListModel::HeadingRole).toString(),
              QStringLiteral("A HALLWAY"));
    const Screenshot shot =
        saveScreenshot(scenesWindow, QStringLiteral("import/imported_fountain_scenes"));
    EXPECT_TRUE(shot.shows(QStringLiteral("3A")));
    for (QWidget* opened : document->windowControllers()) {
        if (opened != scenesWindow) {
            delete opened;
        }
    }
    document->close();
}

TEST(ScriptRevisionsWindow, ClosingWhileAScriptIsReadCancelsTheReaderAndWritesNothing) {
    ShellFixture shell;
    Document* document = openNewProduction(shell, QStringLiteral("Closed.tarvo"));
    ASSERT_NE(document, nullptr);
    kestrin::Production& production = *document->currentProduction();
    const qint64 scenesBefore =
        static_cast<qint64>(production.cache(kestrin::Scene::tableDef()).records().size());

    // A Final Draft script of 150,000 scenes, which takes a while to read.
    QByteArray script = "<?xml version=\"1.0\"?><FinalDraft DocumentType=\"Script\"><Content>";
    for (int i = 1; i <= 150000; ++i) {
        script += "<Paragraph Type=\"Scene Heading\" Number=\"" + QByteArray::number(i) +
                  "\"><Text>INT. ROOM - DAY</Text></Paragraph>";
    }
    script += "</Content></FinalDraft>";
    const QString scriptPath = shell.pathFor(QStringLiteral("long.fdx"));
    QFile file(scriptPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(script), script.size());
    file.close();

    QPointer<ScriptRevisionsWindow> window =
        new ScriptRevisionsWindow(document->services(), *document);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    window->driver().scriptFileChosen(scriptPath);
    ASSERT_TRUE(waitFor([&] { return window->statusLabel()->text() == "Reading File..."; }));
    const std::shared_ptr<kestrin::Operation> reader =
        window->driver().pendingOperations().operationsInProgress().value(
            QString::fromLatin1(ScriptImportDriver::kParseFinalDraftXML));
    ASSERT_TRUE(reader);

    window->close();
    ASSERT_TRUE(waitFor([&] { return window.isNull(); }));
    EXPECT_TRUE(reader->isCancelled());
    const auto* finalDraft = dynamic_cast<const brannock::XMLParsedScript*>(reader.get());
    ASSERT_NE(finalDraft, nullptr);
    EXPECT_LT(finalDraft->paragraphs().size(), 150000u);
    EXPECT_EQ(static_cast<qint64>(production.cache(kestrin::Scene::tableDef()).records().size()),
              scenesBefore);
}

TEST(ScriptRevisionsWindow, TheDocumentsWindowsAreReadOnlyWhileAnImportWrites) {
    const QString note = QStringLiteral(
        "The script is being imported, so this production can't be changed until "
        "the import has ended.");
    enum class End { ImportEnds, WindowCloses };
    for (const End end : {End::ImportEnds, End::WindowCloses}) {
        SCOPED_TRACE(end == End::ImportEnds ? "the import ends" : "the window closes mid-run");
        ShellFixture shell;
        const QString path = shell.makeProductionFile(QStringLiteral("Importing.tarvo"));
        ASSERT_FALSE(path.isEmpty());
        const QString script = shell.pathFor(QStringLiteral("radio.fdx"));
        {
            QFile file(script);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(radioStudioWithLockedPage());
        }
        Document* document = shell.documents().openDocumentWithPath(path);
        ASSERT_NE(document, nullptr);
        auto* scenesWindow = dynamic_cast<ScenesWindow*>(document->mainWindow());
        ASSERT_NE(scenesWindow, nullptr);
        ASSERT_FALSE(scenesWindow->tfTitle()->isReadOnly());

        auto window = std::make_unique<ScriptRevisionsWindow>(document->services(), *document);
        kestrin::Production& production = *document->currentProduction();
        // Every paragraph takes a while to write, so the import is seen running.
        ASSERT_EQ(kestrin::executeStatement(
                      production.database(),
                      "CREATE TRIGGER slow_paragraph BEFORE INSERT ON tblScriptPart WHEN (WITH "
                      "RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
                      "200000) SELECT COUNT(*) FROM n) < 0 BEGIN SELECT RAISE(ABORT, 'never'); "
                      "END"),
                  SQLITE_DONE);
        const kestrin::EpisodePtr episode = window->rules().episode();
        ASSERT_TRUE(episode);
        episode->setScriptManagerParticipantUUID(production.currentUser()->participantUUID());
        ASSERT_TRUE(episode->save());
        window->show();
        window->addButton()->click();
        ASSERT_EQ(window->model()->rowCount(), 1);

        // The user proceeds from the preview as soon as it shows.
        PreviewProceeder proceed;
        ModalAlertDriver alerts;
        window->driver().scriptFileChosen(script);
        ASSERT_TRUE(waitFor([&] { return document->isReadOnly(); }, 30000));
        const QString importName =
            QString::fromLatin1(brannock::ImportParsedScript::kOperationName);
        EXPECT_TRUE(window->driver().pendingOperations().isInProgress(importName));
        EXPECT_EQ(document->readOnlyNote(), note);
        EXPECT_FALSE(ReadOnlyBar::of(scenesWindow)->isHidden());
        EXPECT_EQ(ReadOnlyBar::of(scenesWindow)->text(), note);
        EXPECT_EQ(scenesWindow->windowTitle(), QStringLiteral("Importing - Script (Read-Only)"));
        EXPECT_TRUE(scenesWindow->tfTitle()->isReadOnly());
        EXPECT_TRUE(window->importButton()->isHidden());
        // A writing command is refused with the note rather than waiting for the file.
        const qsizetype alertsBefore = alerts.messages().size();
        EXPECT_TRUE(document->performCommand(QStringLiteral("lockCharacterNumbersClicked")));
        EXPECT_EQ(alerts.messages().mid(alertsBefore), QStringList{note});

        if (end == End::ImportEnds) {
            ASSERT_TRUE(waitFor([&] { return !document->isReadOnly(); }, 120000));
            EXPECT_FALSE(window->driver().pendingOperations().isInProgress(importName));
            EXPECT_TRUE(waitFor([&] { return scenesWindow->scenesModel().rowCount() > 0; }));
        } else {
            window.reset();  // closing the window cancels the import and waits for it
            EXPECT_FALSE(document->isReadOnly());
            EXPECT_EQ(scenesWindow->scenesModel().rowCount(), 0);
        }
        proceed.stop();
        EXPECT_TRUE(ReadOnlyBar::of(scenesWindow)->isHidden());
        EXPECT_EQ(scenesWindow->windowTitle(), QStringLiteral("Importing - Script"));
        EXPECT_FALSE(scenesWindow->tfTitle()->isReadOnly());
        // The title is written again as typed.
        scenesWindow->tfTitle()->setFocus();
        scenesWindow->tfTitle()->selectAll();
        QTest::keyClicks(scenesWindow->tfTitle(), QStringLiteral("After Import"));
        Q_EMIT scenesWindow->tfTitle()->editingFinished();
        EXPECT_EQ(production.title(), QStringLiteral("After Import"));
        // The windows the import opened (the characters) go while their production is there.
        for (QWidget* opened : document->windowControllers()) {
            if (opened != scenesWindow) {
                delete opened;
            }
        }
        document->close();
    }
}

}  // namespace tarvo::test
