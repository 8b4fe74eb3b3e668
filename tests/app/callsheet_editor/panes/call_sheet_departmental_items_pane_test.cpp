// The departmental items pane and the departmental item editor on a real file: department rows
// with their items in order, drops only within a department and the renumbering they store, the
// editor's add and edit with source 2, refused saves, and a delete that acts on the item it asked
// about.

#include "app/callsheet_editor/panes/call_sheet_departmental_items_pane.h"
#include "app/callsheet_editor/panes/departmental_item_row_delegate.h"
#include "app/callsheet_panels/call_sheet_pane_registry.h"
#include "app/callsheet_panels/call_sheet_time_field.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "kestrin/core/repository.h"
#include "kestrin/crew/current_user.h"
#include "pane_test_host.h"
#include "support/locale_guard.h"
#include "support/screenshot.h"

#include <gtest/gtest.h>
#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

namespace tarvo {
namespace {

// Department A (a1, a2, a3) before department B (b1, b2) on day d1; equipment "Crane", "Dolly".
struct ItemsFixture {
    // Builds the day in the file before any test shows the pane; the pane itself is left unshown
    // so that a test can still change the host or the file first.
    ItemsFixture() : host(file) {
        EXPECT_TRUE(kestrin::setCurrentUserForTarvoSystemUserUUID(
            file.production(), QString::fromLatin1(test::ProductionFile::kOwnerUserUUID)));
        host.addDay();
        file.execute(
            "INSERT INTO tblDepartment (DepartmentUUID, Title, SortOrder, DeletedFlag) VALUES "
            "('dA', 'Grip', -20, 0), ('dB', 'Electric', -10, 0)");
        // B is inserted before A, while the sort orders -20 and -10 put Grip ahead of Electric.
        // Rows listed in the order of insertion would therefore fail the layout check.
        file.execute(
            "INSERT INTO tblScheduledDepartment (ScheduledDepartmentUUID, StripBoardDayUUID, "
            "DepartmentUUID, DeletedFlag) VALUES ('B', 'd1', 'dB', 0), ('A', 'd1', 'dA', 0)");
        // Balloon belongs to dX, which is neither of the two scheduled departments. The editor's
        // item box must leave it out and offer two entries.
        file.execute(
            "INSERT INTO tblSpecialEquipment (SpecialEquipmentUUID, Title, OwnerDepartmentUUID, "
            "DeletedFlag) VALUES ('crane', 'Crane', '', 0), ('dolly', 'Dolly', '', 0), "
            "('theirs', 'Balloon', 'dX', 0)");
        file.execute(
            "INSERT INTO tblReportPickup (ReportPickupUUID, Title, SortOrder, DeletedFlag) "
            "VALUES ('base', 'Base', 99, 0)");
        // Each entry is key, department and sort order. A's orders have gaps (3, 5, 9), so a
        // renumbering to 1, 2, 3 is visible, and b2 is written before b1 so that insertion order
        // differs from sort order.
        const char* items[][3] = {{"a1", "A", "3"},
                                  {"a2", "A", "5"},
                                  {"a3", "A", "9"},
                                  {"b2", "B", "2"},
                                  {"b1", "B", "1"}};
        for (const auto& item : items) {
            // Every item starts as one Crane with source 1 and without a call time or a place; the
            // editing tests rely on these starting values.
            file.execute(
                "INSERT INTO tblScheduledDepartmentItem (ScheduledDepartmentItemUUID, "
                "ScheduledDepartmentUUID, SortOrder, SpecialEquipmentUUID, Quantity, Source, "
                "LineItem, DeletedFlag) VALUES (?, ?, ?, 'crane', 1, 1, '', 0)",
                {QLatin1String(item[0]), QLatin1String(item[1]), QLatin1String(item[2])});
        }
    }
    // Flattens the pane into one list, with a department's key for a heading row and an item's key
    // for an item row, so a single comparison checks both grouping and order.
    QStringList rowKeys() const {
        QStringList keys;
        for (int row = 0; row < pane.rows()->count(); ++row) {
            keys.append(pane.rows()->isDepartment(row)
                            ? pane.rows()->departmentAt(row)->scheduledDepartmentUUID()
                            : pane.rows()->itemAt(row)->scheduledDepartmentItemUUID());
        }
        return keys;
    }
    // Reads the file and not the pane's records, so it shows whether a drop was stored and not
    // merely displayed.
    qint64 sortOrderOf(const char* key) {
        return file.queryInteger(
            "SELECT SortOrder FROM tblScheduledDepartmentItem WHERE "
            "ScheduledDepartmentItemUUID = ?",
            {QLatin1String(key)});
    }
    // The order of these members matters: the host is built from the file, so the file must come
    // first. Destruction runs backwards, which takes the pane away before the host and the file.
    test::ProductionFile file;
    test::PaneTestHost host;
    CallSheetDepartmentalItemsPane pane;
};

// The editor of the pane's second row (a1, "Crane") on a fresh file.
struct ItemEditorFixture {
    // Members are built in the order they are declared, so f is complete when the lambda shows the
    // pane and reads its rows, and item is set before the editor takes it. Row 0 is the heading of
    // department A, which makes row 1 its first item, a1.
    ItemEditorFixture()
        : item([this] {
              f.host.show(f.pane);
              return f.pane.rows()->itemAt(1);
          }()),
          editor(f.file.production(), item) {}
    // The body of the destructor runs before any member is destroyed, so the pane is cleaned up
    // while the editor, the item and the file still exist.
    ~ItemEditorFixture() { f.pane.cleanHouse(); }
    ItemsFixture f;
    kestrin::ScheduledDepartmentItemPtr item;
    DepartmentalItemViewController editor;
};

TEST(CallSheetDepartmentalItemsPane, ShowsEachDepartmentThenItsItemsInOrder) {
    ItemsFixture f;
    f.host.show(f.pane);
    EXPECT_EQ(f.rowKeys(), QStringList({"A", "a1", "a2", "a3", "B", "b1", "b2"}));
    auto* model = f.pane.model();
    EXPECT_EQ(model->data(model->index(0), Qt::DisplayRole).toString(), QStringLiteral("Grip"));
    EXPECT_EQ(model->data(model->index(1), Qt::DisplayRole).toString(), QStringLiteral("Crane"));
    // A department row is a heading: it can't be selected, and so it can't become the item to
    // delete.
    EXPECT_FALSE(model->flags(model->index(0)) & Qt::ItemIsSelectable);
    // The rows are A, a1, a2, a3, B, b1, b2, so row 5 is b1. The drag text carries the
    // department's key before the item's key, which is what lets a drop be held to its own
    // department. Row 4 is the heading of B and has nothing to drag.
    EXPECT_EQ(f.pane.rows()->dragText(5), QStringLiteral("ScheduledDepartmentItem:B:b1"));
    EXPECT_TRUE(f.pane.rows()->dragText(4).isEmpty());
    // isVisibleTo asks for the button's state relative to the pane, so the answer doesn't depend
    // on the pane's window being on the screen.
    EXPECT_FALSE(f.pane.cmdDelete()->isVisibleTo(&f.pane));
    f.pane.table()->setCurrentIndex(model->index(2));
    EXPECT_TRUE(f.pane.cmdDelete()->isVisibleTo(&f.pane));
    // A row without text still gets 24, the height asked of an empty title at width 600.
    EXPECT_EQ(DepartmentalItemRowDelegate::itemHeight(QString(), 600, QFont()), 24);
    const test::Screenshot shot =
        test::saveScreenshot(&f.pane, QStringLiteral("callsheet_panes/departmental_items_pane"));
    EXPECT_TRUE(shot.shows(QStringLiteral("Crane")));
    f.pane.cleanHouse();
}

TEST(CallSheetDepartmentalItemsPane, ItemsMoveOnlyWithinTheirDepartment) {
    // row is the gap the item is dropped into, given as the row below it and counted while the
    // dragged item is still in place. order is the whole layout after the drop and stays empty for
    // a refused one.
    struct Case {
        const char* item;
        int row;
        bool allowed;
        QStringList order;
    };
    // Gap 4 lies between a3 and the heading of B, so it is the end of A: a1 may go there and b1
    // may not. Gap 5 is below B's heading and so closed to a1, and gap 0 is above A's heading and
    // belongs to no department. Gap 7, below the last row, is refused even for b1.
    const Case cases[] = {
        {"a1", 4, true, {"A", "a2", "a3", "a1", "B", "b1", "b2"}},
        {"a1", 5, false, {}},
        {"b1", 4, false, {}},
        {"b1", 7, false, {}},
        {"a1", 0, false, {}},
        {"a3", 1, true, {"A", "a3", "a1", "a2", "B", "b1", "b2"}},
    };
    for (const Case& c : cases) {
        // Each case needs its own file, since an allowed drop rewrites the sort orders the next
        // case would start from.
        ItemsFixture f;
        f.host.show(f.pane);
        auto* model = f.pane.model();
        // The tester follows the model's signals and ends the run on the first inconsistency, so a
        // move announced with wrong rows fails even if the final order is right. It is declared
        // after the fixture and goes before the model does.
        QAbstractItemModelTester tester(model,
                                        QAbstractItemModelTester::FailureReportingMode::Fatal);
        const int from = f.pane.rows()->rowOfItem(QLatin1String(c.item));
        // mimeData returns an object the caller owns, hence the unique_ptr; the model is lent the
        // bare pointer for the check and the drop.
        std::unique_ptr<QMimeData> drag(model->mimeData({model->index(from)}));
        ASSERT_TRUE(drag);
        EXPECT_EQ(model->canDropMimeData(drag.get(), Qt::MoveAction, c.row, 0, QModelIndex()),
                  c.allowed)
            << c.item << " above " << c.row;
        if (c.allowed) {
            model->dropMimeData(drag.get(), Qt::MoveAction, c.row, 0, QModelIndex());
            EXPECT_EQ(f.rowKeys(), c.order);
            // A's heading is at row 0 in both allowed layouts, so first is 1 and the loop reads
            // A's three items. After a1 goes to gap 4 they are a2, a3, a1, stored as 1, 2, 3 in
            // place of 5, 9, 3.
            const int first = c.order.indexOf(QStringLiteral("A")) + 1;
            for (int i = 0; i < 3; ++i) {
                // The temporary byte array lives until the end of the whole expression, so the
                // pointer taken from it is valid during the call.
                EXPECT_EQ(f.sortOrderOf(c.order.at(first + i).toLatin1().constData()), i + 1);
            }
            // The other department keeps its orders.
            EXPECT_EQ(f.sortOrderOf("b2"), 2);
        }
        f.pane.cleanHouse();
    }
    // Nobody but a manager drags.
    ItemsFixture f;
    f.host.mayManage = false;
    f.host.show(f.pane);
    auto* model = f.pane.model();
    // This is the first case above, a1 into gap 4, which a manager may make. Only the permission
    // differs, so the refusal can't be due to the place.
    std::unique_ptr<QMimeData> drag(model->mimeData({model->index(1)}));
    EXPECT_FALSE(model->canDropMimeData(drag.get(), Qt::MoveAction, 4, 0, QModelIndex()));
    EXPECT_FALSE(model->flags(model->index(1)) & Qt::ItemIsDragEnabled);
    f.pane.cleanHouse();
}

TEST(CallSheetDepartmentalItemsPane, AnAddedItemEndsItsDepartmentAndAnEditedOneTakesSource2) {
    ItemsFixture f;
    f.host.show(f.pane);
    // Row 4 is the heading of department B, so the new item belongs to B and must appear after b2.
    f.pane.addItem(4);
    // The window opens the editor through its segue, with the department as sender.
    EXPECT_EQ(f.host.segues, QStringList({"addDepartmentalItem"}));
    // A successful save leaves the pane without an editor, so this pointer serves only up to that
    // save and is fetched again for the edit below.
    auto* editor = f.pane.editor();
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->lblHeading()->text(), QStringLiteral("Add Special Equipment"));
    EXPECT_EQ(editor->tfQuantity()->text(), QStringLiteral("1"));
    // Equipment of another department is not offered.
    EXPECT_EQ(editor->cmbItem()->count(), 2);
    const test::Screenshot shot =
        test::saveScreenshot(editor, QStringLiteral("callsheet_panes/departmental_item_editor"));
    EXPECT_TRUE(shot.shows(QStringLiteral("Add Special Equipment")));
    // Without equipment nothing is written.
    editor->save();
    ASSERT_TRUE(editor->popover());
    EXPECT_EQ(qobject_cast<AlertViewController*>(editor->popover()->contentWidget())->alertName(),
              QStringLiteral("selectItem"));
    // The box offers Crane and Dolly, so index 1 is Dolly.
    editor->cmbItem()->setCurrentIndex(1);
    editor->tfItem()->setText(QStringLiteral("with track"));
    // The number at the start of the text counts and the words after it are dropped, so the stored
    // quantity is 3. The time typed as 7:45 is likewise stored in full form, 07:45:00.
    editor->tfQuantity()->setText(QStringLiteral("3 pieces"));
    editor->tfTime()->setText(QStringLiteral("7:45"));
    editor->save();
    EXPECT_FALSE(f.pane.editor());
    EXPECT_EQ(f.rowKeys().size(), 8);
    // The seven rows ended with b2 at row 6, so the item added to B is row 7.
    const auto added = f.pane.rows()->itemAt(7);
    ASSERT_TRUE(added);
    EXPECT_EQ(added->scheduledDepartmentUUID(), QStringLiteral("B"));
    EXPECT_EQ(added->specialEquipmentUUID(), QStringLiteral("dolly"));
    EXPECT_EQ(added->quantity(), 3);
    EXPECT_EQ(added->callTime(), QStringLiteral("07:45:00"));
    EXPECT_EQ(added->source(), 2);
    // B's own items end at 2, yet the new order is 10: one above a3's 9, the highest of all the
    // items here and not just of the department. The item still sorts last within B.
    EXPECT_EQ(added->sortOrder(), 10);
    EXPECT_TRUE(added->reportPickupUUID().isEmpty());

    f.pane.editItem(1);
    EXPECT_EQ(f.host.segues.last(), QStringLiteral("editDepartmentalItem"));
    editor = f.pane.editor();
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->lblHeading()->text(), QStringLiteral("Edit Special Equipment"));
    EXPECT_EQ(editor->cmbItem()->currentText(), QStringLiteral("Crane"));
    // The place is looked up by title because the file's list may hold other places before Base,
    // which would make a fixed index unreliable.
    editor->cmbReportPickup()->setCurrentIndex(
        editor->cmbReportPickup()->findText(QStringLiteral("Base")));
    editor->save();
    // a1 was written with source 1, so the 2 found here comes from the edit, although the
    // equipment itself was not changed.
    EXPECT_EQ(f.file.queryInteger("SELECT Source FROM tblScheduledDepartmentItem WHERE "
                                  "ScheduledDepartmentItemUUID = 'a1'"),
              2);
    EXPECT_EQ(f.file.queryText("SELECT ReportPickupUUID FROM tblScheduledDepartmentItem WHERE "
                               "ScheduledDepartmentItemUUID = 'a1'"),
              QStringLiteral("base"));
    f.pane.cleanHouse();
}

TEST(DepartmentalItemViewController, ATimeThatDoesNotReadKeepsTheItemsTimeUnderBothStyles) {
    for (const char* locale : {"en_US", "fi_FI"}) {
        // The guard is made before the fixture so that the pane and the editor are built under the
        // chosen locale, and it is released after they are gone.
        test::LocaleGuard guard(locale);
        ItemsFixture f;
        f.host.show(f.pane);
        const auto item = f.pane.rows()->itemAt(1);
        // The time is set on the record in memory before the editor is built, because the editor
        // fills its field from the item it is given.
        item->setCallTime(QStringLiteral("06:30:00"));
        DepartmentalItemViewController editor(f.file.production(), item);
        // The shown form depends on the locale, so the expected text comes from the same
        // formatting function instead of a literal.
        EXPECT_EQ(editor.tfTime()->text(), CallSheetTimeField::shownTime("06:30:00"));
        editor.tfTime()->setText(QStringLiteral("half past"));
        editor.save();
        EXPECT_TRUE(editor.popover());
        EXPECT_EQ(item->callTime(), QStringLiteral("06:30:00"));
        // An emptied field is a valid answer and clears the time, unlike a text that can't be
        // read, which keeps the old time and opens an alert.
        editor.tfTime()->setText(QString());
        editor.save();
        EXPECT_EQ(item->callTime(), QString());
        f.pane.cleanHouse();
    }
}

// The report/pick-up box takes a typed title: the first place of that title ignoring case, and no
// place for a text that names none.
TEST(DepartmentalItemViewController, ATypedPlaceIsTheFirstOfItsTitleIgnoringCase) {
    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {{"BASE", "base"}, {"Base", "base"}, {"Hotel", ""}, {"", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ItemEditorFixture opened;
        DepartmentalItemViewController& editor = opened.editor;
        // setEditText has no effect on a box that isn't editable. Without this check the cases
        // that expect no place would pass without testing anything.
        ASSERT_TRUE(editor.cmbReportPickup()->isEditable());
        editor.cmbReportPickup()->setEditText(QLatin1String(c.typed));
        editor.save();
        EXPECT_EQ(opened.item->reportPickupUUID(), QLatin1String(c.stored));
    }
}

TEST(DepartmentalItemViewController, NewEquipmentIsAddedOnYesAndStaysAfterCancel) {
    ItemsFixture f;
    f.host.show(f.pane);
    DepartmentalItemViewController editor(f.file.production(), f.pane.rows()->itemAt(1));
    // Setting the text from code doesn't end an edit as a user's Return would, so the handler is
    // called by hand. Typed in lower case, crane still finds Crane and no question is asked.
    editor.cmbItem()->setEditText(QStringLiteral("crane"));
    editor.itemEditingFinished();
    EXPECT_FALSE(editor.popover());
    editor.cmbItem()->setEditText(QStringLiteral("Jib"));
    editor.itemEditingFinished();
    ASSERT_TRUE(editor.popover());
    auto* alert = qobject_cast<AlertViewController*>(editor.popover()->contentWidget());
    ASSERT_EQ(alert->alertName(), QStringLiteral("newSpecialEquipment"));
    // Button 2 is the answer that adds the equipment, after which the box shows the new title as
    // its choice.
    alert->button(2)->click();
    EXPECT_EQ(editor.cmbItem()->currentText(), QStringLiteral("Jib"));
    editor.cancel();
    // Jib was written when the question was answered and not by the editor's save, so cancelling
    // doesn't take it back. The item itself still points to crane.
    EXPECT_EQ(f.file.queryInteger("SELECT COUNT(*) FROM tblSpecialEquipment WHERE Title = "
                                  "'Jib' AND OwnerDepartmentUUID = ''"),
              1);
    EXPECT_EQ(f.pane.rows()->itemAt(1)->specialEquipmentUUID(), QStringLiteral("crane"));
    f.pane.cleanHouse();
}

// Keys typed into the two boxes stay as typed: a text names the entry of that title ignoring case,
// else none (the item box then asks to add it, the place box stores no place).
TEST(DepartmentalItemViewController, KeysTypedIntoTheBoxesAreNotCompletedToAnEntry) {
    // Cr and b are the beginnings of Crane and Base, which a combo box with its usual inline
    // completion would fill in. CRANE and bASE name whole titles in another case, so the text must
    // stay as typed while the entry's key is stored.
    const struct {
        const char* item;
        const char* place;
        bool asksToAdd;
        const char* storedItem;  // nullptr: not saved
        const char* storedPlace;
    } cases[] = {
        {"Cr", "", true, nullptr, ""},
        {"dolly", "b", false, "dolly", ""},
        {"CRANE", "bASE", false, "crane", "base"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        ItemEditorFixture opened;
        DepartmentalItemViewController& editor = opened.editor;
        editor.show();
        editor.activateWindow();
        // A field gets the keyboard focus only in an active window, and completion depends on that
        // focus, so the test waits before it types.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
        QLineEdit* itemField = editor.cmbItem()->lineEdit();
        QLineEdit* placeField = editor.cmbReportPickup()->lineEdit();
        // Typed as a user does, into the focused field.
        itemField->setFocus();
        // The field opens with Crane in it; selecting the text makes the typed keys replace it
        // instead of being added to it.
        itemField->selectAll();
        QTest::keyClicks(itemField, QLatin1String(c.item));
        // Return ends the edit, and that is when an unknown title brings up the question.
        QTest::keyClick(itemField, Qt::Key_Return);
        EXPECT_EQ(editor.cmbItem()->currentText(), QLatin1String(c.item));
        const auto* asked =
            editor.popover() ? qobject_cast<AlertViewController*>(editor.popover()->contentWidget())
                             : nullptr;
        EXPECT_EQ(asked && asked->alertName() == QStringLiteral("newSpecialEquipment"),
                  c.asksToAdd);
        // The question is still open for a title that names no equipment, so the case ends here
        // without saving and its place is never typed.
        if (!c.storedItem) {
            continue;
        }
        // No selection is needed here: a1 has no place, so the field starts empty.
        placeField->setFocus();
        QTest::keyClicks(placeField, QLatin1String(c.place));
        EXPECT_EQ(editor.cmbReportPickup()->currentText(), QLatin1String(c.place));
        // The picture is taken for one case only, since it has a single file name. Wrapping both
        // sides compares their characters; bare char pointers would compare addresses.
        if (QLatin1String(c.place) == QLatin1String("b")) {
            test::saveScreenshot(&editor,
                                 QStringLiteral("callsheet_editor/departmental_item_typed_keys"));
        }
        editor.save();
        EXPECT_EQ(opened.item->specialEquipmentUUID(), QLatin1String(c.storedItem));
        EXPECT_EQ(opened.item->reportPickupUUID(), QLatin1String(c.storedPlace));
    }
}

TEST(CallSheetDepartmentalItemsPane, TheDeleteAnswerActsOnTheItemItAskedAbout) {
    ItemsFixture f;
    f.host.show(f.pane);
    auto* model = f.pane.model();
    // Row 3 is a3, the last item of department A.
    f.pane.table()->setCurrentIndex(model->index(3));
    f.pane.deleteSelected();
    auto* alert = qobject_cast<AlertViewController*>(f.pane.popover()->contentWidget());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), QStringLiteral("Delete Departmental Item"));
    // Button 1 declines: all seven rows stay, and a3 remains the current row for the second
    // question.
    alert->button(1)->click();
    EXPECT_EQ(f.rowKeys().size(), 7);
    f.pane.deleteSelected();
    alert = qobject_cast<AlertViewController*>(f.pane.popover()->contentWidget());
    // The selection moves to row 5, b1, while the question about a3 is open. Had the answer used
    // the current row, b1 would go and a3 would stay.
    f.pane.table()->setCurrentIndex(model->index(5));
    alert->button(2)->click();
    EXPECT_EQ(f.rowKeys(), QStringList({"A", "a1", "a2", "B", "b1", "b2"}));
    // A deleted item keeps its row in the file and is only marked, so the check reads the flag.
    EXPECT_EQ(f.file.queryInteger("SELECT DeletedFlag FROM tblScheduledDepartmentItem WHERE "
                                  "ScheduledDepartmentItemUUID = 'a3'"),
              1);
    f.pane.cleanHouse();
}

}  // namespace
}  // namespace tarvo
