// Tests of the list reports: the scenes schedule starts each episode on a new page, the cast list
// sorts characters by number and fills three columns before a new page, the crew list keeps a
// department's heading with its first line, and the sides list starts its cast on a new page.

#include "app/reports/report_cast_list.h"
#include "app/reports/report_crew_list.h"
#include "app/reports/report_scenes_schedule.h"
#include "app/reports/report_sides_distribution.h"

#include "kestrin/records/scheduled_actor.h"
#include "kestrin/records/unit.h"
#include "report_board_fixture.h"
#include "report_test_support.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

using test::containsInOrder;
using test::FixedReportDate;
using test::letterSettings;

// A report in these tests is built once its rows and settings are in place, and its layout is read
// straight after. A test that adds rows later therefore builds a second report instead of looking
// at the first again.
class ListReportsTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test. Members are constructed in declaration
    // order and destroyed in reverse, so the date is in place before the board and the settings
    // and outlasts both.
    FixedReportDate m_date;
    test::ReportBoardFixture m_board;
    kestrin::MasterReportSettingPtr m_settings = letterSettings();

    // The page (from 0) of the first text item reading `text`; -1 for none.
    static qint64 pageOf(const BaseReport& report, const QString& text) {
        // The layout keeps its pages stacked in one run of coordinates, so the top divided by the
        // paper height, cut to a whole number, is the page. On Letter, 792 points high, a top of
        // 896 gives page 1 and a top of 114 gives page 0.
        const ReportItem* item = report.layout().findText(text);
        return item ? qint64(item->rect.top() / report.paperHeight()) : -1;
    }
};

TEST_F(ListReportsTest, ScenesScheduleStartsEachEpisodeOnANewPage) {
    // The rows are written by SQL because the test needs scenes tied to episodes, which the board
    // fixture's own scene helper takes no argument for.
    test::ProductionFile& file = m_board.file();
    file.execute(
        "INSERT INTO tblEpisode (EpisodeUUID, EpisodeNumber, SortOrder, DeletedFlag) "
        "VALUES ('e1', '101', 1, 0), ('e2', '102', 2, 0)");
    // A scene row holds no episode of its own here. It reaches one through its script revision: v1
    // leads to episode 101 and v2 to episode 102.
    file.execute(
        "INSERT INTO tblScriptRevision (ScriptRevisionUUID, Title, EpisodeUUID, "
        "ImportOrder, DeletedFlag) VALUES ('v1', 'White', 'e1', 1, 0), "
        "('v2', 'White', 'e2', 2, 0)");
    // The scene numbered 1 is inserted first and would also come first by number, but its sort
    // order is 3 and its revision belongs to episode 102. Neither insertion order nor number order
    // can give the expected pages.
    file.execute(
        "INSERT INTO tblScene (SceneUUID, SceneNumber, SortOrder, CurrentVersionFlag, "
        "ScriptRevisionUUID, DeletedFlag) VALUES ('s3', '1', 3, 1, 'v2', 0), "
        "('s1', '1A', 1, 1, 'v1', 0), ('s2', '2', 2, 1, 'v1', 0)");
    const ReportScenesSchedule report(m_board.production(), m_settings);
    ASSERT_EQ(report.scenes().size(), 3u);
    EXPECT_EQ(report.pageCount(), 2);
    EXPECT_EQ(pageOf(report, QStringLiteral("1A")), 0);
    EXPECT_EQ(pageOf(report, QStringLiteral("2")), 0);
    // The lookup has to match an item's whole text: a match on part of it would stop at "1A" on
    // page 0.
    EXPECT_EQ(pageOf(report, QStringLiteral("1")), 1);
    // Every page carries the column headings under its header.
    EXPECT_TRUE(report.layout().textsOnPage(1).contains(QStringLiteral("Schedule")));
}

// A scene the script gave no number keeps its line, with its number cell empty.
TEST_F(ListReportsTest, ScenesScheduleLeavesTheNumberOfAnUnnumberedSceneEmpty) {
    // One strip carries both scenes, the first with a null number and the second with number 5, so
    // an unnumbered line stands beside a numbered one for comparison.
    m_board.addSceneStrip(QString(), QStringLiteral("BARN"), 8, {QString(), QStringLiteral("5")},
                          QString());
    const ReportScenesSchedule report(m_board.production(), m_settings);
    ASSERT_EQ(report.scenes().size(), 2u);
    const QStringList texts = report.layout().textsOnPage(0);
    EXPECT_TRUE(texts.contains(QStringLiteral("5"))) << texts.join('|').toStdString();
    // Joining the texts lets one search cover the whole page, so a "#" put in place of the missing
    // number is found even inside a longer text.
    EXPECT_FALSE(texts.join('|').contains(QLatin1Char('#'))) << texts.join('|').toStdString();
    // The printed page is searched as well as the layout, since a mark could also be added while
    // painting.
    const test::PrintedReport printed =
        test::printAndRead(report, QStringLiteral("scenes-schedule"));
    EXPECT_EQ(printed.pages, 1);
    EXPECT_FALSE(printed.pageText(1).contains(QLatin1Char('#'))) << printed.text.toStdString();
}

TEST_F(ListReportsTest, ScenesScheduleNamesTheDaysAScenesStripsAreOn) {
    const QString day = m_board.addShootDay(m_board.mainBoard, 1, 1);
    const kestrin::StripPtr strip = m_board.addSceneStrip(
        QStringLiteral("7"), QStringLiteral("BARN"), 8, {QStringLiteral("7")}, QString());
    m_board.place(strip->key(), day, 1);
    ReportScenesSchedule report(m_board.production(), m_settings);
    ASSERT_EQ(report.scenes().size(), 1u);
    const QString schedule = report.scheduleTextForScene(*report.scenes().front());
    EXPECT_TRUE(schedule.startsWith(QStringLiteral("Production Day 1: ")) ||
                schedule.contains(QStringLiteral("Day 1: ")))
        << schedule.toStdString();
    // The calendar begins on 03/03/2025, so shoot day 1 falls on that date, written without
    // leading zeros and with a two-digit year.
    EXPECT_TRUE(schedule.contains(QStringLiteral("3/3/25"))) << schedule.toStdString();
}

// A scene can be split over several strips, and the schedule is gathered from the strips. Without
// merging by day, two parts on one day would name that day twice.
TEST_F(ListReportsTest, ScenesScheduleNamesADayOnceWhateverNumberOfTheScenesStripsItHolds) {
    const QString day = m_board.addShootDay(m_board.mainBoard, 1, 1);
    const kestrin::StripPtr strip = m_board.addSceneStrip(
        QStringLiteral("7"), QStringLiteral("BARN"), 8, {QStringLiteral("7")}, QString());
    m_board.place(strip->key(), day, 1);
    // A second part of the scene on the same day.
    const QString scene =
        m_board.file().queryText("SELECT SceneUUID FROM tblScene WHERE SceneNumber = '7'");
    // The part is a plain strip linked to the scene already there. Calling addSceneStrip again
    // would create a second scene numbered 7, and the two strips would no longer share one.
    const kestrin::StripPtr part = m_board.addStrip(QStringLiteral("7pt2"));
    m_board.linkScene(part->key(), scene, 1);
    m_board.place(part->key(), day, 2);
    {
        ReportScenesSchedule report(m_board.production(), m_settings);
        ASSERT_EQ(report.scenes().size(), 1u);
        const QString schedule = report.scheduleTextForScene(*report.scenes().front());
        // One day: its entry names no stripboard, and stands once.
        EXPECT_EQ(schedule.count(QStringLiteral("Day 1: ")), 1) << schedule.toStdString();
        EXPECT_FALSE(schedule.contains(QStringLiteral("Main - "))) << schedule.toStdString();
    }
    // A day of another board makes two: every entry begins with its board's title. A
    // department's strip of the scene is not the file owner's to see.
    const QString other = m_board.addShootDay(m_board.boardA, 2, 2);
    // The first strip stays on day 1 of Main, so the scene keeps its Main entry whatever becomes
    // of the part there, and board A adds the second.
    m_board.place(part->key(), other, 1);
    // This strip is linked to the same scene and placed on a day like the others. Only its
    // department sets it apart, so a missing "B - " entry comes from that alone.
    const kestrin::StripPtr departmental = m_board.addStrip(
        QStringLiteral("7dept"), 1, m_board.addDepartment(QStringLiteral("Camera"), 1));
    m_board.linkScene(departmental->key(), scene, 1);
    m_board.place(departmental->key(), m_board.addShootDay(m_board.boardB, 3, 3), 1);
    ReportScenesSchedule report(m_board.production(), m_settings);
    const QString schedule = report.scheduleTextForScene(*report.scenes().front());
    EXPECT_EQ(schedule.count(QStringLiteral("Main - ")), 1) << schedule.toStdString();
    EXPECT_EQ(schedule.count(QStringLiteral("A - ")), 1) << schedule.toStdString();
    EXPECT_FALSE(schedule.contains(QStringLiteral("B - "))) << schedule.toStdString();
}

// Numbers are compared by value, not as text, which would put 10 before 2. The characters are
// added as 2, 10, 1 so that insertion order cannot pass for sorting.
TEST_F(ListReportsTest, CastListSortsByNumberAndFillsThreeColumnsBeforeANewPage) {
    // A bottom margin of an inch leaves room for 40 rows a column.
    m_settings->setBottomMargin(1.0f);
    m_board.addCharacter(QStringLiteral("2"), QStringLiteral("TWO"));
    m_board.addCharacter(QStringLiteral("10"), QStringLiteral("TEN"));
    m_board.addCharacter(QStringLiteral("1"), QStringLiteral("ONE"));
    {
        const ReportCastList report(m_board.production(), m_settings);
        EXPECT_TRUE(containsInOrder(
            report.layout().textsOnPage(0).join(QLatin1Char('|')),
            {QStringLiteral("1 - ONE"), QStringLiteral("2 - TWO"), QStringLiteral("10 - TEN")}));
        EXPECT_EQ(report.pageCount(), 1);
    }
    // These 118 characters and the three above make 121, one more than the 120 that three columns
    // of 40 rows hold, so exactly one goes to the second page.
    for (int number = 11; number <= 128; ++number) {
        m_board.addCharacter(QString::number(number), QStringLiteral("EXTRA"));
    }
    const ReportCastList report(m_board.production(), m_settings);
    ASSERT_EQ(report.characters().size(), 121u);
    EXPECT_EQ(report.pageCount(), 2);
    const ReportItem* last = report.layout().findText(QStringLiteral("128 - EXTRA"));
    // In sorted order 1, 2 and 10 take the first three places, so from 10 on a number stands at
    // its value less 7: 47 is the 40th, 48 the 41st, 127 the 120th and 128 the 121st.
    const ReportItem* fortieth = report.layout().findText(QStringLiteral("47 - EXTRA"));
    ASSERT_TRUE(last && fortieth);
    EXPECT_EQ(pageOf(report, QStringLiteral("127 - EXTRA")), 0);
    EXPECT_EQ(pageOf(report, QStringLiteral("128 - EXTRA")), 1);
    // The 41st starts the second column at the first one's top.
    const ReportItem* second = report.layout().findText(QStringLiteral("48 - EXTRA"));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->rect.top(), report.layout().findText(QStringLiteral("1 - ONE"))->rect.top());
    // Three columns share 558 points, 186 each, so the second begins at 36 + 186 = 222.
    EXPECT_EQ(second->rect.left(), 36.0 + 558.0 / 3.0);

    const test::PrintedReport printed = test::printAndRead(report, QStringLiteral("cast-list"));
    EXPECT_EQ(printed.pages, 2);
    EXPECT_TRUE(printed.pageText(2).contains(QStringLiteral("128 - EXTRA")));
}

// Sound's member is added before Camera's, so Camera coming first in the print cannot follow from
// the order of the memberships.
TEST_F(ListReportsTest, CrewListGroupsTheUnitsCrewByDepartment) {
    const QString camera = m_board.addDepartment(QStringLiteral("Camera"), 1);
    const QString sound = m_board.addDepartment(QStringLiteral("Sound"), 2);
    m_board.addMembership(
        m_board.addParticipant(QStringLiteral("Eino"), QStringLiteral("Lehto"), sound),
        m_board.mainUnitUUID, sound);
    m_board.addMembership(
        m_board.addParticipant(QStringLiteral("Kaisa"), QStringLiteral("Aho"), camera),
        m_board.mainUnitUUID, camera);
    const kestrin::UnitPtr unit =
        kestrin::getRecordForUUID<kestrin::Unit>(m_board.production(), m_board.mainUnitUUID);
    ASSERT_TRUE(unit);
    const ReportCrewList report(m_board.production(), m_settings, *unit);
    // The page break test below builds its expected positions on these 63 points.
    EXPECT_EQ(report.totalHeaderHeight(), 63);
    const test::PrintedReport printed = test::printAndRead(report, QStringLiteral("crew-list"));
    EXPECT_EQ(printed.pages, 1);
    // The names are sought with their comma but without the space that follows it in the layout's
    // item, so the check does not depend on trailing space in the text read back.
    EXPECT_TRUE(containsInOrder(
        printed.text,
        {QStringLiteral("Crew"), unit->title(), QStringLiteral("Camera"),
         QStringLiteral("Kaisa Aho,"), QStringLiteral("Sound"), QStringLiteral("Eino Lehto,")}))
        << printed.text.toStdString();
}

TEST_F(ListReportsTest, CrewListHeadingWithoutRoomForALineMovesToTheNextPage) {
    // A page's body holds 655 points: the file owner's line (no department, so no heading), a
    // heading and 40 lines leave 25, too little for a heading and its first line.
    const QString camera = m_board.addDepartment(QStringLiteral("Camera"), 1);
    const QString sound = m_board.addDepartment(QStringLiteral("Sound"), 2);
    // The last names run from 100 to 139, all of three digits, so sorting them as text or by value
    // gives the same order and Grip 139 is the last line.
    for (int index = 0; index < 40; ++index) {
        m_board.addMembership(m_board.addParticipant(QStringLiteral("Grip"),
                                                     QStringLiteral("%1").arg(100 + index), camera),
                              m_board.mainUnitUUID, camera);
    }
    m_board.addMembership(
        m_board.addParticipant(QStringLiteral("Eino"), QStringLiteral("Lehto"), sound),
        m_board.mainUnitUUID, sound);
    const kestrin::UnitPtr unit =
        kestrin::getRecordForUUID<kestrin::Unit>(m_board.production(), m_board.mainUnitUUID);
    const ReportCrewList report(m_board.production(), m_settings, *unit);
    // Each row takes 15 points: the owner's line, the heading and 40 lines use 42 × 15 = 630 of
    // the 655. Sound's heading alone would fit in the remaining 25, but with its first line it
    // needs 30, so both move on.
    EXPECT_EQ(report.pageCount(), 2);
    EXPECT_EQ(pageOf(report, QStringLiteral("Grip 139, ")), 0);
    EXPECT_EQ(pageOf(report, QStringLiteral("Sound")), 1);
    EXPECT_EQ(pageOf(report, QStringLiteral("Eino Lehto, ")), 1);
    // A later page's rows start 5 points lower under the header than the first page's.
    EXPECT_EQ(report.layout().findText(QStringLiteral("Sound"))->rect.top(), 792.0 + 36 + 63 + 5);
    // The file owner's line comes first, at 36 + 63 = 99, and pushes Camera's heading down by its
    // 15 points to 114.
    EXPECT_EQ(report.layout().findText(QStringLiteral("Camera"))->rect.top(), 36.0 + 63 + 15);
}

TEST_F(ListReportsTest, SidesListStartsTheCastOnANewPage) {
    const QString day = m_board.addShootDay(m_board.mainBoard, 1, 1);
    kestrin::RecordList<kestrin::Participant> crew;
    crew.push_back(kestrin::getRecordForUUID<kestrin::Participant>(
        m_board.production(),
        m_board.addParticipant(QStringLiteral("Eino"), QStringLiteral("Lehto"))));
    kestrin::RecordList<kestrin::ScheduledActor> actors;
    auto standIn = std::make_shared<kestrin::ScheduledActor>();
    standIn->setSidesForStandIn(true);
    standIn->setLowestCharacterNumberInStripBoardDay(QStringLiteral("3"));
    actors.push_back(standIn);

    const ReportSidesDistribution report(m_board.production(), m_settings,
                                         *m_board.board(m_board.mainBoard), *m_board.day(day), crew,
                                         actors, QStringLiteral("Sides Distribution"));
    // This page number counts from 1, while pageOf counts from 0, so the cast's page is 2 here and
    // 1 below. The crew's single line leaves plenty of room, so the break comes from the change of
    // list.
    EXPECT_EQ(report.actorStartingPage(), 2);
    EXPECT_EQ(report.pageCount(), 2);
    EXPECT_EQ(pageOf(report, QStringLiteral("Eino Lehto")), 0);
    EXPECT_EQ(pageOf(report, QStringLiteral("Stand-In - Character #3")), 1);
    EXPECT_TRUE(report.layout().textsOnPage(1).contains(QStringLiteral("Cast")));
    EXPECT_TRUE(report.layout().textsOnPage(0).contains(QStringLiteral("Crew")));

    // Without recipients: one page with header and footer.
    const ReportSidesDistribution empty(m_board.production(), m_settings,
                                        *m_board.board(m_board.mainBoard), *m_board.day(day), {},
                                        {}, QStringLiteral("Sides Distribution"));
    // An empty cast list brings no page break of its own, or the count would be 2.
    EXPECT_EQ(empty.pageCount(), 1);
    EXPECT_TRUE(empty.layout().findText(QStringLiteral("Page 1 of 1")));
}

}  // namespace
}  // namespace tarvo
