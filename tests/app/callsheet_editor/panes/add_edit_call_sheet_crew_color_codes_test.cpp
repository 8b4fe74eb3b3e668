// The crew colour code sheet on real production and master files: headings and starting values,
// the blank and in-use title checks, the record stored with its sort order and colours, and a
// failed write that keeps the sheet open and hands the list nothing.

#include "app/callsheet_editor/panes/add_edit_call_sheet_crew_color_codes_view_controller.h"
#include "app/callsheet_editor/panes/add_edit_call_sheet_crew_color_codes_view_delegate.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "kestrin/callsheet/call_sheet_crew_color_code_repository.h"
#include "kestrin/callsheet/master_call_sheet_crew_color_code_repository.h"
#include "kestrin/core/repository.h"
#include "pane_test_host.h"
#include "support/files/master_file.h"
#include "support/screenshot.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tarvo {
namespace {

// Runs the colour code sheet without its owning pane, with this counting delegate in the pane's
// place. Each test gives the sheet a record, calls load() to fill the heading and fields, edits
// them and calls save(). A refused save is read from the alert in the sheet's popover and from a
// count that stays put; an accepted one raises saves, after which the record and the database row
// can be compared. The delegate is declared before the sheet in each test that uses it, so it
// outlives the sheet that points to it.
class RecordingList : public AddEditCallSheetCrewColorCodesViewDelegate {
public:
    void addEditCallSheetCrewColorCodesWantsToCancel(
        AddEditCallSheetCrewColorCodesViewController*) override {
        ++cancels;
    }
    void addEditCallSheetCrewColorCodesWantsToSave(
        AddEditCallSheetCrewColorCodesViewController*) override {
        ++saves;
    }
    int cancels = 0;
    int saves = 0;
};

// Gives a null string both when no popover is open and when the popover holds something other than
// an alert, so a comparison with an expected message fails as a plain mismatch instead of crashing
// the run.
QString alertMessage(AddEditCallSheetCrewColorCodesViewController& sheet) {
    auto* alert = sheet.popover()
                      ? qobject_cast<AlertViewController*>(sheet.popover()->contentWidget())
                      : nullptr;
    return alert ? alert->message() : QString();
}

// The two live codes hold sort orders 3 and 4, while the deleted one holds 9, above both. A wrong
// choice of the highest order therefore shows at once. Camera and Old have no colours stored; Grip
// has a blue fill and white text.
void addCodes(test::ProductionFile& file) {
    file.execute(
        "INSERT INTO tblCallSheetCrewColorCode (CallSheetCrewColorCodeUUID, Title, FillColor, "
        "TextColor, SortOrder, DeletedFlag) VALUES ('grip', 'Grip', '0|0|255|255', "
        "'255|255|255|255', 3, 0), ('old', 'Old', '', '', 9, 1), ('camera', 'Camera', '', '', 4, "
        "0)");
}

TEST(AddEditCallSheetCrewColorCodes, ANewProductionCodeStartsWhiteOnBlackAndGoesLast) {
    test::ProductionFile file;
    addCodes(file);
    RecordingList list;
    AddEditCallSheetCrewColorCodesViewController sheet;
    sheet.setDelegate(&list);
    sheet.setProduction(&file.production());
    sheet.setCallSheetCrewColorCode(kestrin::newCallSheetCrewColorCode());
    // A production sheet is told that its code is new; the renaming test leaves this call out and
    // gets the Edit heading. The master test makes no such call and still gets the Add heading for
    // its new record.
    sheet.setAddingNewColorCode(true);
    sheet.load();
    EXPECT_EQ(sheet.lblTitle()->text(), QStringLiteral("Add Call Sheet Crew Color Code"));
    EXPECT_TRUE(sheet.tfTitle()->text().isEmpty());
    EXPECT_EQ(sheet.wellColor(AddEditCallSheetCrewColorCodesViewController::FillWell),
              QColor(Qt::white));
    EXPECT_EQ(sheet.wellColor(AddEditCallSheetCrewColorCodesViewController::TextWell),
              QColor(Qt::black));
    const test::Screenshot shot =
        test::saveScreenshot(&sheet, QStringLiteral("callsheet_panes/crew_color_code_sheet"));
    EXPECT_TRUE(shot.shows(QStringLiteral("Add Call Sheet Crew Color Code")));
    sheet.save();
    EXPECT_EQ(alertMessage(sheet), QStringLiteral("The title cannot be blank."));
    sheet.tfTitle()->setText(QStringLiteral("Grip"));
    sheet.save();
    EXPECT_EQ(alertMessage(sheet), QStringLiteral("The title has already been used."));
    // Checked once for both refusals above, the blank title and the used one: neither may reach
    // the delegate.
    EXPECT_EQ(list.saves, 0);
    // Only an exact title is taken.
    sheet.tfTitle()->setText(QStringLiteral("grip"));
    // QColor takes an alpha of 255 when none is given, which is the fourth number of the stored
    // text 255|0|0|255.
    sheet.changeColor(AddEditCallSheetCrewColorCodesViewController::FillWell, QColor(255, 0, 0));
    EXPECT_TRUE(sheet.cmdSave()->isEnabled());
    sheet.save();
    // An assertion that leaves the test, because the checks below make sense only for a code that
    // was stored.
    ASSERT_EQ(list.saves, 1);
    const auto code = sheet.callSheetCrewColorCode();
    EXPECT_FALSE(code->callSheetCrewColorCodeUUID().isEmpty());
    // One above the highest live order: Camera has 4, so the new code gets 5. Counting the deleted
    // code with its 9 would give 10.
    EXPECT_EQ(code->sortOrder(), 5);
    EXPECT_EQ(code->productionUUID(), file.production().productionUUID());
    // The seeded Grip is filled with 0|0|255|255, so the red text expected here can come only from
    // the new row.
    EXPECT_EQ(file.queryText("SELECT FillColor FROM tblCallSheetCrewColorCode WHERE Title = "
                             "'grip'"),
              QStringLiteral("255|0|0|255"));
}

TEST(AddEditCallSheetCrewColorCodes, RenamingChecksOtherCodesButNotTheCodesOwnTitle) {
    test::ProductionFile file;
    addCodes(file);
    RecordingList list;
    // The test keeps this pointer so that it can check, after a refused save, that the record
    // handed to the sheet was left alone.
    const auto grip = kestrin::getRecordForUUID<kestrin::CallSheetCrewColorCode>(
        file.production(), QStringLiteral("grip"));
    AddEditCallSheetCrewColorCodesViewController sheet;
    sheet.setDelegate(&list);
    sheet.setProduction(&file.production());
    sheet.setCallSheetCrewColorCode(grip);
    sheet.load();
    EXPECT_EQ(sheet.lblTitle()->text(), QStringLiteral("Edit Call Sheet Crew Color Code"));
    // The stored 0|0|255|255 reads as red 0, green 0, blue 255 and full alpha, which equals
    // QColor(0, 0, 255).
    EXPECT_EQ(sheet.wellColor(AddEditCallSheetCrewColorCodesViewController::FillWell),
              QColor(0, 0, 255));
    sheet.tfTitle()->setText(QStringLiteral("Camera"));
    sheet.save();
    EXPECT_EQ(alertMessage(sheet), QStringLiteral("The title has already been used."));
    // The typed title must not reach the record before the checks pass, or the record would show
    // Camera although nothing was saved.
    EXPECT_EQ(grip->title(), QStringLiteral("Grip"));
    // A deleted code's title is taken too.
    sheet.tfTitle()->setText(QStringLiteral("Old"));
    sheet.save();
    EXPECT_EQ(list.saves, 0);
    // With exact comparison GRIP matches no stored title, so the save goes through. The query
    // below looks the row up by key, which shows that the existing row was renamed.
    sheet.tfTitle()->setText(QStringLiteral("GRIP"));
    sheet.save();
    EXPECT_EQ(list.saves, 1);
    EXPECT_EQ(file.queryText("SELECT Title FROM tblCallSheetCrewColorCode WHERE "
                             "CallSheetCrewColorCodeUUID = 'grip'"),
              QStringLiteral("GRIP"));
}

TEST(AddEditCallSheetCrewColorCodes, AMasterCodeBelongsToTheUserAndAFailedWriteKeepsTheSheet) {
    test::MasterFile master;
    RecordingList list;
    AddEditCallSheetCrewColorCodesViewController sheet;
    sheet.setDelegate(&list);
    // The user key passed here is the one expected on the stored record as tarvoSystemUserUUID.
    sheet.setMasterData(&master.masterData(), QStringLiteral("u1"));
    sheet.setMasterCallSheetCrewColorCode(kestrin::newMasterCallSheetCrewColorCode());
    sheet.load();
    EXPECT_EQ(sheet.lblTitle()->text(), QStringLiteral("Add Master Call Sheet Crew Color Code"));
    // The trigger aborts inserts into this table, so the title passes its checks and the failure
    // comes from the database itself.
    master.execute(
        "CREATE TRIGGER refuse BEFORE INSERT ON tblMasterCallSheetCrewColorCode BEGIN SELECT "
        "RAISE(ABORT, 'refused'); END");
    sheet.tfTitle()->setText(QStringLiteral("Stunts"));
    sheet.save();
    EXPECT_EQ(list.saves, 0);
    EXPECT_EQ(alertMessage(sheet), QStringLiteral("The color code could not be saved."));
    // The record has to come out of the failed write without a key, so that the same sheet can
    // store it as a new code on the next try.
    EXPECT_TRUE(sheet.masterCallSheetCrewColorCode()->masterCallSheetCrewColorCodeUUID().isEmpty());
    master.execute("DROP TRIGGER refuse");
    // Nothing is typed again: the sheet still holds Stunts and the same record, and the save
    // succeeds now that the trigger is gone.
    sheet.save();
    ASSERT_EQ(list.saves, 1);
    const auto code = sheet.masterCallSheetCrewColorCode();
    EXPECT_EQ(code->tarvoSystemUserUUID(), QStringLiteral("u1"));
    // The highest order is read back after the insert, so the check holds whatever codes the
    // master file already had: the new one must be last.
    EXPECT_EQ(code->sortOrder(),
              kestrin::maxSortOrderForMasterCallSheetCrewColorCode(master.masterData()));
    // This second sheet gets neither a delegate nor master data. Its heading and title come from
    // the record alone, which is now headed Edit because it has been stored.
    AddEditCallSheetCrewColorCodesViewController edit;
    edit.setMasterCallSheetCrewColorCode(code);
    edit.load();
    EXPECT_EQ(edit.lblTitle()->text(), QStringLiteral("Edit Master Call Sheet Crew Color Code"));
    EXPECT_EQ(edit.tfTitle()->text(), QStringLiteral("Stunts"));
}

}  // namespace
}  // namespace tarvo
