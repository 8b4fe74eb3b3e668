// The strip types list on real production and master files: titles in title order compared
// exactly, the master twin made by title and renamed by key, a type deleted with its links and
// roles, and the role boxes of the sheet driven through the window, which keep a code the boxes
// do not show.

#include "app/crew_views/add_edit_department_view_controller.h"
#include "app/list_editors/add_edit_list_entry_view_controller.h"
#include "app/list_editors/departments_window_controller.h"
#include "app/list_editors/list_editor_window_controller.h"
#include "app/list_editors/strip_type_departments_pane.h"
#include "app/list_editors/strip_type_roles_editor.h"
#include "app/list_editors/strip_types_kind.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "kestrin/crew/current_user.h"
#include "kestrin/crew/department_changes.h"
#include "kestrin/schema/master_setting_keys.h"
#include "kestrin/settings/master_settings.h"
#include "kestrin/strips/strip_changes.h"
#include "kestrin/strips/strip_type_strip_updates.h"
#include "support/app/row_clicks.h"
#include "support/files/master_file.h"
#include "support/files/production_file.h"
#include "support/screenshot.h"
#include "support/signal_recorder.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

namespace tarvo {
namespace {

// Seeds one production file and one master file so that a test can tell matching by key from
// matching by title. Travel has the key 'travel' in both files. Meal is 'meal' in production but
// 'm-meal', titled "MEAL", in the master, so only a title match that ignores case can pair them.
// Tests act through the list or the window and then read the tables back with plain SQL.
struct StripTypesFixture {
    // The argument becomes the stored save-to-master setting, Y by default. Tests that pass false
    // start with the box off.
    explicit StripTypesFixture(bool saveToMaster = true) {
        // A fatal assertion cannot be used in a constructor, so a failure here is recorded and the
        // test runs on.
        EXPECT_TRUE(kestrin::setCurrentUserForTarvoSystemUserUUID(
            file.production(), QString::fromLatin1(test::ProductionFile::kOwnerUserUUID)));
        // Cleared first because the tests address types by row number and compare whole title
        // lists; a leftover type would shift both.
        file.execute("DELETE FROM tblDepartmentGroup");
        file.execute("DELETE FROM tblDepartmentGroupRole");
        file.execute(
            "INSERT INTO tblDepartmentGroup (DepartmentGroupUUID, ProductionUUID, Title, "
            "DeletedFlag) VALUES ('travel', ?, 'Travel', 0), ('meal', ?, 'Meal', 0)",
            {file.production().productionUUID(), file.production().productionUUID()});
        // Travel gets code 3 twice and a code 6, so a save that merged duplicates or dropped codes
        // without a box would be seen. Meal gets no roles at all, the case in which the
        // participant box is ticked.
        file.execute(
            "INSERT INTO tblDepartmentGroupRole (DepartmentGroupRoleUUID, DepartmentGroupUUID, "
            "RoleType, DeletedFlag) VALUES ('r1', 'travel', 1, 0), ('r3', 'travel', 3, 0), "
            "('r3b', 'travel', 3, 0), ('r6', 'travel', 6, 0)");
        master.execute("DELETE FROM tblMasterDepartmentGroup");
        master.execute(
            "INSERT INTO tblMasterDepartmentGroup (MasterDepartmentGroupUUID, "
            "TarvoSystemUserUUID, Title, DeletedFlag) VALUES ('travel', 'u1', 'Travel', 0), "
            "('m-meal', 'u1', 'MEAL', 0)");
        kestrin::verifySettingKeyExists(master.masterData(),
                                        QLatin1String(kestrin::TRStripTypeSaveToMaster),
                                        QStringLiteral("Y"), QStringLiteral("u1"));
        // The call above hands over Y whatever the test asked for; this one stores the value the
        // test wants, so it comes last.
        kestrin::setSettingValueForKey(master.masterData(),
                                       saveToMaster ? QStringLiteral("Y") : QStringLiteral("N"),
                                       QLatin1String(kestrin::TRStripTypeSaveToMaster));
    }
    // Gives a list in production mode, already read. It is built on the addresses of the two
    // files, so the fixture is declared before the list in a test and outlives it.
    PickList list() {
        PickList made = makePickList(stripTypesKind(), &file.production(), &master.masterData(),
                                     QStringLiteral("u1"), false);
        made.refresh();
        return made;
    }
    // Live role codes of a type in ascending order, duplicates kept, as in "3 3 5 6". The inner
    // select does the sorting before the codes are joined, and ifnull turns a type without roles
    // into an empty string.
    QString roles(const char* type) {
        return file.queryText(
            "SELECT ifnull(group_concat(RoleType, ' '), '') FROM (SELECT RoleType FROM "
            "tblDepartmentGroupRole WHERE DepartmentGroupUUID = ? AND DeletedFlag = 0 ORDER BY "
            "RoleType)",
            {QLatin1String(type)});
    }
    // Both files live as long as the fixture. Windows and lists built on them are declared later
    // in each test and so are destroyed first.
    test::ProductionFile file;
    test::MasterFile master;
};

// Joins the titles in row order with spaces. A title that itself holds a space cannot be told from
// two titles, so the comparisons use one-word titles.
QString titlesOf(const PickList& list) {
    QStringList titles;
    for (int row = 0; row < list.count(); ++row) {
        titles.append(list.titleAt(row));
    }
    return titles.join(QLatin1Char(' '));
}

TEST(StripTypesList, TitlesComparedExactlyAreListedInOrderAndMirroredByTitleIgnoringCase) {
    StripTypesFixture f;
    PickList list = f.list();
    EXPECT_EQ(titlesOf(list), QStringLiteral("Meal Travel"));
    // The rows follow their titles, so there is no order for a drag to change.
    EXPECT_FALSE(list.mayDrag());
    test::SignalRecorder spy(f.file.production().changes<kestrin::StripChanges>(),
                             &kestrin::StripChanges::stripTypesListChanged);
    // Filled by the adds that pass it. The refused "Meal" does not pass it, so when the key is
    // read at the end it is still the row of "Fitting".
    int row = -1;
    // Differs from "Travel" only in case. The production list compares exactly and takes it as a
    // new type, while the master match ignores case and finds the existing "Travel".
    ASSERT_EQ(list.add(QStringLiteral("travel"), &row), PickList::SaveResult::Saved);
    EXPECT_EQ(spy.count(), 1);
    // An exact duplicate is refused with its own result, and the title list below shows that no
    // second "Meal" was added.
    EXPECT_EQ(list.add(QStringLiteral("Meal")), PickList::SaveResult::TitleInUse);
    ASSERT_EQ(list.add(QStringLiteral("Fitting"), &row), PickList::SaveResult::Saved);
    EXPECT_EQ(titlesOf(list), QStringLiteral("Fitting Meal Travel travel"));
    // "travel" found the master "Travel"; "Fitting" got a twin of its key.
    EXPECT_EQ(f.master.queryText("SELECT group_concat(Title, ' ') FROM (SELECT Title FROM "
                                 "tblMasterDepartmentGroup WHERE DeletedFlag = 0 ORDER BY Title)"),
              QStringLiteral("Fitting MEAL Travel"));
    // The twin carries the key of the production type, not one of its own, which is what lets a
    // later rename find it by key.
    EXPECT_EQ(f.master.queryInteger("SELECT COUNT(*) FROM tblMasterDepartmentGroup WHERE "
                                    "MasterDepartmentGroupUUID = ?",
                                    {list.keyAt(row)}),
              1);
}

TEST(StripTypesList, ARenameReachesTheTwinOfItsKeyAndADeleteTheMasterTypeOfItsTitle) {
    // The box starts off, so the rename below shows that the twin of the same key is renamed
    // whatever the setting says.
    StripTypesFixture f(false);
    PickList list = f.list();
    ASSERT_EQ(list.rename(QStringLiteral("travel"), QStringLiteral("Travel Day")),
              PickList::SaveResult::Saved);
    // Renaming to its own title is no clash.
    EXPECT_EQ(list.rename(QStringLiteral("meal"), QStringLiteral("Meal")),
              PickList::SaveResult::Saved);
    EXPECT_EQ(f.master.queryText("SELECT Title FROM tblMasterDepartmentGroup WHERE "
                                 "MasterDepartmentGroupUUID = 'travel'"),
              QStringLiteral("Travel Day"));
    // Switched on before the delete, which is expected to reach the master this time.
    list.setSaveToMaster(true);
    // Gives Meal one department link, so the delete has a dependent row to mark besides the type
    // itself.
    f.file.execute(
        "INSERT INTO tblDepartmentGroupDepartment (DepartmentGroupDepartmentUUID, "
        "DepartmentGroupUUID, DepartmentUUID, SortOrder, DeletedFlag) VALUES ('l1', 'meal', 'd', "
        "1, 0)");
    // A strip of the type keeps it.
    f.file.execute(
        "INSERT INTO tblStrip (StripUUID, DepartmentGroupUUID, DeletedFlag) VALUES "
        "('s1', 'travel', 0)");
    // The strip 's1' inserted above is live and of this type, which is enough to refuse the
    // delete; Meal has no strip and may go.
    EXPECT_FALSE(list.mayDelete(list.rowOf(QStringLiteral("travel"))));
    ASSERT_TRUE(list.mayDelete(list.rowOf(QStringLiteral("meal"))));
    EXPECT_GE(list.remove(QStringLiteral("meal")), 0);
    // One flag comes from the type and one from its link, hence "11". UNION ALL is needed because
    // a plain UNION would fold the two equal values into a single "1".
    EXPECT_EQ(f.file.queryText("SELECT group_concat(DeletedFlag, '') FROM (SELECT DeletedFlag "
                               "FROM tblDepartmentGroup WHERE DepartmentGroupUUID = 'meal' UNION "
                               "ALL SELECT DeletedFlag FROM tblDepartmentGroupDepartment WHERE "
                               "DepartmentGroupUUID = 'meal')"),
              QStringLiteral("11"));
    // The master row has the key 'm-meal' while the deleted type was 'meal', so it can only have
    // been found by its title, with "MEAL" equal to "Meal".
    EXPECT_EQ(f.master.queryInteger("SELECT DeletedFlag FROM tblMasterDepartmentGroup WHERE "
                                    "MasterDepartmentGroupUUID = 'm-meal'"),
              1);
}

// Shows the strip types editor in production mode over the files of a fixture, which has to
// outlive it. Tests reach the list, sheet, popover and side pane through content(), and use the
// public window for screenshots.
struct StripTypesWindow {
    explicit StripTypesWindow(StripTypesFixture& f)
        : window(stripTypesKind(), &f.file.production(), &f.master.masterData(),
                 QStringLiteral("u1"), false) {
        // The window is a member, not a heap object. With delete on close Qt would delete it when
        // it closes, and its owner would then destroy it a second time.
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        // Read before it is shown, so the rows are there for the first click.
        window.refreshView();
        window.show();
    }
    // Closes the window while it is still whole; the member itself is destroyed right after this
    // body.
    ~StripTypesWindow() { window.close(); }
    ListEditorViewController* content() { return window.contentViewController(); }
    // Opens the sheet of a row by a double click, as a user does, and returns its role editor. The
    // result is null when no sheet opened or when it carries another editor, so callers assert it.
    // It belongs to that one sheet and is fetched again after each save.
    StripTypeRolesEditor* openRoles(int row) {
        test::doubleClickRow(content()->tableView(), row);
        return content()->sheet()
                   ? qobject_cast<StripTypeRolesEditor*>(content()->sheet()->payloadEditor())
                   : nullptr;
    }
    ListEditorWindowController window;
};

TEST(StripTypesWindow, TheRoleBoxesWriteTheirCodesKeepCodeSixAndParticipantLeavesNone) {
    StripTypesFixture f;
    StripTypesWindow shown(f);
    // The rest of the test uses row 1, so the title order, Meal then Travel, is pinned down first.
    ASSERT_EQ(shown.content()->list().titleAt(1), QStringLiteral("Travel"));
    StripTypeRolesEditor* roles = shown.openRoles(1);
    ASSERT_TRUE(roles);
    // The boxes mirror the seeded codes 1, 3, 3 and 6: boxes 1 and 3 are ticked, 2 is not, and
    // participant is off because the type has roles.
    EXPECT_TRUE(roles->roleBox(1)->isChecked());
    EXPECT_FALSE(roles->roleBox(2)->isChecked());
    EXPECT_TRUE(roles->roleBox(3)->isChecked());
    EXPECT_FALSE(roles->chkParticipant()->isChecked());
    test::saveScreenshot(shown.content()->sheet()->window(),
                         QStringLiteral("list_editors/strip_type_sheet"));
    // Takes code 1 away and adds code 5, so the stored 1 3 3 6 has to become 3 3 5 6.
    roles->roleBox(1)->click();
    roles->roleBox(5)->click();
    shown.content()->sheet()->cmdSave()->click();
    // A successful save closes the sheet; one still open here would mean the save was refused.
    ASSERT_FALSE(shown.content()->sheet());
    // Both records of the ticked 3 stay, 6 has no box and stays.
    EXPECT_EQ(f.roles("travel"), QStringLiteral("3 3 5 6"));
    // The master Travel started without roles. With the box on it receives the full set of the
    // production type, the doubled 3 and the code 6 included.
    EXPECT_EQ(f.master.queryText("SELECT group_concat(RoleType, ' ') FROM (SELECT RoleType FROM "
                                 "tblMasterDepartmentGroupRole WHERE MasterDepartmentGroupUUID = "
                                 "'travel' AND DeletedFlag = 0 ORDER BY RoleType)"),
              QStringLiteral("3 3 5 6"));

    roles = shown.openRoles(1);
    ASSERT_TRUE(roles);
    // Participant stands for no role at all: it clears the role boxes and disables them. Saved, it
    // removes every code, even the 6 that survived the save before.
    roles->chkParticipant()->click();
    EXPECT_FALSE(roles->roleBox(3)->isChecked());
    EXPECT_FALSE(roles->roleBox(3)->isEnabled());
    shown.content()->sheet()->cmdSave()->click();
    EXPECT_EQ(f.roles("travel"), QString());
    // Nothing is stored for participant itself. A type without role rows is read back with the box
    // ticked and the role boxes disabled, which the reopened sheet confirms.
    roles = shown.openRoles(1);
    ASSERT_TRUE(roles);
    EXPECT_TRUE(roles->chkParticipant()->isChecked());
    EXPECT_FALSE(roles->roleBox(1)->isEnabled());
    // Leaves without saving and takes the sheet away before the picture of the plain list.
    shown.content()->sheet()->cancel();
    test::saveScreenshot(&shown.window, QStringLiteral("list_editors/strip_types"));
}

TEST(StripTypesWindow, ANonOwnerRenamesAndSetsRolesButNeitherAddsNorDeletes) {
    StripTypesFixture f(false);
    // Cleared before the window is built, so its first reading already sees a user who does not
    // own the file.
    f.file.production().currentUser()->setFileOwnerFlag(0);
    StripTypesWindow shown(f);
    // Only the two buttons are withheld. The sheet still opens by double click, and its title and
    // roles are saved below.
    EXPECT_FALSE(shown.content()->cmdAdd()->isVisible());
    EXPECT_FALSE(shown.content()->cmdDelete()->isVisible());
    StripTypeRolesEditor* roles = shown.openRoles(0);
    ASSERT_TRUE(roles);
    EXPECT_TRUE(roles->chkParticipant()->isChecked());
    // Meal has no roles, so the sheet opens with participant ticked and the role boxes disabled. A
    // click on a disabled button does nothing in Qt, so participant has to be cleared before box 4
    // is clicked.
    roles->chkParticipant()->click();
    roles->roleBox(4)->click();
    shown.content()->sheet()->tfTitle()->setText(QStringLiteral("Meals"));
    // Listens from just before the save, so the single count belongs to the save and not to the
    // typing in the sheet.
    test::SignalRecorder spy(f.file.production().changes<kestrin::StripChanges>(),
                             &kestrin::StripChanges::stripTypeNameChanged);
    shown.content()->sheet()->cmdSave()->click();
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(f.roles("meal"), QStringLiteral("4"));
    EXPECT_EQ(f.file.queryText("SELECT Title FROM tblDepartmentGroup WHERE DepartmentGroupUUID = "
                               "'meal'"),
              QStringLiteral("Meals"));
    // With the box off no master type takes the roles.
    EXPECT_EQ(f.master.queryInteger("SELECT COUNT(*) FROM tblMasterDepartmentGroupRole"), 0);
}

// Deleting the selected type hides its departments with it, and so does a reading of the list
// that no longer holds the selected type. A rename is told as the type's new name, then as the
// list's change.
TEST(StripTypesWindow, TheDepartmentsPaneGoesWithItsTypeAndARenameIsToldNameFirst) {
    // The box is off, so the rename and the delete below are about the production file and its
    // window.
    StripTypesFixture f(false);
    StripTypesWindow shown(f);
    ListEditorViewController* content = shown.content();
    // Selects by key, because the rename and the delete change titles and rows but leave the keys
    // alone.
    const auto select = [content](const char* key) {
        content->tableView()->selectionModel()->select(
            content->model().index(content->list().rowOf(QLatin1String(key))),
            QItemSelectionModel::ClearAndSelect);
    };
    // Both signals write into one log. Two separate counters would show that each was sent but not
    // which came first.
    QStringList told;
    auto& changes = f.file.production().changes<kestrin::StripChanges>();
    QObject::connect(&changes, &kestrin::StripChanges::stripTypeNameChanged,
                     [&told](const QString& key) { told << QStringLiteral("name ") + key; });
    QObject::connect(&changes, &kestrin::StripChanges::stripTypesListChanged,
                     [&told] { told << QStringLiteral("list"); });
    content->editEntry(content->list().rowOf(QStringLiteral("travel")));
    ASSERT_TRUE(content->sheet());
    content->sheet()->tfTitle()->setText(QStringLiteral("Trip"));
    content->sheet()->save();
    // The whole log is compared, so a signal sent twice would fail as well as the wrong order.
    EXPECT_EQ(told, QStringList({"name travel", "list"}));

    select("meal");
    ASSERT_TRUE(content->sidePane()->isVisible());
    content->cmdDelete()->click();
    ASSERT_TRUE(content->popover());
    // In this alert button 2 is the one that deletes. The questions about strips in the
    // departments pane are the other way round, with Yes on button 1 and No on button 2.
    qobject_cast<AlertViewController*>(content->popover()->contentWidget())->button(2)->click();
    EXPECT_EQ(content->list().rowOf(QStringLiteral("meal")), -1);
    EXPECT_FALSE(content->sidePane()->isVisible());
    // The row of the deleted type is not handed on to a neighbour: nothing stays selected, so
    // there is no type for the pane to show.
    EXPECT_TRUE(content->tableView()->selectionModel()->selectedRows().isEmpty());
    test::saveScreenshot(&shown.window, QStringLiteral("list_editors/strip_types_after_delete"));

    select("travel");
    ASSERT_TRUE(content->sidePane()->isVisible());
    // Written straight into the file, which sends no change signal. The window learns of it only
    // from the refresh that follows. The type is titled "Trip" by now, but its key is still
    // 'travel'.
    f.file.execute(
        "UPDATE tblDepartmentGroup SET DeletedFlag = 1 WHERE DepartmentGroupUUID = "
        "'travel'");
    content->refreshView();
    EXPECT_EQ(content->list().rowOf(QStringLiteral("travel")), -1);
    EXPECT_FALSE(content->sidePane()->isVisible());
}

TEST(StripTypesWindow, ARenamedTypeKeepsItsRowUntilTheListIsReadAgain) {
    // Runs the same steps on the production list and on the master list, with fresh files in each
    // pass so that one rename cannot reach the other.
    for (const bool masterMode : {false, true}) {
        SCOPED_TRACE(masterMode);
        StripTypesFixture f(false);
        // Built directly because the helper window knows production mode only. In master mode
        // there is no production file, so null is passed.
        ListEditorWindowController window(stripTypesKind(),
                                          masterMode ? nullptr : &f.file.production(),
                                          &f.master.masterData(), QStringLiteral("u1"), masterMode);
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        window.refreshView();
        window.show();
        ListEditorViewController* content = window.contentViewController();
        ASSERT_EQ(titlesOf(content->list()),
                  masterMode ? QStringLiteral("MEAL Travel") : QStringLiteral("Meal Travel"));
        test::doubleClickRow(content->tableView(), 0);
        ASSERT_TRUE(content->sheet());
        // Sorts after "Travel", so a row moved too early would be noticed: the list would read
        // "Travel Zeal" already before the refresh.
        content->sheet()->tfTitle()->setText(QStringLiteral("Zeal"));
        content->sheet()->save();
        EXPECT_EQ(titlesOf(content->list()), QStringLiteral("Zeal Travel"));
        EXPECT_EQ(content->model().index(0).data().toString(), QStringLiteral("Zeal"));
        // The next load puts it in title order, still selected.
        content->refreshView();
        EXPECT_EQ(titlesOf(content->list()), QStringLiteral("Travel Zeal"));
        const QModelIndexList selected = content->tableView()->selectionModel()->selectedRows();
        // The selection follows the type and not the row number: it was row 0 before the refresh
        // and is row 1 after it.
        ASSERT_EQ(selected.size(), 1);
        EXPECT_EQ(selected.first().row(), 1);
        // Closed inside the loop, before the window and then the files of this pass are destroyed.
        window.close();
    }
}

// The pane's departments: Art, Camera, Grip and Sound with orders 1 to 4, "travel" carrying Grip
// then Art, and a master list of its own.
struct TypeDepartmentsFixture : StripTypesFixture {
    // The base constructor has run with its default, so tests on this fixture start with the
    // save-to-master box on. The links put Grip before Art, against both the title order and the
    // department order, so the pane's rows show which order it uses.
    TypeDepartmentsFixture() {
        file.execute("DELETE FROM tblDepartment");
        file.execute("DELETE FROM tblDepartmentGroupDepartment");
        file.execute(
            "INSERT INTO tblDepartment (DepartmentUUID, Title, SortOrder, DeletedFlag) VALUES "
            "('art', 'Art', 1, 0), ('cam', 'Camera', 2, 0), ('grip', 'Grip', 3, 0), ('sound', "
            "'Sound', 4, 0)");
        file.execute(
            "INSERT INTO tblDepartmentGroupDepartment (DepartmentGroupDepartmentUUID, "
            "DepartmentGroupUUID, DepartmentUUID, SortOrder, DeletedFlag) VALUES ('l-grip', "
            "'travel', 'grip', 1, 0), ('l-art', 'travel', 'art', 2, 0)");
    }
    // Live links of Travel as "department:order" in link order, such as "grip:1 art:2".
    QString links() {
        return file.queryText(
            "SELECT group_concat(DepartmentUUID || ':' || SortOrder, ' ') FROM (SELECT * FROM "
            "tblDepartmentGroupDepartment WHERE DepartmentGroupUUID = 'travel' AND DeletedFlag = 0 "
            "ORDER BY SortOrder)");
    }
};

// One word per row in the order shown, with "+" after a ticked one. "Grip+ Art+ Camera Sound"
// means two ticked rows on top and two unticked rows below them.
QString paneRows(StripTypeDepartmentsPane& pane) {
    QStringList rows;
    for (int row = 0; row < pane.model().rowCount(); ++row) {
        const QModelIndex index = pane.model().index(row);
        rows.append(index.data().toString() +
                    (index.data(Qt::CheckStateRole).toInt() == Qt::Checked ? "+" : ""));
    }
    return rows.join(QLatin1Char(' '));
}

// Selecting a type is what loads the side pane, so this both switches the type and returns the
// pane. With the seeded titles row 0 is Meal and row 1 is Travel. The result is null if the side
// pane is of another kind.
StripTypeDepartmentsPane* selectType(StripTypesWindow& shown, int row) {
    shown.content()->tableView()->selectionModel()->select(shown.content()->model().index(row),
                                                           QItemSelectionModel::ClearAndSelect);
    return qobject_cast<StripTypeDepartmentsPane*>(shown.content()->sidePane());
}

TEST(StripTypeDepartmentsPane, TicksAddAfterTheLastAndADropPastTheTickedRowsLandsAtTheirEnd) {
    TypeDepartmentsFixture f;
    StripTypesWindow shown(f);
    // Without a selected type there is nothing to list, so the pane stays hidden.
    ASSERT_FALSE(shown.content()->sidePane()->isVisible());
    StripTypeDepartmentsPane* pane = selectType(shown, 1);
    ASSERT_TRUE(pane);
    EXPECT_TRUE(pane->isVisible());
    // Ticked rows come first in their link order, then the unticked ones by title.
    EXPECT_EQ(paneRows(*pane), QStringLiteral("Grip+ Art+ Camera Sound"));
    // Only ticked rows drag.
    std::unique_ptr<QMimeData> unticked(pane->model().mimeData({pane->model().index(2)}));
    EXPECT_FALSE(unticked);

    // Sound is row 3. Its link gets the order after the highest one, 2 + 1 = 3, and the row moves
    // up to the end of the ticked block, ahead of Camera.
    ASSERT_TRUE(pane->model().setData(pane->model().index(3), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(paneRows(*pane), QStringLiteral("Grip+ Art+ Sound+ Camera"));
    EXPECT_EQ(f.links(), QStringLiteral("grip:1 art:2 sound:3"));
    // Unticks Art, which goes back among the unticked rows at its place by title, before Camera.
    ASSERT_TRUE(pane->model().setData(pane->model().index(1), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_EQ(paneRows(*pane), QStringLiteral("Grip+ Sound+ Art Camera"));
    // Only rows 0 and 1 are ticked, so a drop at 4 is brought back to the end of that block. The
    // orders are then numbered afresh: Sound goes from 3 to 1 and Grip from 1 to 2. The dragged
    // string names the link by its key, not by its row.
    EXPECT_TRUE(pane->model().acceptDrop({QStringLiteral("DepartmentGroupDepartment:l-grip")}, 4));
    EXPECT_EQ(paneRows(*pane), QStringLiteral("Sound+ Grip+ Art Camera"));
    EXPECT_EQ(f.links(), QStringLiteral("sound:1 grip:2"));
    test::saveScreenshot(&shown.window, QStringLiteral("list_editors/strip_type_departments"));

    // Meal carries nothing: every department unticked by title.
    pane = selectType(shown, 0);
    EXPECT_EQ(paneRows(*pane), QStringLiteral("Art Camera Grip Sound"));
    // A non-owner ticks but does not reorder.
    f.file.production().currentUser()->setFileOwnerFlag(0);
    // Loads Travel again now that the user is no owner. Grip stands at row 1 after the earlier
    // drop, so a drop at 0 would be a real move and the refusal is not just a drop in place.
    pane = selectType(shown, 1);
    EXPECT_FALSE(pane->model().acceptDrop({QStringLiteral("DepartmentGroupDepartment:l-grip")}, 0));
}

TEST(StripTypeDepartmentsPane, FollowsTheDepartmentsEditorKeepingTheSelectedType) {
    TypeDepartmentsFixture f;
    StripTypesWindow shown(f);
    StripTypeDepartmentsPane* pane = selectType(shown, 1);
    ASSERT_TRUE(pane);
    ASSERT_EQ(paneRows(*pane), QStringLiteral("Grip+ Art+ Camera Sound"));
    // A second window on the same production file. The test never refreshes the strip types window
    // itself, so what the pane shows below comes from the changes made in this editor.
    DepartmentsWindowController departments(&f.file.production(), &f.master.masterData(),
                                            QStringLiteral("u1"), false);
    departments.setAttribute(Qt::WA_DeleteOnClose, false);
    departments.refreshView();
    departments.show();
    DepartmentsViewController* editor = departments.contentViewController();
    // Key of the one selected type, or an empty string when none or several rows are selected, so
    // a lost selection fails the comparison.
    const auto selectedType = [&shown] {
        const QModelIndexList selected =
            shown.content()->tableView()->selectionModel()->selectedRows();
        return selected.size() == 1 ? shown.content()->list().keyAt(selected.first().row())
                                    : QString();
    };

    // Added, then deleted: the pane lists what the file holds, the type still selected.
    editor->cmdAddDepartment()->click();
    ASSERT_TRUE(editor->departmentSheet());
    editor->departmentSheet()->tfTitle()->setText(QStringLiteral("Props"));
    editor->departmentSheet()->cmdSave()->click();
    pane = qobject_cast<StripTypeDepartmentsPane*>(shown.content()->sidePane());
    ASSERT_TRUE(pane);
    // Props is linked to no type, so it appears unticked and by title, between Camera and Sound.
    EXPECT_EQ(paneRows(*pane), QStringLiteral("Grip+ Art+ Camera Props Sound"));
    EXPECT_EQ(selectedType(), QStringLiteral("travel"));
    EXPECT_TRUE(pane->isVisible());
    // Looked up by key because the rows of the editor have changed since Props was added.
    editor->tvDepartments()->selectionModel()->select(
        editor->departmentsModel().index(editor->departments().rowOf(QStringLiteral("cam"))),
        QItemSelectionModel::ClearAndSelect);
    ASSERT_TRUE(editor->cmdDeleteDepartment()->isVisible());
    editor->cmdDeleteDepartment()->click();
    ASSERT_TRUE(editor->popover());
    qobject_cast<AlertViewController*>(editor->popover()->contentWidget())->button(2)->click();
    EXPECT_EQ(paneRows(*pane), QStringLiteral("Grip+ Art+ Props Sound"));
    EXPECT_EQ(selectedType(), QStringLiteral("travel"));

    // Renamed: its row is repainted with the new title.
    test::SignalRecorder repainted(static_cast<QAbstractItemModel&>(pane->model()),
                                   &QAbstractItemModel::dataChanged);
    test::doubleClickRow(editor->tvDepartments(),
                         editor->departments().rowOf(QStringLiteral("grip")));
    ASSERT_TRUE(editor->departmentSheet());
    editor->departmentSheet()->tfTitle()->setText(QStringLiteral("Grips"));
    editor->departmentSheet()->cmdSave()->click();
    EXPECT_EQ(paneRows(*pane), QStringLiteral("Grips+ Art+ Props Sound"));
    // Exactly one repaint, for row 0 where Grip stands: the new title reaches the pane as a change
    // of that row.
    ASSERT_EQ(repainted.count(), 1);
    EXPECT_EQ(repainted.firstArguments().front().row(), 0);
    departments.close();
}

TEST(StripTypeDepartmentsPane, ATickedDepartmentIsScrolledIntoViewBeforeTheQuestion) {
    TypeDepartmentsFixture f;
    // Makes the list longer than the view. The departments d01 to d40 take orders 5 to 44, after
    // the four seeded ones, and their links take 3 to 42, after Grip and Art. That gives 42 ticked
    // rows, 0 to 41, with Camera at row 42 and Sound at row 43. The zero padding keeps the order
    // of the titles equal to that of the numbers.
    for (int n = 1; n <= 40; ++n) {
        const QString key = QStringLiteral("d%1").arg(n, 2, 10, QLatin1Char('0'));
        f.file.execute(
            "INSERT INTO tblDepartment (DepartmentUUID, Title, SortOrder, DeletedFlag) VALUES "
            "(?, ?, ?, 0)",
            {key, QStringLiteral("Department %1").arg(key), QString::number(n + 4)});
        f.file.execute(
            "INSERT INTO tblDepartmentGroupDepartment (DepartmentGroupDepartmentUUID, "
            "DepartmentGroupUUID, DepartmentUUID, SortOrder, DeletedFlag) VALUES (?, 'travel', "
            "?, ?, 0)",
            {QStringLiteral("l-") + key, key, QString::number(n + 2)});
    }
    // The question is about the strips of the type, so Travel is given one.
    f.file.execute(
        "INSERT INTO tblStrip (StripUUID, DepartmentGroupUUID, DeletedFlag) VALUES ('s1', "
        "'travel', 0)");
    StripTypesWindow shown(f);
    StripTypeDepartmentsPane* pane = selectType(shown, 1);
    ASSERT_TRUE(pane);
    QListView* table = pane->tvDepartments();
    const QModelIndex sound = pane->model().indexOfDepartment(QStringLiteral("sound"));
    ASSERT_EQ(sound.row(), 43);
    // Checked beforehand, because if the row were already in view the last check would prove
    // nothing about scrolling.
    ASSERT_FALSE(table->visualRect(sound).intersects(table->viewport()->rect()));
    ASSERT_TRUE(pane->model().setData(sound, Qt::Checked, Qt::CheckStateRole));
    ASSERT_TRUE(pane->popover());
    // Looked up again because the tick moved the row: Sound is now the last ticked one, at 42, and
    // Camera has slipped to 43.
    const QModelIndex ticked = pane->model().indexOfDepartment(QStringLiteral("sound"));
    EXPECT_EQ(ticked.row(), 42);
    // The whole row has to be inside the view, not just an edge of it, while the question is
    // already open.
    EXPECT_TRUE(table->viewport()->rect().contains(table->visualRect(ticked)));
}

TEST(StripTypeDepartmentsPane, UpdateStripsGivesLinkedDepartmentsTheTypesOrderAndTheRestACounter) {
    TypeDepartmentsFixture f;
    // Turns the links round to Art 1, Grip 2. Grip's own department order is 3, so a strip that
    // ends up with 2 must have taken it from the type.
    f.file.execute(
        "UPDATE tblDepartmentGroupDepartment SET SortOrder = CASE DepartmentUUID WHEN 'art' THEN 1 "
        "ELSE 2 END");
    // Two live strips of Travel, one deleted strip of it and one of another type. The last two
    // have to keep their numbers.
    f.file.execute(
        "INSERT INTO tblStrip (StripUUID, DepartmentGroupUUID, DeletedFlag) VALUES ('s1', "
        "'travel', 0), ('s2', 'travel', 0), ('gone', 'travel', 1), ('other', 'meal', 0)");
    // s1 lists Grip, Camera, Art; s2 Camera, Sound.
    f.file.execute(
        "INSERT INTO tblStripDepartment (StripDepartmentUUID, StripUUID, DepartmentUUID, "
        "SortOrder, DeletedFlag) VALUES ('s1-grip', 's1', 'grip', 1, 0), ('s1-cam', 's1', 'cam', "
        "2, 0), ('s1-art', 's1', 'art', 3, 0), ('s2-cam', 's2', 'cam', 1, 0), ('s2-sound', 's2', "
        "'sound', 2, 0), ('gone-cam', 'gone', 'cam', 1, 0), ('other-cam', 'other', 'cam', 9, 0)");
    StripTypesWindow shown(f);
    StripTypeDepartmentsPane* pane = selectType(shown, 1);
    ASSERT_TRUE(pane && pane->cmdUpdateStrips()->isVisible());
    test::SignalRecorder spy(f.file.production().changes<kestrin::StripChanges>(),
                             &kestrin::StripChanges::stripTypeDepartmentSortOrderChange);
    // In s1, Art and Grip take 1 and 2 from the type and Camera, which is not linked, takes the
    // first counter value, 5. In s2, Camera takes 6 and Sound 7, since the counter does not start
    // again for the second strip.
    pane->cmdUpdateStrips()->click();
    // The counter starts above the highest department order (4) and runs on across strips.
    EXPECT_EQ(
        f.file.queryText("SELECT group_concat(StripDepartmentUUID || ':' || SortOrder, ' ') "
                         "FROM (SELECT * FROM tblStripDepartment ORDER BY "
                         "StripDepartmentUUID)"),
        QStringLiteral("gone-cam:1 other-cam:9 s1-art:1 s1-cam:5 s1-grip:2 s2-cam:6 s2-sound:7"));
    // One signal for each strip that was updated; the deleted strip and the one of Meal send none.
    EXPECT_EQ(spy.count(), 2);
    ASSERT_TRUE(pane->popover());
    auto* alert = qobject_cast<AlertViewController*>(pane->popover()->contentWidget());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message(), QStringLiteral("2 strips updated."));
}

TEST(StripTypeDepartmentsPane,
     TheAddAnswerAttachesOnlyCrewHoldingATypesRoleAndTheRemoveAnswerDetaches) {
    TypeDepartmentsFixture f;
    // Travel's roles are 1, 3 and 6. Strip s1 is on a day of the unit's active board and has
    // Sound already; s2 has not.
    f.file.execute(
        "INSERT INTO tblStrip (StripUUID, DepartmentGroupUUID, DeletedFlag) VALUES ('s1', "
        "'travel', 0), ('s2', 'travel', 0)");
    f.file.execute(
        "INSERT INTO tblStripDepartment (StripDepartmentUUID, StripUUID, DepartmentUUID, "
        "SortOrder, DeletedFlag) VALUES ('s1-sound', 's1', 'sound', 7, 0)");
    // The unit also has an inactive board, on which s2 is placed as well, to show that crew are
    // attached on the active one only.
    f.file.execute(
        "INSERT INTO tblStripBoard (StripBoardUUID, UnitUUID, ActiveFlag, DeletedFlag) VALUES "
        "('board', 'unit', 1, 0), ('old', 'unit', 0, 0)");
    f.file.execute(
        "INSERT INTO tblStripBoardDay (StripBoardDayUUID, StripBoardUUID, DeletedFlag) VALUES "
        "('day', 'board', 0), ('old-day', 'old', 0)");
    f.file.execute(
        "INSERT INTO tblStripBoardDayStrip (StripBoardDayStripUUID, StripBoardDayUUID, "
        "StripUUID, DeletedFlag) VALUES ('p1', 'day', 's1', 0), ('p2', 'day', 's2', 0), ('p3', "
        "'old-day', 's2', 0)");
    // Four members, one of whom qualifies. The mixer is in Sound with role 3, which Travel has.
    // The boom is in Sound with role 2, which Travel lacks. "plain" is in Sound without a role.
    // The grip has a fitting role, 1, but is in another department.
    f.file.execute(
        "INSERT INTO tblUnitParticipant (UnitParticipantUUID, UnitUUID, ParticipantUUID, "
        "DepartmentUUID, DeletedFlag) VALUES ('m-mixer', 'unit', 'mixer', 'sound', 0), "
        "('m-boom', 'unit', 'boom', 'sound', 0), ('m-plain', 'unit', 'plain', 'sound', 0), "
        "('m-grip', 'unit', 'grip-op', 'grip', 0)");
    f.file.execute(
        "INSERT INTO tblUnitParticipantRole (UnitParticipantRoleUUID, UnitParticipantUUID, "
        "UnitRoleType, DeletedFlag) VALUES ('r-mixer', 'm-mixer', 3, 0), ('r-boom', 'm-boom', 2, "
        "0), ('r-grip', 'm-grip', 1, 0)");
    StripTypesWindow shown(f);
    StripTypeDepartmentsPane* pane = selectType(shown, 1);
    ASSERT_TRUE(pane);
    ASSERT_TRUE(pane->model().setData(pane->model().index(3), Qt::Checked, Qt::CheckStateRole));
    ASSERT_TRUE(pane->popover());
    auto* question = qobject_cast<AlertViewController*>(pane->popover()->contentWidget());
    ASSERT_TRUE(question);
    EXPECT_EQ(question->message(),
              QStringLiteral("Would you like to add the department to all strips of this type?"));
    // Button 1 is Yes. s1 already lists Sound and keeps its order 7, while s2 gets a new entry
    // with 3, the order of the link the tick has just made after Grip and Art.
    question->button(1)->click();
    EXPECT_EQ(f.file.queryText("SELECT group_concat(StripUUID || ':' || SortOrder, ' ') FROM "
                               "(SELECT * FROM tblStripDepartment WHERE DepartmentUUID = 'sound' "
                               "AND DeletedFlag = 0 ORDER BY StripUUID)"),
              QStringLiteral("s1:7 s2:3"));
    // Only the mixer holds one of the type's roles; the inactive board gets no one.
    EXPECT_EQ(f.file.queryText("SELECT group_concat(c.StripBoardUUID || ':' || c.ParticipantUUID, "
                               "' ') FROM tblStripBoardStripDepartmentParticipant c JOIN "
                               "tblStripDepartment d ON d.StripDepartmentUUID = "
                               "c.StripDepartmentUUID WHERE d.StripUUID = 's2'"),
              QStringLiteral("board:mixer"));
    // The entry s1 had before is left as it was: crew are attached only to an entry that this
    // answer creates.
    EXPECT_EQ(f.file.queryInteger("SELECT COUNT(*) FROM tblStripBoardStripDepartmentParticipant "
                                  "WHERE StripDepartmentUUID = 's1-sound'"),
              0);

    // Unticked, with No the strips keep it; with Yes it goes from each strip.
    ASSERT_TRUE(pane->model().setData(pane->model().index(2), Qt::Unchecked, Qt::CheckStateRole));
    question = qobject_cast<AlertViewController*>(pane->popover()->contentWidget());
    ASSERT_TRUE(question);
    // Button 2 is No. Sound has left the type by now, but both strip entries remain.
    question->button(2)->click();
    EXPECT_EQ(f.file.queryInteger("SELECT COUNT(*) FROM tblStripDepartment WHERE DepartmentUUID "
                                  "= 'sound' AND DeletedFlag = 0"),
              2);
    ASSERT_EQ(paneRows(*pane), QStringLiteral("Grip+ Art+ Camera Sound"));
    // Ticked once more only so that it can be unticked with the other answer. No is chosen here,
    // so the strips are not touched by this step.
    ASSERT_TRUE(pane->model().setData(pane->model().index(3), Qt::Checked, Qt::CheckStateRole));
    question = qobject_cast<AlertViewController*>(pane->popover()->contentWidget());
    ASSERT_TRUE(question);
    question->button(2)->click();
    ASSERT_EQ(paneRows(*pane), QStringLiteral("Grip+ Art+ Sound+ Camera"));
    ASSERT_TRUE(pane->model().setData(pane->model().index(2), Qt::Unchecked, Qt::CheckStateRole));
    question = qobject_cast<AlertViewController*>(pane->popover()->contentWidget());
    ASSERT_TRUE(question);
    EXPECT_EQ(
        question->message(),
        QStringLiteral("Would you like to remove the department from all strips of this type?"));
    question->button(1)->click();
    // Yes removes the entry from both strips, including the one in s1 that was there before the
    // type ever had Sound.
    EXPECT_EQ(f.file.queryInteger("SELECT COUNT(*) FROM tblStripDepartment WHERE DepartmentUUID "
                                  "= 'sound' AND DeletedFlag = 0"),
              0);
    // The mixer's attachment to the entry in s2 goes with it, so no live crew row is left behind.
    EXPECT_EQ(f.file.queryInteger("SELECT COUNT(*) FROM tblStripBoardStripDepartmentParticipant "
                                  "WHERE DeletedFlag = 0"),
              0);
}

TEST(StripTypeDepartmentsPane, WithTheBoxATickReachesOnlyAnExistingMasterTypeOfTheKey) {
    TypeDepartmentsFixture f;
    f.master.execute("DELETE FROM tblMasterDepartment");
    // The master department differs from the production Grip in both key and case, so the untick
    // below has to find it by title.
    f.master.execute(
        "INSERT INTO tblMasterDepartment (MasterDepartmentUUID, TarvoSystemUserUUID, Title, "
        "SortOrder, DeletedFlag) VALUES ('m-grip', 'u1', 'GRIP', 4, 0)");
    f.master.execute(
        "INSERT INTO tblMasterDepartmentGroupDepartment (MasterDepartmentGroupDepartmentUUID, "
        "MasterDepartmentGroupUUID, MasterDepartmentUUID, SortOrder, DeletedFlag) VALUES "
        "('ml-grip', 'travel', 'm-grip', 1, 0)");
    // Live master links as "type key:department title:order". The titles come from the join, since
    // a master department made by a tick has a key the test does not know.
    const auto masterLinks = [&f] {
        return f.master.queryText(
            "SELECT ifnull(group_concat(l.MasterDepartmentGroupUUID || ':' || d.Title || ':' || "
            "l.SortOrder, ' '), '') FROM tblMasterDepartmentGroupDepartment l JOIN "
            "tblMasterDepartment d ON d.MasterDepartmentUUID = l.MasterDepartmentUUID WHERE "
            "l.DeletedFlag = 0");
    };
    StripTypesWindow shown(f);
    StripTypeDepartmentsPane* pane = selectType(shown, 1);
    ASSERT_TRUE(pane);
    ASSERT_TRUE(pane->model().setData(pane->model().index(3), Qt::Checked, Qt::CheckStateRole));
    // The type 'travel' exists in the master under the same key, so the tick links Sound there
    // with order 0, first making the master department Sound, which did not exist.
    EXPECT_EQ(masterLinks(), QStringLiteral("travel:GRIP:1 travel:Sound:0"));
    // Untick: the master type of the title loses its link to the department of the title.
    ASSERT_TRUE(pane->model().setData(pane->model().index(0), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_EQ(masterLinks(), QStringLiteral("travel:Sound:0"));
    // Meal's master type is another key: no orphan link, no new master department.
    pane = selectType(shown, 0);
    // Row 1 of Meal is Camera. The master has a "MEAL", but its key is 'm-meal' and not 'meal', so
    // this tick leaves the master alone.
    ASSERT_TRUE(pane->model().setData(pane->model().index(1), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(masterLinks(), QStringLiteral("travel:Sound:0"));
    // The two are GRIP and the Sound made by the first tick; no Camera has been added.
    EXPECT_EQ(f.master.queryInteger("SELECT COUNT(*) FROM tblMasterDepartment"), 2);
}

// The departments of a master type in their order, "title:order".
QString masterTypeLinks(StripTypesFixture& f, const char* typeTitle) {
    // Gives an empty string both when there is no master type of the title and when the type has
    // no live links.
    return f.master.queryText(
        "SELECT ifnull(group_concat(Title || ':' || SortOrder, ' '), '') FROM (SELECT d.Title, "
        "l.SortOrder FROM tblMasterDepartmentGroupDepartment l JOIN tblMasterDepartment d ON "
        "d.MasterDepartmentUUID = l.MasterDepartmentUUID JOIN tblMasterDepartmentGroup g ON "
        "g.MasterDepartmentGroupUUID = l.MasterDepartmentGroupUUID WHERE g.Title = ? AND "
        "l.DeletedFlag = 0 ORDER BY l.SortOrder)",
        {QLatin1String(typeTitle)});
}

// Drops the ticked row `from` above row `to` as the list view hands a drag to its model.
void dragDepartment(StripTypeDepartmentsPane& pane, int from, int to) {
    std::unique_ptr<QMimeData> dragged(pane.model().mimeData({pane.model().index(from)}));
    // A failed assertion returns from this helper only. The test goes on, and its next comparison
    // fails too because nothing was moved.
    ASSERT_TRUE(dragged);
    // Row `to` with an invalid parent means between the rows, above `to`, and not onto an item.
    pane.model().dropMimeData(dragged.get(), Qt::MoveAction, to, 0, QModelIndex());
}

TEST(StripTypeDepartmentsPane, WithTheBoxADragGivesTheMasterTypeOfTheTitleTheTypesOrder) {
    TypeDepartmentsFixture f;
    // The master "TRAVEL" is of another key; it carries Grip and Hair, which the production type
    // does not, and the master list has no Art.
    f.master.execute("DELETE FROM tblMasterDepartmentGroup");
    f.master.execute("DELETE FROM tblMasterDepartment");
    f.master.execute(
        "INSERT INTO tblMasterDepartmentGroup (MasterDepartmentGroupUUID, TarvoSystemUserUUID, "
        "Title, DeletedFlag) VALUES ('m-travel', 'u1', 'TRAVEL', 0)");
    // The highest order here is 7, which is why the Art added by the drag is expected at 8.
    f.master.execute(
        "INSERT INTO tblMasterDepartment (MasterDepartmentUUID, TarvoSystemUserUUID, Title, "
        "SortOrder, DeletedFlag) VALUES ('m-grip', 'u1', 'GRIP', 4, 0), ('m-hair', 'u1', 'Hair', "
        "7, 0)");
    // Hair's link has order 5, clear of the 1 and 2 that the drag hands out, so any renumbering of
    // it would show.
    f.master.execute(
        "INSERT INTO tblMasterDepartmentGroupDepartment (MasterDepartmentGroupDepartmentUUID, "
        "MasterDepartmentGroupUUID, MasterDepartmentUUID, SortOrder, DeletedFlag) VALUES "
        "('ml-grip', 'm-travel', 'm-grip', 1, 0), ('ml-hair', 'm-travel', 'm-hair', 5, 0)");
    StripTypesWindow shown(f);
    StripTypeDepartmentsPane* pane = selectType(shown, 1);
    ASSERT_TRUE(pane);

    // Art is row 1 and goes above Grip at row 0, which turns grip:1 art:2 into art:1 grip:2.
    dragDepartment(*pane, 1, 0);
    EXPECT_EQ(paneRows(*pane), QStringLiteral("Art+ Grip+ Camera Sound"));
    EXPECT_EQ(f.links(), QStringLiteral("art:1 grip:2"));
    // The master type follows the production order: Art is linked with 1, and GRIP, matched
    // without regard to case, moves from 1 to 2. Hair is not part of the production type and keeps
    // both its link and its 5.
    EXPECT_EQ(masterTypeLinks(f, "TRAVEL"), QStringLiteral("Art:1 GRIP:2 Hair:5"));
    // The master Art is new, after the highest master order.
    EXPECT_EQ(f.master.queryInteger("SELECT SortOrder FROM tblMasterDepartment WHERE Title = "
                                    "'Art' AND TarvoSystemUserUUID = ?",
                                    {f.master.masterData().currentUserTarvoSystemUUID()}),
              8);
    test::saveScreenshot(&shown.window, QStringLiteral("list_editors/strip_type_departments_drag"));

    // With the box off the master type keeps its order.
    kestrin::setSettingValueForKey(f.master.masterData(), QStringLiteral("N"),
                                   QLatin1String(kestrin::TRStripTypeSaveToMaster));
    // The pane was not reloaded after the setting changed, so an open window follows the new value
    // at the next drop. Grip goes back on top in production only.
    dragDepartment(*pane, 1, 0);
    EXPECT_EQ(f.links(), QStringLiteral("grip:1 art:2"));
    EXPECT_EQ(masterTypeLinks(f, "TRAVEL"), QStringLiteral("Art:1 GRIP:2 Hair:5"));
}

TEST(StripTypeDepartmentsPane, WithTheBoxADragMakesTheMasterTypeOfTheTitleWhenThereIsNone) {
    TypeDepartmentsFixture f;
    // Both master lists are emptied, so the drag has to make the type as well as its departments.
    f.master.execute("DELETE FROM tblMasterDepartmentGroup");
    f.master.execute("DELETE FROM tblMasterDepartment");
    StripTypesWindow shown(f);
    StripTypeDepartmentsPane* pane = selectType(shown, 1);
    ASSERT_TRUE(pane);
    dragDepartment(*pane, 1, 0);
    // The new master type and its departments take the production titles as they are written
    // there, and the order the drag has just set.
    EXPECT_EQ(masterTypeLinks(f, "Travel"), QStringLiteral("Art:1 Grip:2"));
    EXPECT_EQ(f.master.queryText("SELECT group_concat(TarvoSystemUserUUID, ' ') FROM "
                                 "tblMasterDepartmentGroup"),
              f.master.masterData().currentUserTarvoSystemUUID());
    // The type is found by title at the next drag: no second master type.
    dragDepartment(*pane, 1, 0);
    EXPECT_EQ(masterTypeLinks(f, "Travel"), QStringLiteral("Grip:1 Art:2"));
    // Counts deleted rows too, so a type dropped and made again would be noticed as well as a
    // plain duplicate.
    EXPECT_EQ(f.master.queryInteger("SELECT COUNT(*) FROM tblMasterDepartmentGroup"), 1);
}

TEST(StripTypeDepartmentsPane, TheMasterPaneTicksMasterDepartmentsAndUpdatesNoStrips) {
    TypeDepartmentsFixture f;
    f.master.execute("DELETE FROM tblMasterDepartment");
    // Sound has the lower order but comes after Art by title. The first reading, "Art Sound",
    // therefore shows that unticked rows go by title here too.
    f.master.execute(
        "INSERT INTO tblMasterDepartment (MasterDepartmentUUID, TarvoSystemUserUUID, Title, "
        "SortOrder, DeletedFlag) VALUES ('m-sound', 'u1', 'Sound', 1, 0), ('m-art', 'u1', 'Art', "
        "2, 0)");
    // Master mode without a production file: the pane works on the master tables alone.
    ListEditorWindowController window(stripTypesKind(), nullptr, &f.master.masterData(),
                                      QStringLiteral("u1"), true);
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.refreshView();
    window.show();
    ListEditorViewController* content = window.contentViewController();
    ASSERT_EQ(content->list().titleAt(1), QStringLiteral("Travel"));
    content->tableView()->selectionModel()->select(content->model().index(1),
                                                   QItemSelectionModel::ClearAndSelect);
    auto* pane = qobject_cast<StripTypeDepartmentsPane*>(content->sidePane());
    ASSERT_TRUE(pane);
    // A master type has no strips of its own to update, so the button is not offered.
    EXPECT_FALSE(pane->cmdUpdateStrips()->isVisible());
    EXPECT_EQ(paneRows(*pane), QStringLiteral("Art Sound"));
    const auto masterLinks = [&f] {
        return f.master.queryText(
            "SELECT ifnull(group_concat(MasterDepartmentUUID || ':' || SortOrder, ' '), '') FROM "
            "tblMasterDepartmentGroupDepartment WHERE MasterDepartmentGroupUUID = 'travel' AND "
            "DeletedFlag = 0");
    };
    // A master tick stores order 0 and leaves the row where it was until the next load.
    ASSERT_TRUE(pane->model().setData(pane->model().index(1), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(paneRows(*pane), QStringLiteral("Art Sound+"));
    EXPECT_EQ(masterLinks(), QStringLiteral("m-sound:0"));
    // Goes to row 0 and back to row 1. Selecting the row that is already selected changes nothing,
    // so the pane would not be loaded again.
    const auto reselect = [content] {
        for (const int row : {0, 1}) {
            content->tableView()->selectionModel()->select(content->model().index(row),
                                                           QItemSelectionModel::ClearAndSelect);
        }
        return qobject_cast<StripTypeDepartmentsPane*>(content->sidePane());
    };
    pane = reselect();
    ASSERT_TRUE(pane);
    EXPECT_EQ(paneRows(*pane), QStringLiteral("Sound+ Art"));
    // The load also numbers the links from 1, so the 0 stored by the tick has become 1.
    EXPECT_EQ(masterLinks(), QStringLiteral("m-sound:1"));
    // Ticked just now, Art comes first at the next load.
    ASSERT_TRUE(pane->model().setData(pane->model().index(1), Qt::Checked, Qt::CheckStateRole));
    // Art's new link has order 0 and Sound's has 1, but the rows stay where they are. The next
    // load sorts by those orders, puts Art first and numbers the two 1 and 2.
    EXPECT_EQ(paneRows(*pane), QStringLiteral("Sound+ Art+"));
    pane = reselect();
    ASSERT_TRUE(pane);
    EXPECT_EQ(paneRows(*pane), QStringLiteral("Art+ Sound+"));
    // An untick keeps the row's place too.
    ASSERT_TRUE(pane->model().setData(pane->model().index(0), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_EQ(paneRows(*pane), QStringLiteral("Art Sound+"));
    // Unticking Art does not close the gap at once: Sound keeps the 2 it got at the last load.
    EXPECT_EQ(masterLinks(), QStringLiteral("m-sound:2"));
    // The production links are as they were seeded, so none of the master ticks reached the
    // production file.
    EXPECT_EQ(f.links(), QStringLiteral("grip:1 art:2"));
    window.close();
}

}  // namespace
}  // namespace tarvo
