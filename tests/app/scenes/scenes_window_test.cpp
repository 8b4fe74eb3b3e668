// The scenes window on a real series file: it reopens on the remembered episode, a scenes search
// lists the matches of every episode and says where a selected scene matched, a script search
// says how many scenes matched and marks the places in the script pane, no scene can be dragged
// under a search, typed searches are taken as typed (NULs aside), drops naming no listed record are
// skipped, the character rows follow the characters, no new episode is built over an open
// production, and screenshots of the searched window,
// the script highlights, the paragraph editor and the comparison window go to the build folder.

#include "app/scenes/scenes_window.h"

#include "app/common/reorder_list_view.h"
#include "app/common/scene_script_view.h"
#include "app/common/script_paragraph.h"
#include "app/notes_views/add_edit_note_sheet.h"
#include "app/notes_views/note_row_delegate.h"
#include "app/scenes/add_strip_sheet.h"
#include "app/scenes/edit_script_window.h"
#include "app/scenes/episode_choice.h"
#include "app/scenes/scene_strips_model.h"
#include "app/scenes/script_comparison_window.h"
#include "app/service_client/in_process_transport.h"
#include "app/shell/app_controller.h"
#include "app/shell/application_defaults.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"  // before the alert: its header needs it
#include "app/shell/document.h"
#include "app/shell/document_controller.h"
#include "app/strip_editor/select_strip_sheet.h"
#include "kestrin/platform/user_defaults.h"
#include "kestrin/records/episode.h"
#include "kestrin/records/scene.h"
#include "kestrin/records/scene_location.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_script_part.h"
#include "kestrin/records/strip_script_part_selection.h"
#include "kestrin/scenes/script_element_repository.h"
#include "kestrin/stripboards/strip_style_changes.h"
#include "kestrin/strips/strip_changes.h"
#include "support/app/change_not_saved_text.h"
#include "support/app/modal_alert_driver.h"
#include "support/app/model_checking.h"
#include "support/app/shell_fixture.h"
#include "support/app/widget_waiting.h"
#include "support/file_hash.h"
#include "support/files/refusing_connection.h"
#include "support/files/scenes_test_file.h"
#include "support/screenshot.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QThread>
#include <QWindow>

#include <gtest/gtest.h>
#include <functional>

namespace tarvo {
namespace {

// Lets the window's deferred list load run.
void settle() {
    for (int pass = 0; pass < 5; ++pass) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(15);
    }
    QCoreApplication::processEvents();
}

QStringList rowTexts(ScenesWindow& window) {
    QStringList texts;
    for (int row = 0; row < window.scenesModel().rowCount(); ++row) {
        texts.append(window.scenesModel().index(row).data().toString());
    }
    return texts;
}

// A series of two episodes ("1" and "3"): the house appears in scene 5 of episode 1 and scene 12
// of episode 3; scene 12 has BOB's line about the house.
class ScenesWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        data.file.execute("UPDATE tblEpisode SET SortOrder = 1");
        data.file.execute("UPDATE tblParticipant SET ScriptManagerFlag = 1");
        data.production().currentUser()->setScriptManagerFlag(1);
        episode1 = data.firstEpisode();
        const auto first = kestrin::getRecordForUUID<kestrin::Episode>(data.production(), episode1);
        first->setEpisodeNumber(QStringLiteral("1"));
        EXPECT_TRUE(first->save());
        test::insertEpisode(data.file, QStringLiteral("episode-3"), QStringLiteral("3"), 3);
        test::insertScriptRevision(data.file, QStringLiteral("rev-1"), episode1, 1);
        test::insertScriptRevision(data.file, QStringLiteral("rev-3"), QStringLiteral("episode-3"),
                                   1);
        const QString house = data.addSet(QStringLiteral("house"), QStringLiteral("Old House"));
        const QString street = data.addSet(QStringLiteral("street"), QStringLiteral("STREET"));
        data.addScene(QStringLiteral("e1-5"), QStringLiteral("rev-1"), QStringLiteral("5"), 1,
                      house);
        data.addScene(QStringLiteral("e1-6"), QStringLiteral("rev-1"), QStringLiteral("6"), 2,
                      street);
        data.addScene(QStringLiteral("e3-11"), QStringLiteral("rev-3"), QStringLiteral("11"), 1,
                      street);
        data.addScene(QStringLiteral("e3-12"), QStringLiteral("rev-3"), QStringLiteral("12"), 2,
                      house);
        test::insertScriptPart(data.file, QStringLiteral("h12"), QStringLiteral("e3-12"), 1,
                               kestrin::kPartSceneHeading, QStringLiteral("INT. OLD HOUSE - DAY"));
        test::insertScriptPart(data.file, QStringLiteral("a12"), QStringLiteral("e3-12"), 2,
                               kestrin::kPartAction, QStringLiteral("Bob walks in."));
        test::insertScriptPart(data.file, QStringLiteral("d12"), QStringLiteral("e3-12"), 3,
                               kestrin::kPartDialogue, QStringLiteral("The house is cold."),
                               QStringLiteral("BOB"));
        test::insertScriptPart(data.file, QStringLiteral("h11"), QStringLiteral("e3-11"), 1,
                               kestrin::kPartSceneHeading, QStringLiteral("EXT. STREET - DAY"));
        rememberEpisode(data.production().productionUUID(), QStringLiteral("episode-3"));
        window = std::make_unique<ScenesWindow>(shell.app(), nullptr);
        window->resize(1280, 800);
        window->setProduction(&data.production());
        settle();
    }
    void TearDown() override {
        window->setProduction(nullptr);
        window.reset();
    }

    test::ShellFixture shell;
    test::ScenesTestFile data{2};
    QString episode1;
    std::unique_ptr<ScenesWindow> window;
};

TEST_F(ScenesWindowTest, ASeriesReopensOnItsRememberedEpisode) {
    EXPECT_EQ(window->cmbEpisode()->currentText(), QStringLiteral("3"));
    EXPECT_TRUE(window->cmbEpisode()->isVisibleTo(window.get()));
    EXPECT_EQ(rowTexts(*window), (QStringList{"11", "12"}));
    // Choosing the other episode remembers it.
    window->cmbEpisode()->setCurrentIndex(0);
    window->episodeChosen(0);
    settle();
    EXPECT_EQ(rowTexts(*window), (QStringList{"5", "6"}));
    EXPECT_EQ(rememberedEpisodeUUID(data.production().productionUUID()), episode1);
}

// The list is filled as the production is given, so the window's first frame already shows it.
TEST_F(ScenesWindowTest, AnOpenFillsTheListBeforeTheEventLoopRuns) {
    window->setProduction(nullptr);
    ScenesWindow opened(shell.app(), nullptr);
    opened.setProduction(&data.production());
    EXPECT_EQ(rowTexts(opened), (QStringList{"11", "12"}));
    opened.setProduction(nullptr);
}

// The "New Project" hint beside the import button: not for a production that has scenes, shown
// once for one without any, and never again for that user.
TEST_F(ScenesWindowTest, TheReadyToImportHintIsShownOnceForAProductionWithoutScenes) {
    kestrin::UserDefaults& defaults = kestrin::UserDefaults::standard();
    const QString key = QString::fromLatin1(TRPPHReadyToImportScript);
    const QString before = defaults.stringForKey(key);
    defaults.setString(key, QStringLiteral("N"));
    window->setProduction(nullptr);
    window->setProduction(&data.production());
    settle();
    EXPECT_EQ(window->popoverAlert(), nullptr);
    EXPECT_EQ(defaults.stringForKey(key), QStringLiteral("N"));

    test::ScenesTestFile empty;
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown);
        ScenesWindow opened(shell.app(), nullptr);
        opened.setProduction(&empty.production());
        AlertViewController* hint = opened.popoverAlert();
        EXPECT_EQ(hint != nullptr, shown);
        // No scene shown: no script changes to show.
        EXPECT_FALSE(opened.cmdShowScriptChanges()->isVisibleTo(&opened));
        if (hint) {
            EXPECT_EQ(hint->title(), QStringLiteral("New Project"));
            EXPECT_EQ(hint->message(),
                      QStringLiteral("Click here when you are ready to import the script."));
            hint->button(1)->click();
        }
        EXPECT_EQ(defaults.stringForKey(key), QStringLiteral("Y"));
        opened.setProduction(nullptr);
    }
    defaults.setString(key, before);
}

TEST_F(ScenesWindowTest, AScenesSearchListsBothEpisodesAndSaysWhereASceneMatched) {
    EXPECT_TRUE(window->scenesReorderAllowed());
    window->tfSearchScenes()->setText(QStringLiteral("house"));
    window->searchFieldEditingFinished(window->tfSearchScenes());
    settle();
    EXPECT_EQ(rowTexts(*window), (QStringList{"5 (1)", "12 (3)"}));
    // Under a search no scene can be dragged.
    EXPECT_FALSE(window->scenesReorderAllowed());
    EXPECT_FALSE(window->scenesModel().flags(window->scenesModel().index(0)) &
                 Qt::ItemIsDragEnabled);

    window->tvScenes()->selectionModel()->setCurrentIndex(window->scenesModel().index(1),
                                                          QItemSelectionModel::ClearAndSelect);
    settle();
    ASSERT_TRUE(window->scene());
    EXPECT_EQ(window->scene()->sceneUUID(), QStringLiteral("e3-12"));
    ASSERT_NE(window->popoverAlert(), nullptr);
    EXPECT_EQ(window->popoverAlert()->message(), QStringLiteral("Matches were found in: Set"));
    window->show();
    settle();
    const test::Screenshot shot =
        test::saveScreenshot(window.get(), QStringLiteral("scenes/scenes_search_in_a_series"));
    EXPECT_TRUE(shot.shows(window->scenesModel().index(0).data().toString()));
    if (AlertViewController* alert = window->popoverAlert()) {
        alert->button(1)->click();
    }

    // Emptying the field lists the episode again, draggable.
    window->tfSearchScenes()->clear();
    window->searchFieldTextChanged(window->tfSearchScenes());
    settle();
    EXPECT_EQ(rowTexts(*window), (QStringList{"11", "12"}));
    EXPECT_TRUE(window->scenesReorderAllowed());

    // The emptied field forgot its last search: the same word searches again.
    window->tfSearchScenes()->setText(QStringLiteral("House"));
    window->searchFieldEditingFinished(window->tfSearchScenes());
    settle();
    EXPECT_EQ(rowTexts(*window), (QStringList{"5 (1)", "12 (3)"}));
}

TEST_F(ScenesWindowTest, AScriptSearchCountsScenesAndMarksThePlaces) {
    window->tfSearchScript()->setText(QStringLiteral("house"));
    window->searchFieldEditingFinished(window->tfSearchScript());
    settle();
    ASSERT_NE(window->popoverAlert(), nullptr);
    EXPECT_EQ(window->popoverAlert()->message(), QStringLiteral("1 scenes contained a match."));
    window->popoverAlert()->button(1)->click();
    ASSERT_EQ(window->scenesModel().rowCount(), 1);
    window->tvScenes()->selectionModel()->setCurrentIndex(window->scenesModel().index(0),
                                                          QItemSelectionModel::ClearAndSelect);
    settle();
    ASSERT_TRUE(window->scene());
    EXPECT_EQ(window->scene()->sceneUUID(), QStringLiteral("e3-12"));
    const auto& marks = window->scene()->stripScriptPartsWithCriteriaMatch();
    ASSERT_EQ(marks.size(), 2u);
    // "12 INT. OLD HOUSE" from 12; the dialogue's "The house" after ten blanks, BOB and a line
    // break (14 + 4).
    EXPECT_EQ(marks[0]->scriptPartSelections().front()->rangeLocation(), 12);
    EXPECT_EQ(marks[1]->scriptPartSelections().front()->rangeLocation(), 18);
    window->show();
    settle();
    ASSERT_NE(window->sceneScriptView(), nullptr);
    const test::Screenshot shot =
        test::saveScreenshot(window->sceneScriptView(), QStringLiteral("scenes/script_highlights"));
    EXPECT_EQ(shot.size, window->sceneScriptView()->size());
}

// A scenes search compares the field's text as typed: a set named with a typographic apostrophe
// is found by the same apostrophe typed, in both episodes.
TEST_F(ScenesWindowTest, AScenesSearchTakesTheTextAsTyped) {
    const auto house = kestrin::getRecordForUUID<kestrin::SceneLocation>(data.production(),
                                                                         QStringLiteral("house"));
    ASSERT_TRUE(house);
    house->setTitle(QStringLiteral("Joe\u2019s House"));
    ASSERT_TRUE(house->save());
    window->tfSearchScenes()->setText(QStringLiteral("joe\u2019s"));
    window->searchFieldEditingFinished(window->tfSearchScenes());
    settle();
    EXPECT_EQ(rowTexts(*window), (QStringList{"5 (1)", "12 (3)"}));
}

// What a user types into the script search is its search text, as typed but for NUL characters,
// which are left out: a typographic apostrophe finds only itself, a straight one any run among
// current scenes, a NUL typed first does not find every scene, and a text of 10,000 characters is
// looked for whole.
TEST_F(ScenesWindowTest, AScriptSearchTakesTheTypedTextLeavingOutNulCharacters) {
    test::insertScriptPart(data.file, QStringLiteral("a11"), QStringLiteral("e3-11"), 2,
                           kestrin::kPartAction, QStringLiteral("Bob\u2019s hat lies here."));
    const QString nul(1, QChar(0));
    const struct {
        QString typed;
        QString message;  // "" for no search at all
        int rows;
    } cases[] = {
        {QStringLiteral("bob\u2019s"), QStringLiteral("1 scenes contained a match."), 1},
        // The apostrophe stands for any run among current scenes: "Bob walks in." too.
        {QStringLiteral("BOB'S"), QStringLiteral("2 scenes contained a match."), 2},
        {QStringLiteral("ho") + nul + QStringLiteral("use"),
         QStringLiteral("1 scenes contained a match."), 1},
        {nul + QStringLiteral("zzz"), QStringLiteral("0 scenes contained a match."), 0},
        {QStringLiteral("%"), QStringLiteral("2 scenes contained a match."), 2},
        {QString(10000, QLatin1Char('h')), QStringLiteral("0 scenes contained a match."), 0},
        {nul, QString(), 2},  // nothing to look for: the episode's scenes
    };
    QLineEdit* field = window->tfSearchScript();
    for (const auto& c : cases) {
        field->setFocus();
        field->setText(c.typed);
        QTest::keyClick(field, Qt::Key_Return);
        settle();
        SCOPED_TRACE(c.typed.left(20).toStdString());
        AlertViewController* alert = window->popoverAlert();
        if (c.message.isEmpty()) {
            EXPECT_TRUE(alert == nullptr || !alert->isVisible());
        } else {
            ASSERT_NE(alert, nullptr);
            EXPECT_EQ(alert->message(), c.message);
            alert->button(1)->click();
            settle();
        }
        EXPECT_EQ(window->scenesModel().rowCount(), c.rows);
        EXPECT_EQ(field->text(), c.typed);
    }
    EXPECT_EQ(data.file.queryInteger("SELECT COUNT(*) FROM tblScriptPart"), 5);
}

TEST_F(ScenesWindowTest, ParagraphEditorAndComparisonWindowScreenshots) {
    window->tvScenes()->selectionModel()->setCurrentIndex(window->scenesModel().index(1),
                                                          QItemSelectionModel::ClearAndSelect);
    settle();
    ASSERT_TRUE(window->scene());
    window->modifyScene();
    settle();
    auto* editor = qobject_cast<EditScriptWindow*>(window->presentedSheet());
    ASSERT_NE(editor, nullptr);
    const test::Screenshot shot =
        test::saveScreenshot(editor, QStringLiteral("scenes/paragraph_editor"));
    EXPECT_EQ(shot.size, editor->size());
    EXPECT_FALSE(shot.texts.isEmpty());
    editor->close();

    // An older version of scene 12 in an earlier revision: its changed line shows red.
    test::insertScriptRevision(data.file, QStringLiteral("rev-3-old"), QStringLiteral("episode-3"),
                               0);
    test::SceneRow older(QStringLiteral("old-12"), QStringLiteral("rev-3-old"),
                         QStringLiteral("12"), 1);
    older.current = 0;
    test::insertScene(data.file, older);
    test::insertScriptPart(data.file, QStringLiteral("old-h12"), QStringLiteral("old-12"), 1,
                           kestrin::kPartSceneHeading, QStringLiteral("INT. OLD HOUSE - DAY"));
    test::insertScriptPart(data.file, QStringLiteral("old-d12"), QStringLiteral("old-12"), 2,
                           kestrin::kPartDialogue, QStringLiteral("The house was warm."),
                           QStringLiteral("BOB"));
    ScriptComparisonWindow comparison(data.production(),
                                      {QStringLiteral("e3-11"), QStringLiteral("e3-12")},
                                      QStringLiteral("e3-12"));
    comparison.resize(1100, 700);
    comparison.show();
    settle();
    EXPECT_TRUE(comparison.cmdPrevious()->isVisible());
    EXPECT_FALSE(comparison.cmdNext()->isVisible());
    ASSERT_NE(comparison.currentPane(), nullptr);
    std::vector<bool> red;
    for (const auto& frame : comparison.currentPane()->layout().frames) {
        red.push_back(frame.red);
    }
    // The heading has its counterpart; the action and the changed speech do not.
    EXPECT_EQ(red, (std::vector<bool>{false, true, true}));
    const test::Screenshot compared =
        test::saveScreenshot(&comparison, QStringLiteral("scenes/comparison_window"));
    EXPECT_EQ(compared.size, comparison.size());
}

TEST_F(ScenesWindowTest, TheDetailListsTheScenesCharactersStripsNotesAndShots) {
    const QString me = data.production().currentUser()->participantUUID();
    test::insertCharacter(data.file, QStringLiteral("bob"), QStringLiteral("1"),
                          QStringLiteral("BOB"));
    test::linkCharacter(data.file, QStringLiteral("l-bob"), QStringLiteral("e3-12"),
                        QStringLiteral("bob"), 1);
    test::insertStripWithScenes(data.file, QStringLiteral("12"), {QStringLiteral("e3-12")});
    data.file.execute("UPDATE tblStrip SET StripType = 1");
    data.file.execute(
        "INSERT INTO tblNote (NoteUUID, EntityUUID, Note, PrivateFlag, NoteOwnerUUID, SortOrder, "
        "DeletedFlag) VALUES ('mine', 'e3-12', 'Rain towers on standby.', 1, ?, 1, 0), "
        "('theirs', 'e3-12', 'Check the permit.', 0, 'other', 2, 0)",
        {me});
    data.file.execute(
        "INSERT INTO tblSceneShot (SceneShotUUID, SceneUUID, Description, "
        "SortOrder, DeletedFlag) VALUES ('shot', 'e3-12', 'Wide on the door', 1, 0)");
    // Qt's model tester follows the list and the four detail models while the scene changes.
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
    for (QAbstractItemModel* model :
         {static_cast<QAbstractItemModel*>(&window->scenesModel()), window->tvCharacters()->model(),
          window->tvStrips()->model(), window->tvNotes()->model(), window->tvShotList()->model()}) {
        testers.push_back(test::watchModel(model));
    }
    window->tvScenes()->selectionModel()->setCurrentIndex(window->scenesModel().index(1),
                                                          QItemSelectionModel::ClearAndSelect);
    settle();
    ASSERT_TRUE(window->scene());
    ASSERT_EQ(window->characterInScenes().size(), 1u);
    ASSERT_EQ(window->stripScenes().size(), 1u);
    ASSERT_EQ(window->notes().size(), 2u);
    ASSERT_EQ(window->sceneShots().size(), 1u);
    // Only the user's own note offers its edit button.
    auto* notes = window->tvNotes();
    EXPECT_TRUE(notes->model()->index(0, 0).data(NoteRowDelegate::EditableRole).toBool());
    EXPECT_FALSE(notes->model()->index(1, 0).data(NoteRowDelegate::EditableRole).toBool());
    window->show();
    settle();
    const test::Screenshot shot =
        test::saveScreenshot(window->bxSceneDetail(), QStringLiteral("scenes/scene_detail_rows"));
    EXPECT_EQ(shot.size, window->bxSceneDetail()->size());
    EXPECT_FALSE(shot.texts.isEmpty());

    // The strip deleted from its row leaves the list; brought back, it is listed at the list's
    // next refresh.
    window->tvStrips()->setCurrentIndex(window->tvStrips()->model()->index(0, 0));
    settle();
    window->deleteStrip();
    ASSERT_NE(window->popoverAlert(), nullptr);
    window->popoverAlert()->button(2)->click();
    settle();
    EXPECT_TRUE(window->stripScenes().empty());
    window->recoverDeletedStrip();
    auto* picker = qobject_cast<SelectStripSheet*>(window->presentedSheet());
    ASSERT_NE(picker, nullptr);
    window->selectStripViewWantsToSaveStrips(
        picker, {kestrin::loadRecord<kestrin::Strip>(data.production(), QStringLiteral("12"))});
    settle();
    EXPECT_TRUE(window->stripScenes().empty());
    window->refreshStrips();
    ASSERT_EQ(window->stripScenes().size(), 1u);
    EXPECT_EQ(window->stripScenes().front()->stripUUID(), QStringLiteral("12"));

    // Scene 11 has no detail rows: every detail list empties.
    window->tvScenes()->selectionModel()->setCurrentIndex(window->scenesModel().index(0),
                                                          QItemSelectionModel::ClearAndSelect);
    settle();
    EXPECT_EQ(window->tvCharacters()->model()->rowCount(), 0);
    EXPECT_EQ(window->tvShotList()->model()->rowCount(), 0);
}

// A new strip joins the scene's strips last and is selected there, though its title sorts first;
// the list sorts again at its next refresh.
TEST_F(ScenesWindowTest, ASavedStripJoinsTheListLastAndIsSelected) {
    test::insertStripWithScenes(data.file, QStringLiteral("Z9"), {QStringLiteral("e3-12")});
    data.file.execute("UPDATE tblStrip SET StripType = 1");
    window->tvScenes()->selectionModel()->setCurrentIndex(window->scenesModel().index(1),
                                                          QItemSelectionModel::ClearAndSelect);
    settle();
    ASSERT_EQ(window->stripScenes().size(), 1u);
    window->addStrip();
    auto* sheet = qobject_cast<AddStripSheet*>(window->presentedSheet());
    ASSERT_NE(sheet, nullptr);
    sheet->tfTitle()->setText(QStringLiteral("A1"));
    for (QComboBox* box :
         {sheet->cmbDepartmentGroup(), sheet->cmbDepartment(), sheet->cmbPhase()}) {
        if (box->currentIndex() < 0 && box->count() > 0) {
            box->setCurrentIndex(0);
        }
    }
    sheet->save();
    settle();
    ASSERT_EQ(window->stripScenes().size(), 2u);
    const auto titleAt = [&](size_t index) {
        return kestrin::getRecordForUUID<kestrin::Strip>(data.production(),
                                                         window->stripScenes()[index]->stripUUID())
            ->title();
    };
    EXPECT_EQ(titleAt(1), QStringLiteral("A1"));
    EXPECT_EQ(window->tvStrips()->currentIndex().row(), 1);
    window->refreshStrips();
    EXPECT_EQ(titleAt(0), QStringLiteral("A1"));
}

// A strip row follows its strip while the scene is shown: a title given in the strip window and
// a change of the strip colours redraw the rows without a reload of the list.
TEST_F(ScenesWindowTest, AStripRowFollowsItsRenamedStripAndTheStripColours) {
    test::insertStripWithScenes(data.file, QStringLiteral("12"), {QStringLiteral("e3-12")});
    data.file.execute("UPDATE tblStrip SET StripType = 1");
    window->tvScenes()->selectionModel()->setCurrentIndex(window->scenesModel().index(1),
                                                          QItemSelectionModel::ClearAndSelect);
    settle();
    QAbstractItemModel* rows = window->tvStrips()->model();
    ASSERT_EQ(rows->rowCount(), 1);
    const auto strip = kestrin::getRecordForUUID<kestrin::Strip>(
        data.production(), rows->index(0, 0).data(SceneStripsModel::StripUUIDRole).toString());
    ASSERT_TRUE(strip);
    QSignalSpy redrawn(rows, &QAbstractItemModel::dataChanged);
    strip->setTitle(QStringLiteral("12 renamed"));
    ASSERT_TRUE(strip->save());
    Q_EMIT data.production().changes<kestrin::StripChanges>().stripTitleChanged(strip->stripUUID());
    ASSERT_EQ(redrawn.count(), 1);
    EXPECT_EQ(redrawn.front().at(0).value<QModelIndex>().row(), 0);
    EXPECT_EQ(rows->index(0, 0).data().toString(), QStringLiteral("12 renamed"));
    // Another strip's change redraws nothing.
    Q_EMIT data.production().changes<kestrin::StripChanges>().stripChanged(QStringLiteral("other"));
    EXPECT_EQ(redrawn.count(), 1);

    const QColor before = rows->index(0, 0).data(SceneStripsModel::FillColorRole).value<QColor>();
    data.file.execute("DELETE FROM tblStripStripColor WHERE IntExtUUID = ? AND DayNightUUID = ?",
                      {strip->intExtUUID(), strip->dayNightUUID()});
    data.file.execute(
        "INSERT INTO tblStripStripColor (StripStripColorUUID, IntExtUUID, DayNightUUID, Red, "
        "Green, Blue, Alpha, DeletedFlag) VALUES ('new-colour', ?, ?, 1, 2, 3, 255, 0)",
        {strip->intExtUUID(), strip->dayNightUUID()});
    Q_EMIT data.production().changes<kestrin::StripStyleChanges>().productionStripColorsChanged();
    EXPECT_EQ(redrawn.count(), 2);
    const QColor after = rows->index(0, 0).data(SceneStripsModel::FillColorRole).value<QColor>();
    EXPECT_NE(after, before);
    EXPECT_EQ(after.red(), 1);
}

// The script pane stays from pick to pick and shows only the picked scene: the last scene's
// paragraphs, picked ranges and scroll position go with it, and picking it again shows it afresh.
TEST_F(ScenesWindowTest, TheScriptPaneShowsEachPickedSceneWithoutTheLastOnesPicks) {
    window->resize(1280, 420);
    window->show();
    const auto pick = [&](int row) {
        window->tvScenes()->selectionModel()->setCurrentIndex(window->scenesModel().index(row),
                                                              QItemSelectionModel::ClearAndSelect);
        settle();
        return window->sceneScriptView();
    };
    const auto parts = [](const SceneScriptView& view) {
        QStringList keys;
        for (const auto& paragraph : view.paragraphs()) {
            keys.append(paragraph->scriptPartUUID());
        }
        return keys;
    };
    // Scene 12 is longer than the pane.
    QStringList twelve{"h12", "a12", "d12"};
    for (int order = 4; order < 40; ++order) {
        twelve.append(QStringLiteral("more%1").arg(order));
        test::insertScriptPart(data.file, twelve.back(), QStringLiteral("e3-12"), order,
                               kestrin::kPartAction, QStringLiteral("Rain on the windows."));
    }
    SceneScriptView* view = pick(1);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(parts(*view), twelve);
    // The user picks a word of the dialogue and scrolls down.
    ScriptParagraph* dialogue = view->paragraphForPart(QStringLiteral("d12"));
    ASSERT_NE(dialogue, nullptr);
    const qsizetype house = dialogue->shownText().indexOf(QStringLiteral("house"));
    ASSERT_GE(house, 0);
    dialogue->selectRange(house, 5);
    view->paragraphPickingFinished(dialogue);
    ASSERT_FALSE(view->selection().isEmpty());
    ASSERT_TRUE(dialogue->isHighlighted(house, 5));
    auto* scroll = qobject_cast<QScrollArea*>(view->parentWidget()->parentWidget());
    ASSERT_NE(scroll, nullptr);
    ASSERT_GT(scroll->verticalScrollBar()->maximum(), 0);
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());

    view = pick(0);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(parts(*view), (QStringList{"h11"}));
    EXPECT_TRUE(view->selection().isEmpty());
    EXPECT_EQ(scroll->verticalScrollBar()->value(), 0);
    EXPECT_EQ(view->height(), static_cast<int>(view->layout().height));
    const test::Screenshot shot =
        test::saveScreenshot(view, QStringLiteral("scenes/script_of_the_second_pick"));
    EXPECT_EQ(shot.size, view->size());

    view = pick(1);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(parts(*view), twelve);
    EXPECT_TRUE(view->selection().isEmpty());
    dialogue = view->paragraphForPart(QStringLiteral("d12"));
    ASSERT_NE(dialogue, nullptr);
    EXPECT_FALSE(dialogue->isHighlighted(0, dialogue->shownText().size()));
}

// The scene's character rows follow the characters: a renamed one is drawn with its new name, a
// renumbered one takes its place in number order.
TEST_F(ScenesWindowTest, TheScenesCharacterRowsFollowARenamedOrRenumberedCharacter) {
    for (const auto& [key, number, name] :
         {std::tuple{"bob", "1", "BOB"}, std::tuple{"cy", "2", "CY"}}) {
        test::insertCharacter(data.file, QString::fromLatin1(key), QString::fromLatin1(number),
                              QString::fromLatin1(name));
        test::linkCharacter(data.file, QStringLiteral("l-%1").arg(QLatin1String(key)),
                            QStringLiteral("e3-12"), QString::fromLatin1(key), 1);
    }
    window->tvScenes()->selectionModel()->setCurrentIndex(window->scenesModel().index(1),
                                                          QItemSelectionModel::ClearAndSelect);
    settle();
    QAbstractItemModel* rows = window->tvCharacters()->model();
    const auto texts = [rows] {
        QStringList list;
        for (int row = 0; row < rows->rowCount(); ++row) {
            list.append(rows->index(row, 0).data().toString());
        }
        return list;
    };
    ASSERT_EQ(texts(), (QStringList{"1 BOB", "2 CY"}));
    QSignalSpy redrawn(rows, &QAbstractItemModel::dataChanged);
    data.changeCharacter(QStringLiteral("bob"), QStringLiteral("ROBERT"));
    EXPECT_EQ(redrawn.size(), 1);
    EXPECT_EQ(texts(), (QStringList{"1 ROBERT", "2 CY"}));
    data.changeCharacter(QStringLiteral("bob"), QStringLiteral("ROBERT"), QStringLiteral("3"));
    EXPECT_EQ(texts(), (QStringList{"2 CY", "3 ROBERT"}));
}

// The file owner's drops in the notes and shots lists: a text naming no listed record is skipped,
// the listed one moves and the stored orders follow the list; a drop of nothing listed writes
// nothing.
TEST_F(ScenesWindowTest, ANoteOrShotDropNamingNoListedRecordIsSkipped) {
    const QString me = data.production().currentUser()->participantUUID();
    data.file.execute(
        "INSERT INTO tblNote (NoteUUID, EntityUUID, Note, PrivateFlag, NoteOwnerUUID, SortOrder, "
        "DeletedFlag) VALUES ('first', 'e3-12', 'Rain towers.', 0, ?, 1, 0), ('second', "
        "'e3-12', 'Permit.', 0, ?, 2, 0)",
        {me, me});
    data.file.execute(
        "INSERT INTO tblSceneShot (SceneShotUUID, SceneUUID, Description, SortOrder, DeletedFlag) "
        "VALUES ('wide', 'e3-12', 'Wide', 1, 0), ('close', 'e3-12', 'Close', 2, 0)");
    window->tvScenes()->selectionModel()->setCurrentIndex(window->scenesModel().index(1),
                                                          QItemSelectionModel::ClearAndSelect);
    settle();
    ASSERT_EQ(window->notes().size(), 2u);
    ASSERT_EQ(window->sceneShots().size(), 2u);
    const auto order = [&](const char* sql, const char* key) {
        return data.integer(sql, {QString::fromLatin1(key)});
    };
    const char* noteOrder = "SELECT SortOrder FROM tblNote WHERE NoteUUID = ?";
    const char* shotOrder = "SELECT SortOrder FROM tblSceneShot WHERE SceneShotUUID = ?";

    // The first note dropped below the last: it moves below the second.
    window->notesDropped({QStringLiteral("Note:nowhere"), QStringLiteral("Note:first")}, 2);
    EXPECT_EQ(window->notes()[0]->key(), QStringLiteral("second"));
    EXPECT_EQ(order(noteOrder, "second"), 1);
    EXPECT_EQ(order(noteOrder, "first"), 2);
    window->shotsDropped({QStringLiteral("SceneShot:gone"), QStringLiteral("SceneShot:wide")}, 2);
    EXPECT_EQ(window->sceneShots()[0]->key(), QStringLiteral("close"));
    EXPECT_EQ(order(shotOrder, "close"), 1);
    EXPECT_EQ(order(shotOrder, "wide"), 2);

    const QByteArray before = test::fileHash(data.file.path());
    window->notesDropped({QStringLiteral("Note:nowhere"), QStringLiteral("plain text")}, 1);
    window->shotsDropped({QStringLiteral("SceneShot:gone")}, 2);
    EXPECT_EQ(window->notes()[0]->key(), QStringLiteral("second"));
    EXPECT_EQ(window->sceneShots()[0]->key(), QStringLiteral("close"));
    EXPECT_EQ(test::fileHash(data.file.path()), before);
}

// A note the file refuses is not listed, and the user is told so.
TEST_F(ScenesWindowTest, ANoteTheFileRefusesIsToldAndNotListed) {
    window->tvScenes()->selectionModel()->setCurrentIndex(window->scenesModel().index(1),
                                                          QItemSelectionModel::ClearAndSelect);
    settle();
    data.file.execute(
        "CREATE TRIGGER refuse BEFORE INSERT ON tblNote BEGIN SELECT RAISE(ABORT, 'refused'); END");
    window->addNote();
    auto* sheet = window->findChild<AddEditNoteSheet*>();
    ASSERT_TRUE(sheet);
    sheet->txtNote()->setPlainText(QStringLiteral("Rain towers."));
    sheet->cmdSave()->click();
    EXPECT_TRUE(window->notes().empty());
    ASSERT_TRUE(window->popoverAlert());
    EXPECT_EQ(window->popoverAlert()->message(), QStringLiteral("The note could not be saved."));
}

// A header edit the file refuses is told, and the scene and its fields show what is stored.
TEST_F(ScenesWindowTest, ARefusedHeaderEditShowsTheStoredScene) {
    window->tvScenes()->selectionModel()->setCurrentIndex(window->scenesModel().index(1),
                                                          QItemSelectionModel::ClearAndSelect);
    settle();
    const kestrin::ScenePtr scene = window->scene();
    ASSERT_TRUE(scene);
    const QString day = data.dayNight(QStringLiteral("DAY"));
    data.file.execute("UPDATE tblScene SET Act = 'ACT ONE', DayNightUUID = ? WHERE SceneUUID = ?",
                      {day, scene->sceneUUID()});
    ASSERT_TRUE(scene->loadFromPrimaryKey(scene->sceneUUID(), data.production()));
    window->setScene(scene);
    const int night = window->cmbDayNight()->findText(QStringLiteral("NIGHT"));
    ASSERT_GE(night, 0);
    const auto typeInto = [](QComboBox* combo, const QString& text) {
        combo->lineEdit()->setText(text);
        Q_EMIT combo->lineEdit()->editingFinished();
    };
    const struct {
        const char* edit;
        std::function<void()> make;
    } edits[] = {
        {"act typed", [&] { typeInto(window->cmbAct(), QStringLiteral("PROLOGUE")); }},
        {"DAY/NIGHT chosen", [&] { Q_EMIT window->cmbDayNight()->activated(night); }},
        {"DAY/NIGHT typed", [&] { typeInto(window->cmbDayNight(), QStringLiteral("NIGHT")); }},
    };
    data.file.execute(
        "CREATE TRIGGER refuse BEFORE UPDATE ON tblScene BEGIN SELECT RAISE(ABORT, 'refused'); "
        "END");
    for (const auto& edit : edits) {
        SCOPED_TRACE(edit.edit);
        test::ModalAlertDriver driver;
        edit.make();
        EXPECT_EQ(driver.titles(), QStringList({"Scene"}));
        EXPECT_FALSE(scene->isDirty());
        EXPECT_EQ(scene->act(), QStringLiteral("ACT ONE"));
        EXPECT_EQ(scene->dayNightUUID(), day);
        EXPECT_EQ(window->cmbAct()->currentText(), QStringLiteral("ACT ONE"));
        EXPECT_EQ(window->cmbDayNight()->currentText(), QStringLiteral("DAY"));
    }
}

// A new episode file is never built over a production that is open: the user is told, and the
// open file keeps every byte.
TEST_F(ScenesWindowTest, ANewEpisodeIsNeverBuiltOverAnOpenProduction) {
    const QString path = shell.makeProductionFile(QStringLiteral("Open Episode.tarvo"));
    ASSERT_FALSE(path.isEmpty());
    Document* document = shell.documents().openDocumentWithPath(path);
    ASSERT_TRUE(document);
    const QByteArray before = test::fileHash(path);
    test::ModalAlertDriver ok;
    EXPECT_FALSE(window->setupNewEpisodeWithFileName(path));
    ASSERT_EQ(ok.messages().size(), 1);
    EXPECT_EQ(ok.messages().front(),
              QStringLiteral("Open Episode.tarvo is open. Close it first or choose another name."));
    EXPECT_EQ(test::fileHash(path), before);
    EXPECT_EQ(shell.documents().documentForPath(path), document);
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".new")));
    document->close();
}

// The built-in service that no request reaches, as without a connection.
class UnreachableService : public InProcessTransport {
public:
    ServiceReply send(const kestrin::TarvSOAPRequest&) override {
        return ServiceReply::failure(QStringLiteral("no connection"));
    }
};

// A new episode file whose registration the Tarvo System does not answer is built and left closed
// for the user to open: no registration message, and nothing opens.
TEST_F(ScenesWindowTest, ANewEpisodeFileWithoutTheServicesAnswerStaysClosed) {
    // With an answer, success or failure, the user is told and the file opens from the message.
    ASSERT_TRUE(
        window->setupNewEpisodeWithFileName(shell.pathFor(QStringLiteral("Answered Ep.tarvo"))));
    ASSERT_NE(window->popoverAlert(), nullptr);
    EXPECT_EQ(window->popoverAlert()->title(), QStringLiteral("New Project Registration"));
    window->popoverAlert()->dismiss();
    settle();

    shell.app().setTransport(std::make_unique<UnreachableService>());
    const QString path = shell.pathFor(QStringLiteral("Night Shift Ep.tarvo"));
    ASSERT_TRUE(window->setupNewEpisodeWithFileName(path));
    settle();
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(window->popoverAlert(), nullptr);
    EXPECT_EQ(shell.documents().documentForPath(path), nullptr);
}

TEST_F(ScenesWindowTest, TabsTimerAndDraggedScenes) {
    // An unpublished production gets no update timer.
    EXPECT_EQ(window->dataUpdatesTimer(), nullptr);
    window->show();
    settle();
    // The previous scenes' tab hides the import, sort and clear buttons; the current tab shows
    // them again; choosing the tab already shown changes nothing.
    for (const auto& [segment, shown] :
         {std::pair{1, false}, std::pair{1, false}, std::pair{0, true}, std::pair{0, true}}) {
        window->segTab(segment);
        EXPECT_EQ(window->whichScenesShowing(), segment);
        for (QWidget* button : {static_cast<QWidget*>(window->cmdImportScript()),
                                static_cast<QWidget*>(window->cmdSortScenes()),
                                static_cast<QWidget*>(window->cmdClearScriptSelections())}) {
            EXPECT_EQ(button->isVisible(), shown) << segment;
        }
    }
    settle();
    ASSERT_EQ(rowTexts(*window), (QStringList{"11", "12"}));
    // A dropped text naming no listed scene is skipped; the listed one moves below 12.
    window->scenesDropped({QStringLiteral("Scene:nowhere"), QStringLiteral("Scene:e3-11")}, 2);
    EXPECT_EQ(rowTexts(*window), (QStringList{"12", "11"}));
    EXPECT_EQ(data.integer("SELECT SortOrder FROM tblScene WHERE SceneUUID = 'e3-12'"), 1);
    EXPECT_EQ(data.integer("SELECT SortOrder FROM tblScene WHERE SceneUUID = 'e3-11'"), 2);
}

// The production's title and subtitle typed while another connection holds the file locked, or
// after it removed the production's row: the user is told, the field shows the stored text again
// and the file keeps what it held.
TEST_F(ScenesWindowTest, ALongHeadingNeverWidensTheWindow) {
    window->show();
    settle();
    const int narrowest = window->minimumSizeHint().width();
    const int width = window->width();
    const auto street = kestrin::getRecordForUUID<kestrin::SceneLocation>(data.production(),
                                                                          QStringLiteral("street"));
    ASSERT_TRUE(street);
    street->setTitle(QString(400, QLatin1Char('W')));
    ASSERT_TRUE(street->save());
    window->refreshCurrentScenes();
    window->tvScenes()->selectionModel()->setCurrentIndex(window->scenesModel().index(0),
                                                          QItemSelectionModel::ClearAndSelect);
    settle();
    ASSERT_TRUE(window->lblSceneHeading()->text().contains(QString(400, QLatin1Char('W'))));
    EXPECT_EQ(window->minimumSizeHint().width(), narrowest);
    EXPECT_EQ(window->width(), width);
}

// The detail's grid gives the Pages box little room in a narrow window; the eighths text of a long
// scene still shows whole ("5 1/8", never its end "1/8").
TEST_F(ScenesWindowTest, ThePagesBoxShowsALongScenesWholeLength) {
    const auto scene =
        kestrin::getRecordForUUID<kestrin::Scene>(data.production(), QStringLiteral("e3-11"));
    ASSERT_TRUE(scene);
    scene->setScriptedEighths(41);
    ASSERT_TRUE(scene->save());
    window->show();
    window->resize(window->minimumSizeHint());
    window->refreshCurrentScenes();
    window->tvScenes()->selectionModel()->setCurrentIndex(window->scenesModel().index(0),
                                                          QItemSelectionModel::ClearAndSelect);
    settle();
    const QLineEdit* pages = window->tfPages();
    ASSERT_EQ(pages->text(), QStringLiteral("5 1/8"));
    EXPECT_LE(
        pages->fontMetrics().horizontalAdvance(pages->text()),
        pages->contentsRect().width() - pages->textMargins().left() - pages->textMargins().right());
    EXPECT_EQ(pages->cursorPosition(), 0);
}

TEST_F(ScenesWindowTest, EachSceneRowIsAsTallAsItsWrappedHeading) {
    const auto street = kestrin::getRecordForUUID<kestrin::SceneLocation>(data.production(),
                                                                          QStringLiteral("street"));
    ASSERT_TRUE(street);
    street->setTitle(QStringLiteral(
        "THE LONG STREET BEHIND THE OLD STATION WHERE THE MARKET STALLS STAND IN THE RAIN"));
    ASSERT_TRUE(street->save());
    window->refreshCurrentScenes();
    settle();
    QListView* list = window->tvScenes();
    ASSERT_EQ(window->scenesModel().rowCount(), 2);
    for (int row = 0; row < 2; ++row) {
        const QModelIndex index = window->scenesModel().index(row);
        EXPECT_EQ(list->visualRect(index).height(), list->sizeHintForIndex(index).height()) << row;
    }
    EXPECT_GT(list->visualRect(window->scenesModel().index(0)).height(),
              list->visualRect(window->scenesModel().index(1)).height());
    EXPECT_EQ(list->visualRect(window->scenesModel().index(1)).top(),
              list->visualRect(window->scenesModel().index(0)).bottom() + 1);
}

// The rows below the list's end are measured as they are scrolled into view and when the list's
// width changes, so a long heading far down the list is never cut to one line.
TEST_F(ScenesWindowTest, ARowScrolledIntoViewIsAsTallAsItsWrappedHeading) {
    const QString far = data.addSet(
        QStringLiteral("far"),
        QStringLiteral("THE LONG STREET BEHIND THE OLD STATION WHERE THE MARKET STALLS STAND"));
    for (int scene = 0; scene < 60; ++scene) {
        data.addScene(QStringLiteral("e3-x%1").arg(scene), QStringLiteral("rev-3"),
                      QString::number(100 + scene), 10 + scene,
                      scene == 59 ? far : QStringLiteral("street"));
    }
    window->show();
    window->refreshCurrentScenes();
    settle();
    QListView* list = window->tvScenes();
    const int last = window->scenesModel().rowCount() - 1;
    ASSERT_EQ(last, 61);
    const QModelIndex longRow = window->scenesModel().index(last);
    const QModelIndex shortRow = window->scenesModel().index(last - 1);
    ASSERT_GT(list->visualRect(longRow).top(), list->viewport()->height());
    // Scrolled to the end, the long row stands whole below the one before it, and again at a
    // narrower width, where its heading takes more lines.
    int before = 0;
    for (const int narrower : {0, 60}) {
        SCOPED_TRACE(narrower);
        list->setFixedWidth(list->width() - narrower);
        settle();
        list->scrollToBottom();
        settle();
        const QRect longRect = list->visualRect(longRow);
        EXPECT_GT(longRect.height(), list->visualRect(shortRow).height());
        EXPECT_GT(longRect.height(), before);
        EXPECT_EQ(longRect.top(), list->visualRect(shortRow).bottom() + 1);
        EXPECT_LE(longRect.bottom(), list->viewport()->rect().bottom());
        before = longRect.height();
    }
    const test::Screenshot shot =
        test::saveScreenshot(list, QStringLiteral("scenes/long_heading_scrolled_into_view"));
    EXPECT_TRUE(shot.shows(QStringLiteral("159")));
}

// A list made narrower or wider draws its rows across its new width, and the shown row with a long
// heading takes the height it wraps to there.
TEST_F(ScenesWindowTest, ARowSpansTheListsWidthAndWrapsInItAfterTheWidthChanges) {
    const auto street = kestrin::getRecordForUUID<kestrin::SceneLocation>(data.production(),
                                                                          QStringLiteral("street"));
    ASSERT_TRUE(street);
    street->setTitle(QStringLiteral(
        "THE LONG STREET BEHIND THE OLD STATION WHERE THE MARKET STALLS STAND IN THE RAIN"));
    ASSERT_TRUE(street->save());
    window->show();
    window->refreshCurrentScenes();
    settle();
    QListView* list = window->tvScenes();
    ASSERT_EQ(window->scenesModel().rowCount(), 2);
    const QModelIndex longRow = window->scenesModel().index(0);
    const int width = list->width();
    int before = list->visualRect(longRow).height();
    for (const int change : {-80, 160}) {
        SCOPED_TRACE(change);
        list->setFixedWidth(width + change);
        settle();
        EXPECT_EQ(list->visualRect(longRow).width(), list->viewport()->width());
        EXPECT_EQ(list->visualRect(longRow).height(), list->sizeHintForIndex(longRow).height());
        if (change < 0) {
            EXPECT_GT(list->visualRect(longRow).height(), before);
        } else {
            EXPECT_LT(list->visualRect(longRow).height(), before);
        }
        before = list->visualRect(longRow).height();
    }
    // A few points more wrap no heading otherwise: the rows still reach the list's edge.
    list->setFixedWidth(width + 164);
    settle();
    EXPECT_EQ(list->visualRect(longRow).height(), before);
    for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(list->visualRect(window->scenesModel().index(row)).width(),
                  list->viewport()->width())
            << row;
    }
}

// A row not yet scrolled into view stands at the height of a one-line row in the list's font: a
// larger font makes it taller, though the list has not measured it.
TEST_F(ScenesWindowTest, ARowNotYetInViewFollowsTheListsFont) {
    for (int scene = 0; scene < 60; ++scene) {
        data.addScene(QStringLiteral("e3-x%1").arg(scene), QStringLiteral("rev-3"),
                      QString::number(100 + scene), 10 + scene, QStringLiteral("street"));
    }
    window->show();
    window->refreshCurrentScenes();
    settle();
    QListView* list = window->tvScenes();
    const QModelIndex farRow = window->scenesModel().index(window->scenesModel().rowCount() - 1);
    ASSERT_GT(list->visualRect(farRow).top(), list->viewport()->height());
    const int before = list->visualRect(farRow).height();
    QFont larger = list->font();
    larger.setPointSizeF(larger.pointSizeF() * 2);
    list->setFont(larger);
    settle();
    ASSERT_GT(list->visualRect(farRow).top(), list->viewport()->height());
    EXPECT_GT(list->visualRect(farRow).height(), before);
}

// A scene without a number takes the number typed for it, and shows it again when it is picked
// later; a number another scene of its episode has is refused beside the field, which then shows
// the stored number (none): never a number shown that the file does not hold.
TEST_F(ScenesWindowTest, ANumberTypedForAnUnnumberedSceneIsStoredOrRefusedWithAMessage) {
    const auto type = [](QLineEdit* field, const QString& text) {
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    };
    const auto unnumbered = kestrin::getRecordForUUID<kestrin::Scene>(data.production(), "e3-11");
    const auto other = kestrin::getRecordForUUID<kestrin::Scene>(data.production(), "e3-12");
    ASSERT_TRUE(unnumbered && other);
    unnumbered->setSceneNumber(QString());
    ASSERT_TRUE(unnumbered->save());
    const auto stored = [&] {
        return data.file.queryText("SELECT SceneNumber FROM tblScene WHERE SceneUUID = 'e3-11'");
    };
    window->show();
    window->setScene(unnumbered);
    ASSERT_FALSE(window->tfSceneNumber()->isReadOnly());

    type(window->tfSceneNumber(), QStringLiteral("12"));
    ASSERT_NE(window->popoverAlert(), nullptr);
    EXPECT_EQ(window->popoverAlert()->message(),
              QStringLiteral("That scene number is already being used."));
    EXPECT_EQ(window->tfSceneNumber()->text(), QString());
    EXPECT_EQ(stored(), QString());
    window->popoverAlert()->alertPanelButtonClicked(1);
    ASSERT_TRUE(test::waitFor([&] { return window->popoverAlert() == nullptr; }));

    type(window->tfSceneNumber(), QStringLiteral("13"));
    EXPECT_EQ(window->popoverAlert(), nullptr);
    EXPECT_EQ(stored(), QStringLiteral("13"));
    window->setScene(other);
    window->setScene(unnumbered);
    EXPECT_EQ(window->tfSceneNumber()->text(), QStringLiteral("13"));
}

// One Return in a numbered scene's number field asks once, although the field's editing ends
// again as the question takes the focus; "No" shows the stored number again, "Yes" stores the new.
TEST_F(ScenesWindowTest, ANewNumberForANumberedSceneIsAskedAboutOnceAndAnsweredBothWays) {
    const auto shownQuestions = [] {
        int shown = 0;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<Popover*>(widget) && widget->isVisible()) {
                for (auto* alert : widget->findChildren<AlertViewController*>()) {
                    shown += alert->alertName() == QLatin1String("changeSceneNumber") ? 1 : 0;
                }
            }
        }
        return shown;
    };
    const auto stored = [&] {
        return data.file.queryText("SELECT SceneNumber FROM tblScene WHERE SceneUUID = 'e3-11'");
    };
    const auto scene = kestrin::getRecordForUUID<kestrin::Scene>(data.production(), "e3-11");
    ASSERT_TRUE(scene);
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->setScene(scene);
    QLineEdit* field = window->tfSceneNumber();
    ASSERT_FALSE(field->isReadOnly());
    for (const auto& [answer, expected] :
         {std::pair{1, QStringLiteral("11")}, std::pair{2, QStringLiteral("14")}}) {
        SCOPED_TRACE(answer);
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("14"));
        QTest::keyClick(field, Qt::Key_Return);
        settle();
        EXPECT_EQ(shownQuestions(), 1);
        ASSERT_NE(window->popoverAlert(), nullptr);
        ASSERT_EQ(window->popoverAlert()->alertName(), QStringLiteral("changeSceneNumber"));
        window->popoverAlert()->alertPanelButtonClicked(answer);
        settle();
        EXPECT_EQ(shownQuestions(), 0);
        EXPECT_EQ(window->popoverAlert(), nullptr);
        EXPECT_EQ(stored(), expected);
        EXPECT_EQ(field->text(), expected);
    }
}

// The title and subtitle take any text: a paste of 100,000 characters is stored whole. Without
// owner rights neither field can be edited or selected.
TEST_F(ScenesWindowTest, TheTitleTakesAnyTextAndOnlyAnOwnerEditsOrSelectsIt) {
    window->show();
    const auto stored = [&] { return data.file.queryText("SELECT Title FROM tblProduction"); };
    QLineEdit* title = window->tfTitle();
    QApplication::clipboard()->setText(QString(100000, u'T'));
    title->setFocus();
    title->selectAll();
    title->paste();
    QTest::keyClick(title, Qt::Key_Return);
    EXPECT_EQ(stored(), QString(100000, u'T'));
    EXPECT_EQ(window->popoverAlert(), nullptr);

    data.production().currentUser()->setFileOwnerFlag(0);
    window->configureForCurrentUser();
    for (QLineEdit* field : {window->tfTitle(), window->tfSubtitle()}) {
        EXPECT_TRUE(field->isReadOnly());
        EXPECT_EQ(field->focusPolicy(), Qt::NoFocus);
        // A drag across the text, as the window system hands it in, selects nothing.
        QWindow* handle = window->windowHandle();
        ASSERT_NE(handle, nullptr);
        const QPoint from = field->mapTo(window.get(), QPoint(2, field->height() / 2));
        const QPoint to =
            field->mapTo(window.get(), QPoint(field->width() - 2, field->height() / 2));
        QTest::mousePress(handle, Qt::LeftButton, {}, from);
        QTest::mouseMove(handle, to);
        QTest::mouseRelease(handle, Qt::LeftButton, {}, to);
        EXPECT_FALSE(field->hasSelectedText());
    }
    data.production().currentUser()->setFileOwnerFlag(1);
    window->configureForCurrentUser();
    EXPECT_FALSE(window->tfTitle()->isReadOnly());
    EXPECT_EQ(window->tfTitle()->focusPolicy(), Qt::StrongFocus);
}

TEST_F(ScenesWindowTest, ATitleOrSubtitleThatCouldNotBeSavedSaysSoAndShowsTheStoredText) {
    const auto type = [](QLineEdit* field, const QString& text) {
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    };
    ASSERT_FALSE(window->tfTitle()->isReadOnly());
    type(window->tfTitle(), QStringLiteral("Stored Title"));
    type(window->tfSubtitle(), QStringLiteral("Stored Subtitle"));
    const auto stored = [&] {
        return data.file.queryText("SELECT Title || ' / ' || Subtitle FROM tblProduction");
    };
    ASSERT_EQ(stored(), QStringLiteral("Stored Title / Stored Subtitle"));
    bool unlocked = false;
    test::forEachRefusingConnection(
        data.production().database(), data.file.path(), "DELETE FROM tblProduction",
        [&](const QString& cause) {
            test::ModalAlertDriver driver;
            type(window->tfTitle(), QStringLiteral("Dropped Title"));
            type(window->tfSubtitle(), QStringLiteral("Dropped Subtitle"));
            EXPECT_EQ(driver.messages(), QStringList({test::changeNotSavedText(cause),
                                                      test::changeNotSavedText(cause)}));
            EXPECT_EQ(driver.titles(), QStringList({"Production", "Production"}));
            EXPECT_EQ(window->tfTitle()->text(), QStringLiteral("Stored Title"));
            EXPECT_EQ(window->tfSubtitle()->text(), QStringLiteral("Stored Subtitle"));
            EXPECT_EQ(data.production().title(), QStringLiteral("Stored Title"));
        },
        [&] {
            unlocked = true;
            EXPECT_EQ(stored(), QStringLiteral("Stored Title / Stored Subtitle"));
        });
    EXPECT_TRUE(unlocked);
    EXPECT_EQ(data.file.queryInteger("SELECT COUNT(*) FROM tblProduction"), 0);
}

}  // namespace
}  // namespace tarvo

namespace tarvo {
namespace {

// Reset for publication: "NO" changes nothing; "YES" (the default) empties the change log and
// unpublishes the production in one unit of work.
TEST_F(ScenesWindowTest, ResetForPublicationUnpublishesOnlyOnYes) {
    ASSERT_TRUE(data.production().setPublishedDate(QStringLiteral("01/09/2026")));
    ASSERT_TRUE(data.production().save());
    data.file.execute(
        "INSERT INTO tblDataChangeLog (ChangeType, TableName, RecordUUID, ColumnName) VALUES "
        "('U', 'tblStrip', 's1', 'Title')");
    const qint64 logged = data.file.queryInteger("SELECT COUNT(*) FROM tblDataChangeLog");
    ASSERT_GT(logged, 0);
    {
        test::ModalAlertDriver no(2);
        window->resetForPublication();
        EXPECT_EQ(no.titles(), QStringList{QStringLiteral("Reset for Publication")});
        EXPECT_EQ(no.defaultButtons(), QList<qint64>{1});
    }
    EXPECT_EQ(data.file.queryInteger("SELECT COUNT(*) FROM tblDataChangeLog"), logged);
    EXPECT_FALSE(data.production().publishedDate().isEmpty());
    {
        test::ModalAlertDriver yes(1);
        window->resetForPublication();
    }
    EXPECT_EQ(data.file.queryInteger("SELECT COUNT(*) FROM tblDataChangeLog"), 0);
    EXPECT_TRUE(data.production().publishedDate().isEmpty());
    EXPECT_EQ(data.file.queryText("SELECT PublishedDate FROM tblProduction"),
              QStringLiteral("0001-01-01 00:00:00"));
}

}  // namespace
}  // namespace tarvo
