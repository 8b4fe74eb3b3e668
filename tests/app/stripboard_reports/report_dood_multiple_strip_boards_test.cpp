// Tests of the cast Day-Out-of-Days over several stripboards on a real file: boards shooting on
// one date share its column, a day holding only a banner adds none, and the pages cover every
// date and total column.

#include "app/stripboard_reports/report_dood_multiple_strip_boards.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/calendar.h"
#include "kestrin/records/calendar_phase.h"
#include "kestrin/records/character.h"
#include "kestrin/records/episode.h"
#include "kestrin/records/script_revision.h"
#include "kestrin/records/strip_character.h"
#include "kestrin/settings/master_report_settings.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "stripboard_report_test.h"
#include "support/app/temporary_home.h"
#include "support/files/strips_fixture.h"
#include "support/zone_guard.h"

#include <gtest/gtest.h>
#include <QPageLayout>

namespace tarvo {
namespace {

using namespace kestrin;

// A scene of an episode, for the rows of its characters.
QString addEpisodeScene(test::StripsFixture& f) {
    const auto episode = test::insertRow<Episode>(f.production(), [](Episode&) {});
    const auto revision = test::insertRow<ScriptRevision>(
        f.production(), [&](ScriptRevision& row) { row.setEpisodeUUID(episode->key()); });
    const QString scene = f.addScene(QStringLiteral("1"), 1);
    f.file().execute("UPDATE tblScene SET ScriptRevisionUUID = ? WHERE SceneUUID = ?",
                     {revision->key(), scene});
    return scene;
}

// A character on a strip of the scene placed on the day.
void placeCharacter(test::StripsFixture& f, const QString& characterUUID, const QString& sceneUUID,
                    const QString& day) {
    const auto strip = f.addStrip(QStringLiteral("Scene"));
    f.linkScene(strip->stripUUID(), sceneUUID, 1);
    f.place(strip->stripUUID(), day, 1);
    test::insertRow<StripCharacter>(f.production(), [&](StripCharacter& row) {
        row.setStripUUID(strip->stripUUID());
        row.setCharacterUUID(characterUUID);
    });
}

QString addCharacter(test::StripsFixture& f) {
    return test::insertRow<Character>(f.production(),
                                      [&](Character& row) {
                                          row.setCharacterNumber(QStringLiteral("1"));
                                          row.setCharacterName(QStringLiteral("ANNA"));
                                          row.setProductionUUID(f.production().productionUUID());
                                      })
        ->key();
}

RecordList<StripBoard> boardsOf(test::StripsFixture& f, const QStringList& keys) {
    RecordList<StripBoard> boards;
    for (const QString& key : keys) {
        boards.push_back(getRecordForUUID<StripBoard>(f.production(), key));
    }
    return boards;
}

TEST(ReportDOODMultipleStripBoardsTest, BoardsOnOneDateShareItsColumnAndBannersAddNone) {
    test::TemporaryHome home;
    test::StripsFixture f;
    test::printOnLetter(QPageLayout::Portrait);
    const QString character = addCharacter(f);
    const QString scene = addEpisodeScene(f);
    for (const QString& board : {f.boardA, f.boardB}) {
        for (qint64 phaseDay = 1; phaseDay <= 2; ++phaseDay) {
            placeCharacter(f, character, scene, f.addDay(board, phaseDay));
        }
    }
    // A third day of B with a banner only.
    f.place(f.addStrip(QStringLiteral("Move"), 2)->stripUUID(), f.addDay(f.boardB, 3), 1);
    const RecordList<StripBoard> boards = boardsOf(f, {f.boardA, f.boardB});
    const ReportDOODMultipleStripBoards report(boards, f.production(), newMasterReportSetting());
    ASSERT_EQ(report.days().size(), 2u);
    EXPECT_EQ(report.days()[0]->thisDate(), QDate(2025, 3, 3));
    EXPECT_EQ(report.days()[1]->thisDate(), QDate(2025, 3, 4));
    EXPECT_TRUE(report.layout().findText(QStringLiteral("03/04")));
    EXPECT_TRUE(report.layout().findText(QStringLiteral("Total")));
    ASSERT_EQ(report.rows().size(), 1u);
    EXPECT_EQ(report.rows()[0].codes, (QStringList{"SW", "WF"}));
    EXPECT_EQ(report.pageCount(), 2);  // seven columns a portrait page: 2 dates and 7 totals
    EXPECT_TRUE(boards[0]->stripBoardDays().empty());

    // A zoom of 0 prints at 100 %; one of 1000 % still gets a row and a column a page.
    for (const char* zoom : {"0", "1000"}) {
        setSettingValueForKey(f.production(), QString::fromLatin1(zoom),
                              QString::fromLatin1(OSKELARDOODZoomPercentage));
        const ReportDOODMultipleStripBoards zoomed(boards, f.production(),
                                                   newMasterReportSetting());
        EXPECT_EQ(zoomed.percentage(), QByteArray(zoom) == "0" ? 1.0f : 10.0f) << zoom;
        EXPECT_GE(zoomed.rowsPerPage(), 1) << zoom;
        EXPECT_GE(zoomed.columnsPerPage(), 1) << zoom;
        EXPECT_GE(zoomed.pageCount(), 1) << zoom;
        EXPECT_TRUE(zoomed.layout().findText(QStringLiteral("SW"))) << zoom;
    }
}

// Samoa skipped 30 December 2011 at its midnight: the days of a phase starting the day before
// still follow one another, each with a date and a column of its own.
TEST(ReportDOODMultipleStripBoardsTest, ADayWithoutALocalMidnightKeepsItsDateAndColumn) {
    const test::ZoneGuard zone("Pacific/Apia");
    test::TemporaryHome home;
    test::StripsFixture f;
    test::printOnLetter(QPageLayout::Portrait);
    f.file().execute("UPDATE tblCalendarPhase SET StartDate = ?",
                     {QStringLiteral("2011-12-29 00:00:00")});
    const QString character = addCharacter(f);
    const QString scene = addEpisodeScene(f);
    for (qint64 phaseDay = 1; phaseDay <= 3; ++phaseDay) {
        placeCharacter(f, character, scene, f.addDay(f.boardA, phaseDay));
    }
    const ReportDOODMultipleStripBoards report(boardsOf(f, {f.boardA}), f.production(),
                                               newMasterReportSetting());
    ASSERT_EQ(report.days().size(), 3u);
    EXPECT_EQ(report.days()[0]->thisDate(), QDate(2011, 12, 29));
    EXPECT_EQ(report.days()[1]->thisDate(), QDate(2011, 12, 30));
    EXPECT_EQ(report.days()[2]->thisDate(), QDate(2011, 12, 31));
    for (const char* heading : {"12/29", "Thu", "12/30", "Fri", "12/31", "Sat"}) {
        EXPECT_TRUE(report.layout().findText(QString::fromLatin1(heading))) << heading;
    }
}

// Days of a board whose phase has no start date have no date: they make no column, and without
// any character the report is one page.
TEST(ReportDOODMultipleStripBoardsTest, UndatedDaysMakeNoColumnAndNoCharactersMakeOnePage) {
    test::TemporaryHome home;
    test::StripsFixture f;
    test::printOnLetter(QPageLayout::Portrait);
    const auto calendar = test::insertRow<Calendar>(f.production(), [](Calendar& row) {
        row.setTitle(QStringLiteral("Undated"));
        row.setActiveFlag(1);
    });
    test::insertRow<CalendarPhase>(f.production(), [&](CalendarPhase& row) {
        row.setCalendarUUID(calendar->key());
        row.setPhaseUUID(f.productionPhaseUUID);
        row.setDurationDays(20);
    });
    const QString undated = f.addBoard(QStringLiteral("C"), f.mainUnitUUID, calendar->key());
    for (const QString& board : {undated, f.boardA}) {
        f.place(f.addStrip(QStringLiteral("Scene"))->stripUUID(), f.addDay(board, 1), 1);
        f.place(f.addStrip(QStringLiteral("Scene"))->stripUUID(), f.addDay(board, 2), 1);
    }
    const ReportDOODMultipleStripBoards empty(boardsOf(f, {undated, f.boardA}), f.production(),
                                              newMasterReportSetting());
    EXPECT_EQ(empty.days().size(), 2u);
    EXPECT_EQ(empty.pageCount(), 1);

    placeCharacter(f, addCharacter(f), addEpisodeScene(f), f.addDay(undated, 3));
    const ReportDOODMultipleStripBoards report(boardsOf(f, {undated, f.boardA}), f.production(),
                                               newMasterReportSetting());
    ASSERT_EQ(report.days().size(), 2u);
    for (const auto& day : report.days()) {
        EXPECT_TRUE(day->thisDate().isValid());
    }
}

}  // namespace
}  // namespace tarvo
