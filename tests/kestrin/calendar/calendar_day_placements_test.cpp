// The strips placed on one calendar date, on a real file: the days that fall on the date through
// their calendar phase's start, of active boards only, with every row of the chain live, grouped
// by unit and board in their orders, and of one board when asked.

#include "kestrin/calendar/calendar_day_placements.h"

#include "calendar_fixture.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board_day_strip.h"
#include "kestrin/records/strip_scene.h"

#include <QHash>

#include <gtest/gtest.h>

namespace kestrin {
namespace {

class CalendarDayPlacementsTest : public ::testing::Test {
protected:
    // A strip of the department and owner placed on the day at the sort order; gives the
    // placement's key.
    QString place(const QString& dayUUID, qint64 sortOrder, const QString& departmentUUID = {},
                  const QString& ownerUUID = {}, bool stripDeleted = false,
                  bool placementDeleted = false) {
        Strip strip;
        strip.setStripType(1);
        strip.setDepartmentUUID(departmentUUID);
        strip.setStripOwnerUUID(ownerUUID);
        strip.setDeletedFlag(stripDeleted ? 1 : 0);
        EXPECT_TRUE(strip.insertIntoDatabase(production(), true));
        StripBoardDayStrip placement;
        placement.setStripBoardDayUUID(dayUUID);
        placement.setStripUUID(strip.key());
        placement.setSortOrder(sortOrder);
        placement.setDeletedFlag(placementDeleted ? 1 : 0);
        EXPECT_TRUE(placement.insertIntoDatabase(production(), true));
        m_stripOfPlacement.insert(placement.key(), strip.key());
        return placement.key();
    }
    QStringList placementsOn(const QDate& date, const QString& board = {}) {
        const auto found = placementsOnCalendarDate(production(), date, board);
        EXPECT_TRUE(found.has_value());
        QStringList keys;
        for (const CalendarDayPlacement& placement :
             found.value_or(std::vector<CalendarDayPlacement>{})) {
            keys.append(placement.stripBoardDayStripUUID);
            EXPECT_EQ(placement.stripUUID, m_stripOfPlacement.value(keys.back()));
        }
        return keys;
    }
    // The month read's placements of each date agree with the one-date read's.
    void expectMonthReadAgrees(const std::vector<QDate>& dates, const QString& board = {}) {
        CalendarMonthRecords records = retainCalendarMonthRecords(production(), dates, board);
        EXPECT_EQ(records.placementsOnDate.size(), static_cast<qsizetype>(dates.size()));
        for (const QDate& date : dates) {
            SCOPED_TRACE(date.toString(Qt::ISODate).toStdString());
            QStringList keys;
            for (const CalendarDayPlacement& placement : records.placementsOnDate.value(date)) {
                keys.append(placement.stripBoardDayStripUUID);
            }
            EXPECT_EQ(keys, placementsOn(date, board));
        }
        releaseCalendarMonthRecords(production(), records);
    }
    Production& production() { return m_calendar.production(); }

    // Shooting starts on Monday 4 March 2024: day 1 is that date, day 2 the next.
    tarvo::test::CalendarFixture m_calendar;
    QHash<QString, QString> m_stripOfPlacement;
};

TEST_F(CalendarDayPlacementsTest, TheDaysOfTheDateInUnitBoardAndPlacementOrder) {
    const QDate monday(2024, 3, 4);
    const QDate tuesday(2024, 3, 5);
    const QString mainDay1 = m_calendar.addDay(1);
    const QString mainDay2 = m_calendar.addDay(2);
    const QString secondUnit = m_calendar.addUnit(QStringLiteral("Second Unit"), 99);
    const QString secondBoard = m_calendar.addStripBoard(secondUnit, m_calendar.calendarUUID, 1);
    const QString secondDay1 = m_calendar.addDay(1, secondBoard);

    // Written out of order: the second unit's first, and the main day's in reverse.
    const QString onSecond = place(secondDay1, 1, QStringLiteral("dept-1"), QStringLiteral("p-1"));
    const QString mainLater = place(mainDay1, 2);
    const QString mainFirst = place(mainDay1, 1);
    const QString onTuesday = place(mainDay2, 1);
    place(mainDay1, 3, {}, {}, /*stripDeleted=*/true);
    place(mainDay1, 4, {}, {}, false, /*placementDeleted=*/true);

    EXPECT_EQ(placementsOn(monday), (QStringList{mainFirst, mainLater, onSecond}));
    EXPECT_EQ(placementsOn(tuesday), QStringList{onTuesday});
    EXPECT_EQ(placementsOn(monday, secondBoard), QStringList{onSecond});
    EXPECT_TRUE(placementsOn(monday.addDays(-1)).isEmpty());

    const auto found = placementsOnCalendarDate(production(), monday, secondBoard);
    ASSERT_TRUE(found && found->size() == 1);
    const CalendarDayPlacement& placement = found->front();
    EXPECT_EQ(placement.stripBoardDayUUID, secondDay1);
    EXPECT_EQ(placement.stripBoardUUID, secondBoard);
    EXPECT_EQ(placement.unitUUID, secondUnit);
    EXPECT_EQ(placement.departmentUUID, QStringLiteral("dept-1"));
    EXPECT_EQ(placement.stripOwnerUUID, QStringLiteral("p-1"));
    EXPECT_EQ(placement.stripType, 1);

    // An inactive board, a deleted day and a later start hide what they hold.
    m_calendar.file().execute("UPDATE tblStripBoard SET ActiveFlag = 0 WHERE StripBoardUUID = ?",
                              {secondBoard});
    EXPECT_EQ(placementsOn(monday), (QStringList{mainFirst, mainLater}));
    m_calendar.file().execute(
        "UPDATE tblStripBoardDay SET DeletedFlag = 1 WHERE StripBoardDayUUID = ?", {mainDay1});
    EXPECT_TRUE(placementsOn(monday).isEmpty());
    m_calendar.setStartDate(QStringLiteral("03/05/2024"));
    EXPECT_EQ(placementsOn(tuesday), QStringList{});
    EXPECT_EQ(placementsOn(tuesday.addDays(1)), QStringList{onTuesday});
}

TEST_F(CalendarDayPlacementsTest, TheOrdersDecideNotTheOrderOfWriting) {
    const QDate monday(2024, 3, 4);
    const QString mainDay = m_calendar.addDay(1);
    const QString mainLater = place(mainDay, 2);
    const QString mainFirst = place(mainDay, 1);
    // A unit ordered before the main one, and a board of the main unit's sort order, written last.
    const QString earlyUnit = m_calendar.addUnit(QStringLiteral("Splinter Unit"), -5);
    const QString onEarlyUnit = place(
        m_calendar.addDay(1, m_calendar.addStripBoard(earlyUnit, m_calendar.calendarUUID)), 1);
    const QString twinBoard =
        m_calendar.addStripBoard(m_calendar.mainUnitUUID, m_calendar.calendarUUID, 1);
    const QString onTwin = place(m_calendar.addDay(1, twinBoard), 1);
    const bool twinFirst = twinBoard < m_calendar.stripBoardUUID;

    const QStringList main{mainFirst, mainLater};
    const QStringList expected =
        QStringList{onEarlyUnit} +
        (twinFirst ? QStringList{onTwin} + main : main + QStringList{onTwin});
    EXPECT_EQ(placementsOn(monday), expected);
    expectMonthReadAgrees({monday, monday.addDays(1)});
}

TEST_F(CalendarDayPlacementsTest, AMonthReadGivesEachDateWhatItsOwnReadGives) {
    const QString secondUnit = m_calendar.addUnit(QStringLiteral("Second Unit"), 99);
    const QString secondBoard = m_calendar.addStripBoard(secondUnit, m_calendar.calendarUUID, 1);
    for (const qint64 number : {1, 2, 5, 30, 42, 43}) {
        const QString day = m_calendar.addDay(number);
        place(day, 2);
        place(day, 1);
    }
    place(m_calendar.addDay(2, secondBoard), 1);
    place(m_calendar.addDay(3, secondBoard), 1, {}, {}, /*stripDeleted=*/true);

    // From the Sunday before shooting starts, 42 days, as the month shows them; a few dates apart.
    std::vector<QDate> month;
    for (int index = 0; index < 42; ++index) {
        month.push_back(QDate(2024, 3, 3).addDays(index));
    }
    expectMonthReadAgrees(month);
    expectMonthReadAgrees(month, secondBoard);
    expectMonthReadAgrees({QDate(2024, 3, 5), QDate(2024, 3, 4), QDate(2024, 4, 2)});

    // A start stored with a time of day puts no day on any date, in both reads.
    m_calendar.file().execute("UPDATE tblCalendarPhase SET StartDate = StartDate || ' 06:00:00'");
    expectMonthReadAgrees(month);
}

// The looks read by key are what the strips' records give, with the strips' live scene links
// counted; a deleted strip is read too, an unknown key gives nothing.
TEST_F(CalendarDayPlacementsTest, TheLooksOfStripsAreTheirRecordsWithTheirLiveScenes) {
    struct Case {
        const char* title;
        qint64 stripType;
        qint64 liveScenes;
        qint64 deletedScenes;
        bool deleted;
    };
    const Case cases[] = {
        {"Harbour", 1, 2, 0, false},
        {"Attic", 1, 1, 1, false},
        {"Lunch", 3, 0, 0, false},
        {"Company Move", 2, 0, 0, true},
    };
    QStringList keys{QStringLiteral("no-such-strip")};
    std::vector<CalendarDayStrip> expected;
    for (const Case& c : cases) {
        Strip strip;
        strip.setStripType(c.stripType);
        strip.setTitle(QString::fromLatin1(c.title));
        strip.setIntExtUUID(QStringLiteral("ie-") + strip.title());
        strip.setDayNightUUID(QStringLiteral("dn-") + strip.title());
        strip.setSceneLocationUUID(QStringLiteral("set-") + strip.title());
        strip.setScheduledTime(QStringLiteral("07:30:00"));
        strip.setDurationMinutes(45);
        strip.setStripColorRed(200);
        strip.setStripColorAlpha(255);
        strip.setBorderColorGreen(90);
        strip.setTextColorBlue(30);
        strip.setTextColorAlpha(128);
        ASSERT_TRUE(strip.insertIntoDatabase(production(), true));
        const auto record = getRecordForUUID<Strip>(production(), strip.key());
        ASSERT_TRUE(record);
        expected.push_back(calendarDayStripOf(*record));
        if (c.deleted) {
            m_calendar.file().execute("UPDATE tblStrip SET DeletedFlag = 1 WHERE StripUUID = ?",
                                      {strip.key()});
        }
        for (qint64 scene = 0; scene < c.liveScenes + c.deletedScenes; ++scene) {
            StripScene link;
            link.setStripUUID(strip.key());
            link.setSceneUUID(stringWithUUID());
            link.setDeletedFlag(scene < c.liveScenes ? 0 : 1);
            ASSERT_TRUE(link.insertIntoDatabase(production(), true));
        }
        keys.append(strip.key());
    }
    const auto looks = calendarDayStripLooks(production(), keys);
    ASSERT_TRUE(looks.has_value());
    EXPECT_FALSE(looks->contains(keys.front()));
    for (size_t index = 0; index < std::size(cases); ++index) {
        SCOPED_TRACE(cases[index].title);
        const QString& key = keys.at(static_cast<qsizetype>(index) + 1);
        ASSERT_TRUE(looks->contains(key));
        EXPECT_EQ(looks->value(key).strip, expected[index]);
        EXPECT_EQ(looks->value(key).liveScenes, cases[index].liveScenes);
    }
}

}  // namespace
}  // namespace kestrin
