// The departments editor on real production and master files, driven through its buttons, search
// field, sheets and delete alerts: drops renumber the departments (none under a search), the
// search keeps title starts and the selection, a back-of-call-sheet column is held by one
// department, and the save-to-master box mirrors additions and deletions into the master list.

#include "app/crew_views/add_edit_department_title_view_controller.h"
#include "app/crew_views/add_edit_department_view_controller.h"
#include "app/list_editors/departments_window_controller.h"
#include "app/shell/app_controller.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/document.h"
#include "app/shell/document_controller.h"
#include "kestrin/crew/current_user.h"
#include "kestrin/crew/department_changes.h"
#include "kestrin/schema/master_setting_keys.h"
#include "kestrin/settings/master_settings.h"
#include "support/app/document_windows.h"
#include "support/app/menu_bar_driver.h"
#include "support/app/row_clicks.h"
#include "support/app/shell_fixture.h"
#include "support/app/widget_waiting.h"
#include "support/files/master_file.h"
#include "support/files/production_file.h"
#include "support/screenshot.h"
#include "support/signal_recorder.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <vector>

namespace tarvo {
namespace {

// A production and a master list whose rows differ on purpose in key, letter case, lock, column
// and order, so that the tests can tell a match by key from a match by title. Counts and sort
// orders expected further down are worked out from these rows.
struct DepartmentsFixture {
    explicit DepartmentsFixture(bool saveToMaster = true) {
        // The owner is made the current user because adding and deleting are offered only to the
        // file's owner; one test below takes the flag away again.
        EXPECT_TRUE(kestrin::setCurrentUserForTarvoSystemUserUUID(
            file.production(), QString::fromLatin1(test::ProductionFile::kOwnerUserUUID)));
        // The rows the file came with are removed, so that the row numbers, orders and counts in
        // the tests depend on nothing but the inserts that follow.
        file.execute("DELETE FROM tblDepartment");
        file.execute("DELETE FROM tblDepartmentParticipantTitle");
        // 'cam' holds back-of-call-sheet column 2, 'prod' is locked by the system, and the orders
        // run from 1 to 5, which makes 6 the next one.
        file.execute(
            "INSERT INTO tblDepartment (DepartmentUUID, Title, SortOrder, Flag, WalkieChannel, "
            "SystemLockedFlag, BackOfCallSheetColumn, DeletedFlag) VALUES ('cam', 'Camera', 1, "
            "'C', '4', 0, 2, 0), ('grip', 'Grip', 2, '', '', 0, 0, 0), ('sound', 'Sound', 3, '', "
            "'', 0, 0, 0), ('art', 'Art', 4, '', '', 0, 0, 0), ('prod', 'Production', 5, '', '', "
            "1, 0, 0)");
        // 'sound' has titles at 1 and 2, 'cam' has a single one at 7, and 'grip' has none. The gap
        // at 7 shows whether a new title's order comes from the highest order or from the number
        // of titles.
        file.execute(
            "INSERT INTO tblDepartmentParticipantTitle (DepartmentParticipantTitleUUID, "
            "DepartmentUUID, Title, SortOrder, DeletedFlag) VALUES ('mixer', 'sound', 'Mixer', 1, "
            "0), ('boom', 'sound', 'Boom Operator', 2, 0), ('dp', 'cam', 'DP', 7, 0)");
        master.execute("DELETE FROM tblMasterDepartment");
        master.execute("DELETE FROM tblMasterDepartmentParticipantTitle");
        // None of these keys is used in the production, so a department finds its counterpart here
        // by title only: 'Sound' and 'SOUND', 'Camera' and 'camera'. 'm-old' bears the same title
        // but is already deleted, and 'Grip' has no counterpart at all.
        master.execute(
            "INSERT INTO tblMasterDepartment (MasterDepartmentUUID, TarvoSystemUserUUID, Title, "
            "SortOrder, BackOfCallSheetColumn, DeletedFlag) VALUES ('m-old', 'u1', 'Sound', 1, 0, "
            "1), ('m-sound', 'u1', 'SOUND', 2, 0, 0), ('m-cam', 'u1', 'camera', 3, 2, 0), "
            "('m-props', 'u1', 'Props Master', 4, 3, 0)");
        // Unlike the departments, this title has the same key as its production counterpart, which
        // makes it a twin by key.
        master.execute(
            "INSERT INTO tblMasterDepartmentParticipantTitle "
            "(MasterDepartmentParticipantTitleUUID, "
            "MasterDepartmentUUID, Title, SortOrder, DeletedFlag) VALUES ('mixer', 'm-sound', "
            "'Mixer', 1, 0)");
        // The setting is first made to exist and then given the value asked for, so the box's
        // state at opening does not depend on what the master file held before.
        kestrin::verifySettingKeyExists(master.masterData(),
                                        QLatin1String(kestrin::TRDepartmentSaveToMaster),
                                        QStringLiteral("Y"), QStringLiteral("u1"));
        kestrin::setSettingValueForKey(master.masterData(),
                                       saveToMaster ? QStringLiteral("Y") : QStringLiteral("N"),
                                       QLatin1String(kestrin::TRDepartmentSaveToMaster));
    }
    // The master data is passed in both modes, since production mode needs it for mirroring. The
    // window points into the fixture's files, so a test must declare it after the fixture to have
    // it destroyed first.
    std::unique_ptr<DepartmentsWindowController> window(bool masterMode = false) {
        auto made = std::make_unique<DepartmentsWindowController>(
            masterMode ? nullptr : &file.production(), &master.masterData(), QStringLiteral("u1"),
            masterMode);
        // The unique_ptr owns the window; closing it must not make Qt delete it as well.
        made->setAttribute(Qt::WA_DeleteOnClose, false);
        made->refreshView();
        made->show();
        return made;
    }
    // Gives the live departments as one text, at first "cam:1 grip:2 sound:3 art:4 prod:5", so
    // that a single comparison covers both the sequence and the numbers. The sorting sits in the
    // inner query because it has to come before the rows are joined.
    QString storedOrder() {
        return file.queryText(
            "SELECT group_concat(DepartmentUUID || ':' || SortOrder, ' ') FROM (SELECT * FROM "
            "tblDepartment WHERE DeletedFlag = 0 ORDER BY SortOrder)");
    }
    test::ProductionFile file;
    test::MasterFile master;
};

// Titles in row order as the list holds them, for comparison with what the database says.
QStringList shownTitles(const PickList& list) {
    QStringList titles;
    for (int row = 0; row < list.count(); ++row) {
        titles.append(list.titleAt(row));
    }
    return titles;
}

// Answers the question shown in a popover by clicking its button 2. The ASSERTs leave only this
// helper, so after a failure here the calling test still goes on to its own expectations.
void answerYes(Popover* popover) {
    ASSERT_TRUE(popover);
    auto* alert = qobject_cast<AlertViewController*>(popover->contentWidget());
    ASSERT_TRUE(alert);
    alert->button(2)->click();
}

TEST(DepartmentsEditor, RowFourDroppedAboveRowOneTakesOneAndNoDragStartsUnderASearch) {
    DepartmentsFixture f;
    auto window = f.window();
    DepartmentsViewController* view = window->contentViewController();
    // A drop names its row as a type and a key and gives the row to insert above. A result that is
    // not empty means that the drop was taken.
    EXPECT_FALSE(view->departments().acceptDrop({QStringLiteral("Department:art")}, 0).empty());
    // 'art' moves from 4 to 1 and the three it passes go up by one: cam 1 to 2, grip 2 to 3, sound
    // 3 to 4. 'prod' lay below the move and keeps 5.
    EXPECT_EQ(f.storedOrder(), QStringLiteral("art:1 cam:2 grip:3 sound:4 prod:5"));
    EXPECT_EQ(shownTitles(view->departments()),
              (QStringList{"Art", "Camera", "Grip", "Sound", "Production"}));

    // Of the five titles only "Sound" starts with an s, and the letter case does not matter.
    view->tfSearchDepartments()->setText(QStringLiteral("s"));
    ASSERT_EQ(view->departments().count(), 1);
    const QModelIndex shown = view->departmentsModel().index(0);
    // QAbstractItemModel::mimeData hands its result over to the caller, hence the unique_ptr. Null
    // means that Qt has nothing to drag.
    std::unique_ptr<QMimeData> drag(view->departmentsModel().mimeData({shown}));
    EXPECT_FALSE(drag);
    // The drop is refused as well as the drag. Numbering from the shown rows alone would give
    // Sound a place that ignores the four hidden departments.
    EXPECT_TRUE(view->departments().acceptDrop({QStringLiteral("Department:sound")}, 0).empty());
    EXPECT_EQ(f.storedOrder(), QStringLiteral("art:1 cam:2 grip:3 sound:4 prod:5"));
    // The titles of the shown department still drag.
    EXPECT_FALSE(view->titles().acceptDrop({QStringLiteral("Title:boom")}, 0).empty());
    // Mixer was 1 and Boom Operator 2; dropped above row 0, boom takes 1 and mixer 2. Sound's
    // titles are the ones listed because it is the department left under the search.
    EXPECT_EQ(f.file.queryText("SELECT group_concat(DepartmentParticipantTitleUUID || ':' || "
                               "SortOrder, ' ') FROM (SELECT * FROM tblDepartmentParticipantTitle "
                               "WHERE DepartmentUUID = 'sound' ORDER BY SortOrder)"),
              QStringLiteral("boom:1 mixer:2"));
}

TEST(DepartmentsEditor, TheSearchKeepsTitleStartsAndTheSelectedDepartmentWhileItIsShown) {
    DepartmentsFixture f;
    auto window = f.window();
    DepartmentsViewController* view = window->contentViewController();
    // Opening the window selects the first department without a click.
    EXPECT_EQ(view->selectedDepartmentKey(), QStringLiteral("cam"));
    EXPECT_TRUE(view->vTitles()->isVisible());
    view->tvDepartments()->selectionModel()->select(view->departmentsModel().index(2),
                                                    QItemSelectionModel::ClearAndSelect);
    ASSERT_EQ(view->selectedDepartmentKey(), QStringLiteral("sound"));
    EXPECT_EQ(shownTitles(view->titles()), (QStringList{"Mixer", "Boom Operator"}));
    // Run in this order on one window, so each search starts from the selection the last one left.
    // 'sound' survives "so" and the emptied field, is lost when "ra" shows nothing, and does not
    // come back: "A" then selects Art, the only row shown.
    const struct {
        const char* search;
        QStringList shown;
        const char* selected;
    } searches[] = {
        {"so", {"Sound"}, "sound"},
        {"", {"Camera", "Grip", "Sound", "Art", "Production"}, "sound"},
        {"ra", {}, ""},  // in "Camera" but at the start of none
        {"A", {"Art"}, "art"},
    };
    for (const auto& search : searches) {
        SCOPED_TRACE(search.search);
        view->tfSearchDepartments()->setText(QLatin1String(search.search));
        EXPECT_EQ(shownTitles(view->departments()), search.shown);
        EXPECT_EQ(view->selectedDepartmentKey(), QLatin1String(search.selected));
        // Without a shown department there is nothing to list titles for or to delete, so the pane
        // and the button go together. The departments selected in these cases are unlocked, so a
        // lock plays no part.
        EXPECT_EQ(view->vTitles()->isVisible(), !search.shown.isEmpty());
        EXPECT_EQ(view->cmdDeleteDepartment()->isVisible(), !search.shown.isEmpty());
    }
}

TEST(DepartmentsEditor,
     ABackColumnSavedOnOneDepartmentClearsItOnTheOthersAndInTheMasterOnlyOnItsTwin) {
    // With no twin of its key no master department gives the column up: an edit in one production
    // would otherwise strip the column from the user's unrelated master departments.
    for (const bool twin : {false, true}) {
        SCOPED_TRACE(twin);
        // The box is off, so what reaches the master list in this test comes from the shared key
        // and not from the box.
        DepartmentsFixture f(false);
        if (twin) {
            // Has the production department's own key, which is what makes it a twin, and starts
            // without a column.
            f.master.execute(
                "INSERT INTO tblMasterDepartment (MasterDepartmentUUID, TarvoSystemUserUUID, "
                "Title, SortOrder, DeletedFlag) VALUES ('grip', 'u1', 'Grip', 9, 0)");
        }
        auto window = f.window();
        DepartmentsViewController* view = window->contentViewController();
        auto& departments = f.file.production().changes<kestrin::DepartmentChanges>();
        // The name and the marker are announced by separate signals. The edit changes title and
        // column but not the marker, so one rename and no marker change are expected.
        test::SignalRecorder renamed(departments,
                                     &kestrin::DepartmentChanges::departmentNameChanged);
        test::SignalRecorder marked(departments,
                                    &kestrin::DepartmentChanges::departmentMarkerChanged);
        // Row 1 is Grip. Column 2, chosen in its sheet, is held by Camera in the production and by
        // 'm-cam' in the master list.
        test::doubleClickRow(view->tvDepartments(), 1);
        AddEditDepartmentViewController* sheet = view->departmentSheet();
        ASSERT_TRUE(sheet);
        sheet->tfTitle()->setText(QStringLiteral("Grip & Electric"));
        sheet->columnButton(2)->click();
        sheet->cmdSave()->click();
        EXPECT_FALSE(view->departmentSheet());
        // Camera gave the column up in the same save: only one department in the production may
        // hold it.
        EXPECT_EQ(f.file.queryText("SELECT group_concat(DepartmentUUID || ':' || "
                                   "BackOfCallSheetColumn, ' ') FROM tblDepartment WHERE "
                                   "BackOfCallSheetColumn <> 0"),
                  QStringLiteral("grip:2"));
        // With the twin, 'm-cam' loses column 2 and the twin takes both the new title and the
        // column. Without it, 'm-cam' keeps its column. 'm-props' holds column 3 and is untouched
        // either way.
        EXPECT_EQ(f.master.queryText("SELECT group_concat(MasterDepartmentUUID || ':' || Title || "
                                     "':' || BackOfCallSheetColumn, ' ') FROM tblMasterDepartment "
                                     "WHERE BackOfCallSheetColumn <> 0"),
                  twin ? QStringLiteral("m-props:Props Master:3 grip:Grip & Electric:2")
                       : QStringLiteral("m-cam:camera:2 m-props:Props Master:3"));
        EXPECT_EQ(view->departments().titleAt(1), QStringLiteral("Grip & Electric"));
        EXPECT_EQ(renamed.firstArguments(), std::vector<QString>{QStringLiteral("grip")});
        EXPECT_EQ(marked.count(), 0);
    }
}

TEST(DepartmentsEditor, ANewDepartmentWithTheBoxGetsATwinUnlessTheMasterHasItsTitle) {
    // Three master departments are live at the start. "Props" is only the start of "Props Master",
    // so it counts as new and makes four; "PROPS MASTER" is the same title in another letter case,
    // so the count stays at three.
    const struct {
        const char* title;
        qint64 masterDepartments;
    } cases[] = {{"Props", 4}, {"PROPS MASTER", 3}};
    for (const auto& added : cases) {
        SCOPED_TRACE(added.title);
        DepartmentsFixture f;
        auto window = f.window();
        DepartmentsViewController* view = window->contentViewController();
        ASSERT_TRUE(view->chkSaveToMaster()->isChecked());
        view->cmdAddDepartment()->click();
        AddEditDepartmentViewController* sheet = view->departmentSheet();
        ASSERT_TRUE(sheet);
        sheet->tfTitle()->setText(QLatin1String(added.title));
        sheet->tfMarker()->setText(QStringLiteral("P"));
        sheet->cmdSave()->click();
        // The key is made during the save, so the test takes it from the selection, which moves to
        // the new department.
        const QString key = view->selectedDepartmentKey();
        ASSERT_EQ(view->departments().titleAt(view->departments().rowOf(key)),
                  QLatin1String(added.title));
        // One past the highest order in the production, which is 5.
        EXPECT_EQ(f.file.queryInteger("SELECT SortOrder FROM tblDepartment WHERE DepartmentUUID "
                                      "= ?",
                                      {key}),
                  6);
        EXPECT_EQ(
            f.master.queryInteger("SELECT COUNT(*) FROM tblMasterDepartment WHERE DeletedFlag = 0"),
            added.masterDepartments);
        // The twin takes the production department's key, its title and its marker, but its order
        // comes from the master list: the highest there is 4, so it gets 5, while the production
        // row has 6.
        if (added.masterDepartments == 4) {
            EXPECT_EQ(f.master.queryText("SELECT Title || ':' || Flag || ':' || SortOrder FROM "
                                         "tblMasterDepartment WHERE MasterDepartmentUUID = ?",
                                         {key}),
                      QStringLiteral("Props:P:5"));
        }
    }
}

TEST(DepartmentsEditor, DeletesAreOfferedForFreeUnlockedRowsAndMirroredWithTheBox) {
    DepartmentsFixture f;
    auto window = f.window();
    DepartmentsViewController* view = window->contentViewController();
    // A locked department offers no Delete.
    view->tvDepartments()->selectionModel()->select(view->departmentsModel().index(4),
                                                    QItemSelectionModel::ClearAndSelect);
    EXPECT_FALSE(view->cmdDeleteDepartment()->isVisible());
    // Row 2 is Sound, which is neither locked nor named by a strip.
    view->tvDepartments()->selectionModel()->select(view->departmentsModel().index(2),
                                                    QItemSelectionModel::ClearAndSelect);

    // A title: its twin of the key goes with it.
    view->tvTitles()->selectionModel()->select(view->titlesModel().index(0),
                                               QItemSelectionModel::ClearAndSelect);
    ASSERT_TRUE(view->cmdDeleteTitle()->isVisible());
    view->cmdDeleteTitle()->click();
    answerYes(view->popover());
    EXPECT_EQ(shownTitles(view->titles()), QStringList{"Boom Operator"});
    EXPECT_EQ(f.master.queryInteger("SELECT DeletedFlag FROM tblMasterDepartmentParticipantTitle "
                                    "WHERE MasterDepartmentParticipantTitleUUID = 'mixer'"),
              1);

    // A department with its titles; the live master department of its title, never a deleted one.
    test::SignalRecorder listChanged(f.file.production().changes<kestrin::DepartmentChanges>(),
                                     &kestrin::DepartmentChanges::departmentsListChanged);
    ASSERT_TRUE(view->cmdDeleteDepartment()->isVisible());
    // Taken before the deletion, while Sound and its remaining title are still shown.
    test::saveScreenshot(window.get(), QStringLiteral("list_editors/departments"));
    view->cmdDeleteDepartment()->click();
    answerYes(view->popover());
    EXPECT_EQ(view->departments().rowOf(QStringLiteral("sound")), -1);
    EXPECT_FALSE(view->vTitles()->isVisible());
    // One digit for the department and one for each of its two titles, Mixer's being set already
    // by the delete above. UNION ALL keeps the equal values apart; a plain UNION would merge them
    // into a single 1.
    EXPECT_EQ(f.file.queryText("SELECT group_concat(DeletedFlag, '') FROM (SELECT DeletedFlag "
                               "FROM tblDepartment WHERE DepartmentUUID = 'sound' UNION ALL "
                               "SELECT DeletedFlag FROM tblDepartmentParticipantTitle WHERE "
                               "DepartmentUUID = 'sound')"),
              QStringLiteral("111"));
    // LIKE ignores the letter case, so the query finds both rows titled Sound. 'm-old' was deleted
    // from the start; 'm-sound', whose key differs from the production's, was found by its title.
    EXPECT_EQ(f.master.queryText("SELECT group_concat(MasterDepartmentUUID || ':' || DeletedFlag, "
                                 "' ') FROM tblMasterDepartment WHERE Title LIKE 'sound'"),
              QStringLiteral("m-old:1 m-sound:1"));
    EXPECT_EQ(listChanged.count(), 1);

    // A department a strip names is in use: asked again at Yes, it stays.
    view->tvDepartments()->selectionModel()->select(view->departmentsModel().index(0),
                                                    QItemSelectionModel::ClearAndSelect);
    ASSERT_TRUE(view->cmdDeleteDepartment()->isVisible());
    // No strip names Camera yet, so the delete is offered and its question opens.
    view->cmdDeleteDepartment()->click();
    Popover* question = view->popover();
    // Inserted while the question is open, which makes the department used between the click on
    // Delete and the Yes.
    f.file.execute(
        "INSERT INTO tblStripDepartment (StripDepartmentUUID, StripUUID, DepartmentUUID, "
        "DeletedFlag) VALUES ('sd', 'strip', 'cam', 0)");
    answerYes(question);
    EXPECT_EQ(f.file.queryInteger("SELECT DeletedFlag FROM tblDepartment WHERE DepartmentUUID = "
                                  "'cam'"),
              0);
    EXPECT_GE(view->departments().rowOf(QStringLiteral("cam")), 0);
    // Still the one announcement from Sound's deletion: a refused delete announces nothing.
    EXPECT_EQ(listChanged.count(), 1);
}

TEST(DepartmentsEditor, TheBoxClickedInTheOpenWindowReachesTheTitlesDeletesAndEdits) {
    // The box read at the window's opening must not decide what a title's delete or edit mirrors.
    for (const bool onAtOpening : {false, true}) {
        SCOPED_TRACE(onAtOpening);
        // The box opens in one state and the click below turns it to the other, so a value
        // remembered from the opening would give the opposite result in both passes.
        DepartmentsFixture f(onAtOpening);
        auto window = f.window();
        DepartmentsViewController* view = window->contentViewController();
        view->tvDepartments()->selectionModel()->select(view->departmentsModel().index(2),
                                                        QItemSelectionModel::ClearAndSelect);
        ASSERT_EQ(view->selectedDepartmentKey(), QStringLiteral("sound"));
        ASSERT_EQ(view->chkSaveToMaster()->isChecked(), onAtOpening);
        view->chkSaveToMaster()->click();
        ASSERT_NE(view->chkSaveToMaster()->isChecked(), onAtOpening);
        const bool on = !onAtOpening;

        // Gives Boom Operator a twin of its key, which the fixture lacks, so that there is a
        // master row for the edit to change or to leave alone.
        f.master.execute(
            "INSERT INTO tblMasterDepartmentParticipantTitle "
            "(MasterDepartmentParticipantTitleUUID, MasterDepartmentUUID, Title, SortOrder, "
            "DeletedFlag) VALUES ('boom', 'm-sound', 'Boom Operator', 2, 0)");
        // Row 1 is Boom Operator; row 0 is Mixer, which is deleted further down.
        test::doubleClickRow(view->tvTitles(), 1);
        AddEditDepartmentTitleViewController* sheet = view->titleSheet();
        ASSERT_TRUE(sheet);
        sheet->tfTitle()->setText(QStringLiteral("Boom"));
        sheet->cmdSave()->click();
        EXPECT_EQ(f.master.queryText("SELECT Title FROM tblMasterDepartmentParticipantTitle "
                                     "WHERE MasterDepartmentParticipantTitleUUID = 'boom'"),
                  on ? QStringLiteral("Boom") : QStringLiteral("Boom Operator"));

        view->tvTitles()->selectionModel()->select(view->titlesModel().index(0),
                                                   QItemSelectionModel::ClearAndSelect);
        ASSERT_EQ(view->titles().keyAt(0), QStringLiteral("mixer"));
        view->cmdDeleteTitle()->click();
        answerYes(view->popover());
        // The production's title goes in both passes; the box decides only about its twin.
        EXPECT_EQ(view->titles().rowOf(QStringLiteral("mixer")), -1);
        EXPECT_EQ(f.master.queryInteger("SELECT DeletedFlag FROM "
                                        "tblMasterDepartmentParticipantTitle WHERE "
                                        "MasterDepartmentParticipantTitleUUID = 'mixer'"),
                  on ? 1 : 0);
    }
}

TEST(DepartmentsEditor,
     ANewTitleFollowsItsDepartmentsTitlesAndGetsATwinOnlyUnderAMasterDepartment) {
    // The new order is one past the department's highest: 2 gives 3 for Sound, 7 gives 8 for
    // Camera, and no titles give 1 for Grip. The master list starts with one title. Sound and
    // Camera have a master department of their title, so a second is added; Grip has none, so the
    // count stays at 1.
    const struct {
        int departmentRow;
        const char* departmentKey;
        qint64 order;
        qint64 masterTitles;
    } cases[] = {{2, "sound", 3, 2}, {0, "cam", 8, 2}, {1, "grip", 1, 1}};
    for (const auto& added : cases) {
        SCOPED_TRACE(added.departmentKey);
        DepartmentsFixture f;
        auto window = f.window();
        DepartmentsViewController* view = window->contentViewController();
        view->tvDepartments()->selectionModel()->select(
            view->departmentsModel().index(added.departmentRow),
            QItemSelectionModel::ClearAndSelect);
        view->cmdAddTitle()->click();
        AddEditDepartmentTitleViewController* sheet = view->titleSheet();
        ASSERT_TRUE(sheet);
        sheet->tfTitle()->setText(QStringLiteral("Utility"));
        sheet->cmdSave()->click();
        EXPECT_FALSE(view->titleSheet());
        // Looked up by title and department because the new title's key is not known to the test.
        EXPECT_EQ(f.file.queryInteger("SELECT SortOrder FROM tblDepartmentParticipantTitle WHERE "
                                      "Title = 'Utility' AND DepartmentUUID = ?",
                                      {QLatin1String(added.departmentKey)}),
                  added.order);
        EXPECT_EQ(f.master.queryInteger("SELECT COUNT(*) FROM tblMasterDepartmentParticipantTitle"),
                  added.masterTitles);
    }
}

TEST(DepartmentsEditor, AUserWhoDoesNotOwnTheFileEditsAndDragsButNeitherAddsNorDeletes) {
    DepartmentsFixture f;
    // Done before the window is made, so that it opens for a user who is not the owner.
    f.file.production().currentUser()->setFileOwnerFlag(0);
    auto window = f.window();
    DepartmentsViewController* view = window->contentViewController();
    EXPECT_FALSE(view->cmdAddDepartment()->isVisible());
    // Camera is selected at opening, and the test of the deletes shows that the owner is offered
    // its Delete. It is the user, then, and not the department, that hides the button here.
    EXPECT_FALSE(view->cmdDeleteDepartment()->isVisible());
    EXPECT_FALSE(view->cmdAddTitle()->isVisible());
    EXPECT_FALSE(view->cmdDeleteTitle()->isVisible());
    EXPECT_TRUE(view->chkSaveToMaster()->isEnabled());
    EXPECT_FALSE(view->departments().acceptDrop({QStringLiteral("Department:grip")}, 0).empty());
    // Grip passes Camera only, so those two swap numbers and the other three keep theirs.
    EXPECT_EQ(f.storedOrder(), QStringLiteral("grip:1 cam:2 sound:3 art:4 prod:5"));
    // Row 0 is Grip after the drop.
    test::doubleClickRow(view->tvDepartments(), 0);
    EXPECT_TRUE(view->departmentSheet());
}

TEST(DepartmentsEditor, TheMasterListEditsTheMasterDepartmentsWithoutTheBox) {
    DepartmentsFixture f;
    auto window = f.window(true);
    DepartmentsViewController* view = window->contentViewController();
    EXPECT_FALSE(view->chkSaveToMaster()->isVisible());
    // In their own order, 2, 3 and 4, with the deleted 'm-old' left out.
    EXPECT_EQ(shownTitles(view->departments()), (QStringList{"SOUND", "camera", "Props Master"}));
    // The first department is selected at opening in this mode too, and 'm-sound' holds the only
    // master title.
    EXPECT_EQ(shownTitles(view->titles()), QStringList{"Mixer"});
    view->cmdAddDepartment()->click();
    ASSERT_TRUE(view->departmentSheet());
    view->departmentSheet()->tfTitle()->setText(QStringLiteral("Stunts"));
    // Column 3 belongs to Props Master until this save.
    view->departmentSheet()->columnButton(3)->click();
    view->departmentSheet()->cmdSave()->click();
    // Stunts is the only live department left with column 3, so Props Master gave it up here as in
    // a production. Its order is one past the highest in the master list, 4.
    EXPECT_EQ(f.master.queryText("SELECT group_concat(Title || ':' || BackOfCallSheetColumn || ':' "
                                 "|| SortOrder, ' ') FROM tblMasterDepartment WHERE DeletedFlag = "
                                 "0 AND BackOfCallSheetColumn = 3"),
              QStringLiteral("Stunts:3:5"));
    // The fixture has a production file in this mode as well, and the new department must not turn
    // up in it.
    EXPECT_EQ(f.file.queryInteger("SELECT COUNT(*) FROM tblDepartment WHERE Title = 'Stunts'"), 0);
}

}  // namespace

namespace test {
namespace {

TEST(DepartmentsEditorRoutes, ListsAndMasterItemsOpenTheDepartmentsWindowInEachMode) {
    ShellFixture shell;
    const QString path = shell.makeProductionFile(QStringLiteral("Summer.tarvo"));
    Document* document = shell.documents().openDocumentWithPath(path);
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(chooseFromMenuBar(document->mainWindow(), QStringLiteral("Lists"),
                                  QStringLiteral("menuProjectListsDepartments")));
    // The window may open only once events have been processed, so the count is waited for instead
    // of being read at once.
    ASSERT_TRUE(waitFor([&] { return openWindowCount<DepartmentsWindowController>(*document); }));
    auto* window = openWindowsOf<DepartmentsWindowController>(*document).front();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Summer - Departments/Titles"));
    ASSERT_TRUE(chooseFromMenuBar(document->mainWindow(), QStringLiteral("Lists"),
                                  QStringLiteral("menuProjectListsDepartments")));
    // Choosing the item again must not open a second window for the same document.
    EXPECT_EQ(openWindowCount<DepartmentsWindowController>(*document), 1);

    QString masterTitle;
    // Starts as false, and the title as empty, so both expectations at the end fail if the timer
    // never meets the modal window.
    bool modal = false;
    QTimer poll;
    poll.setInterval(20);
    // The master window is modal, so the test cannot go on past the menu choice while it is open.
    // The timer's ticks run in the window's event loop: the first one that finds it reads what the
    // test needs and closes it, which lets the menu choice return.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* shown =
                qobject_cast<DepartmentsWindowController*>(QApplication::activeModalWidget())) {
            // Stopped before anything else, so that no later tick handles the window a second
            // time.
            poll.stop();
            masterTitle = shown->windowTitle();
            modal = shown->contentViewController()->departments().managingMaster();
            shown->close();
        }
    });
    // Must come before the menu choice, which returns only after the window has been closed.
    poll.start();
    ASSERT_TRUE(chooseFromMenuBar(document->mainWindow(), QStringLiteral("Master"),
                                  QStringLiteral("menuMasterDepartments")));
    EXPECT_EQ(masterTitle, QStringLiteral("Master Departments"));
    EXPECT_TRUE(modal);
}

}  // namespace
}  // namespace test
}  // namespace tarvo
