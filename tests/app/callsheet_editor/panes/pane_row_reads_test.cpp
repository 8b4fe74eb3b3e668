// The call-sheet panes' lists read the file when they are filled, never while their rows are
// painted or measured: every role of every row, asked twice, runs no SQL statement, and the rows
// still show their notes' texts and their departments', equipment's and places' titles.

#include "app/callsheet_editor/panes/call_sheet_note_list.h"
#include "app/callsheet_editor/panes/call_sheet_note_list_model.h"
#include "app/callsheet_editor/panes/departmental_item_rows.h"
#include "app/callsheet_editor/panes/departmental_items_model.h"
#include "app/callsheet_panels/call_sheet_note_row_delegate.h"
#include "support/files/production_file.h"
#include "support/statement_count.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <QColor>

namespace tarvo {
namespace {

using test::StatementCount;

// Asks every row for each role twice, as painting and measuring do; gives the display texts.
QStringList readAllRoles(const QAbstractItemModel& model, const std::vector<int>& roles) {
    // The texts are gathered so that the caller can check the rows still have something to show; a
    // model that answers nothing would also run no statement.
    QStringList shown;
    // Two passes are made because a row that looks something up on every request, or only on a
    // repeated one, would run its statement in the second pass.
    for (int pass = 0; pass < 2; ++pass) {
        for (int row = 0; row < model.rowCount(); ++row) {
            for (int role : roles) {
                // The value is fetched even for roles whose result is dropped, since the asking
                // itself is what the caller's statement counter watches.
                const QVariant value = model.data(model.index(row, 0), role);
                // Texts are taken in the first pass alone, so three rows give three entries and
                // not six.
                if (pass == 0 && role == Qt::DisplayRole) {
                    shown << value.toString();
                }
            }
        }
    }
    return shown;
}

TEST(CallSheetPaneRowReads, NoteRowsReadNoFileOnceListed) {
    test::ProductionFile file;
    // The sort order runs against the insertion order: c0 gets 3, c1 gets 2 and c2 gets 1. The
    // list must therefore show c2, c1, c0, which rows in insertion order would not match.
    for (int i = 0; i < 3; ++i) {
        file.execute(
            "INSERT INTO tblCallSheetNote (CallSheetNoteUUID, StripBoardDayUUID, "
            "CallSheetNoteType, EntityUUID, SortOrder, NoteUUID) VALUES (?, 'd1', 8, 'item', ?, "
            "?)",
            {QStringLiteral("c%1").arg(i), QString::number(3 - i), QStringLiteral("t%1").arg(i)});
        // The colours are numbers joined by bars. '255|255|0|255' must come back as QColor(255,
        // 255, 0), whose alpha is 255 by default.
        file.execute(
            "INSERT INTO tblNote (NoteUUID, Note, BackgroundColor, BorderColor) VALUES (?, ?, "
            "'255|255|0|255', '0|0|0|255')",
            {QStringLiteral("t%1").arg(i), QStringLiteral("Note %1").arg(i)});
    }
    // Every note row above names 'item' as its entity, so this title is what TitleRole gives for
    // them.
    file.execute("INSERT INTO tblOnSiteItem (OnSiteItemUUID, Title) VALUES ('item', 'Crane')");
    // The 8 matches the CallSheetNoteType of the inserted rows.
    CallSheetNoteList list(file.production(), 8, QStringLiteral("CallSheetNote"));
    CallSheetNoteListModel model(list);
    model.setShowsOnSiteItems(true);
    // The list is filled from the file first, and the model then takes over its rows. Both happen
    // before the counter exists, so their reads are not counted.
    list.refresh(QStringLiteral("d1"));
    model.reload();

    StatementCount statements(file.production().database());
    const QStringList shown =
        readAllRoles(model, {Qt::DisplayRole, Qt::FontRole, Qt::BackgroundRole, Qt::ForegroundRole,
                             Qt::CheckStateRole, CallSheetNoteRowDelegate::OutlineRole,
                             CallSheetNoteRowDelegate::TitleRole});
    // The count is checked before the deletion further down, which has to write to the file and
    // would raise it.
    EXPECT_EQ(statements.count(), 0);
    EXPECT_EQ(shown, QStringList({"Note 2", "Note 1", "Note 0"}));
    EXPECT_EQ(model.data(model.index(0, 0), CallSheetNoteRowDelegate::TitleRole).toString(),
              QStringLiteral("Crane"));
    EXPECT_EQ(model.data(model.index(0, 0), Qt::BackgroundRole).value<QColor>(),
              QColor(255, 255, 0));

    // A deleted note takes its text along; the others still show theirs.
    ASSERT_EQ(list.deleteNote(QStringLiteral("c1")), 1);
    // The model is told the row that deleteNote returned. c1 stood in row 1 between c2 and c0, so
    // c0 moves up and row 1 then reads "Note 0".
    model.noteRemoved(1);
    // The note's text row stays in the table with its flag set, which is why the query still finds
    // it.
    EXPECT_EQ(file.queryInteger("SELECT DeletedFlag FROM tblNote WHERE NoteUUID = 't1'"), 1);
    EXPECT_EQ(list.textNoteAt(1)->note(), QStringLiteral("Note 0"));
}

TEST(CallSheetPaneRowReads, DepartmentalItemRowsReadNoFileOnceListed) {
    test::ProductionFile file;
    file.execute(
        "INSERT INTO tblDepartment (DepartmentUUID, Title, SortOrder) VALUES ('dA', 'Grip', 1), "
        "('dB', 'Electric', 2)");
    // The day's departments are inserted as Electric, then Grip, against their SortOrder. X books
    // Grip on another day, so its item x1 must not turn up under d1.
    file.execute(
        "INSERT INTO tblScheduledDepartment (ScheduledDepartmentUUID, StripBoardDayUUID, "
        "DepartmentUUID) VALUES ('B', 'd1', 'dB'), ('A', 'd1', 'dA'), ('X', 'd2', 'dA')");
    file.execute(
        "INSERT INTO tblSpecialEquipment (SpecialEquipmentUUID, Title) VALUES ('crane', "
        "'Crane'), ('dolly', 'Dolly')");
    file.execute("INSERT INTO tblReportPickup (ReportPickupUUID, Title) VALUES ('base', 'Base')");
    // a2 comes before a1 here but sorts after it, 5 against 3, so Grip must list Crane and then
    // Dolly.
    file.execute(
        "INSERT INTO tblScheduledDepartmentItem (ScheduledDepartmentItemUUID, "
        "ScheduledDepartmentUUID, SortOrder, SpecialEquipmentUUID, ReportPickupUUID) VALUES "
        "('b1', 'B', 1, 'dolly', 'base'), ('a2', 'A', 5, 'dolly', ''), ('a1', 'A', 3, 'crane', "
        "'base'), ('x1', 'X', 1, 'crane', '')");
    DepartmentalItemRows rows(file.production());
    DepartmentalItemsModel model(rows);
    // The rows read the day first and the model reloads from them, all ahead of the counter.
    rows.setStripBoardDay(QStringLiteral("d1"));
    model.reload();

    StatementCount statements(file.production().database());
    const QStringList shown =
        readAllRoles(model, {Qt::DisplayRole, DepartmentalItemsModel::IsDepartmentRole,
                             DepartmentalItemsModel::NoteRole, DepartmentalItemsModel::QuantityRole,
                             DepartmentalItemsModel::PlaceRole, DepartmentalItemsModel::TimeRole});
    EXPECT_EQ(statements.count(), 0);
    // A department's title is a row of its own, followed by its items: Grip with a1 and a2, then
    // Electric with b1.
    EXPECT_EQ(shown, QStringList({"Grip", "Crane", "Dolly", "Electric", "Dolly"}));
    // Row 0 is the Grip heading, so row 1 is a1, whose pickup 'base' has the title "Base".
    EXPECT_EQ(model.data(model.index(1, 0), DepartmentalItemsModel::PlaceRole).toString(),
              QStringLiteral("Base"));
}

}  // namespace
}  // namespace tarvo
