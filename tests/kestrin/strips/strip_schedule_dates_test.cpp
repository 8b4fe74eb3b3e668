// When a strip is shot, read from its placements on approved boards, and the summary texts of its
// breakdown.

#include "kestrin/strips/strip_schedule_dates.h"
#include "kestrin/breakdown/element_strip_departments.h"
#include "kestrin/records/calendar.h"
#include "kestrin/records/calendar_phase.h"
#include "kestrin/records/character.h"
#include "kestrin/records/department.h"
#include "kestrin/records/extra_type.h"
#include "kestrin/records/strip_board_approval.h"
#include "kestrin/records/strip_character.h"
#include "kestrin/records/strip_department_element.h"
#include "kestrin/records/strip_extra.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "kestrin/strips/strip_crew_names.h"
#include "kestrin/strips/strip_ordering.h"
#include "support/files/strips_fixture.h"

#include <gtest/gtest.h>
#include <QHash>

namespace tarvo::test {
namespace {

using namespace kestrin;

// Gives the board a calendar of its own whose production phase starts on the date.
void giveCalendarStartingOn(StripsFixture& f, const QString& board, const QDate& start) {
    Calendar calendar;
    calendar.setTitle(QStringLiteral("Second"));
    // A failed ASSERT in a helper returns from the helper only, so the calling test would go on
    // with its board unchanged and fail later on its dates.
    ASSERT_TRUE(calendar.insertIntoDatabase(f.production(), true));
    CalendarPhase phase;
    phase.setCalendarUUID(calendar.key());
    phase.setPhaseUUID(f.productionPhaseUUID);
    // The setter takes the date as month/day/year text and reports whether it accepted it. The
    // tests that write the StartDate column directly use the form "yyyy-MM-dd HH:mm:ss" instead.
    ASSERT_TRUE(phase.setStartDate(start.toString(QStringLiteral("MM/dd/yyyy"))));
    ASSERT_TRUE(phase.insertIntoDatabase(f.production(), true));
    // Points the board at the new calendar in place of whatever it had, so its day numbers are now
    // counted from the new start date.
    f.file().execute("UPDATE tblStripBoard SET CalendarUUID = ? WHERE StripBoardUUID = ?",
                     {calendar.key(), board});
}

void makePending(StripsFixture& f, const QString& board) {
    // The row names the board and a participant and sets no answer. Such a board is expected to
    // drop out of the approved ones, while boards without this call count as approved in these
    // tests.
    insertRow<StripBoardApproval>(f.production(), [&](StripBoardApproval& r) {
        r.setStripBoardUUID(board);
        r.setParticipantUUID(f.owner->key());
    });
}

TEST(StripScheduleDatesTest, DatesOnApprovedBoards) {
    StripsFixture f;
    Production& production = f.production();
    const StripPtr strip = f.addStrip(QStringLiteral("12"));
    // Day 3 reads as March 5 because the fixture's day 1 falls on March 3, 2025: the date is the
    // start plus the day number less one.
    f.place(strip->key(), f.addDay(f.boardA, 3), 1);
    EXPECT_EQ(scheduledDateForStripUUID(production, strip->key()), QStringLiteral("03/05/2025"));
    EXPECT_EQ(scheduledDateAsDateForStripUUID(production, strip->key()), QDate(2025, 3, 5));
    EXPECT_EQ(scheduledDateForStripUUIDInStripBoardUUID(production, strip->key(), f.boardA),
              QStringLiteral("03/05/2025"));

    // A day of a second approved board counts, even when that board has no calendar.
    const QString boardC = f.addBoard(QStringLiteral("C"), f.mainUnitUUID, QString());
    // Board C has no calendar, so this placement has no date of its own. It still adds the
    // asterisk that marks a strip placed more than once, and the date shown remains that of board
    // A.
    f.place(strip->key(), f.addDay(boardC, 1), 4);
    EXPECT_EQ(scheduledDateForStripUUID(production, strip->key()), QStringLiteral("03/05/2025*"));
    EXPECT_EQ(scheduledDateForStripUUIDInStripBoardUUID(production, strip->key(), boardC),
              QString());

    // Boards with a pending approval neither count nor give dates.
    makePending(f, f.boardA);
    // Both boards must be pending before the date is gone: were board C still approved it would go
    // on counting as a placement, and were board A approved it would still give March 5.
    makePending(f, boardC);
    EXPECT_EQ(scheduledDateForStripUUID(production, strip->key()), QString());
    EXPECT_FALSE(scheduledDateAsDateForStripUUID(production, strip->key()));
    EXPECT_EQ(stripBoardDaySortOrderForApprovedStripBoardForStripUUID(production, strip->key()),
              -1);
    // Approval is not looked at for one board's date.
    EXPECT_EQ(scheduledDateForStripUUIDInStripBoardUUID(production, strip->key(), f.boardA),
              QStringLiteral("03/05/2025"));
}

TEST(StripScheduleDatesTest, TheFirstDatedPlacementDecidesPastOrComing) {
    // Read once, so that the start dates and the expected texts are all reckoned from the same
    // day.
    const QDate today = QDate::currentDate();
    StripsFixture f;
    Production& production = f.production();
    // Has no WHERE and so moves every calendar phase in the file to ten days ago. It must run
    // before board B gets its own calendar below, or that start date would be overwritten too.
    f.file().execute("UPDATE tblCalendarPhase SET StartDate = ?",
                     {QDateTime(today.addDays(-10), QTime(0, 0))
                          .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))});
    giveCalendarStartingOn(f, f.boardB, today.addDays(-20));

    const StripPtr past = f.addStrip(QStringLiteral("past first"));
    // Day 10 of a phase begun ten days ago is today - 10 + 9, which is yesterday. Day 28 of board
    // B's phase is today - 20 + 27, seven days from now.
    f.place(past->key(), f.addDay(f.boardA, 10), 1);  // yesterday
    f.place(past->key(), f.addDay(f.boardB, 28), 1);  // next week
    // The first placement is past, and the text keeps to yesterday although a coming date exists
    // on the other board. The asterisk tells that there is another placement.
    EXPECT_EQ(scheduledDateForStripUUID(production, past->key()),
              today.addDays(-1).toString(QStringLiteral("MM/dd/yyyy")) + QLatin1Char('*'));

    const StripPtr coming = f.addStrip(QStringLiteral("coming first"));
    f.place(coming->key(), f.addDay(f.boardA, 18), 1);  // next week
    // Day 22 of board B is today - 20 + 21, tomorrow, and so comes before the placement stored
    // first, day 18 of board A, which is today - 10 + 17.
    f.place(coming->key(), f.addDay(f.boardB, 22), 1);  // tomorrow
    EXPECT_EQ(scheduledDateForStripUUID(production, coming->key()),
              today.addDays(1).toString(QStringLiteral("MM/dd/yyyy")) + QLatin1Char('*'));
    // The text and the date form differ for the same strip: the text names tomorrow, while this
    // one gives the latest date, seven days from now.
    EXPECT_EQ(scheduledDateAsDateForStripUUID(production, coming->key()), today.addDays(7));
}

// The dates and schedules of strips read together are each strip's own answers: strips on
// approved and pending boards, on days of two boards, and unplaced; a deleted placement counts for
// nothing, and a strip not asked for has no schedule.
TEST(StripScheduleDatesTest, DatesOfStripsReadTogetherAreEachStripsOwnDate) {
    StripsFixture f;
    Production& production = f.production();
    // Used as a bare key: the sections refer to it and the element read further down starts from
    // it, without an element record being stored here.
    const QString element = QStringLiteral("ELEMENT-1");
    const QString props = f.addDepartment(QStringLiteral("Props"), 1);
    const QString sets = f.addDepartment(QStringLiteral("Set Dressing"), 2);
    // Gives the strip a section of the department and puts the element in it. The read by element
    // at the end finds strips through these rows, which is why "not booking" must stay out of it.
    const auto book = [&](const StripPtr& strip, const QString& department) {
        const QString section = f.addStripDepartment(strip->key(), department);
        insertRow<StripDepartmentElement>(production, [&](StripDepartmentElement& r) {
            r.setStripDepartmentUUID(section);
            r.setElementUUID(element);
        });
    };
    const QString boardC = f.addBoard(QStringLiteral("C"), f.mainUnitUUID, QString());
    const QString pendingBoard = f.addBoard(QStringLiteral("Pending"), f.mainUnitUUID, QString());
    // The pending board gets a calendar so that its days do have dates. The empty text expected
    // for its strip can then come only from the pending approval.
    giveCalendarStartingOn(f, pendingBoard, QDate(2025, 4, 1));
    makePending(f, pendingBoard);
    const QString dayA3 = f.addDay(f.boardA, 3);
    const QString dayA5 = f.addDay(f.boardA, 5);

    const StripPtr approved = f.addStrip(QStringLiteral("approved"));
    book(approved, props);
    f.place(approved->key(), dayA3, 2);
    // Once deleted, this later placement must add neither its date, March 7, nor an asterisk: the
    // strip is expected to read plain "03/05/2025".
    const QString dropped = f.place(approved->key(), dayA5, 4);
    f.file().execute(
        "UPDATE tblStripBoardDayStrip SET DeletedFlag = 1 WHERE StripBoardDayStripUUID = ?",
        {dropped});
    const StripPtr twoBoards = f.addStrip(QStringLiteral("two boards"));
    book(twoBoards, props);
    // The second section makes the strip appear under the element in two departments, though its
    // schedule stays one.
    book(twoBoards, sets);
    // Day 5 is placed before day 3, so the expected March 7 is the latest date and not that of the
    // placement stored last. Board C's undated day lies between them.
    f.place(twoBoards->key(), dayA5, 1);
    f.place(twoBoards->key(), f.addDay(boardC, 1), 1);
    f.place(twoBoards->key(), dayA3, 1);
    const StripPtr pending = f.addStrip(QStringLiteral("pending"));
    book(pending, sets);
    f.place(pending->key(), f.addDay(pendingBoard, 2), 1);
    const StripPtr unplaced = f.addStrip(QStringLiteral("unplaced"));
    book(unplaced, props);
    const StripPtr notBooking = f.addStrip(QStringLiteral("not booking"));
    // Placed on a live day of an approved board, so it has a schedule of its own; it is missing
    // from the results only because it is not asked for or booked.
    f.place(notBooking->key(), dayA3, 3);

    const QStringList asked{approved->key(), twoBoards->key(), pending->key(), unplaced->key()};
    const auto schedules = placedSchedulesForStripUUIDs(production, asked);
    EXPECT_EQ(schedules.value(approved->key()).dateText, QStringLiteral("03/05/2025"));
    EXPECT_EQ(schedules.value(twoBoards->key()).dateText, QStringLiteral("03/07/2025*"));
    for (const StripPtr& strip : {approved, twoBoards, pending, unplaced}) {
        // QHash::value returns a default-made schedule for a missing key. Without this check, a
        // strip left out of the result could pass as one with an empty date text.
        ASSERT_TRUE(schedules.contains(strip->key())) << strip->title().toStdString();
        const PlacedStripSchedule read = schedules.value(strip->key());
        EXPECT_EQ(read.dateText, scheduledDateForStripUUID(production, strip->key()))
            << strip->title().toStdString();
        const ApprovedSchedule own = approvedScheduleForStripUUID(production, strip->key());
        EXPECT_EQ(read.approved.latestDate, own.latestDate) << strip->title().toStdString();
        EXPECT_EQ(read.approved.firstSortOrder, own.firstSortOrder) << strip->title().toStdString();
    }
    // Fixed values beside the comparisons above, which alone would not notice both ways of reading
    // going wrong alike.
    EXPECT_EQ(schedules.value(twoBoards->key()).approved.latestDate, QDate(2025, 3, 7));
    EXPECT_TRUE(schedules.value(pending->key()).dateText.isEmpty());
    EXPECT_FALSE(schedules.value(pending->key()).approved.latestDate);
    // A strip asked for but not placed still has an entry, with -1 for its sort order.
    EXPECT_EQ(schedules.value(unplaced->key()).approved.firstSortOrder, -1);
    EXPECT_FALSE(schedules.contains(notBooking->key()));

    // Read with the element's sections, each strip has its own date text, and its key the latest
    // date and the first order of its schedule.
    QHash<QString, ScheduledElementStripPtr> scheduled;
    for (const auto& section :
         scheduledElementStripDepartmentsForElementUUID(production, element)) {
        // "two boards" comes up once for each of its two sections. Inserting under the same key
        // replaces the earlier entry, so one schedule per strip is left to check.
        scheduled.insert(section.stripUUID, section.strip);
    }
    EXPECT_FALSE(scheduled.contains(notBooking->key()));
    for (const StripPtr& strip : {approved, twoBoards, pending, unplaced}) {
        // Besides finding the strip, this guards the dereference two lines down, since value()
        // gives a null pointer for a missing key.
        ASSERT_TRUE(scheduled.value(strip->key())) << strip->title().toStdString();
        const PlacedStripSchedule own = schedules.value(strip->key());
        const ScheduledElementStrip& read = *scheduled.value(strip->key());
        EXPECT_EQ(read.dateText, own.dateText) << strip->title().toStdString();
        EXPECT_EQ(read.key.scheduledDate, own.approved.latestDate) << strip->title().toStdString();
        // The key takes the day's order only along with a date. A strip without a latest date is
        // expected to carry -1, whatever its first order is.
        EXPECT_EQ(read.key.daySortOrder, own.approved.latestDate ? own.approved.firstSortOrder : -1)
            << strip->title().toStdString();
    }
}

TEST(StripScheduleDatesTest, UnscheduledStripsShareOneFixedDateAndCompareByScene) {
    StripsFixture f;
    Production& production = f.production();
    const StripPtr first = f.addStrip(QStringLiteral("20"));
    // Only the first strip gets a time, to show that the time is kept when there is no date: the
    // result is the fixed date at 07:45.
    first->setScheduledTime(QStringLiteral("07:45:00"));
    ASSERT_TRUE(first->save());
    const StripPtr second = f.addStrip(QStringLiteral("3"));
    // The scene numbers and the titles are chosen so that text and number order disagree: "20"
    // sorts before "3" as text, while scene 20 comes after scene 3.
    f.linkScene(first->key(), f.addScene(QStringLiteral("20"), 20), 1);
    f.linkScene(second->key(), f.addScene(QStringLiteral("3"), 3), 1);

    EXPECT_EQ(scheduledDateTimeAsDateTimeForStripUUID(production, first->key()),
              QDateTime(kUnscheduledDate, QTime(7, 45)));
    // The fixed date is shared, so two unscheduled strips cannot be told apart by date and the
    // comparison goes on to their scenes.
    EXPECT_EQ(scheduledDateTimeAsDateTimeForStripUUID(production, second->key()).date(),
              scheduledDateTimeAsDateTimeForStripUUID(production, first->key()).date());
    // Neither has a date: their first scenes decide, the same way every time.
    EXPECT_EQ(sortByPhaseScheduledDateTitle(production, *first, *second), 1);
    // Swapping the arguments must swap the sign, as a sort that uses this comparison relies on.
    EXPECT_EQ(sortByPhaseScheduledDateTitle(production, *second, *first), -1);
    // A scheduled strip sorts after an unscheduled one of the same phase.
    f.place(second->key(), f.addDay(f.boardA, 1), 1);
    // The same call gave -1 just above. Placing the strip on a day turns it to 1, so the date
    // outweighs the scene order.
    EXPECT_EQ(sortByPhaseScheduledDateTitle(production, *second, *first), 1);
}

TEST(StripScheduleDatesTest, SummaryTexts) {
    StripsFixture f;
    Production& production = f.production();
    const StripPtr strip = f.addStrip(QStringLiteral("12"));
    auto department = [&](const QString& title, const QString& flag, qint64 order) {
        return insertRow<Department>(production,
                                     [&](Department& r) {
                                         r.setTitle(title);
                                         r.setFlag(flag);
                                         r.setSortOrder(order);
                                     })
            ->key();
    };
    // Effects is stored first but has order 2, and Camera comes second with order 1, so the
    // expected "CAM, SFX" follows the departments' order and not the stored one.
    const QString sfx =
        f.addStripDepartment(strip->key(), department(QStringLiteral("Effects"), "SFX", 2));
    const QString cam =
        f.addStripDepartment(strip->key(), department(QStringLiteral("Camera"), "CAM", 1));
    f.addStripDepartment(strip->key(), department(QStringLiteral("Wardrobe"), "WAR", 3));
    f.addStripDepartment(strip->key(), department(QStringLiteral("Makeup"), QString(), 4));
    // Only these two sections get an element. Wardrobe has a flag too, yet "WAR" is not among the
    // markers because its section holds none.
    for (const QString& section : {sfx, cam}) {
        insertRow<StripDepartmentElement>(
            production, [&](StripDepartmentElement& r) { r.setStripDepartmentUUID(section); });
    }
    EXPECT_EQ(markersForStripUUID(production, strip->key()), QStringLiteral("CAM, SFX"));

    // Plain text order would give 10, 1X, 2. The expected 1X, 2, 10 goes by the leading number, so
    // the letter does not keep "1X" from coming first.
    for (const char* number : {"10", "2", "1X"}) {
        const auto character = insertRow<Character>(production, [&](Character& r) {
            r.setCharacterNumber(QString::fromLatin1(number));
            r.setCharacterName(QStringLiteral("Name %1").arg(QString::fromLatin1(number)));
        });
        insertRow<StripCharacter>(production, [&](StripCharacter& r) {
            r.setStripUUID(strip->key());
            r.setCharacterUUID(character->key());
        });
    }
    EXPECT_EQ(characterNumbersInStripUUID(production, strip->key()), QStringLiteral("1X, 2, 10"));
    EXPECT_EQ(characterNumbersNamesInStripUUID(production, strip->key()),
              QStringLiteral("1X - Name 1X, 2 - Name 2, 10 - Name 10"));

    // "Soldiers" is stored first but expected last, so the text is not in stored order. The
    // quantity stands in brackets before each title.
    for (const auto& [title, quantity] : std::vector<std::pair<QString, qint64>>{
             {QStringLiteral("Soldiers"), 12}, {QStringLiteral("Crowd"), 3}}) {
        const auto type =
            insertRow<ExtraType>(production, [&](ExtraType& r) { r.setTitle(title); });
        insertRow<StripExtra>(production, [&](StripExtra& r) {
            r.setStripUUID(strip->key());
            r.setExtraTypeUUID(type->key());
            r.setQuantityRequired(quantity);
        });
    }
    EXPECT_EQ(extraTypesInStripUUID(production, strip->key()),
              QStringLiteral("(3) Crowd, (12) Soldiers"));

    f.addCrew(f.boardA, cam, f.addParticipant(QStringLiteral("Ilmari"), QStringLiteral("Koski")));
    // Without a first name there is no initial, and the name is given as "Salo" with no stray dot
    // or space.
    f.addCrew(f.boardA, cam, f.addParticipant(QString(), QStringLiteral("Salo")));
    f.addCrew(f.boardA, sfx, f.addParticipant(QStringLiteral("Eero"), QStringLiteral("Lahti")));
    // Camera's crew comes before that of Effects by department order, and within Camera the names
    // keep the order in which they were booked.
    EXPECT_EQ(participantNamesUsingFirstInitialForStripUUIDInStripBoardUUID(production,
                                                                            strip->key(), f.boardA),
              QStringLiteral("I. Koski, Salo, E. Lahti"));
    // The value comes before the key in this call. Both are strings, so the compiler would not
    // notice them swapped.
    setSettingValueForKey(production, QStringLiteral("Y"),
                          QString::fromLatin1(TRScheduleReportDepartmentsOnly));
    // With the setting on, crew names give way to departments. Wardrobe and Makeup are listed
    // although they have neither element nor crew, and Makeup, having no flag, goes by its title.
    EXPECT_EQ(participantNamesUsingFirstInitialForStripUUIDInStripBoardUUID(production,
                                                                            strip->key(), f.boardA),
              QStringLiteral("CAM, SFX, WAR, Makeup"));
}

// The crew of three strips read together against each strip's own reads, beside `otherStrips`
// strips with a section booked on the other board.
void expectCrewReadTogetherIsEachStripsOwnCrew(int otherStrips) {
    StripsFixture f;
    Production& production = f.production();
    auto department = [&](const QString& title, qint64 order) {
        return insertRow<Department>(production,
                                     [&](Department& r) {
                                         r.setTitle(title);
                                         r.setSortOrder(order);
                                     })
            ->key();
    };
    const QString camera = department(QStringLiteral("Camera"), 1);
    const QString effects = department(QStringLiteral("Effects"), 2);
    const QString first = f.addStrip(QStringLiteral("1"))->key();
    const QString second = f.addStrip(QStringLiteral("2"))->key();
    const QString bare = f.addStrip(QStringLiteral("3"))->key();
    // The Effects section is stored before the Camera one, against the departments' order, so the
    // expected texts depend on sorting by department.
    const QString firstEffects = f.addStripDepartment(first, effects);
    const QString firstCamera = f.addStripDepartment(first, camera);
    const QString secondCamera = f.addStripDepartment(second, camera);
    const QString secondGone = f.addStripDepartment(second, effects);
    const auto person = [&](const char* firstName, const char* lastName) {
        return f.addParticipant(QString::fromLatin1(firstName), QString::fromLatin1(lastName));
    };
    f.addCrew(f.boardA, firstCamera, person("Ilmari", "Koski"));
    f.addCrew(f.boardA, firstEffects, person("Eero", "Lahti"));
    f.addCrew(f.boardA, firstCamera, person("", "Salo"));
    // Booked in the same section as Koski and Salo but on board B, so only the booking's board can
    // keep this name out of board A's text.
    f.addCrew(f.boardB, firstCamera, person("Other", "Board"));
    // Two ways of being left out are set up for the second strip: this booking is itself deleted,
    // while "Gone Section" keeps a live booking in a section that is deleted.
    const QString dropped = f.addCrew(f.boardA, secondCamera, person("Dropped", "Booking"));
    f.addCrew(f.boardA, secondCamera, person("Aino", "Mets"));
    f.addCrew(f.boardA, secondGone, person("Gone", "Section"));
    f.file().execute(
        "UPDATE tblStripBoardStripDepartmentParticipant SET DeletedFlag = 1 WHERE "
        "StripBoardStripDepartmentParticipantUUID = ?",
        {dropped});
    f.file().execute("UPDATE tblStripDepartment SET DeletedFlag = 1 WHERE StripDepartmentUUID = ?",
                     {secondGone});
    const QString elsewhere = person("Else", "Where");
    // Each further strip adds one section and one booking on board B. With 40 of them there are 44
    // sections and 47 bookings, of which 6 bookings are on board A.
    for (int other = 0; other < otherStrips; ++other) {
        const QString strip = f.addStrip(QString::number(100 + other))->key();
        f.addCrew(f.boardB, f.addStripDepartment(strip, camera), elsewhere);
    }

    for (const char* departmentsOnly : {"N", "Y"}) {
        SCOPED_TRACE(departmentsOnly);
        setSettingValueForKey(production, QString::fromLatin1(departmentsOnly),
                              QString::fromLatin1(TRScheduleReportDepartmentsOnly));
        // Made anew after the setting is changed, so that nothing read under the other value can
        // carry over into this round.
        StripCrewNames together(production, f.boardA);
        // Reads the three strips together before the first text is asked for. A strip not named
        // here would be read on its own, and the comparison below would no longer test the joint
        // read.
        together.readStripUUIDs({first, second, bare});
        for (const QString& strip : {first, second, bare}) {
            EXPECT_EQ(together.forStripUUID(strip),
                      participantNamesUsingFirstInitialForStripUUIDInStripBoardUUID(
                          production, strip, f.boardA));
        }
        // Fixed texts as well, since the comparison above would hold even if both reads were wrong
        // in the same way.
        if (QLatin1String(departmentsOnly) == QLatin1String("N")) {
            EXPECT_EQ(together.forStripUUID(first), QStringLiteral("I. Koski, Salo, E. Lahti"));
            EXPECT_EQ(together.forStripUUID(second), QStringLiteral("A. Mets"));
        } else {
            EXPECT_EQ(together.forStripUUID(first), QStringLiteral("Camera, Effects"));
        }
        // Holds for both settings: with no sections there are neither names nor departments to
        // list.
        EXPECT_EQ(together.forStripUUID(bare), QString());
    }
}

// Strips whose sections and crew are read together give each strip the text of its own reads:
// departments in their order, each section's crew in the order booked, deleted sections and
// bookings and other boards' crew left out, a strip without sections empty. So they do whether
// the strips and the board hold most of the sections and bookings (the tables are read whole) or
// a few among many of other strips and another board (they are read through the indexes).
TEST(StripScheduleDatesTest, CrewReadTogetherIsEachStripsOwnCrew) {
    // 0 leaves the strips asked for with all the sections, and 40 leaves them with 4 of 44, to
    // cover both ways of reading.
    for (const int otherStrips : {0, 40}) {
        SCOPED_TRACE(otherStrips);
        expectCrewReadTogetherIsEachStripsOwnCrew(otherStrips);
    }
}

// The character numbers of strips read by name are each strip's own: its live links in number
// order, a deleted link and other strips' characters left out, none for a strip without any.
TEST(StripScheduleDatesTest, CharacterNumbersReadByNameAreEachStripsOwn) {
    StripsFixture f;
    Production& production = f.production();
    const auto character = [&](const char* number) {
        return insertRow<Character>(
                   production,
                   [&](Character& r) { r.setCharacterNumber(QString::fromLatin1(number)); })
            ->key();
    };
    const auto link = [&](const QString& strip, const QString& characterUUID) {
        return insertRow<StripCharacter>(production,
                                         [&](StripCharacter& r) {
                                             r.setStripUUID(strip);
                                             r.setCharacterUUID(characterUUID);
                                         })
            ->key();
    };
    const QString first = f.addStrip(QStringLiteral("1"))->key();
    const QString second = f.addStrip(QStringLiteral("2"))->key();
    const QString bare = f.addStrip(QStringLiteral("3"))->key();
    const QString other = f.addStrip(QStringLiteral("4"))->key();
    const QString ten = character("10");
    const QString two = character("2");
    // Ten is linked before two, and as text "10" would also sort before "2". The expected "2, 10"
    // therefore needs an order by number.
    link(first, ten);
    link(first, two);
    // The same character is linked to both strips, so its number has to be given to each of them.
    link(second, ten);
    const QString dropped = link(second, character("7"));
    link(other, character("5"));
    f.file().execute("UPDATE tblStripCharacter SET DeletedFlag = 1 WHERE StripCharacterUUID = ?",
                     {dropped});

    const QHash<QString, QString> numbers =
        characterNumbersOfStripUUIDs(production, {first, second, bare});
    EXPECT_EQ(numbers.value(first), QStringLiteral("2, 10"));
    EXPECT_EQ(numbers.value(second), QStringLiteral("10"));
    EXPECT_FALSE(numbers.contains(bare));
    EXPECT_FALSE(numbers.contains(other));
    for (const QString& strip : {first, second, bare}) {
        // The strip without characters has no entry, so value() gives a null string. That compares
        // equal to the empty text of the strip's own read, which lets one loop cover all three.
        EXPECT_EQ(numbers.value(strip), characterNumbersInStripUUID(production, strip));
    }
    // A link to a character the file lacks adds no number.
    link(bare, QStringLiteral("no such character"));
    // The default "none" tells a missing entry from an empty one. The strip now has a live link
    // and so gets an entry, but its text is empty, whereas before the link it had no entry at all.
    EXPECT_EQ(characterNumbersOfStripUUIDs(production, {bare}).value(bare, "none"), "");
    EXPECT_EQ(characterNumbersInStripUUID(production, bare), "");
}

// The board's strips are told apart by their keys as texts: two stored keys of other bytes that
// read as one text (neither valid UTF-8) are one strip, their numbers together. (A strip's own
// read of that text finds neither row.)
TEST(StripScheduleDatesTest, CharacterNumbersOfABoardTellStripsApartByTheirKeysAsTexts) {
    StripsFixture f;
    Production& production = f.production();
    const QString day = f.addDay(f.boardA, 1);
    const auto character = [&](const char* number) {
        return insertRow<Character>(
                   production,
                   [&](Character& r) { r.setCharacterNumber(QString::fromLatin1(number)); })
            ->key();
    };
    const QString one = character("1");
    const QString two = character("2");
    // The keys are written as bytes in SQL because a QString could not carry them: C3 and C4 each
    // open a two-byte UTF-8 sequence that is never completed. The placements put both keys on one
    // day of the board.
    f.file().execute(
        "INSERT INTO tblStripBoardDayStrip (StripBoardDayStripUUID, StripBoardDayUUID, StripUUID, "
        "SortOrder, DeletedFlag) VALUES ('p1', ?1, CAST(x'61C3' AS TEXT), 1, 0), "
        "('p2', ?1, CAST(x'61C4' AS TEXT), 2, 0)",
        {day});
    // Each of the two keys gets a character of its own, so the joined text shows whether both rows
    // were gathered under one strip.
    f.file().execute(
        "INSERT INTO tblStripCharacter (StripCharacterUUID, StripUUID, CharacterUUID, DeletedFlag) "
        "VALUES ('c1', CAST(x'61C3' AS TEXT), ?1, 0), ('c2', CAST(x'61C4' AS TEXT), ?2, 0)",
        {one, two});

    const QHash<QString, QString> numbers =
        characterNumbersOfStripsOnStripBoardUUID(production, f.boardA);
    EXPECT_EQ(numbers.size(), 1);
    // Decoding the bytes here yields the same text as reading either stored key, with a
    // replacement character after the "a", so one lookup finds the joint entry "1, 2".
    EXPECT_EQ(numbers.value(QString::fromUtf8("a\xC3")), QStringLiteral("1, 2"));
}

// A file whose strip characters cannot be read gives no numbers, where it gave some before.
TEST(StripScheduleDatesTest, CharacterNumbersOfAFileThatCannotAnswerAreNone) {
    StripsFixture f;
    Production& production = f.production();
    const QString strip = f.addStrip(QStringLiteral("1"))->key();
    const QString character =
        insertRow<Character>(production, [](Character& r) { r.setCharacterNumber("1"); })->key();
    insertRow<StripCharacter>(production, [&](StripCharacter& r) {
        r.setStripUUID(strip);
        r.setCharacterUUID(character);
    });
    // Makes sure that there is a number to lose. Otherwise the empty result below could come from
    // a faulty set-up and not from the dropped table.
    ASSERT_EQ(characterNumbersOfStripUUIDs(production, {strip}).value(strip), "1");
    f.file().execute("DROP TABLE tblStripCharacter");
    // The failed read is expected to end in an empty result, without an entry for the strip and
    // without the number read a moment ago.
    EXPECT_TRUE(characterNumbersOfStripUUIDs(production, {strip}).isEmpty());
}

// Read together, sections of departments of one order keep the order they were stored in, each
// section's crew the order it was booked in (a person booked in two sections named in both), a
// person gone is left out, and a strip not read together is read on its own.
TEST(StripScheduleDatesTest, CrewReadTogetherKeepsStoredOrders) {
    StripsFixture f;
    Production& production = f.production();
    auto department = [&](const QString& title) {
        return insertRow<Department>(production,
                                     [&](Department& r) {
                                         r.setTitle(title);
                                         // Both departments have the same order, so sorting by it
                                         // decides nothing and the sections' stored order has to
                                         // hold.
                                         r.setSortOrder(1);
                                     })
            ->key();
    };
    const QString sound = department(QStringLiteral("Sound"));
    const QString camera = department(QStringLiteral("Camera"));
    const QString strip = f.addStrip(QStringLiteral("1"))->key();
    const QString unread = f.addStrip(QStringLiteral("2"))->key();
    // The Camera section is stored first although the Sound department was, so the expected text
    // follows the sections and not the departments.
    const QString cameraSection = f.addStripDepartment(strip, camera);
    const QString soundSection = f.addStripDepartment(strip, sound);
    const QString unreadSection = f.addStripDepartment(unread, sound);
    const QString shared = f.addParticipant(QStringLiteral("Ilmari"), QStringLiteral("Koski"));
    const QString gone = f.addParticipant(QStringLiteral("Gone"), QStringLiteral("Person"));
    // With a first name only, the text keeps the dot and the space, "E. ", which explains the
    // odd-looking "E. , " in the expected line.
    f.addCrew(f.boardA, soundSection, f.addParticipant(QStringLiteral("Eero"), QString()));
    f.addCrew(f.boardA, cameraSection, shared);
    // The second booking of the same person, now under Sound. The name is expected once for each
    // section and is not merged into one.
    f.addCrew(f.boardA, soundSection, shared);
    f.addCrew(f.boardA, cameraSection, gone);
    f.addCrew(f.boardA, cameraSection, f.addParticipant(QString(), QStringLiteral("Salo")));
    f.addCrew(f.boardA, unreadSection, shared);
    // Removes the person's row outright and leaves the booking in place, so the booking now points
    // at nobody. The name must vanish without leaving an empty place between commas.
    f.file().execute("DELETE FROM tblParticipant WHERE ParticipantUUID = ?", {gone});

    StripCrewNames together(production, f.boardA);
    together.readStripUUIDs({strip});
    // Camera's section gives Koski and Salo, with the removed person between them skipped; Sound's
    // then gives Eero and Koski again.
    EXPECT_EQ(together.forStripUUID(strip), QStringLiteral("I. Koski, Salo, E. , I. Koski"));
    for (const QString& each : {strip, unread}) {
        EXPECT_EQ(together.forStripUUID(each),
                  participantNamesUsingFirstInitialForStripUUIDInStripBoardUUID(production, each,
                                                                                f.boardA));
    }
    // This strip was not named in readStripUUIDs, yet its crew is expected in full and not as an
    // empty text.
    EXPECT_EQ(together.forStripUUID(unread), QStringLiteral("I. Koski"));
}

}  // namespace
}  // namespace tarvo::test
