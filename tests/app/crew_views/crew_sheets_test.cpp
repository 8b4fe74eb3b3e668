// The participant editor, unit member editor and crew selection sheets offscreen on a real
// production file: what they show, a pick saved through the table, and their pictures.

#include "app/crew_views/contact_fields_view.h"
#include "app/crew_views/crew_selection_model.h"
#include "app/crew_views/participants_add_edit_participant_view_controller.h"
#include "app/crew_views/unit_add_edit_participant_view_controller.h"
#include "app/crew_views/unit_add_edit_participant_view_controller_delegate.h"
#include "app/crew_views/unit_select_participants_view_controller.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/send_notification_participant_cell_view.h"
#include "app/shell/dialogs/sheet_host.h"
#include "brannock/views/drop_image_view.h"
#include "crew_strips_fixture.h"
#include "kestrin/calendar/unit_role_queries.h"
#include "kestrin/records/participant.h"
#include "support/app/model_checking.h"
#include "support/app/widget_waiting.h"
#include "support/files/master_file.h"
#include "support/screenshot.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QImage>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <optional>

namespace tarvo {
namespace {

// Opens the crew sheets on a production file, works them through their own fields, buttons and
// table models, and compares the outcome with the selection's entries and the file's rows. Small
// delegates count what a sheet hands back, which is how the tests tell a refused Save from an
// accepted one. Text set from code does not end a field's editing, so tests that use setText emit
// editingFinished themselves before they look at the result. Some tests also save pictures of the
// sheets, and several of these are searched for the text they should show.
class SavedMember : public UnitAddEditParticipantViewControllerDelegate {
public:
    void unitAddEditParticipantViewControllerDidCancel(
        UnitAddEditParticipantViewController*) override {
        ++cancelled;
    }
    void unitAddEditParticipantViewControllerDidSave(
        UnitAddEditParticipantViewController*) override {
        ++saved;
    }
    int cancelled = 0;
    int saved = 0;
};

// The crew selection's delegate: counts the hand-overs and keeps the sheet handed.
class PickedCrew : public UnitSelectParticipantsViewDelegate {
public:
    void unitSelectParticipantsDidSave(UnitSelectParticipantsViewController* handed) override {
        ++saved;
        sheet = handed;
    }
    int saved = 0;
    // Points at the sheet that called and does not own it; null until the first hand-over.
    UnitSelectParticipantsViewController* sheet = nullptr;
};

class CrewSheetsTest : public test::CrewStripsTest {
protected:
    // The person made in an editor from a sheet, last-named "Fors".
    QString personNamedFors() {
        // The editor makes the new person's key, so a test cannot know it beforehand and looks the
        // person up by last name. This relies on one person at most having that name.
        return f.file().queryText(
            "SELECT ParticipantUUID FROM tblParticipant WHERE LastName = 'Fors'");
    }
};

TEST_F(CrewSheetsTest, EditorsOffscreen) {
    const QString person = f.addParticipant(QStringLiteral("Anna"), QStringLiteral("Smith"));
    // The membership starts with one role, department head. The reviewer ticked further down makes
    // the two live roles expected at the end.
    const QString membership =
        f.addMembership(person, f.mainUnitUUID, camera, kestrin::kUnitRoleDepartmentHead);

    ParticipantsAddEditParticipantViewController participantSheet(
        &f.production(), nullptr,
        kestrin::getRecordForUUID<kestrin::Participant>(f.production(), person), nullptr);
    participantSheet.show();
    EXPECT_EQ(participantSheet.cmdSave()->text(), QStringLiteral("Done"));
    // Without a photo the system's generic user image.
    const QPixmap generic = SendNotificationParticipantCellView::genericUserImage(128).scaled(
        participantSheet.photo()->size(), Qt::KeepAspectRatio);
    EXPECT_EQ(participantSheet.photo()->pixmap().toImage(), generic.toImage());
    const test::Screenshot participant =
        test::saveScreenshot(&participantSheet, QStringLiteral("crew_views/participant_editor"));
    EXPECT_TRUE(participant.shows(QStringLiteral("Anna")));
    EXPECT_TRUE(participant.shows(QStringLiteral("Smith")));

    SavedMember delegate;
    UnitAddEditParticipantViewController memberSheet(f.production(), nullptr, member(membership));
    memberSheet.setDelegate(&delegate);
    memberSheet.show();
    EXPECT_TRUE(memberSheet.roleBox(RoleBox::DepartmentHead)->isChecked());
    // Greyed by the role rules while department head is on.
    EXPECT_FALSE(memberSheet.roleBox(RoleBox::PaperworkPA)->isEnabled());
    EXPECT_EQ(memberSheet.cmbDepartment()->currentText(), QStringLiteral("Camera"));
    const test::Screenshot member =
        test::saveScreenshot(&memberSheet, QStringLiteral("crew_views/unit_member_editor"));
    EXPECT_TRUE(member.shows(QStringLiteral("Camera")));
    // The share box marks the person for an invitation and takes the mark back.
    ASSERT_TRUE(memberSheet.chkShareProjectData()->isEnabled());
    memberSheet.chkShareProjectData()->click();
    EXPECT_TRUE(memberSheet.chkShareProjectData()->isChecked());
    // Not a count: f.count hands back the number the query yields, here the status itself, 1 for
    // marked and 0 for not.
    const char* status = "SELECT DataSharingStatus FROM tblParticipant WHERE ParticipantUUID = ?";
    // Read before Save is clicked, so the share box writes to the file at once and does not wait
    // for the sheet to be saved.
    EXPECT_EQ(f.count(status, {person}), 1);
    memberSheet.chkShareProjectData()->click();
    EXPECT_FALSE(memberSheet.chkShareProjectData()->isChecked());
    EXPECT_EQ(f.count(status, {person}), 0);
    // The reviewer box goes together with department head, so ticking it leaves the first role in
    // place.
    memberSheet.roleBox(RoleBox::CallSheetReviewer)->click();
    EXPECT_TRUE(memberSheet.roleBox(RoleBox::CallSheetReviewer)->isChecked());
    memberSheet.cmdSave()->click();
    EXPECT_EQ(delegate.saved, 1);
    EXPECT_EQ(liveRoles(membership), 2);
}

TEST_F(CrewSheetsTest, CrewSelectionOffscreen) {
    const QString person = f.addParticipant(QStringLiteral("Bo"), QStringLiteral("Berg"));
    f.file().execute(
        "INSERT INTO tblDepartmentParticipantTitle (DepartmentParticipantTitleUUID, DeletedFlag, "
        "DepartmentUUID, Title, SortOrder, AboveTheLineFlag) VALUES ('grip', 0, ?, 'Grip', 1, 0)",
        {camera});
    // The camera department given here becomes the department of the listed rows, which is why
    // column 2 shows Camera without anyone choosing it.
    UnitSelectParticipantsViewController sheet(f.production(), nullptr, f.mainUnitUUID, camera);
    PickedCrew delegate;
    sheet.setDelegate(&delegate);
    sheet.show();
    QAbstractItemModel* model = sheet.tableView()->model();
    // The search applies when its editing ends, not at each key.
    sheet.searchField()->setText(QStringLiteral("berg"));
    // Still the full list, Bo and the fixture's people, although the field already holds the
    // search text.
    EXPECT_GT(model->rowCount(), 1);
    Q_EMIT sheet.searchField()->editingFinished();
    ASSERT_EQ(model->rowCount(), 1);
    EXPECT_EQ(model->data(model->index(0, 1)).toString(), QStringLiteral("Bo Berg"));
    EXPECT_EQ(model->data(model->index(0, 2)).toString(), QStringLiteral("Camera"));
    // The add-to-strips box's title is all red.
    const QModelIndex strips = model->index(0, CrewSelectionModel::Strips);
    EXPECT_FALSE(model->data(strips).toString().isEmpty());
    EXPECT_EQ(model->data(strips, Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    // The name column gives no colour of its own and leaves it to the view, so the red belongs to
    // the strips column.
    EXPECT_FALSE(model->data(model->index(0, 1), Qt::ForegroundRole).isValid());
    // Picks the row by its first column. Department and role are already filled in by default, so
    // the title is the one thing left for Save to refuse.
    ASSERT_TRUE(model->setData(model->index(0, 0), Qt::Checked, Qt::CheckStateRole));
    sheet.cmdSave()->click();
    ASSERT_TRUE(sheet.popover());
    auto* alert = qobject_cast<AlertViewController*>(sheet.popover()->contentWidget());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->alertName(), QStringLiteral("messageOnly"));
    EXPECT_EQ(alert->title(), QStringLiteral("Save Selected Crew"));
    EXPECT_EQ(alert->message(),
              QStringLiteral("Be sure to select the Title for all selected crew."));
    EXPECT_EQ(alert->buttonCaption(1), QStringLiteral("Ok"));
    // Beside the refused row.
    const QRect row = sheet.tableView()->visualRect(model->index(0, 0));
    const QPoint rowOnScreen =
        sheet.tableView()->viewport()->mapToGlobal(QPoint(row.left(), row.center().y()));
    // The popover's left edge must lie to the right of where the row begins. Both are taken in
    // screen coordinates, as the popover is a window of its own.
    EXPECT_GT(sheet.popover()->geometry().left(), rowOnScreen.x());
    // Taken while the alert is still up; the picture is searched for its texts after the alert has
    // been closed.
    const test::Screenshot shot =
        test::saveScreenshot(&sheet, QStringLiteral("crew_views/crew_selection"));
    alert->alertPanelButtonClicked(1);
    EXPECT_FALSE(sheet.popover());
    EXPECT_TRUE(shot.shows(QStringLiteral("Bo Berg")));
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Add Production/Crew"));
    EXPECT_TRUE(shot.shows(QStringLiteral("Select Production/Crew for Main Unit")));
    // Sets the title on the selection directly, without the table's title cell. The search still
    // narrows the list to Bo, so the front entry is the ticked one.
    sheet.selection().chooseTitle(*sheet.selection().participants().front(),
                                  QStringLiteral("grip"));
    // The refused Save must not have reached the delegate, so the count of one below comes from
    // the second click alone.
    EXPECT_EQ(delegate.saved, 0);
    sheet.cmdSave()->click();
    // The sheet hands itself to its delegate with the pick, and writes nothing itself.
    EXPECT_EQ(delegate.saved, 1);
    EXPECT_EQ(delegate.sheet, &sheet);
    ASSERT_EQ(sheet.participants().size(), 1U);
    EXPECT_TRUE(sheet.participants().front()->selected);
    EXPECT_EQ(sheet.participants().front()->titleUUID, QStringLiteral("grip"));
    // The person has no membership yet: making it is left to whoever receives the sheet.
    EXPECT_EQ(
        f.count("SELECT COUNT(*) FROM tblUnitParticipant WHERE ParticipantUUID = ?", {person}), 0);
}

// The add-to-strips box draws its title in red, selected or not, and its tick in the view's own
// colour.
TEST_F(CrewSheetsTest, TheAddToStripsTitleIsRedAndItsTickIsNot) {
    f.addParticipant(QStringLiteral("Bo"), QStringLiteral("Berg"));
    UnitSelectParticipantsViewController sheet(f.production(), nullptr, f.mainUnitUUID, camera);
    sheet.resize(1200, 400);
    sheet.show();
    QTableView* table = sheet.tableView();
    QAbstractItemModel* model = table->model();
    ASSERT_GT(model->rowCount(), 0);
    const QModelIndex strips = model->index(0, CrewSelectionModel::Strips);
    ASSERT_TRUE(model->setData(strips, Qt::Checked, Qt::CheckStateRole));
    table->scrollTo(strips);
    // The first measurement is of the unselected cell, so any selection has to go first. The
    // selected state is measured at the end.
    table->clearSelection();
    // The pixels are read from a picture of the viewport, so the whole cell must lie inside it.
    // Scrolling and layout may need a few turns of the event loop to get there.
    ASSERT_TRUE(test::waitFor(
        [&] { return table->viewport()->rect().contains(table->visualRect(strips)); }));

    // Where the style puts the cell's box and title.
    QStyleOptionViewItem cell;
    cell.initFrom(table->viewport());
    cell.widget = table;
    cell.rect = table->visualRect(strips);
    cell.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    cell.checkState = Qt::Checked;
    cell.text = model->data(strips).toString();
    cell.font = table->font();
    cell.fontMetrics = QFontMetrics(cell.font);
    const QRect box =
        table->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &cell, table);
    const QRect title = table->style()->subElementRect(QStyle::SE_ItemViewItemText, &cell, table);
    // Counts the clearly red pixels in an area of a fresh picture, so each call sees the table as
    // it is then. Pure red (255, 0, 0) counts; grey (200, 200, 200) fails on green and blue, and
    // so does a pale edge pixel such as (255, 128, 128).
    const auto reddish = [table](const QRect& area) {
        const QImage picture = table->viewport()->grab().toImage();
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor pixel = picture.pixelColor(x, y);
                count += pixel.red() > 150 && pixel.green() < 90 && pixel.blue() < 90;
            }
        }
        return count;
    };
    EXPECT_GT(reddish(title), 0);
    // The box is ticked, so its tick is within the measured area and would be counted if it took
    // the title's red.
    EXPECT_EQ(reddish(box), 0);
    test::saveScreenshot(table, QStringLiteral("crew_views/crew_selection_add_to_strips"));
    // A click on the box selects the cell: the title stays red on the selection's colour.
    table->selectionModel()->setCurrentIndex(strips, QItemSelectionModel::ClearAndSelect);
    ASSERT_TRUE(table->selectionModel()->isSelected(strips));
    EXPECT_GT(reddish(title), 0);
    EXPECT_EQ(reddish(box), 0);
    test::saveScreenshot(table, QStringLiteral("crew_views/crew_selection_add_to_strips_selected"));
}

// The lock button lists the saved participants while open; its image tells which way it stands.
TEST_F(CrewSheetsTest, TheLockOpensToTheSavedParticipantsAndShowsItsState) {
    test::MasterFile master;
    master.execute(
        "INSERT INTO tblMasterParticipant (MasterParticipantUUID, DeletedFlag, FirstName, "
        "LastName) VALUES ('saved-1', 0, 'Sara', 'Smithson')");
    UnitSelectParticipantsViewController sheet(f.production(), &master.masterData(), f.mainUnitUUID,
                                               camera);
    sheet.show();
    QToolButton* lock = sheet.cmdUnlock();
    ASSERT_TRUE(lock);
    EXPECT_EQ(lock->objectName(), QStringLiteral("cmdUnlock"));
    EXPECT_TRUE(lock->isCheckable());
    // Copies of one icon share a cache key, so this tells which of the two images the button has
    // without comparing pixels.
    EXPECT_EQ(lock->icon().cacheKey(), sheet.lockedImage().cacheKey());
    // Here the pixels themselves are compared, since two separately made icons have different keys
    // even when they look the same.
    EXPECT_NE(sheet.lockedImage().pixmap(16).toImage(), sheet.unlockedImage().pixmap(16).toImage());
    // Goes through the model's rows on each call, so the same check serves before the lock opens,
    // while it is open and after it closes. Column 1 holds the full name.
    const auto listsSara = [&] {
        QAbstractItemModel* rows = sheet.tableView()->model();
        for (int row = 0; row < rows->rowCount(); ++row) {
            if (rows->data(rows->index(row, 1)).toString() == QLatin1String("Sara Smithson")) {
                return true;
            }
        }
        return false;
    };
    EXPECT_FALSE(listsSara());
    QTest::mouseClick(lock, Qt::LeftButton);
    EXPECT_TRUE(sheet.selection().includeSaved());
    EXPECT_EQ(lock->icon().cacheKey(), sheet.unlockedImage().cacheKey());
    EXPECT_TRUE(listsSara());
    sheet.resize(1400, 490);
    const test::Screenshot shot =
        test::saveScreenshot(&sheet, QStringLiteral("crew_views/crew_selection_unlocked"));
    EXPECT_TRUE(shot.shows(QStringLiteral("Sara Smithson")));
    QTest::mouseClick(lock, Qt::LeftButton);
    EXPECT_FALSE(sheet.selection().includeSaved());
    EXPECT_EQ(lock->icon().cacheKey(), sheet.lockedImage().cacheKey());
    EXPECT_FALSE(listsSara());
}

// A person the production does not have yet is made from the sheet in the unit member editor,
// which offers every department, and comes back picked with what was chosen there.
TEST_F(CrewSheetsTest, AddParticipantMakesAPickedPersonInAnyDepartment) {
    // The title belongs to sound while the sheet is opened for camera, so it can turn up in the
    // editor only once the department there has been changed.
    f.file().execute(
        "INSERT INTO tblDepartmentParticipantTitle (DepartmentParticipantTitleUUID, DeletedFlag, "
        "DepartmentUUID, Title, SortOrder, AboveTheLineFlag) VALUES ('mixer', 0, ?, 'Mixer', 1, "
        "0)",
        {sound});
    UnitSelectParticipantsViewController sheet(f.production(), nullptr, f.mainUnitUUID, camera);
    sheet.show();
    ASSERT_TRUE(sheet.cmdAddParticipant()->isVisible());
    sheet.cmdAddParticipant()->click();
    auto* editor = sheet.findChild<UnitAddEditParticipantViewController*>();
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->cmbDepartment()->currentText(), QStringLiteral("Camera"));
    // One entry for each live department and nothing more, so there is no blank choice in the
    // list.
    EXPECT_EQ(editor->cmbDepartment()->count(),
              f.count("SELECT COUNT(*) FROM tblDepartment WHERE DeletedFlag = 0"));
    auto* contact = editor->findChild<ContactFieldsView*>();
    ASSERT_TRUE(contact);
    contact->field(0)->setText(QStringLiteral("Fay"));
    // Field 1 is the last name, the one personNamedFors looks for.
    contact->field(1)->setText(QStringLiteral("Fors"));
    Q_EMIT contact->field(1)->editingFinished();
    editor->cmbDepartment()->setCurrentIndex(editor->cmbDepartment()->findText("Sound"));
    // Nobody chose this title: changing the department lists that department's titles, and Mixer,
    // the only one, becomes current.
    EXPECT_EQ(editor->cmbTitle()->currentText(), QStringLiteral("Mixer"));
    editor->cmdSave()->click();

    const QString person = personNamedFors();
    const int row = sheet.selection().rowOfParticipantUUID(person);
    // Has to stop the test here, because a row of -1 cast to size_t would become a huge index in
    // the line below.
    ASSERT_GE(row, 0);
    const SelectParticipantForUnit& entry =
        *sheet.selection().participants()[static_cast<size_t>(row)];
    EXPECT_TRUE(entry.selected);
    EXPECT_EQ(entry.departmentUUID, sound);
    EXPECT_EQ(entry.titleUUID, QStringLiteral("mixer"));
    QAbstractItemModel* model = sheet.tableView()->model();
    EXPECT_EQ(model->index(row, CrewSelectionModel::Title).data().toString(),
              QStringLiteral("Mixer"));
    // Save's checks pass and the pick goes to the delegate, which makes the membership.
    PickedCrew delegate;
    sheet.setDelegate(&delegate);
    // Neither the title nor the role is touched in the sheet first, so what came back from the
    // editor must be enough to pass the checks.
    sheet.cmdSave()->click();
    EXPECT_EQ(delegate.saved, 1);
    EXPECT_FALSE(sheet.popover());
}

// In additional-crew mode a new person is made in the participant editor, which hides the
// department, title, file owner and script manager, and is listed picked without strips.
TEST_F(CrewSheetsTest, AnAdditionalCrewPersonIsMadeInTheParticipantEditor) {
    f.file().execute(
        "INSERT INTO tblDepartmentParticipantTitle (DepartmentParticipantTitleUUID, DeletedFlag, "
        "DepartmentUUID, Title, SortOrder, AboveTheLineFlag) VALUES ('grip', 0, ?, 'Grip', 1, 0)",
        {camera});
    const auto title =
        kestrin::getRecordForUUID<kestrin::DepartmentParticipantTitle>(f.production(), "grip");
    ASSERT_TRUE(title);
    // No unit and no department, but a title as the last argument: this is what puts the sheet in
    // additional-crew mode.
    UnitSelectParticipantsViewController sheet(f.production(), nullptr, QString(), QString(),
                                               nullptr, title);
    sheet.show();
    ASSERT_TRUE(sheet.cmdAddParticipant()->isVisible());
    sheet.cmdAddParticipant()->click();
    auto* editor = sheet.findChild<ParticipantsAddEditParticipantViewController*>();
    ASSERT_TRUE(editor);
    EXPECT_FALSE(editor->cmbDepartment()->isVisible());
    EXPECT_FALSE(editor->chkFileOwner()->isVisible());
    EXPECT_FALSE(editor->chkScriptManager()->isVisible());
    auto* contact = editor->findChild<ContactFieldsView*>();
    ASSERT_TRUE(contact);
    // The last name alone is enough for the editor to save a new person.
    contact->field(1)->setText(QStringLiteral("Fors"));
    Q_EMIT contact->field(1)->editingFinished();
    editor->cmdSave()->click();

    const int row = sheet.selection().rowOfParticipantUUID(personNamedFors());
    ASSERT_GE(row, 0);
    const SelectParticipantForUnit& entry =
        *sheet.selection().participants()[static_cast<size_t>(row)];
    EXPECT_TRUE(entry.selected);
    EXPECT_FALSE(entry.addAsStripsParticipant);
    // Not even the Participant box is on, unlike the rows of a sheet opened for a unit.
    EXPECT_FALSE(entry.roles.anyRoleChecked());
}

// Return ends a field's editing in a sheet: it saves a new person and never cancels, and in the
// crew selection's search it only ends the search.
TEST_F(CrewSheetsTest, ReturnInASheetSavesAndNeverCancels) {
    QWidget host;
    host.show();
    auto fresh = kestrin::newParticipant();
    // A new record does not belong to a production until it is told so, and the editor is given
    // this one before it has any row in the file.
    fresh->setProductionUUID(f.production().productionUUID());
    auto* editor =
        new ParticipantsAddEditParticipantViewController(&f.production(), nullptr, fresh, nullptr);
    // Three outcomes have to be told apart: empty when the editor never finished, false for a
    // cancel and true for a save. A plain bool would hide the first.
    std::optional<bool> saved;
    editor->setFinished([&](bool done) {
        saved = done;
        SheetHost::dismissSheet(editor);
    });
    SheetHost::presentAsSheet(editor, &host);
    auto* contact = editor->findChild<ContactFieldsView*>();
    ASSERT_TRUE(contact);
    // Real key presses are used here, because the point is what Return does on its way through the
    // field and the dialog around it.
    QTest::keyClicks(contact->field(1), QStringLiteral("Fors"));
    QTest::keyClick(contact->field(1), Qt::Key_Return);
    EXPECT_EQ(saved, std::optional<bool>(true));
    // Exactly one row, so Return did not save the person twice, once for the field and once for
    // the sheet.
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblParticipant WHERE LastName = 'Fors'"), 1);

    auto* crew =
        new UnitSelectParticipantsViewController(f.production(), nullptr, f.mainUnitUUID, camera);
    PickedCrew picked;
    crew->setDelegate(&picked);
    SheetHost::presentAsSheet(crew, &host);
    QTest::keyClicks(crew->searchField(), QStringLiteral("fors"));
    QTest::keyClick(crew->searchField(), Qt::Key_Return);
    EXPECT_EQ(picked.saved, 0);
    // A dialog normally answers Return by pressing its default button. The sheet still being up
    // shows that the key stopped at the search field.
    ASSERT_TRUE(SheetHost::sheetOf(crew));
    EXPECT_TRUE(SheetHost::sheetOf(crew)->isVisible());
    // Outside the search field Return does reach Save, so the count goes from 0 to 1.
    QTest::keyClick(crew->tableView(), Qt::Key_Return);
    EXPECT_EQ(picked.saved, 1);  // nothing picked: Save hands over at once
    SheetHost::dismissSheet(crew);
}

// A row shows the person's first address line, city line, e-mail and phone, and its seven role
// boxes follow the role rules as they are ticked: schedule owner turns department head,
// participant, paperwork PA and stripboard approver off and greys them, and leaves the approver
// and reviewer free.
TEST_F(CrewSheetsTest, ACrewSelectionRowsRoleBoxesFollowTheRules) {
    const QString person = f.addParticipant(QStringLiteral("Bo"), QStringLiteral("Berg"));
    f.file().execute(
        "UPDATE tblParticipant SET Address1 = '1 Main St', City = 'Turku', EmailAddress = "
        "'bo@example.com', Phone = '555-0102' WHERE ParticipantUUID = ?",
        {person});
    // The sheet is not shown in this test: cell data, flags and ticks come from the model and need
    // no window.
    UnitSelectParticipantsViewController sheet(f.production(), nullptr, f.mainUnitUUID, camera);
    const int row = sheet.selection().rowOfParticipantUUID(person);
    ASSERT_GE(row, 0);
    QAbstractItemModel* model = sheet.tableView()->model();
    // Makes a new index on each call, so no index is kept across the changes made by the ticks.
    const auto cell = [&](int column) { return model->index(row, column); };
    EXPECT_EQ(cell(CrewSelectionModel::Address).data().toString(), QStringLiteral("1 Main St"));
    EXPECT_EQ(cell(CrewSelectionModel::CityStateCountry).data().toString(),
              QStringLiteral("Turku"));
    EXPECT_EQ(cell(CrewSelectionModel::Email).data().toString(), QStringLiteral("bo@example.com"));
    EXPECT_EQ(cell(CrewSelectionModel::Phone).data().toString(), QStringLiteral("555-0102"));
    const auto ticked = [&](int column) {
        return cell(column).data(Qt::CheckStateRole).toInt() == Qt::Checked;
    };
    const auto usable = [&](int column) {
        return cell(column).flags().testFlag(Qt::ItemIsEnabled);
    };
    // A new row is a plain crew member: the other six boxes are off and greyed.
    EXPECT_TRUE(ticked(CrewSelectionModel::RoleParticipant));
    EXPECT_FALSE(usable(CrewSelectionModel::RoleScheduleOwner));
    // The model itself refuses a tick on a greyed box, so the rule holds for code that calls
    // setData and not just for the mouse.
    EXPECT_FALSE(model->setData(cell(CrewSelectionModel::RoleScheduleOwner), Qt::Checked,
                                Qt::CheckStateRole));
    // Participant has to go off before the others can be used; this one change frees the schedule
    // owner.
    ASSERT_TRUE(model->setData(cell(CrewSelectionModel::RoleParticipant), Qt::Unchecked,
                               Qt::CheckStateRole));
    ASSERT_TRUE(usable(CrewSelectionModel::RoleScheduleOwner));
    // Department head excludes schedule owner while it is on.
    ASSERT_TRUE(model->setData(cell(CrewSelectionModel::RoleDepartmentHead), Qt::Checked,
                               Qt::CheckStateRole));
    EXPECT_FALSE(usable(CrewSelectionModel::RoleScheduleOwner));
    // Taken off again so that the schedule owner can be ticked below. The exclusion lasts only as
    // long as department head is on.
    ASSERT_TRUE(model->setData(cell(CrewSelectionModel::RoleDepartmentHead), Qt::Unchecked,
                               Qt::CheckStateRole));
    // Ticked before the schedule owner, so finding it still on afterwards shows that the schedule
    // owner leaves it alone.
    ASSERT_TRUE(model->setData(cell(CrewSelectionModel::RoleCallSheetApprover), Qt::Checked,
                               Qt::CheckStateRole));
    ASSERT_TRUE(model->setData(cell(CrewSelectionModel::RoleScheduleOwner), Qt::Checked,
                               Qt::CheckStateRole));
    EXPECT_TRUE(ticked(CrewSelectionModel::RoleScheduleOwner));
    EXPECT_TRUE(ticked(CrewSelectionModel::RoleCallSheetApprover));
    // Checks two things for each box, that its tick is gone and that it cannot be put back. A
    // failure prints the column number.
    for (const int off :
         {CrewSelectionModel::RoleDepartmentHead, CrewSelectionModel::RoleParticipant,
          CrewSelectionModel::RolePaperworkPA, CrewSelectionModel::RoleStripboardApprover}) {
        EXPECT_FALSE(ticked(off)) << off;
        EXPECT_FALSE(usable(off)) << off;
    }
    EXPECT_TRUE(usable(CrewSelectionModel::RoleCallSheetReviewer));
    const SelectParticipantForUnit& entry =
        *sheet.selection().participants()[static_cast<size_t>(row)];
    // The table's ticks must also have reached the entry, since the entry is what the delegate
    // gets on Save.
    EXPECT_TRUE(entry.roles.isChecked(RoleBox::ScheduleOwner));
    EXPECT_TRUE(entry.roles.isChecked(RoleBox::CallSheetApprover));
    EXPECT_FALSE(entry.roles.isChecked(RoleBox::DepartmentHead));

    // Someone who is neither file owner, schedule owner nor paperwork PA of the unit can use none.
    f.production().setCurrentUser(
        kestrin::getRecordForUUID<kestrin::Participant>(f.production(), person));
    // A second sheet, opened after the current user is set, so its rows are built for that user.
    UnitSelectParticipantsViewController other(f.production(), nullptr, f.mainUnitUUID, camera);
    const QModelIndex reviewer = other.tableView()->model()->index(
        other.selection().rowOfParticipantUUID(person), CrewSelectionModel::RoleCallSheetReviewer);
    EXPECT_FALSE(reviewer.flags().testFlag(Qt::ItemIsEnabled));
}

TEST_F(CrewSheetsTest, TheCrewSelectionModelHoldsThroughASearchAndATick) {
    f.addParticipant(QStringLiteral("Bo"), QStringLiteral("Berg"));
    f.addParticipant(QStringLiteral("Cleo"), QStringLiteral("Aalto"));
    UnitSelectParticipantsViewController sheet(f.production(), nullptr, f.mainUnitUUID, camera);
    QAbstractItemModel* model = sheet.tableView()->model();
    const int everyone = model->rowCount();
    ASSERT_GE(everyone, 2);
    // The steps cover the ways this model changes: rows leaving for a search, a tick on the row
    // that is left, and the rows coming back. The model's consistency is checked around them.
    test::checkModelThrough(model, [&] {
        sheet.searchField()->setText(QStringLiteral("berg"));
        Q_EMIT sheet.searchField()->editingFinished();
        // Inside the lambda ASSERT leaves the lambda alone; the test itself goes on to the row
        // count below.
        ASSERT_EQ(model->rowCount(), 1);
        EXPECT_TRUE(model->setData(model->index(0, 0), Qt::Checked, Qt::CheckStateRole));
        sheet.searchField()->clear();
        Q_EMIT sheet.searchField()->editingFinished();
    });
    // The same count as at the start, so the ticked row was neither lost nor listed twice when the
    // search was cleared.
    EXPECT_EQ(model->rowCount(), everyone);
}

}  // namespace
}  // namespace tarvo
