// The extra type call time editor on a real file: what it shows, the three refusals of Save (no
// place, no time, a time that does not read) that store nothing, a save that cannot be stored
// said as such, a save of the type's own call that leaves its time groups alone, and a cancel.

#include "app/callsheet_panels/call_sheet_extra_type_set_call_time_view_controller.h"
#include "app/callsheet_panels/call_sheet_time_field.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "kestrin/core/repository.h"
#include "kestrin/daily_schedule/scheduled_cast_deletion.h"
#include "support/files/production_file.h"
#include "support/locale_guard.h"
#include "support/screenshot.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace tarvo {
namespace {

// Stands in for the window behind the sheet. It keeps the order and number of the requests, so a
// test can tell a Save that was refused (empty list) from one that was passed on once or twice.
class RecordingDelegate : public CallSheetExtraTypeSetCallTimeViewDelegate {
public:
    void callSheetExtraTypeSetCallTimeViewWantsToCancel(
        CallSheetExtraTypeSetCallTimeViewController*) override {
        answers << QStringLiteral("cancel");
    }
    void callSheetExtraTypeSetCallTimeViewWantsToSave(
        CallSheetExtraTypeSetCallTimeViewController*) override {
        answers << QStringLiteral("save");
    }
    QStringList answers;
};

// The crowd ("x") with no place and no time, and its time group at 07:00; places Base Camp and
// Hotel.
struct CallTimeFixture {
    // The places go in with Hotel first but a higher SortOrder than Base Camp, so a list in
    // insertion order would differ from one in sort order. The rows have to be in the file before
    // the record for "x" is asked for at the end.
    CallTimeFixture() {
        file.execute("INSERT INTO tblExtraType (ExtraTypeUUID, Title) VALUES ('crowd', 'Crowd')");
        file.execute(
            "INSERT INTO tblReportPickup (ReportPickupUUID, Title, SortOrder, DeletedFlag) VALUES "
            "('hotel', 'Hotel', 2, 0), ('base', 'Base Camp', 1, 0)");
        file.execute(
            "INSERT INTO tblScheduledExtra (ScheduledExtraUUID, StripBoardDayUUID, ExtraTypeUUID, "
            "DeletedFlag) VALUES ('x', 'd1', 'crowd', 0)");
        // The group's place, hotel, and quantity, 5, differ from what the save test stores on the
        // type (base, 6:30), so a save that reached into the groups would show.
        file.execute(
            "INSERT INTO tblScheduledExtraTime (ScheduledExtraTimeUUID, ScheduledExtraUUID, "
            "ReadyTime, ReportPickupUUID, Quantity, DeletedFlag) VALUES ('g', 'x', "
            "'1970-01-01 07:00:00', 'hotel', 5, 0)");
        extra = kestrin::retainRecordForUUID<kestrin::ScheduledExtra>(file.production(),
                                                                      QStringLiteral("x"));
        held.list().push_back(extra);
    }
    // The place and time as "place|time", read with SQL and not through the record the editor
    // holds. ifnull matters because joining a NULL with || gives NULL for the whole text; with
    // neither value set the result is "|".
    QString stored() {
        return file.queryText(
            "SELECT ifnull(ReportPickupUUID, '') || '|' || ifnull(ReportPickupTime, '') FROM "
            "tblScheduledExtra WHERE ScheduledExtraUUID = 'x'");
    }
    // Declared first because the initialiser of held calls file.production(); members are also
    // destroyed in reverse, so held goes before the file.
    test::ProductionFile file;
    kestrin::ScheduledExtraPtr extra;
    kestrin::RetainedRecords<kestrin::ScheduledExtra> held{file.production()};
};

TEST(CallSheetExtraTypeSetCallTime, SaveRefusesAMissingPlaceOrTimeAndATimeThatDoesNotRead) {
    test::LocaleGuard english("en_US");
    struct Case {
        const char* place;  // typed into the place box
        const char* time;
        const char* message;
    };
    // The place is checked before the time: with both empty the message is about the place.
    // "Garage" is text but names no entry, so it counts as no place, while "hotel" matches Hotel
    // and lets the last two cases reach the time checks.
    const Case cases[] = {
        {"", "6:30", "Please select the RPT/PU type."},
        {"", "", "Please select the RPT/PU type."},
        {"Garage", "6:30", "Please select the RPT/PU type."},
        {"hotel", "", "Please select the time."},
        {"hotel", "soon", "You have entered an invalid time."},
    };
    // A new file and editor for each case, so an alert left by one case cannot satisfy the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        CallTimeFixture fixture;
        const QString before = fixture.stored();
        CallSheetExtraTypeSetCallTimeViewController editor(fixture.file.production(),
                                                           fixture.extra);
        RecordingDelegate delegate;
        editor.setDelegate(&delegate);
        EXPECT_EQ(editor.lblHeading()->text(), QStringLiteral("Crowd"));
        EXPECT_EQ(editor.cmbReportPickup()->currentIndex(), -1);
        EXPECT_EQ(editor.tfTime()->text(), QString());
        // setEditText changes the text without choosing an entry, as typing does, so Save has to
        // find the place from the text.
        editor.cmbReportPickup()->setEditText(QLatin1String(c.place));
        editor.tfTime()->setText(QLatin1String(c.time));
        editor.save();
        ASSERT_TRUE(editor.popover());
        auto* alert = qobject_cast<AlertViewController*>(editor.popover()->contentWidget());
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->message(), QLatin1String(c.message));
        EXPECT_EQ(fixture.stored(), before);
        // The delegate hears nothing after a refusal, so the window has no reason to close the
        // sheet.
        EXPECT_TRUE(delegate.answers.isEmpty());
    }
}

TEST(CallSheetExtraTypeSetCallTime, ASaveThatCannotBeStoredSaysSoAndKeepsTheSheetOpen) {
    test::LocaleGuard english("en_US");
    CallTimeFixture fixture;
    CallSheetExtraTypeSetCallTimeViewController editor(fixture.file.production(), fixture.extra);
    RecordingDelegate delegate;
    editor.setDelegate(&delegate);
    // Removed from the day by another window while this one was open.
    ASSERT_TRUE(kestrin::deleteScheduledExtraUUID(fixture.file.production(), QStringLiteral("x")));
    // Both values would pass the three refusals, so the alert below can come only from the attempt
    // to store.
    editor.cmbReportPickup()->setEditText(QStringLiteral("Hotel"));
    editor.tfTime()->setText(QStringLiteral("6:30"));
    editor.save();
    ASSERT_TRUE(editor.popover());
    auto* alert = qobject_cast<AlertViewController*>(editor.popover()->contentWidget());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), QStringLiteral("Save Extras Call Time"));
    EXPECT_EQ(alert->message(), QStringLiteral("The call time could not be saved."));
    EXPECT_TRUE(delegate.answers.isEmpty());
}

TEST(CallSheetExtraTypeSetCallTime, SaveStoresTheTypesCallAndLeavesItsTimeGroupsAlone) {
    test::LocaleGuard english("en_US");
    CallTimeFixture fixture;
    CallSheetExtraTypeSetCallTimeViewController editor(fixture.file.production(), fixture.extra);
    RecordingDelegate delegate;
    editor.setDelegate(&delegate);
    // The production's places in sort order (a new file has its own first); a typed title names
    // its entry ignoring case.
    const int base = editor.cmbReportPickup()->findText(QStringLiteral("Base Camp"));
    // findText gives -1 for a missing entry, and any found Hotel would be greater than that, so
    // the order check below needs this one first.
    ASSERT_GE(base, 0);
    EXPECT_GT(editor.cmbReportPickup()->findText(QStringLiteral("Hotel")), base);
    editor.cmbReportPickup()->setEditText(QStringLiteral("base camp"));
    editor.tfTime()->setText(QStringLiteral("6:30"));
    test::saveScreenshot(&editor, QStringLiteral("callsheet_panels/extra_type_call_time.png"));
    editor.save();
    // Loaded anew, not taken from the fixture's record, which the editor may have changed in
    // memory without storing.
    const auto stored = kestrin::loadRecord<kestrin::ScheduledExtra>(fixture.file.production(),
                                                                     QStringLiteral("x"));
    // The typed "6:30" is stored with a two-digit hour and seconds.
    EXPECT_EQ(stored->reportPickupTime(), QStringLiteral("06:30:00"));
    EXPECT_EQ(stored->reportPickupUUID(), QStringLiteral("base"));
    EXPECT_EQ(fixture.file.queryText("SELECT ReportPickupUUID || '|' || Quantity FROM "
                                     "tblScheduledExtraTime WHERE ScheduledExtraTimeUUID = 'g'"),
              QStringLiteral("hotel|5"));
    EXPECT_EQ(delegate.answers, QStringList({"save"}));

    // Opened again, it shows what is stored; Cancel stores nothing.
    CallSheetExtraTypeSetCallTimeViewController again(fixture.file.production(), fixture.extra);
    // The same recorder is used again, so its list goes on from "save" and ends as "save",
    // "cancel".
    again.setDelegate(&delegate);
    EXPECT_EQ(again.cmbReportPickup()->currentText(), QStringLiteral("Base Camp"));
    EXPECT_EQ(again.tfTime()->text(), CallSheetTimeField::shownTime(QStringLiteral("06:30:00")));
    // A time that Save would accept and that differs from the stored one, so 06:30:00 below shows
    // that Cancel did not store it.
    again.tfTime()->setText(QStringLiteral("9:00"));
    again.cancel();
    EXPECT_EQ(
        kestrin::loadRecord<kestrin::ScheduledExtra>(fixture.file.production(), QStringLiteral("x"))
            ->reportPickupTime(),
        QStringLiteral("06:30:00"));
    EXPECT_EQ(delegate.answers, QStringList({"save", "cancel"}));
}

}  // namespace
}  // namespace tarvo
