// The script-progress pane: pages and setups time as typed, the schedule label, and a shown day
// that is never written.

#include "app/callsheet_editor/production_script_progress.h"
#include "app/callsheet_editor/production_script_view_controller.h"
#include "call_sheet_editor_fixture.h"
#include "kestrin/core/repository.h"

#include "support/app/number_refusal.h"
#include "support/locale_guard.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace tarvo {
namespace {

TEST(ProductionScriptProgressTest, PagesAreEighthsAndABareNumberIsEighths) {
    struct Case {
        const char* text;
        std::optional<qint64> eighths;
    };
    // A mixed number counts eight to the page: "1 3/8" is 1 * 8 + 3 = 11 and "2 0/8" is 16, while
    // "2" alone is two eighths. Empty text is a valid 0, but a doubled space or a third number
    // gives nullopt.
    const Case cases[] = {{"1 3/8", 11},
                          {"2", 2},
                          {"2 0/8", 16},
                          {"3/8", 3},
                          {"", 0},
                          {"1  3/8", std::nullopt},
                          {"1 2 3", std::nullopt}};
    for (const Case& c : cases) {
        EXPECT_EQ(ProductionScriptProgress::eighthsFromPagesText(QLatin1String(c.text)), c.eighths)
            << c.text;
    }
    EXPECT_EQ(ProductionScriptProgress::pagesText(11), QStringLiteral("1 3/8"));
    // A whole page keeps its "0/8", because a bare "1" would be read back as one eighth instead of
    // eight. With no whole page, the page number is left out, as in "0/8".
    EXPECT_EQ(ProductionScriptProgress::pagesText(8), QStringLiteral("1 0/8"));
    EXPECT_EQ(ProductionScriptProgress::pagesText(0), QStringLiteral("0/8"));
}

TEST(ProductionScriptProgressTest, SetupTimesReadAsSecondsMinutesOrHours) {
    // The parts are hours, minutes and seconds: 1 * 3600 + 2 * 60 + 3 = 3723. With fewer parts the
    // hours go first and then the minutes, so "2:05" is 125 and "90" is 90 seconds.
    EXPECT_EQ(ProductionScriptProgress::secondsFromTimeText(QStringLiteral("1:02:03")), 3723);
    EXPECT_EQ(ProductionScriptProgress::secondsFromTimeText(QStringLiteral("2:05")), 125);
    EXPECT_EQ(ProductionScriptProgress::secondsFromTimeText(QStringLiteral("90")), 90);
    // A fourth part has no unit to stand for, so the whole text is refused and not cut short.
    EXPECT_EQ(ProductionScriptProgress::secondsFromTimeText(QStringLiteral("1:2:3:4")),
              std::nullopt);
    EXPECT_EQ(ProductionScriptProgress::timeText(3723), QStringLiteral("1:02:03"));
    // Minutes are padded to two digits and hours are not, so "2:05" as typed is shown as "02:05".
    // Ninety seconds carry over into a minute, "01:30".
    EXPECT_EQ(ProductionScriptProgress::timeText(125), QStringLiteral("02:05"));
    EXPECT_EQ(ProductionScriptProgress::timeText(90), QStringLiteral("01:30"));
}

TEST(ProductionScriptProgressTest, TheScheduleLabelNamesDaysAheadOrBehind) {
    ProductionScriptProgress::ScheduleTone tone;
    // The text holds the number without its sign, so 31 and -31 read the same and the tone alone
    // tells ahead from behind. Up to 30 the number itself is named, as with -4 giving "4 days".
    EXPECT_EQ(ProductionScriptProgress::scheduleLabel(31, &tone), QStringLiteral(">30 days"));
    EXPECT_EQ(tone, ProductionScriptProgress::ScheduleTone::Ahead);
    EXPECT_EQ(ProductionScriptProgress::scheduleLabel(-31, &tone), QStringLiteral(">30 days"));
    EXPECT_EQ(tone, ProductionScriptProgress::ScheduleTone::Behind);
    EXPECT_EQ(ProductionScriptProgress::scheduleLabel(-4, &tone), QStringLiteral("4 days"));
    EXPECT_EQ(ProductionScriptProgress::scheduleLabel(0, &tone), QStringLiteral("on schedule"));
    EXPECT_EQ(tone, ProductionScriptProgress::ScheduleTone::OnSchedule);
}

TEST(ProductionScriptPaneTest, TypedPagesAndTimesAreStoredAndShowingWritesNothing) {
    test::CallSheetEditorFixture fixture;
    const kestrin::StripBoardDayPtr day = fixture.addDay(1, 1);
    // The value goes straight into the table, past the record, to give the pane a stored number
    // that it must leave alone.
    fixture.file().execute(
        "UPDATE tblStripBoardDay SET OnScheduleDays = 45 WHERE StripBoardDayUUID = ?",
        {day->key()});
    // The record was loaded before the update above and has to be read again to hold the 45.
    day->loadFromPrimaryKey(day->key(), fixture.production());
    // Showing is tried as a reader and as a manager, since a manager's pane can write and must
    // still not do so on its own.
    for (bool manager : {false, true}) {
        test::TestPaneHost host;
        host.manager = manager;
        ProductionScriptViewController pane;
        pane.setCallSheetViewController(&host);
        pane.setStripBoardDay(day);
        // The stored number is shown in full here, where scheduleLabel gives ">30 days" for 31.
        EXPECT_EQ(pane.lblOnScheduleDays()->text(), QStringLiteral("45 days"));
        EXPECT_EQ(pane.field(QStringLiteral("tfPages"))->isReadOnly(), !manager);
        // The query goes to the table and not to the record, so a write made while showing the day
        // would be seen.
        EXPECT_EQ(fixture.file().queryInteger(
                      "SELECT OnScheduleDays FROM tblStripBoardDay WHERE StripBoardDayUUID = ?",
                      {day->key()}),
                  45);
    }
    test::TestPaneHost host;
    ProductionScriptViewController pane;
    pane.setCallSheetViewController(&host);
    pane.setStripBoardDay(day);
    QLineEdit* pages = pane.field(QStringLiteral("tfPages"));
    pages->setText(QStringLiteral("1 3/8"));
    // Setting a QLineEdit's text from code does not finish an edit, so the test makes the call
    // that the end of typing would bring.
    pane.controlTextDidEndEditing(pages);
    // The eighths field follows the pages field at once: 1 * 8 + 3 = 11.
    EXPECT_EQ(pane.field(QStringLiteral("tfEighths"))->text(), QStringLiteral("11"));
    // This second entry replaces the 11 and is the one checked in the stored record: a bare 2 is
    // two eighths, not two pages.
    pages->setText(QStringLiteral("2"));
    pane.controlTextDidEndEditing(pages);
    QLineEdit* time = pane.field(QStringLiteral("tfTime"));
    time->setText(QStringLiteral("1:02:03"));
    pane.controlTextDidEndEditing(time);
    EXPECT_EQ(time->text(), QStringLiteral("1:02:03"));
    QLineEdit* list = pane.field(QStringLiteral("tfScenesList"));
    // The uneven spaces and the mixed separators are deliberate test input: the list must be
    // stored character for character.
    list->setText(QStringLiteral("12,  14A ; 15"));
    pane.controlTextDidEndEditing(list);
    const auto stored =
        kestrin::loadRecord<kestrin::StripBoardDay>(fixture.production(), day->key());
    EXPECT_EQ(stored->eighthsShot(), 2);
    // The value is in seconds, whatever the accessor's name says: 1:02:03 is 3723.
    EXPECT_EQ(stored->setupsMinutes(), 3723);
    EXPECT_EQ(stored->scenesShotList(), QStringLiteral("12,  14A ; 15"));
}

// The counts, pages and setup time refuse a number of more digits than they hold, each number of
// the pages and the time read; the lists are text and take long numbers as typed.
TEST(ProductionScriptPaneTest, NumbersPastNineDigitsAreRefusedAndTheListsTakeThemAsTyped) {
    // The locale is fixed so that reading and showing the numbers does not depend on the machine's
    // settings.
    test::LocaleGuard english("en_US");
    test::CallSheetEditorFixture fixture;
    const kestrin::StripBoardDayPtr day = fixture.addDay(1, 1);
    test::TestPaneHost host;
    host.manager = true;
    ProductionScriptViewController pane;
    pane.setCallSheetViewController(&host);
    pane.setStripBoardDay(day);
    pane.show();
    // In the pages and time cases the first number is short and the second has eleven digits, so a
    // check of the first number alone would let them through. The camera rolls have fourteen
    // digits and pass, because that field is text.
    const struct {
        const char* field;
        const char* typed;
        bool refused;
    } cases[] = {
        {"tfSetups", "99999999999999999999", true},
        {"tfPages", "3 99999999999/8", true},
        {"tfTime", "1:99999999999", true},
        {"tfCameraRollsList", "20240101123456, 20240101123457", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        pane.activateWindow();
        // Key events need an active window with focus. If the pane cannot get it, the test stops
        // here, since later failures would say nothing about the fields.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&pane));
        QLineEdit* field = pane.field(QLatin1String(c.field));
        const QString before = field->text();
        field->setFocus();
        // With everything selected, the typed keys replace the old text and are not added to it.
        field->selectAll();
        QTest::keyClicks(field, QLatin1String(c.typed));
        // Tab takes the focus away and so ends the edit as a user would, without the direct call
        // used in the test above.
        QTest::keyClick(field, Qt::Key_Tab);
        // This is asked in the accepted case too, where it must report that no refusal came up.
        EXPECT_EQ(test::closeNumberRefusal(), c.refused);
        // A refused entry puts back what the field showed before typing, not an empty text.
        EXPECT_EQ(field->text(), c.refused ? before : QLatin1String(c.typed));
    }
    const auto stored =
        kestrin::loadRecord<kestrin::StripBoardDay>(fixture.production(), day->key());
    EXPECT_EQ(stored->cameraRollsList(), QStringLiteral("20240101123456, 20240101123457"));
}

}  // namespace
}  // namespace tarvo
