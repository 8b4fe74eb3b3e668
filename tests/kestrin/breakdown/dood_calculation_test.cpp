// Day-Out-of-Days codes and counts of elements, special equipment, locations and sets on a
// stripboard: worked days, the finish mark, blocked working days, travel strips, a board without a
// calendar and an item the board does not work.

#include "kestrin/breakdown/dood_calculation.h"

#include "breakdown_fixture.h"
#include "kestrin/calendar/strip_board_day_record.h"
#include "kestrin/core/date_display_texts.h"
#include "kestrin/records/special_equipment.h"
#include "kestrin/records/strip_department_element.h"
#include "kestrin/records/strip_department_special_equipment.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <functional>

namespace tarvo::test {
namespace {

using namespace kestrin;

struct Results {
    QStringList codes;
    qint64 travel = 0;
    qint64 work = 0;
    qint64 blocked = 0;
    qint64 total = 0;
    QString start;
    QString finish;
};

// One kind of item: how a strip carries it and how its days are counted.
struct Kind {
    const char* name;
    // Makes the item; returns its key.
    std::function<QString(BreakdownFixture&)> make;
    // Puts the item on the strip.
    std::function<void(BreakdownFixture&, Strip&, const QString& item)> carry;
    std::function<Results(BreakdownFixture&, const QString& item, const QString& board,
                          const RecordList<StripBoardDay>& days)>
        calculate;
};

template <class R>
Results calculateFor(BreakdownFixture& f, const QString& item, const QString& board,
                     const RecordList<StripBoardDay>& days) {
    auto record = getRecordForUUID<R>(f.production(), item);
    EXPECT_TRUE(record);
    const auto stripBoard = getRecordForUUID<StripBoard>(f.production(), board);
    record->setDoodCodes(QStringList(static_cast<qsizetype>(days.size()), QString()));
    calculateDOODForStripBoard(f.production(), *record, *stripBoard, days);
    return {record->doodCodes(), record->travelDays(), record->workDays(),  record->blockedDays(),
            record->totalDays(), record->startDate(),  record->finishDate()};
}

const Kind kKinds[] = {
    {"element", [](BreakdownFixture& f) { return f.addElement(QStringLiteral("Lamp")); },
     [](BreakdownFixture& f, Strip& strip, const QString& item) {
         f.book(strip.key(), f.props, item);
     },
     calculateFor<Element>},
    {"special equipment",
     [](BreakdownFixture& f) {
         SpecialEquipment item;
         item.setTitle(QStringLiteral("Crane"));
         EXPECT_TRUE(item.insertIntoDatabase(f.production(), true));
         return item.key();
     },
     [](BreakdownFixture& f, Strip& strip, const QString& item) {
         StripDepartmentSpecialEquipment booking;
         booking.setStripDepartmentUUID(f.sectionFor(strip.key(), f.props));
         booking.setSpecialEquipmentUUID(item);
         EXPECT_TRUE(booking.insertIntoDatabase(f.production(), true));
     },
     calculateFor<SpecialEquipment>},
    {"location",
     [](BreakdownFixture& f) {
         return f.addLocation(QStringLiteral("Mill"), QString(), QString());
     },
     [](BreakdownFixture&, Strip& strip, const QString& item) {
         strip.setLocationUUID(item);
         EXPECT_TRUE(strip.save());
     },
     calculateFor<Location>},
    {"set", [](BreakdownFixture& f) { return f.addSet(QStringLiteral("KITCHEN")); },
     [](BreakdownFixture&, Strip& strip, const QString& item) {
         strip.setSceneLocationUUID(item);
         EXPECT_TRUE(strip.save());
     },
     calculateFor<SceneLocation>},
};

class DoodCalculationTest : public ::testing::TestWithParam<Kind> {
protected:
    // Board days 1 to `count` (Monday 03/03/2025 onwards), held in phase-day order.
    void addDays(const QString& board, int count) {
        for (int number = 1; number <= count; ++number) {
            m_days.push_back(
                getRecordForUUID<StripBoardDay>(f.production(), f.addDay(board, number)));
        }
        sortStripBoardDaysByPhaseDayNumber(m_days);
    }
    // A strip carrying the item placed on the day (1-based).
    StripPtr work(int day, const QString& departmentGroup = QString()) {
        auto strip = f.addStrip(QStringLiteral("S%1").arg(m_strips++));
        strip->setDepartmentGroupUUID(departmentGroup);
        EXPECT_TRUE(strip->save());
        GetParam().carry(f, *strip, m_item);
        f.place(strip->key(), m_days[static_cast<size_t>(day - 1)]->key(), 1);
        return strip;
    }
    Results calculate(const QString& board) {
        return GetParam().calculate(f, m_item, board, m_days);
    }
    QString setting(const char* key) {
        return settingValueForKey(f.production(), QString::fromLatin1(key));
    }

    BreakdownFixture f;
    QString m_item = GetParam().make(f);
    RecordList<StripBoardDay> m_days;
    int m_strips = 1;
};

TEST_P(DoodCalculationTest, WorkedDaysAroundABlockedWorkingDateAreCodedAndCounted) {
    const QString period =
        f.addUnitCalendar(QStringLiteral("03/01/2025"), QStringLiteral("03/31/2025"));
    f.block(period, QStringLiteral("03/05/2025"));
    addDays(f.boardA, 5);
    work(1);
    work(2);
    work(4);

    const Results results = calculate(f.boardA);

    EXPECT_EQ(results.codes, (QStringList{"SW", "W", "/", "WF", ""}));
    EXPECT_EQ(results.work, 3);
    EXPECT_EQ(results.blocked, 1);
    EXPECT_EQ(results.travel, 0);
    EXPECT_EQ(results.total, 3);
    EXPECT_EQ(results.start, localizedShortDateStringForDays(1, QStringLiteral("03/03/2025")));
    EXPECT_EQ(results.finish, localizedShortDateStringForDays(4, QStringLiteral("03/03/2025")));
}

TEST_P(DoodCalculationTest, ABlockedDateOnADayOffStaysEmpty) {
    const QString period =
        f.addUnitCalendar(QStringLiteral("03/01/2025"), QStringLiteral("03/31/2025"));
    f.block(period, QStringLiteral("03/08/2025"));  // a Saturday, off in the period
    addDays(f.boardA, 7);
    work(5);
    work(7);

    const Results results = calculate(f.boardA);

    EXPECT_EQ(results.codes, (QStringList{"", "", "", "", "SW", "", "WF"}));
    EXPECT_EQ(results.blocked, 0);
}

TEST_P(DoodCalculationTest, ASingleWorkedDayIsStartAndFinishEvenOnATravelStrip) {
    addDays(f.boardA, 3);
    ASSERT_FALSE(setting(TRTravelStripType).isEmpty());
    work(2, setting(TRTravelStripType));

    const Results results = calculate(f.boardA);

    EXPECT_EQ(results.codes, (QStringList{"", "SWF", ""}));
    EXPECT_EQ(results.work, 1);
    EXPECT_EQ(results.travel, 0);
    EXPECT_EQ(results.total, 1);
    EXPECT_EQ(results.start, results.finish);
}

TEST_P(DoodCalculationTest, TravelAndFittingDaysAndALastTravelDayThatCountsNowhere) {
    addDays(f.boardA, 4);
    work(1);
    work(2, setting(TRTravelStripType));
    work(3, setting(TRFittingStripType));
    work(3, setting(TRTravelStripType));  // travel wins over fitting
    work(4, setting(TRTravelStripType));

    const Results results = calculate(f.boardA);

    EXPECT_EQ(results.codes, (QStringList{"SW", "TR", "TR", "TRF"}));
    EXPECT_EQ(results.travel, 2);
    EXPECT_EQ(results.work, 1);
    EXPECT_EQ(results.total, 1);
}

// A blocked working date marks every day of the span whose code holds no "W": a travel day in
// the middle counts as blocked, not as travel, and a last fitting day ("FT" with its finish mark)
// reads "/" too, so the item shows no finish mark.
TEST_P(DoodCalculationTest, TravelAndFittingOnBlockedWorkingDatesReadBlocked) {
    const QString period =
        f.addUnitCalendar(QStringLiteral("03/01/2025"), QStringLiteral("03/31/2025"));
    f.block(period, QStringLiteral("03/05/2025"));
    f.block(period, QStringLiteral("03/07/2025"));
    addDays(f.boardA, 5);
    work(1);
    work(3, setting(TRTravelStripType));
    work(5, setting(TRFittingStripType));

    const Results results = calculate(f.boardA);

    EXPECT_EQ(results.codes, (QStringList{"SW", "", "/", "", "/"}));
    EXPECT_EQ(results.travel, 0);
    EXPECT_EQ(results.work, 1);
    EXPECT_EQ(results.blocked, 2);
    EXPECT_EQ(results.total, 1);
}

TEST_P(DoodCalculationTest, ABoardWithoutCalendarHasNoDatesAndNoBlockedDays) {
    const QString period =
        f.addUnitCalendar(QStringLiteral("03/01/2025"), QStringLiteral("03/31/2025"));
    f.block(period, QStringLiteral("03/04/2025"));
    const QString board = f.addBoard(QStringLiteral("C"), f.mainUnitUUID, QString());
    addDays(board, 3);
    work(1, setting(TRFittingStripType));
    work(3, setting(TRFittingStripType));

    const Results results = calculate(board);

    EXPECT_EQ(results.codes, (QStringList{"SW", "", QStringLiteral("FTF")}));
    EXPECT_EQ(results.start, QStringLiteral("?"));
    EXPECT_EQ(results.finish, QStringLiteral("?"));
    EXPECT_EQ(results.blocked, 0);
    EXPECT_EQ(results.work, 1);  // "SW" only: a last fitting day counts nowhere
}

TEST_P(DoodCalculationTest, AnItemTheBoardDoesNotWorkKeepsItsCodesAndCountsNothing) {
    addDays(f.boardA, 2);
    const Results results = calculate(f.boardA);

    EXPECT_EQ(results.codes, (QStringList{"", ""}));
    EXPECT_EQ(results.work + results.travel + results.blocked + results.total, 0);
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, DoodCalculationTest, ::testing::ValuesIn(kKinds),
    [](const ::testing::TestParamInfo<Kind>& kind) {
        return QString::fromLatin1(kind.param.name).remove(QLatin1Char(' ')).toStdString();
    });

TEST(DoodCalculationElementTest, DaysOutsideTheListStillBoundTheSpan) {
    BreakdownFixture f;
    const QString element = f.addElement(QStringLiteral("Lamp"));
    RecordList<StripBoardDay> days;
    QStringList keys;
    for (int number = 1; number <= 3; ++number) {
        keys.append(f.addDay(f.boardA, number));
        days.push_back(getRecordForUUID<StripBoardDay>(f.production(), keys.back()));
    }
    const QString late = f.addDay(f.boardA, 6);  // not in the caller's list
    for (const QString& day : {keys[0], late}) {
        auto strip = f.addStrip(QStringLiteral("S"));
        f.book(strip->key(), f.props, element);
        f.place(strip->key(), day, 1);
    }
    auto record = getRecordForUUID<Element>(f.production(), element);
    record->setDoodCodes({"", "", ""});
    calculateDOODForStripBoard(f.production(), *record,
                               *getRecordForUUID<StripBoard>(f.production(), f.boardA), days);

    // Two worked days: no "SWF"; the last code in the list takes the finish mark.
    EXPECT_EQ(record->doodCodes(), (QStringList{"SWF", "", ""}));
    EXPECT_EQ(record->finishDate(),
              localizedShortDateStringForDays(6, QStringLiteral("03/03/2025")));
}

// A deleted strip left placed on a worked day decides nothing: the day's code comes from the live
// strips there, so a deleted travel strip does not turn the element's work day into travel.
TEST(DoodCalculationElementTest, ADeletedStripOnAWorkedDayDecidesNoCode) {
    BreakdownFixture f;
    const QString element = f.addElement(QStringLiteral("Lamp"));
    const QString travel =
        settingValueForKey(f.production(), QString::fromLatin1(TRTravelStripType));
    ASSERT_FALSE(travel.isEmpty());
    RecordList<StripBoardDay> days;
    QStringList keys;
    for (int number = 1; number <= 3; ++number) {
        keys.append(f.addDay(f.boardA, number));
        days.push_back(getRecordForUUID<StripBoardDay>(f.production(), keys.back()));
    }
    for (const QString& day : keys) {
        auto strip = f.addStrip(QStringLiteral("S"));
        f.book(strip->key(), f.props, element);
        f.place(strip->key(), day, 1);
    }
    auto gone = f.addStrip(QStringLiteral("Gone"));
    gone->setDepartmentGroupUUID(travel);
    gone->setDeletedFlag(1);
    ASSERT_TRUE(gone->save());
    f.book(gone->key(), f.props, element);
    f.place(gone->key(), keys[1], 2);
    auto record = getRecordForUUID<Element>(f.production(), element);
    record->setDoodCodes({"", "", ""});
    calculateDOODForStripBoard(f.production(), *record,
                               *getRecordForUUID<StripBoard>(f.production(), f.boardA), days);

    EXPECT_EQ(record->doodCodes(), (QStringList{"SW", "W", "WF"}));
}

// One read of the board serves every item of a report: each element gets the codes of its own
// days, a blocked date asked for one item answers the same for the next, and the travel strip type
// read once marks the second element's travel day.
TEST(DoodCalculationElementTest, OneReadOfTheBoardServesEveryItem) {
    BreakdownFixture f;
    const QString period =
        f.addUnitCalendar(QStringLiteral("03/01/2025"), QStringLiteral("03/31/2025"));
    f.block(period, QStringLiteral("03/05/2025"));
    RecordList<StripBoardDay> days;
    for (int number = 1; number <= 5; ++number) {
        days.push_back(getRecordForUUID<StripBoardDay>(f.production(), f.addDay(f.boardA, number)));
    }
    const QString travel =
        settingValueForKey(f.production(), QString::fromLatin1(TRTravelStripType));
    ASSERT_FALSE(travel.isEmpty());
    const QString lamp = f.addElement(QStringLiteral("Lamp"));
    const QString rope = f.addElement(QStringLiteral("Rope"));
    const auto work = [&](const QString& element, int day, const QString& type = QString()) {
        auto strip = f.addStrip(QStringLiteral("S"));
        strip->setDepartmentGroupUUID(type);
        EXPECT_TRUE(strip->save());
        f.book(strip->key(), f.props, element);
        f.place(strip->key(), days[static_cast<size_t>(day - 1)]->key(), 1);
    };
    work(lamp, 1);
    work(lamp, 2);
    work(lamp, 4);
    work(rope, 2);
    work(rope, 4, travel);
    work(rope, 5);

    const auto stripBoard = getRecordForUUID<StripBoard>(f.production(), f.boardA);
    const DoodBoard board = DoodBoard::forStripBoard(f.production(), *stripBoard);
    const struct {
        QString element;
        QStringList codes;
        qint64 blocked;
        qint64 travel;
    } cases[] = {
        {lamp, {"SW", "W", "/", "WF", ""}, 1, 0},
        {rope, {"", "SW", "/", "TR", "WF"}, 1, 1},
        {lamp, {"SW", "W", "/", "WF", ""}, 1, 0},
    };
    for (const auto& c : cases) {
        auto record = getRecordForUUID<Element>(f.production(), c.element);
        record->setDoodCodes(QStringList(static_cast<qsizetype>(days.size()), QString()));
        calculateDOODForStripBoard(f.production(), *record, board, days);
        EXPECT_EQ(record->doodCodes(), c.codes) << record->title().toStdString();
        EXPECT_EQ(record->blockedDays(), c.blocked) << record->title().toStdString();
        EXPECT_EQ(record->travelDays(), c.travel) << record->title().toStdString();
    }
}

// A department's elements are those booked in its live sections on placed strips; each then
// counts its days from its bookings in every section, as the element alone reads them.
TEST(DoodCalculationElementTest, ADepartmentsElementsCountTheirDaysInEverySection) {
    BreakdownFixture f;
    RecordList<StripBoardDay> days;
    for (int number = 1; number <= 4; ++number) {
        days.push_back(getRecordForUUID<StripBoardDay>(f.production(), f.addDay(f.boardA, number)));
    }
    const auto strip = [&](int day) {
        auto made = f.addStrip(QStringLiteral("S"));
        if (day > 0) {
            f.place(made->key(), days[static_cast<size_t>(day - 1)]->key(), 1);
        }
        return made->key();
    };
    const QString lamp = f.addElement(QStringLiteral("Lamp"));
    const QString rope = f.addElement(QStringLiteral("Rope"));
    const QString coat = f.addElement(QStringLiteral("Coat"));
    f.book(strip(1), f.props, lamp);
    f.book(strip(3), f.wardrobe, lamp);
    auto gone =
        getRecordForUUID<StripDepartmentElement>(f.production(), f.book(strip(4), f.props, lamp));
    gone->setDeletedFlag(1);
    ASSERT_TRUE(gone->save());
    f.book(strip(0), f.props, rope);  // on no day
    f.book(strip(2), f.wardrobe, coat);

    const auto stripBoard = getRecordForUUID<StripBoard>(f.production(), f.boardA);
    const DoodBoard board = DoodBoard::forStripBoard(f.production(), *stripBoard);
    EXPECT_EQ(board.elementUUIDsOfDepartmentUUID(f.production(), f.props), QStringList{lamp});
    const DoodBoard alone = DoodBoard::forStripBoard(f.production(), *stripBoard);
    for (const DoodBoard* read : {&board, &alone}) {
        auto record = getRecordForUUID<Element>(f.production(), lamp);
        record->setDoodCodes(QStringList(static_cast<qsizetype>(days.size()), QString()));
        calculateDOODForStripBoard(f.production(), *record, *read, days);
        EXPECT_EQ(record->doodCodes(), (QStringList{"SW", "", "WF", ""}));
        EXPECT_EQ(record->workDays(), 2);
    }
}

// The board's placements take each placed strip's type and deleted flag from the file's strip rows:
// a strip placed twice keeps both days, a deleted strip keeps its placement marked, a placement of
// a strip with no row gives no days but still lists what is booked on it, and strips placed only
// on another board or only by a deleted placement have none.
TEST(DoodCalculationElementTest, TheBoardsPlacementsTakeTheirStripsRowsTypesAndDeletedFlags) {
    BreakdownFixture f;
    QStringList days;
    for (int number = 1; number <= 3; ++number) {
        days.append(f.addDay(f.boardA, number));
    }
    const QString otherDay = f.addDay(f.boardB, 1);
    const QString travel =
        settingValueForKey(f.production(), QString::fromLatin1(TRTravelStripType));
    ASSERT_FALSE(travel.isEmpty());
    const auto strip = [&](const QString& type, bool deleted) {
        auto made = f.addStrip(QStringLiteral("S"));
        made->setDepartmentGroupUUID(type);
        made->setDeletedFlag(deleted ? 1 : 0);
        EXPECT_TRUE(made->save());
        return made->key();
    };
    const QString twice = strip(travel, false);
    f.place(twice, days[0], 1);
    f.place(twice, days[2], 1);
    const QString deleted = strip(QString(), true);
    f.place(deleted, days[1], 1);
    const QString rowless = QStringLiteral("0a0a0a0a-0000-4000-8000-000000000000");
    f.place(rowless, days[1], 2);
    const QString elsewhere = strip(travel, false);
    f.place(elsewhere, otherDay, 1);
    const QString unplaced = strip(QString(), false);
    f.file().execute(
        "UPDATE tblStripBoardDayStrip SET DeletedFlag = 1 WHERE StripBoardDayStripUUID = ?",
        {f.place(unplaced, days[0], 2)});
    const QString lamp = f.addElement(QStringLiteral("Lamp"));
    const QString rope = f.addElement(QStringLiteral("Rope"));
    const QString coat = f.addElement(QStringLiteral("Coat"));
    f.book(rowless, f.props, lamp);
    f.book(elsewhere, f.props, rope);
    f.book(unplaced, f.props, coat);

    const auto stripBoard = getRecordForUUID<StripBoard>(f.production(), f.boardA);
    const DoodBoard board = DoodBoard::forStripBoard(f.production(), *stripBoard);
    const struct {
        QString strip;
        QStringList days;
        QString type;
        bool deleted;
    } cases[] = {
        {twice, {days[0], days[2]}, travel, false},
        {deleted, {days[1]}, QString(), true},
        {rowless, {}, QString(), false},
        {elsewhere, {}, QString(), false},
        {unplaced, {}, QString(), false},
    };
    for (const auto& c : cases) {
        const auto& placements = board.placementsOfStripUUID(f.production(), c.strip);
        QStringList placedDays;
        for (const DoodBoard::StripPlacement& placement : placements) {
            placedDays.append(placement.stripBoardDayUUID);
            EXPECT_EQ(placement.stripType, c.type);
            EXPECT_EQ(placement.stripDeleted, c.deleted);
            EXPECT_EQ(placement.phaseDayNumber, days.indexOf(placement.stripBoardDayUUID) + 1);
        }
        EXPECT_EQ(placedDays, c.days) << c.strip.toStdString();
    }
    EXPECT_EQ(board.placedDayCount(f.production()), 3);
    EXPECT_EQ(board.elementUUIDsOfDepartmentUUID(f.production(), f.props), QStringList{lamp});
}

// Strip rows that can't be read give the board no placements and are logged, rather than every
// placed strip counting as one without a row, whose bookings would list its elements.
TEST(DoodCalculationElementTest, ABoardWhoseStripRowsCantBeReadHasNoPlacements) {
    BreakdownFixture f;
    const QString day = f.addDay(f.boardA, 1);
    const auto strip = f.addStrip(QStringLiteral("S"));
    f.place(strip->key(), day, 1);
    f.book(strip->key(), f.props, f.addElement(QStringLiteral("Lamp")));
    f.file().execute("ALTER TABLE tblStrip RENAME COLUMN DepartmentGroupUUID TO Renamed");

    const LogCapture log;
    const auto stripBoard = getRecordForUUID<StripBoard>(f.production(), f.boardA);
    const DoodBoard board = DoodBoard::forStripBoard(f.production(), *stripBoard);
    EXPECT_TRUE(board.elementUUIDsOfDepartmentUUID(f.production(), f.props).isEmpty());
    EXPECT_TRUE(board.placementsOfStripUUID(f.production(), strip->key()).empty());
    EXPECT_EQ(board.placedDayCount(f.production()), 0);
    EXPECT_TRUE(log.contains(QStringLiteral("Error: ")));
}

}  // namespace
}  // namespace tarvo::test
