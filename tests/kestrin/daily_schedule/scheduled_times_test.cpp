// Times of day on a shoot day's call sheet, on real files: the report and leave times of a
// call-time group, the clock order of groups and transport lines, and the place of a time in a
// shooting day that starts before the crew call.

#include "kestrin/core/date_display_texts.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/daily_schedule/scheduled_extra_time_repository.h"
#include "kestrin/daily_schedule/scheduled_transportation_repository.h"
#include "kestrin/daily_schedule/shooting_day_time.h"
#include "support/files/strips_fixture.h"

#include <gtest/gtest.h>
#include <QLocale>
#include <QTime>
#include <optional>

namespace kestrin {
namespace {

using tarvo::test::ProductionFile;
using tarvo::test::StripsFixture;

// Checks how times of day are worked out, compared and listed for call-time groups and transport
// lines, from the stored \"HH:mm:ss\" text up to sorted lists read from a file. The arithmetic is
// checked against tables of cases and against Qt's own clock reading, the lists by the keys they
// return. Later tests cover which transport lines and substitute groups belong to a day once
// people have left it. EnglishLocale switches the default locale for a scope, since the report and
// leave times are shown in the locale's short style.
class EnglishLocale {
public:
    // The current default is saved before the body replaces it. In the other order the destructor
    // would restore en_US.
    EnglishLocale() : m_previous(QLocale()) {
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    }
    // A destructor also runs when a failed ASSERT returns early from the test, so the locale does
    // not leak into the next one.
    ~EnglishLocale() { QLocale::setDefault(m_previous); }

private:
    QLocale m_previous;
};

TEST(ScheduledExtraTimes, ReportAndLeaveTimesAreWorkedOutWhenAGroupIsLoaded) {
    // Needed before the first load, because a group's shown times are made into text at that
    // point.
    EnglishLocale english;
    ProductionFile file;
    Production& production = file.production();
    // Besides the plain case, these rows cover a time that crosses midnight, a ready time that is
    // not set, minutes below zero and minutes beyond a day. 1470 is 1440 + 30, so 'days' reports
    // at 07:30 like 'morning'. Its leave minutes are the largest qint64, which loading the row has
    // to get through.
    file.execute(
        "INSERT INTO tblScheduledExtraTime (ScheduledExtraTimeUUID, ScheduledExtraUUID, ReadyTime, "
        "ReportPickupMinutes, LeaveMinutes) VALUES ('morning', 'x', '1970-01-01 08:00:00', 30, "
        "15), "
        "('midnight', 'x', '1970-01-01 00:10:00', 30, 0), ('none', 'x', '0001-01-01 00:00:00', 30, "
        "15), ('later', 'x', '1970-01-01 08:00:00', -30, 0), "
        "('days', 'x', '1970-01-01 08:00:00', 1470, 9223372036854775807)");
    const auto morning = loadRecord<ScheduledExtraTime>(production, QStringLiteral("morning"));
    // 08:00 less 30 minutes is 07:30. The leave time counts back from there and not from the ready
    // time: 07:30 less 15 is 07:15.
    EXPECT_EQ(morning->reportTime(), localizedTimeFromDate(QStringLiteral("07:30:00")));
    EXPECT_EQ(morning->leaveTime(), localizedTimeFromDate(QStringLiteral("07:15:00")));
    // The short time style of en_US, whatever space the locale data puts before "AM".
    EXPECT_TRUE(morning->reportTime().startsWith(QStringLiteral("7:30")));
    EXPECT_TRUE(morning->reportTime().endsWith(QStringLiteral("AM")));
    const auto midnight = loadRecord<ScheduledExtraTime>(production, QStringLiteral("midnight"));
    // 00:10 less 30 minutes goes back past midnight to 23:40. With 0 leave minutes, the leave time
    // is the report time.
    EXPECT_EQ(midnight->reportTime(), localizedTimeFromDate(QStringLiteral("23:40:00")));
    EXPECT_EQ(midnight->leaveTime(), midnight->reportTime());
    // With no ready time there is nothing to count back from, so both stay empty although the
    // minutes are set.
    const auto none = loadRecord<ScheduledExtraTime>(production, QStringLiteral("none"));
    EXPECT_TRUE(none->reportTime().isEmpty());
    EXPECT_TRUE(none->leaveTime().isEmpty());
    // Minutes below zero move the report time after the ready time, here from 08:00 to 08:30.
    EXPECT_EQ(loadRecord<ScheduledExtraTime>(production, QStringLiteral("later"))->reportTime(),
              localizedTimeFromDate(QStringLiteral("08:30:00")));
    // Whole days drop out, whatever the count.
    EXPECT_EQ(loadRecord<ScheduledExtraTime>(production, QStringLiteral("days"))->reportTime(),
              localizedTimeFromDate(QStringLiteral("07:30:00")));

    // A changed ready time leaves the shown times until the group is loaded again.
    EXPECT_TRUE(morning->setReadyTime(QStringLiteral("09:00:00")));
    EXPECT_EQ(morning->reportTime(), localizedTimeFromDate(QStringLiteral("07:30:00")));
    // A record that was never loaded has no report time at all.
    ScheduledExtraTime fresh;
    EXPECT_TRUE(fresh.reportTime().isEmpty());
}

TEST(ScheduledExtraTimes, ACopyTakesTheGroupButNotItsSpecialty) {
    ScheduledExtraTime standIn;
    standIn.setScheduledExtraTimeUUID(QStringLiteral("stand-in"));
    standIn.setScheduledExtraUUID(QStringLiteral("cast-row"));
    standIn.setSpecialtyType(kStandInGroup);
    standIn.setQuantity(2);
    standIn.setReadyTime(QStringLiteral("06:00:00"));
    ScheduledExtraTime copy;
    copyFromScheduledExtraTime(copy, standIn);
    EXPECT_EQ(copy.specialtyType(), kExtrasGroup);
    EXPECT_EQ(copy.scheduledExtraUUID(), QStringLiteral("cast-row"));
    // The link back holds the source's own key, not the key it was itself copied from.
    EXPECT_EQ(copy.copiedFromScheduledExtraTimeUUID(), QStringLiteral("stand-in"));
    EXPECT_EQ(copy.readyTime(), QStringLiteral("06:00:00"));
    // The source's key is not taken over, so the copy cannot be mistaken for the same row. It
    // counts as changed, ready to be saved.
    EXPECT_TRUE(copy.key().isEmpty());
    EXPECT_TRUE(copy.isDirty());
}

// Transport lines and call-time groups list by the clock, the earlier first, whatever the day's
// crew call: a night shoot's 05:00 shuttle comes before its 17:00 pick-up.
TEST(ShootingDayTimes, LinesAndGroupsListByTheClockWhateverTheCrewCall) {
    StripsFixture fixture;
    Production& production = fixture.production();
    auto& file = fixture.file();
    const QString night = fixture.addDay(fixture.boardA, 1);
    const QString plain = fixture.addDay(fixture.boardA, 2);
    // With a crew call at 18:00, an order by shooting day would put 05:00 after 23:30. The second
    // day keeps no such call, for comparison.
    file.execute(
        "UPDATE tblStripBoardDay SET CrewCallTime = '1970-01-01 18:00:00' WHERE "
        "StripBoardDayUUID = ?",
        {night});
    // The empty EntityUUID makes these lines of the day itself and not of a person, which is what
    // the finder for general lines is asked for below.
    const char* line =
        "INSERT INTO tblScheduledTransportation (ScheduledTransportationUUID, StripBoardDayUUID, "
        "EntityUUID, Time) VALUES (?, ?, '', ?)";
    file.execute(line, {"no-time", night, "0001-01-01 00:00:00"});
    file.execute(line, {"shuttle", night, "1970-01-01 05:00:00"});
    file.execute(line, {"late", night, "1970-01-01 23:30:00"});
    file.execute(line, {"pick-up", night, "1970-01-01 17:00:00"});
    file.execute(line, {"plain-late", plain, "1970-01-01 23:30:00"});
    file.execute(line, {"plain-early", plain, "1970-01-01 05:00:00"});

    // Each call retains the day's lines afresh and returns keys only, so no record outlives the
    // list that holds it.
    const auto keysInOrder = [&](const QString& day) {
        RetainedRecords<ScheduledTransportation> lines(production);
        retainGeneralScheduledTransporationsForStripBoardDayUUID(production, lines.list(), day);
        sortScheduledTransportationsByTime(production, lines.list());
        QStringList keys;
        for (const auto& record : lines) {
            keys << record->key();
        }
        return keys;
    };
    // 'no-time' comes last although its stored 0001-01-01 00:00:00 is the earliest value in the
    // column: an unset time is not read as midnight.
    EXPECT_EQ(keysInOrder(night), QStringList({"shuttle", "pick-up", "late", "no-time"}));
    EXPECT_EQ(keysInOrder(plain), QStringList({"plain-early", "plain-late"}));

    // An empty text and an unreadable one both count as no time, so they tie.
    EXPECT_EQ(compareTimesInShootingDay(QString(), QStringLiteral("bad"), QString()), 0);
    // A time comes before a missing one, even a time that lies before the crew call.
    EXPECT_EQ(compareTimesInShootingDay(QStringLiteral("05:00:00"), QString(),
                                        QStringLiteral("18:00:00")),
              -1);

    // Call-time groups of the night's extras by the clock too.
    file.execute(
        "INSERT INTO tblScheduledExtra (ScheduledExtraUUID, StripBoardDayUUID) VALUES ('crowd', "
        "?)",
        {night});
    file.execute(
        "INSERT INTO tblScheduledExtraTime (ScheduledExtraTimeUUID, ScheduledExtraUUID, ReadyTime) "
        "VALUES ('dawn', 'crowd', '1970-01-01 05:00:00'), ('dusk', 'crowd', "
        "'1970-01-01 19:00:00'), ('unset', 'crowd', '0001-01-01 00:00:00')");
    RetainedRecords<ScheduledExtraTime> groups(production);
    retainScheduledExtraTimesForScheduledExtraUUID(production, groups.list(),
                                                   QStringLiteral("crowd"));
    // The same rule as for the lines: 05:00 before 19:00 in spite of the 18:00 crew call, and the
    // unset group last.
    sortScheduledExtraTimesByReadyTime(production, groups.list());
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0]->key(), QStringLiteral("dawn"));
    EXPECT_EQ(groups[1]->key(), QStringLiteral("dusk"));
    EXPECT_EQ(groups[2]->key(), QStringLiteral("unset"));
}

// A stand-in whose cast row is gone lists after those of live cast rows at the same ready time,
// from either side of the comparison: answering "equal" when the receiver's row is missing would
// make no order at all.
TEST(ScheduledExtraTimes, AGroupWithoutItsCastRowListsLastAmongEqualReadyTimes) {
    ProductionFile file;
    Production& production = file.production();
    // The only cast row in the file is 'a', so a group owned by 'gone' has no row to find.
    file.execute(
        "INSERT INTO tblScheduledActor (ScheduledActorUUID, StripBoardDayUUID) VALUES ('a', 'd')");
    // The groups stay in memory and are never inserted. Only their owner is looked up in the file.
    const auto group = [](ScheduledExtraTime& made, const char* owner, const char* ready) {
        made.setScheduledExtraUUID(QLatin1String(owner));
        made.setReadyTime(QLatin1String(ready));
    };
    ScheduledExtraTime live;
    group(live, "a", "07:00:00");
    ScheduledExtraTime orphan;
    group(orphan, "gone", "07:00:00");
    ScheduledExtraTime earlierOrphan;
    group(earlierOrphan, "gone", "06:00:00");
    // The missing row makes the orphan the later one, and the swapped call below must answer the
    // opposite.
    EXPECT_EQ(sortScheduledExtraTimeByReadyTimeCharacterNumber(production, orphan, live), 1);
    EXPECT_EQ(sortScheduledExtraTimeByReadyTimeCharacterNumber(production, live, orphan), -1);
    // A row compared with itself must give 0 even when its cast row is missing. Answering 1
    // whenever the left side has no row would break the sort.
    EXPECT_EQ(sortScheduledExtraTimeByReadyTimeCharacterNumber(production, orphan, orphan), 0);
    // The ready time is compared first, so an orphan at 06:00 still precedes a live group at
    // 07:00. The missing row matters only on a tie.
    EXPECT_EQ(sortScheduledExtraTimeByReadyTimeCharacterNumber(production, earlierOrphan, live),
              -1);
}

TEST(ShootingDayTimes, MinutesBetweenTwoTimesGoTheShortWayRoundTheClock) {
    struct Case {
        const char* time;
        const char* from;
        std::optional<qint64> minutes;
    };
    // 00:30 from 23:30 is 60 and not -1380. Exactly half a day counts forward as 720. 07:00:00
    // from 19:00:01 is 43199 seconds forward, 719 minutes and 59 seconds, and the odd seconds are
    // dropped, just as 59 seconds give 0. A text that cannot be read gives no value, so it cannot
    // be taken for a difference of 0.
    const Case cases[] = {
        {"00:30:00", "23:30:00", 60},   {"23:30:00", "00:30:00", -60},
        {"06:30:00", "07:00:00", -30},  {"19:00:00", "07:00:00", 720},
        {"07:00:00", "19:00:01", 719},  {"07:00:59", "07:00:00", 0},
        {"", "07:00:00", std::nullopt}, {"07:00:00", "7 am", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(minutesFromTimeOfDay(QLatin1String(c.time), QLatin1String(c.from)), c.minutes)
            << c.time << " from " << c.from;
    }
}

// The stored "HH:mm:ss" form is read and written by hand: every text reads as the wall-clock
// reading of the time pattern does, and a moved time is written as QTime writes it.
TEST(ShootingDayTimes, TimesOfDayReadAndMoveAsTheClockReadingDoes) {
    // Three texts go one past the end of the hour, minute or second. The others miss the form by a
    // lost digit, lost seconds, a letter, other separators, a trailing space or a date in front,
    // and a hand-written reader has to refuse what the pattern refuses.
    const char* texts[] = {"00:00:00",           "07:05:09", "23:59:59",  "24:00:00",
                           "12:60:00",           "12:00:60", "7:00:00",   "07:00",
                           "0a:00:00",           "07-00-00", "07:00:00 ", "",
                           "1970-01-01 07:00:00"};
    for (const char* text : texts) {
        const QString time = QLatin1String(text);
        // The expected value is worked out by the pattern reader and not written into the table,
        // so a text added above needs no answer beside it. The empty text is settled here without
        // asking the reader.
        const auto reading =
            time.isEmpty() ? std::nullopt : wallClockFromString(time, QStringLiteral("HH:mm:ss"));
        // Seconds since midnight: 07:05:09 is 25200 + 300 + 9 = 25509.
        const std::optional<qint64> expected =
            reading ? std::optional<qint64>(reading->time().msecsSinceStartOfDay() / 1000)
                    : std::nullopt;
        EXPECT_EQ(secondsOfTimeOfDay(time), expected) << text;
    }
    struct Case {
        const char* time;
        qint64 minutesEarlier;
        const char* moved;
    };
    // The move wraps both ways round midnight and keeps the seconds: 00:10:05 less 20 minutes is
    // 23:50:05, and less -15 moves 23:50 on to 00:05. Three days and a minute come down to one
    // minute. An unreadable or empty time gives an empty text.
    const Case cases[] = {
        {"07:00:00", 30, "06:30:00"},
        {"00:10:05", 20, "23:50:05"},
        {"23:50:00", -15, "00:05:00"},
        {"12:00:00", 24 * 60 * 3 + 1, "11:59:00"},
        {"bad", 10, ""},
        {"", 10, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(timeOfDayMinutesBefore(QLatin1String(c.time), c.minutesEarlier),
                  QLatin1String(c.moved))
            << c.time << " less " << c.minutesEarlier;
    }
    // The first and last second of the day and values between: 45296 is 12:34:56, and 86399 is
    // 23:59:59. In milliseconds the largest still fits the int that QTime takes.
    for (const qint64 seconds : {0, 59, 3600, 45296, 86399}) {
        EXPECT_EQ(timeOfDayText(seconds),
                  QTime::fromMSecsSinceStartOfDay(static_cast<int>(seconds * 1000))
                      .toString(QStringLiteral("HH:mm:ss")));
    }
}

// Listed after the person left the day, a line would put a car on the printed call sheet for
// someone no longer called that day.
TEST(ScheduledTransportation, APersonsLineIsListedOnlyWhileThePersonIsOnTheDay) {
    ProductionFile file;
    Production& production = file.production();
    file.execute(
        "INSERT INTO tblScheduledActor (ScheduledActorUUID, StripBoardDayUUID) VALUES "
        "('anna-day', 'day'), ('bo-day', 'day')");
    file.execute(
        "INSERT INTO tblScheduledDepartmentParticipant (ScheduledDepartmentParticipantUUID, "
        "ScheduledDepartmentUUID) VALUES ('kim-camera', 'camera')");
    // EntityUUID may hold the key of a scheduled actor or of a department participant, and 'bus'
    // belongs to nobody. 'kim-camera' has two lines, which matters for the single-line finder
    // below.
    file.execute(
        "INSERT INTO tblScheduledTransportation (ScheduledTransportationUUID, StripBoardDayUUID, "
        "EntityUUID) VALUES ('bus', 'day', ''), ('anna-car', 'day', 'anna-day'), "
        "('bo-car', 'day', 'bo-day'), ('kim-car', 'day', 'kim-camera'), "
        "('kim-spare', 'day', 'kim-camera')");
    const auto listed = [&] {
        RetainedRecords<ScheduledTransportation> lines(production);
        retainAllScheduledTransportationsForStripBoardDayUUID(production, lines.list(),
                                                              QStringLiteral("day"));
        QStringList keys;
        for (const auto& record : lines) {
            keys << record->key();
        }
        // Sorted by key, so the comparison is about which lines are listed and not about their
        // order.
        keys.sort();
        return keys;
    };
    EXPECT_EQ(listed(), QStringList({"anna-car", "bo-car", "bus", "kim-car", "kim-spare"}));
    file.execute(
        "UPDATE tblScheduledActor SET DeletedFlag = 1 WHERE ScheduledActorUUID = "
        "'bo-day'");
    file.execute("UPDATE tblScheduledDepartmentParticipant SET DeletedFlag = 1");
    // 'bus' has no person who could leave, so it stays. Both of Kim's lines go with the one
    // participant row.
    EXPECT_EQ(listed(), QStringList({"anna-car", "bus"}));
    // All five rows are still live in the file: the list leaves lines out but deletes none, so a
    // restored person would get the line back.
    EXPECT_EQ(file.queryInteger("SELECT COUNT(*) FROM tblScheduledTransportation WHERE "
                                "DeletedFlag = 0"),
              5);

    // The first line of a person, held once; the test holds nothing.
    const auto first =
        retainScheduledTransportationForEntityUUID(production, QStringLiteral("kim-camera"));
    // The participant was flagged deleted above and the line is found all the same: this finder
    // goes by the entity key and does not ask whether the person is still on the day.
    ASSERT_TRUE(first);
    EXPECT_EQ(first->key(), QStringLiteral("kim-car"));
    // One user, the hold that the finder returned. The lists made by listed() have let go of
    // theirs.
    EXPECT_EQ(first->userCount(), 1);
    // The second line must not stay behind in the cache with a hold that nobody would release.
    EXPECT_FALSE(production.cache(ScheduledTransportation::tableDef())
                     .contains(QStringLiteral("kim-spare")));
    EXPECT_TRUE(entityHasScheduledTransportation(production, QStringLiteral("kim-camera")));
    // Asking whether a line exists must leave the count where it was, since its caller gets no
    // record to release.
    EXPECT_EQ(first->userCount(), 1);
    // This record came without a RetainedRecords around it, so its hold has to be given back by
    // hand.
    releaseRecords(production, RecordList<ScheduledTransportation>{first}, false);
    EXPECT_FALSE(entityHasScheduledTransportation(production, QStringLiteral("nobody")));
}

TEST(ScheduledTransportation, ADaysCastLinesAndSubstitutesAreReadInOneGo) {
    ProductionFile file;
    Production& production = file.production();
    file.execute(
        "INSERT INTO tblScheduledActor (ScheduledActorUUID, StripBoardDayUUID, DeletedFlag) VALUES "
        "('a', 'd1', 0), ('gone', 'd1', 1), ('other', 'd2', 0)");
    // Only 'car-a' meets all the conditions. 'old-a' is deleted, 'car-gone' belongs to a deleted
    // cast row, 'car-other' to another day, and 'bus' to no cast row.
    file.execute(
        "INSERT INTO tblScheduledTransportation (ScheduledTransportationUUID, EntityUUID, "
        "StripBoardDayUUID, DeletedFlag) VALUES ('car-a', 'a', 'd1', 0), ('old-a', 'a', 'd1', 1), "
        "('car-gone', 'gone', 'd1', 0), ('car-other', 'other', 'd2', 0), ('bus', '', 'd1', 0)");
    // Types 1 and 2 are the substitutes. 'group-a' has the same owner but type 0, and the last two
    // fail through their cast row, one deleted and one on another day.
    file.execute(
        "INSERT INTO tblScheduledExtraTime (ScheduledExtraTimeUUID, ScheduledExtraUUID, "
        "SpecialtyType, DeletedFlag) VALUES ('stand-a', 'a', 1, 0), ('double-a', 'a', 2, 0), "
        "('group-a', 'a', 0, 0), ('stand-gone', 'gone', 1, 0), ('stand-other', 'other', 1, 0)");
    // The keys are sorted here, so the order in which the finders return their rows is left open.
    const auto keysOf = [](const auto& list) {
        QStringList keys;
        for (const auto& record : list) {
            keys << record->key();
        }
        keys.sort();
        return keys;
    };
    RetainedRecords<ScheduledTransportation> lines(production);
    retainCastScheduledTransportationsForStripBoardDayUUID(production, lines.list(), "d1");
    EXPECT_EQ(keysOf(lines.list()), QStringList({"car-a"}));
    RetainedRecords<ScheduledExtraTime> substitutes(production);
    retainSubstituteGroupsForStripBoardDayUUID(production, substitutes.list(), "d1");
    // Both substitutes of the live cast row on 'd1' are read, and the day is reached through that
    // row, since the INSERT above gives the groups no day of their own.
    EXPECT_EQ(keysOf(substitutes.list()), QStringList({"double-a", "stand-a"}));
}

}  // namespace
}  // namespace kestrin
