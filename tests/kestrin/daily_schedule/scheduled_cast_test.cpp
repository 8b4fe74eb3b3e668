// The scheduled cast of a shoot day on real files: the cast order by character number, the
// record's time columns and sharing text, and the finders by day, actor and extra link.

#include "kestrin/core/record_text.h"
#include "kestrin/daily_schedule/scheduled_actor_repository.h"
#include "kestrin/records/character.h"
#include "kestrin/records/strip_character.h"
#include "kestrin/strips/character_record.h"
#include "support/files/strips_fixture.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>
#include <QRandomGenerator>

namespace kestrin {
namespace {

using tarvo::test::LogCapture;
using tarvo::test::ProductionFile;
using tarvo::test::StripsFixture;

// Checks how a shoot day's cast is ordered, stored and found. The order is tested first on rows in
// memory, which rowWithNumber makes with nothing but a character number, and then on a real file,
// where the numbers are worked out from the day's strips before the sort. Further tests cover
// which time texts a row accepts, the text it is shared as, and the finders by day, actor and
// extra link. Those work on rows seeded by SQL, except the sharing test, which inserts its own
// record.
ScheduledActorPtr rowWithNumber(const QString& number) {
    auto row = std::make_shared<ScheduledActor>();
    row->setLowestCharacterNumberInStripBoardDay(number);
    return row;
}

TEST(ScheduledCastOrder, ComparesCharacterNumbersAsTheCallSheetListsThem) {
    struct Case {
        const char* first;
        const char* second;
        int expected;
    };
    // Digits compare as a number, so 3 comes before 12, where plain text order would put \"12\"
    // first. Leading zeros and letter case make no difference, a suffix comes after the bare
    // number, and an empty number comes before 1. The twenty nines exceed the 64-bit range and
    // must still sort after 1 instead of wrapping or falling back to zero.
    const Case cases[] = {
        {"3", "12", -1},   {"", "1", -1},     {"12", "12A", -1},
        {"12a", "12A", 0}, {"007", "7", 0},   {"K", "M", -1},
        {"0X", "X", -1},   {"12B", "12A", 1}, {"99999999999999999999", "1", 1},
        {"-2", "1", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 / %2").arg(c.first, c.second).toStdString());
        EXPECT_EQ(sortByCharacterNumber(*rowWithNumber(c.first), *rowWithNumber(c.second)),
                  c.expected);
        // The swapped pair must give the opposite sign, and 0 must stay 0. A sort relies on this:
        // if both directions answered -1, the rows would have no order at all.
        EXPECT_EQ(sortByCharacterNumber(*rowWithNumber(c.second), *rowWithNumber(c.first)),
                  -c.expected);
    }
}

TEST(ScheduledCastOrder, TwoSortsOfShuffledRowsAgree) {
    // With 500 rows drawn from 18 shapes, ties are certain. Some are between different texts, such
    // as \"12A\" and \"12a\" or \"007\" and \"7\", and the list mixes numbers with texts that
    // start with a letter or a space.
    const QStringList shapes = {"",  "1", "2", "3",  "12", "12A", "12a", "12B", "007",
                                "7", "K", "M", "0X", "X",  "100", "1A",  "A1",  " 5"};
    RecordList<ScheduledActor> rows;
    // The fixed seed draws the same rows in each run, so a failing order can be repeated.
    QRandomGenerator random(24);
    for (int i = 0; i < 500; ++i) {
        rows.push_back(rowWithNumber(shapes.at(random.bounded(shapes.size()))));
    }
    RecordList<ScheduledActor> first = rows;
    RecordList<ScheduledActor> second = rows;
    std::shuffle(second.begin(), second.end(), random);
    sortScheduledActorsByCharacterNumber(first);
    sortScheduledActorsByCharacterNumber(second);
    for (size_t i = 0; i < first.size(); ++i) {
        // Places are compared by the comparator and not by text, since tied rows may stand either
        // way round: one list may have \"12A\" where the other has \"12a\".
        ASSERT_EQ(sortByCharacterNumber(*first[i], *second[i]), 0) << i;
        if (i > 0) {
            // Neighbours must not be out of order either. Two sorts could agree with each other
            // and both be wrong.
            ASSERT_LE(sortByCharacterNumber(*first[i - 1], *first[i]), 0) << i;
        }
    }
}

TEST(ScheduledCast, RowsOfADayTakeTheLowestNumberOfTheirActorsCharacters) {
    StripsFixture fixture;
    Production& production = fixture.production();
    auto& file = fixture.file();
    const QString day = fixture.addDay(fixture.boardA, 1);
    const auto strip = fixture.addStrip(QStringLiteral("1"));
    fixture.place(strip->key(), day, 1);
    // 'anna' plays both 12 and 3, so her row must take 3, the lower as a number although \"12\" is
    // lower as text. No character belongs to 'dee', whose row is left without a number.
    file.execute(
        "INSERT INTO tblCharacter (CharacterUUID, CharacterNumber, ActorUUID) VALUES "
        "('c12', '12', 'anna'), ('c3', '3', 'anna'), ('c12a', '12A', 'bo'), ('c0', 'K', 'cai')");
    // All four characters are in the one strip placed on the day, which is the path from the day
    // to their numbers.
    file.execute(
        "INSERT INTO tblStripCharacter (StripCharacterUUID, StripUUID, CharacterUUID) VALUES "
        "('s1', ?, 'c12'), ('s2', ?, 'c3'), ('s3', ?, 'c12a'), ('s4', ?, 'c0')",
        {strip->key(), strip->key(), strip->key(), strip->key()});
    // 're' is deleted and 'rf' has type 2, so neither may show up in the cast list.
    file.execute(
        "INSERT INTO tblScheduledActor (ScheduledActorUUID, StripBoardDayUUID, ActorUUID, "
        "ShootDayActorType, DeletedFlag) VALUES ('ra', ?, 'anna', 1, 0), ('rb', ?, 'bo', 1, 0), "
        "('rc', ?, 'cai', 1, 0), ('rd', ?, 'dee', 1, 0), ('re', ?, 'eve', 1, 1), "
        "('rf', ?, 'fay', 2, 0)",
        {day, day, day, day, day, day});

    RetainedRecords<ScheduledActor> cast(production);
    retainScheduledActorsForStripBoardDayUUIDOfType(production, cast.list(), day, kScheduledCast);
    // The numbers have to be filled in before the sort, which compares nothing else. They are set
    // on the rows already in the list.
    setLowestCharacterNumbersForStripBoardDayUUID(production, cast.list(), day);
    sortScheduledActorsByCharacterNumber(cast.list());
    QStringList order;
    for (const auto& row : cast) {
        // Key and number are joined, so one comparison checks both the order and the number each
        // row was given.
        order << row->key() + QLatin1Char('=') + row->lowestCharacterNumberInStripBoardDay();
    }
    // No number and a number without digits before every numbered one.
    EXPECT_EQ(order, QStringList({"rd=", "rc=K", "ra=3", "rb=12A"}));
}

TEST(ScheduledCast, TimeSettersRefuseTextThatIsNoTimeOfDay) {
    ProductionFile file;
    Production& production = file.production();
    file.execute(
        "INSERT INTO tblScheduledActor (ScheduledActorUUID, StripBoardDayUUID, TimeOut) "
        "VALUES ('row', 'day', '1970-01-01 18:15:00')");
    auto row = retainRecordForUUID<ScheduledActor>(production, QStringLiteral("row"));
    ASSERT_TRUE(row);
    RetainedRecords<ScheduledActor> held(production, RecordList<ScheduledActor>{row});
    // The column stores a date with the time, and the getter gives the time alone.
    ASSERT_EQ(row->timeOut(), QStringLiteral("18:15:00"));
    // The first two have an hour past 23, the last two lack the seconds. 24:00:00 is refused too:
    // midnight is 00:00:00.
    for (const char* text : {"25:30:00", "24:00:00", "7:30", "18:15"}) {
        SCOPED_TRACE(text);
        // A new capture for each text keeps the message for one text from passing the check for
        // the next.
        LogCapture log;
        EXPECT_FALSE(row->setTimeOut(QString::fromLatin1(text)));
        EXPECT_TRUE(log.contains(QStringLiteral("is not a value of tblScheduledActor.TimeOut")));
        EXPECT_EQ(row->timeOut(), QStringLiteral("18:15:00"));
        // The refused text leaves the row fit to save, and the reload shows that the earlier time
        // is what the save kept.
        EXPECT_TRUE(row->save());
        EXPECT_EQ(loadRecord<ScheduledActor>(production, row->key())->timeOut(),
                  QStringLiteral("18:15:00"));
    }
    // After midnight is a time of day like any other.
    EXPECT_TRUE(row->setTimeOut(QStringLiteral("01:30:00")));
    EXPECT_TRUE(row->save());
    EXPECT_EQ(loadRecord<ScheduledActor>(production, row->key())->timeOut(),
              QStringLiteral("01:30:00"));
}

TEST(ScheduledCast, SharingTextWritesUnsetTimesEmptyAndNoRowNumber) {
    ProductionFile file;
    Production& production = file.production();
    ScheduledActor row;
    row.setStripBoardDayUUID(QStringLiteral("day"));
    row.setActorUUID(QStringLiteral("anna"));
    row.setShootDayActorType(1);
    row.setReadyTime(QStringLiteral("07:45:00"));
    row.setPayRate(12.5f);
    row.setReadyTimeLinkToUUID(QStringLiteral("link"));
    // No key was given to the row, and the look-ups that follow go by row.key(), so the row must
    // have its key once this returns.
    ASSERT_TRUE(row.insertIntoDatabase(production, true));
    // The token stands inside both marks: a field is its number, <v#> and its value, with <c#>
    // between fields.
    const QString token = QStringLiteral("#");
    const auto text =
        dataSharingInsertFor(production, ScheduledActor::tableDef(), token, row.key());
    ASSERT_TRUE(text);
    // Day, actor and type are fields 2, 3 and 4, so the values set above can be followed by their
    // position.
    EXPECT_TRUE(text->startsWith(QStringLiteral("1<v#>0<c#>2<v#>day<c#>3<v#>anna<c#>4<v#>1<c#>")));
    // Field 9 has nothing between its marks: an unset time is written empty and not as the
    // 0001-01-01 date that stands for no time in the file.
    EXPECT_TRUE(text->contains(QStringLiteral("<c#>7<v#>07:45:00<c#>8<v#>0<c#>9<v#><c#>")));
    // The pay rate 12.5 is written with six decimals.
    EXPECT_TRUE(text->contains(QStringLiteral("<c#>44<v#>12.500000<c#>")));
    // Field 48 ends the text with no <c#> after it, so a field 49 would mean that the row number
    // had been sent along.
    EXPECT_TRUE(text->endsWith(QStringLiteral("<c#>48<v#>link")));
    EXPECT_FALSE(text->contains(QStringLiteral("49<v#>")));
    // The row number comes with a load only.
    EXPECT_EQ(row.rowID(), 0);
    // SQLite's own rowid is the reference. The inserted object still reports 0, and a record
    // loaded by the same key reports this number.
    const qint64 stored = file.queryInteger(
        "SELECT rowid FROM tblScheduledActor WHERE ScheduledActorUUID = ?", {row.key()});
    EXPECT_GT(stored, 0);
    EXPECT_EQ(loadRecord<ScheduledActor>(production, row.key())->rowID(), stored);
}

TEST(ScheduledCast, FindersByActorAndExtraLink) {
    ProductionFile file;
    Production& production = file.production();
    file.execute(
        "INSERT INTO tblScheduledActor (ScheduledActorUUID, StripBoardDayUUID, ActorUUID, "
        "ShootDayActorType, DeletedFlag) VALUES ('cast', 'day', 'anna', 1, 0), "
        "('extra', 'day', 'anna', 2, 0), ('gone', 'day', 'bo', 1, 1), ('other', 'day2', 'bo', 1, "
        "0)");
    file.execute(
        "INSERT INTO tblScheduledExtra (ScheduledExtraUUID, StripBoardDayUUID, DeletedFlag) "
        "VALUES ('se', 'day', 0), ('se-gone', 'day', 1), ('se-other', 'day2', 0)");
    // Each group but 't' breaks the chain at one point: 't-gone' is itself deleted, 't2' belongs
    // to a deleted extra, and 't3' to an extra of another day.
    file.execute(
        "INSERT INTO tblScheduledExtraTime (ScheduledExtraTimeUUID, ScheduledExtraUUID, "
        "DeletedFlag) VALUES ('t', 'se', 0), ('t-gone', 'se', 1), ('t2', 'se-gone', 0), "
        "('t3', 'se-other', 0)");
    // Every link made from this names the actor row 'extra'. The group and the deleted flag are
    // what vary.
    const char* link =
        "INSERT INTO tblScheduledExtraScheduledActor (ScheduledExtraScheduledActorUUID, "
        "ScheduledExtraTimeUUID, ScheduledActorUUID, DeletedFlag) VALUES (?, ?, 'extra', ?)";

    // 'anna' has two live rows on the day, and the finder must return the one of type 1, not her
    // row as an extra.
    EXPECT_EQ(getScheduledActorUUIDForStripBoardDayUUID(production, QStringLiteral("anna"),
                                                        QStringLiteral("day"))
                  ->key(),
              QStringLiteral("cast"));
    // The row of 'bo' on this day is deleted and his live one is on 'day2', so neither may answer.
    EXPECT_FALSE(getScheduledActorUUIDForStripBoardDayUUID(production, QStringLiteral("bo"),
                                                           QStringLiteral("day")));
    EXPECT_TRUE(actorIsScheduledForStripBoardDayUUID(production, QStringLiteral("anna"),
                                                     QStringLiteral("day")));
    EXPECT_FALSE(actorIsScheduledForStripBoardDayUUID(production, QStringLiteral("bo"),
                                                      QStringLiteral("day")));

    // Only a live link in a live group of a live extra of that day counts.
    const auto castAsExtra = [&] {
        return isScheduledActorScheduledAsExtraOnStripBoardDay(production, QStringLiteral("extra"),
                                                               QStringLiteral("day"));
    };
    // These four each fail for one reason: a deleted link, a deleted group, a deleted extra,
    // another day. The answer must still be no with all four in place.
    file.execute(link, {"l1", "t", "1"});
    file.execute(link, {"l2", "t-gone", "0"});
    file.execute(link, {"l3", "t2", "0"});
    file.execute(link, {"l4", "t3", "0"});
    EXPECT_FALSE(castAsExtra());
    // Same group as l1, but a live link. This one row turns the answer, so nothing else was
    // holding it back.
    file.execute(link, {"l5", "t", "0"});
    EXPECT_TRUE(castAsExtra());
}

}  // namespace
}  // namespace kestrin
