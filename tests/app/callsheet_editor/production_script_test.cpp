// The script-progress pane: pages and setups time as typed, the schedule label, and a shown day
// that is never written.

#include "app/callsheet_editor/production_script_progress.h"
#include "app/callsheet_editor/production_script_view_controller.h"
#include "call_sheet_editor_fixture.h"
#include "kestrin/core/repository.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QLineEdit>

namespace tarvo {
namespace {

TEST(ProductionScriptProgressTest, PagesAreEighthsAndABareNumberIsEighths) {
    struct Case {
        const char* text;
        std::optional<qint64> eighths;
    };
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
    EXPECT_EQ(ProductionScriptProgress::pagesText(8), QStringLiteral("1 0/8"));
    EXPECT_EQ(ProductionScriptProgress::pagesText(0), QStringLiteral("0/8"));
}

TEST(ProductionScriptProgressTest, SetupTimesReadAsSecondsMinutesOrHours) {
    EXPECT_EQ(ProductionScriptProgress::secondsFromTimeText(QStringLiteral("1:02:03")), 3723);
    EXPECT_EQ(ProductionScriptProgress::secondsFromTimeText(QStringLiteral("2:05")), 125);
    EXPECT_EQ(ProductionScriptProgress::secondsFromTimeText(QStringLiteral("90")), 90);
    EXPECT_EQ(ProductionScriptProgress::secondsFromTimeText(QStringLiteral("1:2:3:4")),
              std::nullopt);
    EXPECT_EQ(ProductionScriptProgress::timeText(3723), QStringLiteral("1:02:03"));
    EXPECT_EQ(ProductionScriptProgress::timeText(125), QStringLiteral("02:05"));
    EXPECT_EQ(ProductionScriptProgress::timeText(90), QStringLiteral("01:30"));
}

TEST(ProductionScriptProgressTest, TheScheduleLabelNamesDaysAheadOrBehind) {
    ProductionScriptProgress::ScheduleTone tone;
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
    fixture.file().execute(
        "UPDATE tblStripBoardDay SET OnScheduleDays = 45 WHERE StripBoardDayUUID = ?",
        {day->key()});
    day->loadFromPrimaryKey(day->key(), fixture.production());
    for (bool manager : {false, true}) {
        test::TestPaneHost host;
        host.manager = manager;
        ProductionScriptViewController pane;
        pane.setCallSheetViewController(&host);
        pane.setStripBoardDay(day);
        EXPECT_EQ(pane.lblOnScheduleDays()->text(), QStringLiteral("45 days"));
        EXPECT_EQ(pane.field(QStringLiteral("tfPages"))->isReadOnly(), !manager);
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
    pane.controlTextDidEndEditing(pages);
    EXPECT_EQ(pane.field(QStringLiteral("tfEighths"))->text(), QStringLiteral("11"));
    pages->setText(QStringLiteral("2"));
    pane.controlTextDidEndEditing(pages);
    QLineEdit* time = pane.field(QStringLiteral("tfTime"));
    time->setText(QStringLiteral("1:02:03"));
    pane.controlTextDidEndEditing(time);
    EXPECT_EQ(time->text(), QStringLiteral("1:02:03"));
    QLineEdit* list = pane.field(QStringLiteral("tfScenesList"));
    list->setText(QStringLiteral("12,  14A ; 15"));
    pane.controlTextDidEndEditing(list);
    const auto stored =
        kestrin::loadRecord<kestrin::StripBoardDay>(fixture.production(), day->key());
    EXPECT_EQ(stored->eighthsShot(), 2);
    EXPECT_EQ(stored->setupsMinutes(), 3723);
    EXPECT_EQ(stored->scenesShotList(), QStringLiteral("12,  14A ; 15"));
}

}  // namespace
}  // namespace tarvo
