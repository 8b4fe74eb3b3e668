// The cast Day-Out-of-Days on a real file whose calendar works Monday to Friday from Monday
// 03/03/2025 (day 1): characters over one board and over the boards of an episode, and the day
// status of actors asked day by day or alone.

#include "kestrin/cast/actor_day_status.h"
#include "kestrin/cast/character_day_out_of_days.h"

#include "cast_fixture.h"
#include "kestrin/calendar/strip_board_day_counts.h"
#include "kestrin/cast/cast_board_schedule.h"
#include "kestrin/cast/character_repository.h"
#include "kestrin/core/date_display_texts.h"
#include "kestrin/core/transaction.h"
#include "kestrin/records/episode.h"
#include "kestrin/records/scene.h"
#include "kestrin/records/script_revision.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/unit.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <tuple>

namespace kestrin {
namespace {

using tarvo::test::CastFixture;

// The character's codes over the board's days 1 to `days`.
QStringList characterCodes(CastFixture& f, const CharacterPtr& character, qint64 days,
                           const QString& board = QString()) {
    const QString boardUUID = board.isEmpty() ? f.boardA : board;
    const auto stripBoard = getRecordForUUID<StripBoard>(f.production(), boardUUID);
    EXPECT_TRUE(stripBoard);
    character->setDoodCodes(QStringList(days, QString()));
    calculateDOODForStripBoard(f.production(), *character, *stripBoard,
                               f.boardDays(boardUUID, days));
    return character->doodCodes();
}

// The actor's codes over the board's days 1 to `days`, asked in order; each day's codes for every
// actor, from one read of the board's placements, and those of the actor named alone give the
// same.
QStringList actorCodes(CastFixture& f, const ActorPtr& actor, qint64 days) {
    QStringList codes;
    for (const auto& day : f.boardDays(f.boardA, days)) {
        const QString alone = dayOutOfDaysStatusForActorUUIDForStripBoardDayUUID(
            f.production(), actor->key(), day->key());
        EXPECT_EQ(DayOutOfDaysStatuses(f.production(), day->key()).statusForActorUUID(actor->key()),
                  alone)
            << day->phaseDayNumber();
        EXPECT_EQ(DayOutOfDaysStatuses(f.production(), day->key(), {actor->key()})
                      .statusForActorUUID(actor->key()),
                  alone)
            << day->phaseDayNumber();
        codes << alone;
    }
    return codes;
}

struct DropCase {
    qint64 dropDays;
    QStringList codes;
    qint64 holdDays;
};

TEST(CastDayOutOfDays, WorkOnDaysOneAndFiveWithDrops) {
    const DropCase cases[] = {
        {3, {"SWD", "", "", "", "PWF"}, 0},
        {4, {"SW", "H", "H", "H", "WF"}, 3},
        {0, {"SW", "H", "H", "H", "WF"}, 3},
        {-2, {"SW", "H", "H", "H", "WF"}, 3},
    };
    for (const DropCase& c : cases) {
        CastFixture f;
        const auto actor = f.addActor("Anna", "Berg");
        actor->setDropDays(c.dropDays);
        ASSERT_TRUE(actor->save());
        const auto character = f.addCharacter("1", "ANNA", actor->key());
        character->setDropDays(c.dropDays);
        f.scheduleOnDay(f.boardA, 1, character->key());
        f.scheduleOnDay(f.boardA, 5, character->key());
        EXPECT_EQ(characterCodes(f, character, 5), c.codes) << c.dropDays;
        EXPECT_EQ(character->workDays(), 2);
        EXPECT_EQ(character->holdDays(), c.holdDays);
        EXPECT_EQ(character->totalDays(), 2 + c.holdDays);
        EXPECT_EQ(actorCodes(f, actor, 5), c.codes) << c.dropDays;
    }
}

TEST(CastDayOutOfDays, AnActorsDayInsideADropIsEmptyAskedAloneOrInOrder) {
    CastFixture f;
    const auto actor = f.addActor("Anna", "Berg");
    actor->setDropDays(3);
    ASSERT_TRUE(actor->save());
    const auto character = f.addCharacter("1", "ANNA", actor->key());
    const QString first = f.scheduleOnDay(f.boardA, 1, character->key());
    const RecordList<StripBoardDay> days = f.boardDays(f.boardA, 9);
    f.scheduleOnDay(f.boardA, 5, character->key());
    f.scheduleOnDay(f.boardA, 9, character->key());
    // Held in the cache so that the drop flag shows on the shared record.
    RetainedRecords<Actor> held(f.production(), queryForKey(Actor::tableDef(), actor->key()));

    EXPECT_EQ(dayOutOfDaysStatusForActorUUIDForStripBoardDayUUID(f.production(), actor->key(),
                                                                 days[2]->key()),
              "");
    EXPECT_EQ(dayOutOfDaysStatusForActorUUIDForStripBoardDayUUID(f.production(), actor->key(),
                                                                 days[4]->key()),
              "PW");
    EXPECT_FALSE(held[0]->currentlyInDropPeriod());
    EXPECT_EQ(
        dayOutOfDaysStatusForActorUUIDForStripBoardDayUUID(f.production(), actor->key(), first),
        "SWD");
    EXPECT_TRUE(held[0]->currentlyInDropPeriod());
    // Days 6 to 8 (Saturday, Sunday, Monday): the weekend is no working day, so no drop there.
    EXPECT_EQ(actorCodes(f, actor, 9), (QStringList{"SWD", "", "", "", "PW", "", "", "H", "WF"}));
}

TEST(CastDayOutOfDays, BlockedDatesWeekendsAndSingleDays) {
    CastFixture f;
    const auto actor = f.addActor("Anna", "Berg");
    const auto character = f.addCharacter("1", "ANNA", actor->key());
    f.scheduleOnDay(f.boardA, 1, character->key());
    f.scheduleOnDay(f.boardA, 3, character->key());
    f.blockDate("03/04/2025");
    EXPECT_EQ(characterCodes(f, character, 3), (QStringList{"SW", "/", "WF"}));
    EXPECT_EQ(character->blockedDays(), 1);
    EXPECT_EQ(actorCodes(f, actor, 3), (QStringList{"SW", "/", "WF"}));

    const auto weekend = f.addCharacter("2", "WEEKEND");
    f.scheduleOnDay(f.boardA, 5, weekend->key());
    f.scheduleOnDay(f.boardA, 8, weekend->key());
    EXPECT_EQ(characterCodes(f, weekend, 8), (QStringList{"", "", "", "", "SW", "", "", "WF"}));

    const auto once = f.addCharacter("3", "ONCE");
    f.scheduleOnDay(f.boardA, 2, once->key(), 3, f.travelStripType());
    EXPECT_EQ(characterCodes(f, once, 3), (QStringList{"", "SWF", ""}));
    EXPECT_EQ(once->workDays(), 1);
    EXPECT_EQ(once->totalDays(), 1);
}

TEST(CastDayOutOfDays, TravelAndFittingDays) {
    CastFixture f;
    const auto actor = f.addActor("Anna", "Berg");
    const auto character = f.addCharacter("1", "ANNA", actor->key());
    f.scheduleOnDay(f.boardA, 1, character->key());
    f.scheduleOnDay(f.boardA, 2, character->key(), 3, f.travelStripType());
    f.scheduleOnDay(f.boardA, 3, character->key(), 3, f.fittingStripType());
    f.scheduleOnDay(f.boardA, 4, character->key(), 3, f.travelStripType());
    EXPECT_EQ(characterCodes(f, character, 4), (QStringList{"SW", "TR", "FT", "TRF"}));
    EXPECT_EQ(character->travelDays(), 1);
    EXPECT_EQ(character->workDays(), 2);
    EXPECT_EQ(actorCodes(f, actor, 4), (QStringList{"SW", "TR", "FT", "WF"}));
}

// The actor plays ANNA (travel strip alone on day 2) and BOB (a scene strip on day 2): the day is
// a work day, whichever character the finder gives first.
TEST(CastDayOutOfDays, AnActorsDayCountsTheStripsOfAllItsCharacters) {
    CastFixture f;
    const auto actor = f.addActor("Anna", "Berg");
    const auto anna = f.addCharacter("1", "ANNA", actor->key());
    const auto bob = f.addCharacter("2", "BOB", actor->key());
    f.scheduleOnDay(f.boardA, 1, anna->key());
    f.scheduleOnDay(f.boardA, 2, anna->key(), 3, f.travelStripType());
    f.scheduleOnDay(f.boardA, 2, bob->key());
    f.scheduleOnDay(f.boardA, 3, anna->key());
    EXPECT_EQ(actorCodes(f, actor, 3), (QStringList{"SW", "W", "WF"}));
}

// One day's codes for several actors: each counts only the live characters it plays, whichever is
// asked first.
TEST(CastDayOutOfDays, TheDaysCodesForEveryActorKeepEachActorsCharactersApart) {
    CastFixture f;
    const auto anna = f.addActor("Anna", "Berg");
    const auto bob = f.addActor("Bob", "Lind");
    const auto annaRole = f.addCharacter("1", "ANNA", anna->key());
    const auto bobRole = f.addCharacter("2", "BOB", bob->key());
    const auto bobGone = f.addCharacter("3", "BOB OLD", bob->key());
    const auto nobody = f.addCharacter("4", "EXTRA");
    f.scheduleOnDay(f.boardA, 1, annaRole->key());
    f.scheduleOnDay(f.boardA, 3, annaRole->key());
    f.scheduleOnDay(f.boardA, 2, bobRole->key());
    f.scheduleOnDay(f.boardA, 4, bobGone->key());
    f.scheduleOnDay(f.boardA, 5, nobody->key());
    bobGone->setDeletedFlag(1);
    ASSERT_TRUE(bobGone->save());
    const QStringList annaCodes = {"SW", "H", "WF", "", ""};
    const QStringList bobCodes = {"", "SWF", "", "", ""};
    const auto days = f.boardDays(f.boardA, 5);
    ASSERT_EQ(qsizetype(days.size()), bobCodes.size());
    for (qsizetype index = 0; index < bobCodes.size(); ++index) {
        const DayOutOfDaysStatuses bobFirst(f.production(), days[std::size_t(index)]->key());
        EXPECT_EQ(bobFirst.statusForActorUUID(bob->key()), bobCodes[index]) << index;
        EXPECT_EQ(bobFirst.statusForActorUUID(anna->key()), annaCodes[index]) << index;
        // Named together, and one named while the other is asked for too.
        const DayOutOfDaysStatuses named(f.production(), days[std::size_t(index)]->key(),
                                         {anna->key(), bob->key()});
        EXPECT_EQ(named.statusForActorUUID(bob->key()), bobCodes[index]) << index;
        EXPECT_EQ(named.statusForActorUUID(anna->key()), annaCodes[index]) << index;
        const DayOutOfDaysStatuses annaNamed(f.production(), days[std::size_t(index)]->key(),
                                             {anna->key()});
        EXPECT_EQ(annaNamed.statusForActorUUID(bob->key()), bobCodes[index]) << index;
        EXPECT_EQ(annaNamed.statusForActorUUID(anna->key()), annaCodes[index]) << index;
    }
    EXPECT_EQ(actorCodes(f, anna, 5), annaCodes);
    EXPECT_EQ(actorCodes(f, bob, 5), bobCodes);
}

// Characters whose keys the file stores as bytes that do not read as UTF-8 (a file written
// elsewhere), the two of them reading as one text, count for their own actors' codes named for a
// day together as they do read alone.
TEST(CastDayOutOfDays, CharacterKeysThatAreNotUtf8CountNamedAsReadAlone) {
    CastFixture f;
    const struct {
        const char* first;
        const char* key;  // SQL for the bytes, stored as text
        std::vector<qint64> days;
        QStringList codes;
    } cases[] = {
        {"Oda", "CAST(x'61C3' AS TEXT)", {2, 3, 4}, {"", "SW", "W", "WF", "", ""}},
        {"Ola", "CAST(x'61C4' AS TEXT)", {5, 6}, {"", "", "", "", "SW", "WF"}},
    };
    const auto days = f.boardDays(f.boardA, 6);
    QStringList actors;
    for (const auto& c : cases) {
        const auto actor = f.addActor(c.first, "Odd");
        actors << actor->key();
        const auto role = f.addCharacter("1", "ODD", actor->key());
        for (qint64 number : c.days) {
            f.scheduleOnDay(f.boardA, number, role->key());
        }
        for (const char* table : {"tblCharacter", "tblStripCharacter"}) {
            const QByteArray sql =
                QStringLiteral("UPDATE %1 SET CharacterUUID = %2 WHERE CharacterUUID = ?")
                    .arg(QLatin1String(table), QLatin1String(c.key))
                    .toUtf8();
            f.file().execute(sql.constData(), {role->key()});
        }
    }
    for (std::size_t index = 0; index < days.size(); ++index) {
        const DayOutOfDaysStatuses named(f.production(), days[index]->key(), actors);
        for (qsizetype actor = 0; actor < actors.size(); ++actor) {
            const QString expected = cases[actor].codes[qsizetype(index)];
            EXPECT_EQ(named.statusForActorUUID(actors[actor]), expected) << actor << " " << index;
            EXPECT_EQ(named.statusForActorUUIDReadAlone(actors[actor]), expected)
                << actor << " " << index;
        }
    }
}

// On a board longer than the days read from each end, an actor named for the day's codes is looked
// for on the rest of each side through its own placements: only its live placements on that
// board's live days count, not those of a deleted strip, strip row, placement or day, nor those
// on another board; an actor on no day has no code.
TEST(CastDayOutOfDays, NamedActorsAreFoundInsideALongBoardByTheirOwnLivePlacements) {
    CastFixture f;
    const auto inside = f.addActor("Ida", "Inside");
    const auto role = f.addCharacter("1", "IDA", inside->key());
    const auto spread = f.addActor("Sam", "Spread");
    const auto spreadRole = f.addCharacter("2", "SAM", spread->key());
    const auto days = f.boardDays(f.boardA, 12);
    f.scheduleOnDay(f.boardA, 6, role->key());
    f.scheduleOnDay(f.boardA, 7, role->key());
    f.scheduleOnDay(f.boardB, 4, role->key());
    f.scheduleOnDay(f.boardB, 9, role->key());
    f.scheduleOnDay(f.boardA, 4, spreadRole->key());
    f.scheduleOnDay(f.boardA, 9, spreadRole->key());
    const auto notLive = [&](qint64 number) {
        const auto strip = f.addStrip(QStringLiteral("Gone %1").arg(number));
        const QString placement = f.place(strip->key(), days[std::size_t(number - 1)]->key(), 2);
        const QString row = f.addCharacterToStrip(role->key(), strip->key());
        return std::tuple{strip->key(), placement, row};
    };
    f.file().execute("UPDATE tblStrip SET DeletedFlag = 1 WHERE StripUUID = ?",
                     {std::get<0>(notLive(4))});
    f.file().execute(
        "UPDATE tblStripBoardDayStrip SET DeletedFlag = 1 WHERE StripBoardDayStripUUID = ?",
        {std::get<1>(notLive(5))});
    f.file().execute("UPDATE tblStripCharacter SET DeletedFlag = 1 WHERE StripCharacterUUID = ?",
                     {std::get<2>(notLive(8))});
    const QString goneDay = f.addDay(f.boardA, 9);
    const auto goneStrip = f.addStrip(QStringLiteral("Gone day"));
    f.place(goneStrip->key(), goneDay, 1);
    f.addCharacterToStrip(role->key(), goneStrip->key());
    f.file().execute("UPDATE tblStripBoardDay SET DeletedFlag = 1 WHERE StripBoardDayUUID = ?",
                     {goneDay});
    const QStringList insideCodes = {"", "", "", "", "", "SW", "WF", "", "", "", "", ""};
    EXPECT_EQ(actorCodes(f, inside, 12), insideCodes);
    const QStringList spreadCodes = actorCodes(f, spread, 12);
    // Days 6 and 7 are a weekend.
    EXPECT_EQ(spreadCodes.mid(3, 6), (QStringList{"SW", "H", "", "", "H", "WF"}));
    // Named with an actor whose character is on no day.
    const auto idle = f.addActor("Ike", "Idle");
    f.addCharacter("3", "IKE", idle->key());
    for (std::size_t index = 0; index < days.size(); ++index) {
        const DayOutOfDaysStatuses both(f.production(), days[index]->key(),
                                        {inside->key(), idle->key(), spread->key()});
        EXPECT_EQ(both.statusForActorUUID(inside->key()), insideCodes[qsizetype(index)]) << index;
        EXPECT_EQ(both.statusForActorUUID(spread->key()), spreadCodes[qsizetype(index)]) << index;
        EXPECT_EQ(both.statusForActorUUID(idle->key()), QString()) << index;
    }
}

// The board's cast is read once and kept while nothing writes to the file: a write on the file's
// own connection, or another connection's commit, has the next codes read the board again.
TEST(CastDayOutOfDays, TheBoardsCastIsReadAgainOnceTheFileIsWritten) {
    CastFixture f;
    const auto actor = f.addActor("Anna", "Berg");
    const auto character = f.addCharacter("1", "ANNA", actor->key());
    f.scheduleOnDay(f.boardA, 1, character->key());
    f.scheduleOnDay(f.boardA, 3, character->key());
    const auto days = f.boardDays(f.boardA, 5);
    const auto codeOn = [&](std::size_t index) {
        return DayOutOfDaysStatuses(f.production(), days[index]->key())
            .statusForActorUUID(actor->key());
    };
    EXPECT_EQ(codeOn(1), "H");
    EXPECT_EQ(codeOn(2), "WF");
    f.scheduleOnDay(f.boardA, 5, character->key());
    EXPECT_EQ(codeOn(2), "W");
    EXPECT_EQ(codeOn(3), "H");
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(f.file().path().toUtf8().constData(), &other), SQLITE_OK);
    const QByteArray lastDay = days[4]->key().toUtf8();
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(other,
                                 "UPDATE tblStripBoardDayStrip SET DeletedFlag = 1 WHERE "
                                 "StripBoardDayUUID = ?",
                                 -1, &statement, nullptr),
              SQLITE_OK);
    sqlite3_bind_text(statement, 1, lastDay.constData(), -1, SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE);
    sqlite3_finalize(statement);
    sqlite3_close(other);
    EXPECT_EQ(codeOn(2), "WF");
    EXPECT_EQ(codeOn(3), "");
    // What a write transaction read goes back with it.
    {
        Transaction transaction(f.production().database());
        f.file().execute("UPDATE tblStripBoardDayStrip SET DeletedFlag = 0");
        EXPECT_EQ(codeOn(2), "W");
        transaction.rollback();
    }
    EXPECT_EQ(codeOn(2), "WF");
}

// The board's schedule reads the board's placements, the live strips and the live character
// rows each whole and joins them itself: what it lists is what the finder over the joined rows
// lists, in the same order, whatever is deleted, on another board or missing.
TEST(CastDayOutOfDays, TheBoardsScheduleListsTheCharactersOfItsLiveRowsAsTheFinderDoes) {
    CastFixture f;
    const auto day5 = f.addDay(f.boardA, 5);
    const auto day4 = f.addDay(f.boardA, 4);
    const auto day2 = f.addDay(f.boardA, 2);
    const auto deletedDay = f.addDay(f.boardA, 3);
    f.file().execute("UPDATE tblStripBoardDay SET DeletedFlag = 1 WHERE StripBoardDayUUID = ?",
                     {deletedDay});
    const auto stripOn = [&](const QString& day, qint64 sortOrder, const QStringList& characters) {
        const auto strip = f.addStrip(QStringLiteral("Strip %1").arg(sortOrder));
        f.place(strip->key(), day, sortOrder);
        for (const QString& character : characters) {
            f.addCharacterToStrip(character, strip->key());
        }
        return strip->key();
    };
    // Two characters of one number: the finder lists the one on the day made first first.
    const auto laterDay = f.addCharacter("5", "LATER DAY");
    const auto earlierDay = f.addCharacter("5", "EARLIER DAY");
    const auto live = f.addCharacter("1", "LIVE");
    const auto deletedCharacter = f.addCharacter("2", "DELETED CHARACTER");
    const auto onDeletedStrip = f.addCharacter("3", "ON A DELETED STRIP");
    const auto onDeletedPlacement = f.addCharacter("4", "ON A DELETED PLACEMENT");
    const auto deletedRow = f.addCharacter("6", "DELETED ROW");
    const auto onDeletedDay = f.addCharacter("7", "ON A DELETED DAY");
    const auto otherBoard = f.addCharacter("8", "OTHER BOARD");
    const auto unplaced = f.addCharacter("9", "UNPLACED");
    stripOn(day4, 1, {laterDay->key()});
    const auto onDay5 = stripOn(day5, 1, {earlierDay->key(), live->key()});
    const auto secondOnDay2 = stripOn(day2, 2, {live->key(), deletedCharacter->key()});
    const auto deletedStrip = stripOn(day2, 3, {onDeletedStrip->key()});
    f.file().execute("UPDATE tblStrip SET DeletedFlag = 1 WHERE StripUUID = ?", {deletedStrip});
    const auto placement = f.place(f.addStrip(QStringLiteral("Deleted placement"))->key(), day2, 4);
    f.file().execute(
        "UPDATE tblStripBoardDayStrip SET DeletedFlag = 1 WHERE StripBoardDayStripUUID = ?",
        {placement});
    f.addCharacterToStrip(onDeletedPlacement->key(),
                          f.file().queryText("SELECT StripUUID FROM tblStripBoardDayStrip WHERE "
                                             "StripBoardDayStripUUID = ?",
                                             {placement}));
    const auto rowStrip = stripOn(day2, 5, {});
    const auto row = f.addCharacterToStrip(deletedRow->key(), rowStrip);
    f.file().execute("UPDATE tblStripCharacter SET DeletedFlag = 1 WHERE StripCharacterUUID = ?",
                     {row});
    stripOn(deletedDay, 1, {onDeletedDay->key()});
    stripOn(f.addDay(f.boardB, 1), 1, {otherBoard->key()});
    f.addCharacterToStrip(unplaced->key(), f.addStrip(QStringLiteral("Unplaced"))->key());
    // A placement of a strip without a row.
    f.file().execute(
        "UPDATE tblStripBoardDayStrip SET StripUUID = 'gone' WHERE StripBoardDayStripUUID = ?",
        {f.place(rowStrip, day4, 2)});
    f.file().execute("UPDATE tblCharacter SET DeletedFlag = 1 WHERE CharacterUUID = ?",
                     {deletedCharacter->key()});
    // Placed after the others of its day, in front of them.
    const auto firstOnDay2 = stripOn(day2, 1, {live->key()});

    const auto board = getRecordForUUID<StripBoard>(f.production(), f.boardA);
    const auto boardB = getRecordForUUID<StripBoard>(f.production(), f.boardB);
    ASSERT_TRUE(board);
    ASSERT_TRUE(boardB);
    // By each one's first row: day 5 was made first, then day 4, then day 2.
    const QStringList expected = {earlierDay->key(), live->key(), laterDay->key(),
                                  deletedCharacter->key()};
    QStringList found;
    {
        RetainedRecords<Character> characters(f.production());
        retainCharactersInStripBoardUUID(f.production(), characters.list(), f.boardA);
        for (const auto& character : characters) {
            found << character->key();
        }
    }
    EXPECT_EQ(found, expected.mid(0, 3));
    // The board's own read of the strips, one read of them shared with the other board's, and
    // one that also holds both boards' placements.
    const CastStripReads strips = CastStripReads::readWhole(f.production());
    const CastStripReads withBoards =
        CastStripReads::readForStripBoardUUIDs(f.production(), {f.boardA, f.boardB});
    ASSERT_TRUE(strips.read);
    ASSERT_TRUE(withBoards.read);
    for (const CastStripReads* shared :
         {static_cast<const CastStripReads*>(nullptr), &strips, &withBoards}) {
        const CastBoardSchedule other =
            CastBoardSchedule::forStripBoard(f.production(), *boardB, shared);
        const CastBoardSchedule schedule =
            CastBoardSchedule::forStripBoard(f.production(), *board, shared);
        EXPECT_EQ(schedule.characterUUIDs(), expected);
        const auto daysOf = [&](const CastBoardSchedule& read, const CharacterPtr& character) {
            QList<qint64> days;
            for (const CastPlacement& placed : read.placementsOf(character->key())) {
                days << placed.phaseDayNumber;
            }
            return days;
        };
        EXPECT_EQ(daysOf(schedule, live), QList<qint64>({2, 2, 5}));
        QStringList stripsOfLive;
        for (const CastPlacement& placed : schedule.placementsOf(live->key())) {
            stripsOfLive << placed.stripUUID;
        }
        EXPECT_EQ(stripsOfLive, QStringList({firstOnDay2, secondOnDay2, onDay5}));
        EXPECT_EQ(daysOf(schedule, laterDay), QList<qint64>({4}));
        for (const auto& none :
             {onDeletedStrip, onDeletedPlacement, deletedRow, onDeletedDay, otherBoard, unplaced}) {
            EXPECT_TRUE(schedule.placementsOf(none->key()).empty())
                << none->characterName().toStdString();
        }
        EXPECT_EQ(other.characterUUIDs(), QStringList{otherBoard->key()});
        EXPECT_EQ(daysOf(other, otherBoard), QList<qint64>({1}));
    }
}

TEST(CastDayOutOfDays, WithoutShootDaysOrCalendar) {
    CastFixture f;
    const auto idle = f.addCharacter("1", "IDLE");
    idle->setDoodCodes({"x", "y"});  // the wrong length for three days
    const auto stripBoard = getRecordForUUID<StripBoard>(f.production(), f.boardA);
    calculateDOODForStripBoard(f.production(), *idle, *stripBoard, f.boardDays(f.boardA, 3));
    EXPECT_EQ(idle->doodCodes(), (QStringList{"", "", ""}));
    EXPECT_EQ(idle->totalDays(), 0);
    EXPECT_EQ(idle->workDays(), 0);
    const auto actor = f.addActor("No", "Body");
    EXPECT_EQ(actorCodes(f, actor, 2), (QStringList{"", ""}));

    const QString noCalendar = f.addBoard("No calendar", f.mainUnitUUID, QString());
    const auto character = f.addCharacter("2", "ANNA");
    character->setDropDays(1);
    f.scheduleOnDay(noCalendar, 1, character->key());
    f.scheduleOnDay(noCalendar, 3, character->key());
    EXPECT_EQ(characterCodes(f, character, 3, noCalendar), (QStringList{"SW", "", "WF"}));
    EXPECT_EQ(character->startDate(), "?");
    EXPECT_EQ(character->finishDate(), "?");
}

TEST(CastDayOutOfDays, AcrossTheBoardsOfAnEpisode) {
    CastFixture f;
    Episode episode;
    ASSERT_TRUE(episode.insertIntoDatabase(f.production(), true));
    ScriptRevision revision;
    revision.setEpisodeUUID(episode.key());
    ASSERT_TRUE(revision.insertIntoDatabase(f.production(), true));
    const auto character = f.addCharacter("1", "ANNA");
    const QString sceneUUID = f.addScene("1", 1);
    f.file().execute("UPDATE tblScene SET ScriptRevisionUUID = ? WHERE SceneUUID = ?",
                     {revision.key(), sceneUUID});
    RecordList<StripBoardDay> dates;
    for (qint64 number = 1; number <= 3; ++number) {
        const QString day = f.scheduleOnDay(f.boardA, number, character->key());
        const QString stripUUID = f.file().queryText(
            "SELECT StripUUID FROM tblStripBoardDayStrip WHERE StripBoardDayUUID = ?", {day});
        f.linkScene(stripUUID, sceneUUID, number);
    }
    f.scheduleOnDay(f.boardA, 2, character->key(), 3, f.travelStripType());
    RecordList<StripBoardDay> days;
    {
        RetainedRecords<StripBoardDay> held(f.production());
        for (const auto& day : f.boardDays(f.boardA, 3)) {
            held.retain(queryForKey(StripBoardDay::tableDef(), day->key()));
        }
        for (size_t i = 0; i < held.size(); ++i) {
            held[i]->setThisDate(QDate(2025, 3, 3).addDays(static_cast<qint64>(i)));
        }
        days = held.list();
        auto undated = std::make_shared<StripBoardDay>();
        dates = days;
        dates.push_back(undated);
        const auto board = getRecordForUUID<StripBoard>(f.production(), f.boardA);
        board->setStripBoardDays(days);
        DOODCharacterEpisode row;
        row.character = character;
        row.episode = getRecordForUUID<Episode>(f.production(), episode.key());
        row.doodCodes = QStringList(4, QString());
        calculateDOODForEpisode(f.production(), row, dates, {board});
        EXPECT_EQ(row.doodCodes, (QStringList{"SW", "TRW", "WF", ""}));
        EXPECT_EQ(row.workDays, 3);
        EXPECT_EQ(row.totalDays, 3);
        EXPECT_FALSE(row.startDate.isEmpty());
    }
}

// The episodes of a board's characters come from one whole read of the placements, the character
// rows, the strip scenes with their episodes and the live strips, joined in memory: each
// character's live episodes by SortOrder (equal ones as first met in the board), and its days on
// live strips for each episode, whatever is deleted, missing or on another board.
TEST(CastDayOutOfDays, TheBoardsEpisodesAreThoseOfTheLiveScenesOfItsCharactersStrips) {
    CastFixture f;
    const auto episode = [&](qint64 sortOrder, bool deleted) {
        Episode row;
        EXPECT_TRUE(row.insertIntoDatabase(f.production(), true));
        f.file().execute(
            "UPDATE tblEpisode SET SortOrder = ?, DeletedFlag = ? WHERE EpisodeUUID = ?",
            {QString::number(sortOrder), deleted ? "1" : "0", row.key()});
        return row.key();
    };
    const auto sceneOf = [&](const QString& episodeUUID, bool revisionDeleted) {
        ScriptRevision revision;
        revision.setEpisodeUUID(episodeUUID);
        EXPECT_TRUE(revision.insertIntoDatabase(f.production(), true));
        f.file().execute(
            "UPDATE tblScriptRevision SET DeletedFlag = ? WHERE ScriptRevisionUUID = ?",
            {revisionDeleted ? "1" : "0", revision.key()});
        const QString scene = f.addScene("1", 1);
        f.file().execute("UPDATE tblScene SET ScriptRevisionUUID = ? WHERE SceneUUID = ?",
                         {revision.key(), scene});
        return scene;
    };
    const QString late = episode(2, false);
    const QString tiedFirst = episode(1, false);
    const QString tiedSecond = episode(1, false);
    const QString deletedEpisode = episode(0, true);
    const QString lateScene = sceneOf(late, false);
    const QString character = f.addCharacter("1", "ANNA")->key();
    const QString other = f.addCharacter("2", "BO")->key();
    const auto stripOn = [&](const QString& day, const QStringList& scenes) {
        const QString strip = f.addStrip(QStringLiteral("Strip"))->key();
        f.place(strip, day, 1);
        f.addCharacterToStrip(character, strip);
        for (const QString& scene : scenes) {
            f.linkScene(strip, scene, 1);
        }
        return strip;
    };
    const QString day1 = f.addDay(f.boardA, 1);
    const QString day2 = f.addDay(f.boardA, 2);
    const QString day3 = f.addDay(f.boardA, 3);
    const QString day4 = f.addDay(f.boardA, 4);
    // The second of the tied episodes comes first on the board.
    stripOn(day1, {sceneOf(tiedSecond, false), sceneOf(tiedFirst, false)});
    stripOn(day2, {sceneOf(tiedFirst, false), lateScene});
    stripOn(day3, {sceneOf(deletedEpisode, false), sceneOf(QStringLiteral("no row"), false),
                   sceneOf(late, true)});
    const QString deletedScene = sceneOf(late, false);
    f.file().execute("UPDATE tblScene SET DeletedFlag = 1 WHERE SceneUUID = ?", {deletedScene});
    stripOn(day4, {deletedScene});
    const QString deletedStrip = stripOn(day4, {lateScene});
    f.file().execute("UPDATE tblStrip SET DeletedFlag = 1 WHERE StripUUID = ?", {deletedStrip});
    const QString unlinked = stripOn(day4, {});
    f.file().execute("UPDATE tblStripScene SET DeletedFlag = 1 WHERE StripSceneUUID = ?",
                     {f.linkScene(unlinked, lateScene, 1)});
    const QString elsewhere = f.addStrip(QStringLiteral("Other board"))->key();
    f.place(elsewhere, f.addDay(f.boardB, 1), 1);
    f.addCharacterToStrip(other, elsewhere);
    f.linkScene(elsewhere, lateScene, 1);

    // The board's own read of the strips, one read of them shared with the other board's, one
    // that also holds the strips' episodes and both boards' placements, and one that holds them
    // for no board.
    const CastStripReads strips = CastStripReads::readWhole(f.production());
    const CastStripReads withBoards =
        CastStripReads::readForStripBoardUUIDs(f.production(), {f.boardA, f.boardB});
    const CastStripReads withEpisodes = CastStripReads::readForStripBoardUUIDs(f.production(), {});
    ASSERT_TRUE(strips.read);
    ASSERT_TRUE(withBoards.read);
    ASSERT_TRUE(withEpisodes.read);
    for (const CastStripReads* shared :
         {static_cast<const CastStripReads*>(nullptr), &strips, &withBoards, &withEpisodes}) {
        const CastBoardEpisodes onB =
            CastBoardEpisodes::forStripBoardUUID(f.production(), f.boardB, shared);
        const CastBoardEpisodes read =
            CastBoardEpisodes::forStripBoardUUID(f.production(), f.boardA, shared);
        EXPECT_EQ(read.episodeUUIDsOf(character), (QStringList{tiedSecond, tiedFirst, late}));
        EXPECT_TRUE(read.episodeUUIDsOf(other).isEmpty());
        EXPECT_EQ(onB.episodeUUIDsOf(other), QStringList{late});
        EXPECT_TRUE(onB.episodeUUIDsOf(character).isEmpty());
        const auto daysOf = [&](const QString& episodeUUID) {
            QStringList days = read.dayUUIDsOf(character, episodeUUID);
            days.sort();
            return days;
        };
        const auto sorted = [](QStringList days) {
            days.sort();
            return days;
        };
        EXPECT_EQ(daysOf(tiedSecond), QStringList{day1});
        EXPECT_EQ(daysOf(tiedFirst), sorted({day1, day2}));
        // The deleted strip on day 4 counts no day; the deleted scene and link give no row.
        EXPECT_EQ(daysOf(late), QStringList{day2});
        // An episode without a live row is not listed, but its days are kept.
        EXPECT_EQ(daysOf(deletedEpisode), QStringList{day3});
        EXPECT_EQ(daysOf(QStringLiteral("no row")), QStringList{day3});
    }
}

// Characters that share strips keep their own episodes and days: a strip of two characters and
// two episodes counts for both of them, a strip of one character for that one alone, whichever
// read of the strips the episodes come from.
TEST(CastDayOutOfDays, CharactersOnOneStripKeepTheirOwnEpisodesAndDays) {
    CastFixture f;
    const auto sceneOf = [&](qint64 sortOrder) {
        Episode episode;
        EXPECT_TRUE(episode.insertIntoDatabase(f.production(), true));
        f.file().execute("UPDATE tblEpisode SET SortOrder = ? WHERE EpisodeUUID = ?",
                         {QString::number(sortOrder), episode.key()});
        ScriptRevision revision;
        revision.setEpisodeUUID(episode.key());
        EXPECT_TRUE(revision.insertIntoDatabase(f.production(), true));
        const QString scene = f.addScene("1", 1);
        f.file().execute("UPDATE tblScene SET ScriptRevisionUUID = ? WHERE SceneUUID = ?",
                         {revision.key(), scene});
        return std::pair{episode.key(), scene};
    };
    const auto [first, firstScene] = sceneOf(1);
    const auto [second, secondScene] = sceneOf(2);
    const QString anna = f.addCharacter("1", "ANNA")->key();
    const QString bo = f.addCharacter("2", "BO")->key();
    const QString day1 = f.addDay(f.boardA, 1);
    const QString day2 = f.addDay(f.boardA, 2);
    const QString shared = f.addStrip(QStringLiteral("Both"))->key();
    f.place(shared, day1, 1);
    f.addCharacterToStrip(anna, shared);
    f.addCharacterToStrip(bo, shared);
    f.linkScene(shared, firstScene, 1);
    f.linkScene(shared, secondScene, 2);
    const QString own = f.addStrip(QStringLiteral("Bo alone"))->key();
    f.place(own, day2, 1);
    f.addCharacterToStrip(bo, own);
    f.linkScene(own, secondScene, 1);

    const CastStripReads withBoards =
        CastStripReads::readForStripBoardUUIDs(f.production(), {f.boardA});
    ASSERT_TRUE(withBoards.read);
    for (const CastStripReads* reads : {static_cast<const CastStripReads*>(nullptr), &withBoards}) {
        const CastBoardEpisodes read =
            CastBoardEpisodes::forStripBoardUUID(f.production(), f.boardA, reads);
        EXPECT_EQ(read.episodeUUIDsOf(anna), (QStringList{first, second}));
        EXPECT_EQ(read.episodeUUIDsOf(bo), (QStringList{first, second}));
        EXPECT_EQ(read.dayUUIDsOf(anna, first), QStringList{day1});
        EXPECT_EQ(read.dayUUIDsOf(anna, second), QStringList{day1});
        EXPECT_EQ(read.dayUUIDsOf(bo, first), QStringList{day1});
        QStringList boSecond = read.dayUUIDsOf(bo, second);
        boSecond.sort();
        QStringList both{day1, day2};
        both.sort();
        EXPECT_EQ(boSecond, both);
    }
}

// The board's live days with a scene or non-scene strip, from the shared reads of the strips, are
// those the board's own query finds among its live days: a banner, a deleted strip, a deleted
// placement, a deleted day and another board's day make none; a board without days has none.
TEST(CastDayOutOfDays, TheDaysWithStripsOfTheSharedReadsAreThoseOfTheBoardsQuery) {
    CastFixture f;
    const auto stripOn = [&](const QString& day, int stripType) {
        const QString strip = f.addStrip(QStringLiteral("Strip"))->key();
        f.file().execute("UPDATE tblStrip SET StripType = ? WHERE StripUUID = ?",
                         {QString::number(stripType), strip});
        return std::pair{strip, f.place(strip, day, 1)};
    };
    const QString scene = f.addDay(f.boardA, 1);
    const QString other = f.addDay(f.boardA, 2);
    const QString banner = f.addDay(f.boardA, 3);
    const QString deletedStrip = f.addDay(f.boardA, 4);
    const QString deletedPlacement = f.addDay(f.boardA, 5);
    const QString deletedDay = f.addDay(f.boardA, 6);
    const QString empty = f.addDay(f.boardA, 7);
    stripOn(scene, 1);
    stripOn(scene, 1);
    stripOn(other, 2);
    stripOn(other, 3);
    stripOn(banner, 2);
    f.file().execute("UPDATE tblStrip SET DeletedFlag = 1 WHERE StripUUID = ?",
                     {stripOn(deletedStrip, 1).first});
    f.file().execute(
        "UPDATE tblStripBoardDayStrip SET DeletedFlag = 1 WHERE StripBoardDayStripUUID = ?",
        {stripOn(deletedPlacement, 3).second});
    stripOn(deletedDay, 1);
    f.file().execute("UPDATE tblStripBoardDay SET DeletedFlag = 1 WHERE StripBoardDayUUID = ?",
                     {deletedDay});
    stripOn(f.addDay(f.boardB, 1), 1);
    const CastStripReads strips = CastStripReads::readWhole(f.production());
    const CastStripReads withBoards = CastStripReads::readForStripBoardUUIDs(
        f.production(), {f.boardA, f.boardB, QStringLiteral("no board")});
    ASSERT_TRUE(strips.read);
    ASSERT_TRUE(withBoards.read);

    const QSet<QString> found =
        liveDayUUIDsWithNonBannerStripsForStripBoardUUID(f.production(), f.boardA, strips);
    EXPECT_EQ(found, (QSet<QString>{scene, other}));
    EXPECT_EQ(
        liveDayUUIDsWithNonBannerStripsForStripBoardUUID(f.production(), f.boardA, withBoards),
        found);
    QSet<QString> queried =
        stripBoardDayUUIDsWithNonBannerStripsForStripBoardUUID(f.production(), f.boardA);
    for (const QString& day : {banner, deletedStrip, deletedPlacement, empty}) {
        EXPECT_FALSE(queried.contains(day));
    }
    queried.remove(deletedDay);
    EXPECT_EQ(found, queried);
    for (const CastStripReads* shared : {&strips, &withBoards}) {
        EXPECT_TRUE(liveDayUUIDsWithNonBannerStripsForStripBoardUUID(
                        f.production(), QStringLiteral("no board"), *shared)
                        .isEmpty());
    }
}

// A travel day between two work days neither ends the free run around it nor stops its holds:
// stopping there would leave the free working day after it neither held nor dropped, and the
// holds undercounted. On a blocked working date the travel code gives way to "/" and the day
// counts as blocked, not as travel.
TEST(CastDayOutOfDays, ATravelDayInsideAFreeRunLetsTheHoldsPassAndReadsBlockedOnAHoliday) {
    for (const bool blocked : {false, true}) {
        SCOPED_TRACE(blocked);
        CastFixture f;
        const auto character = f.addCharacter("1", "ANNA");
        f.scheduleOnDay(f.boardA, 1, character->key());
        f.scheduleOnDay(f.boardA, 3, character->key(), 3, f.travelStripType());
        f.scheduleOnDay(f.boardA, 5, character->key());
        if (blocked) {
            f.blockDate("03/05/2025");
        }
        EXPECT_EQ(characterCodes(f, character, 5),
                  (QStringList{"SW", "H", blocked ? "/" : "TR", "H", "WF"}));
        EXPECT_EQ(character->travelDays(), blocked ? 0 : 1);
        EXPECT_EQ(character->holdDays(), 2);
        EXPECT_EQ(character->blockedDays(), blocked ? 1 : 0);
    }
}

// A main-unit board A and a second-unit board listed before it, on the calendar of 03/03/2025
// (Monday), each unit working Monday to Friday; the character works on Monday and Friday on A and
// on the next Monday (day 8) on the second unit's board, in scenes of one episode.
class EpisodeAcrossUnits {
public:
    EpisodeAcrossUnits() {
        EXPECT_TRUE(m_episode.insertIntoDatabase(f.production(), true));
        ScriptRevision revision;
        revision.setEpisodeUUID(m_episode.key());
        EXPECT_TRUE(revision.insertIntoDatabase(f.production(), true));
        m_sceneUUID = f.addScene("1", 1);
        f.file().execute("UPDATE tblScene SET ScriptRevisionUUID = ? WHERE SceneUUID = ?",
                         {revision.key(), m_sceneUUID});
        const auto unit = tarvo::test::insertRow<Unit>(f.production(), [](Unit& row) {
            row.setTitle(QStringLiteral("Second Unit"));
            row.setSortOrder(99);
        });
        m_secondBoard = f.addBoard("Second", unit->key(), f.calendarUUID);
        f.addWeekdayUnitCalendar(unit->key(), false);
        m_character = f.addCharacter("1", "ANNA");
        work(f.boardA, 1);
        work(f.boardA, 5);
        work(m_secondBoard, 8);
    }

    void work(const QString& board, qint64 number, qint64 stripType = 1,
              const QString& stripTypeUUID = QString()) {
        const QString day =
            f.scheduleOnDay(board, number, m_character->key(), stripType, stripTypeUUID);
        const QString stripUUID = f.file().queryText(
            "SELECT StripUUID FROM tblStripBoardDayStrip WHERE StripBoardDayUUID = ? ORDER BY "
            "rowid DESC",
            {day});
        f.linkScene(stripUUID, m_sceneUUID, number);
    }

    // The dates Monday 03/03 to Friday 03/07 from board A's days 1 to 5 and Monday 03/10 from the
    // second unit's day 8, the second unit's board handed in first.
    DOODCharacterEpisode row() {
        RetainedRecords<StripBoardDay> held(f.production());
        const auto datedDays = [&](const QString& board, const QList<qint64>& numbers) {
            RecordList<StripBoardDay> days;
            for (const qint64 number : numbers) {
                const QString key = f.file().queryText(
                    "SELECT StripBoardDayUUID FROM tblStripBoardDay WHERE StripBoardUUID = ? AND "
                    "PhaseDayNumber = ?",
                    {board, QString::number(number)});
                const QString dayUUID = key.isEmpty() ? f.addDay(board, number) : key;
                held.retain(queryForKey(StripBoardDay::tableDef(), dayUUID));
                held.list().back()->setThisDate(QDate(2025, 3, 3).addDays(number - 1));
                days.push_back(held.list().back());
            }
            return days;
        };
        const auto mainBoard = getRecordForUUID<StripBoard>(f.production(), f.boardA);
        const auto secondBoard = getRecordForUUID<StripBoard>(f.production(), m_secondBoard);
        mainBoard->setStripBoardDays(datedDays(f.boardA, {1, 2, 3, 4, 5}));
        secondBoard->setStripBoardDays(datedDays(m_secondBoard, {8}));
        RecordList<StripBoardDay> dates = mainBoard->stripBoardDays();
        dates.push_back(secondBoard->stripBoardDays().front());
        DOODCharacterEpisode result;
        result.character = getRecordForUUID<Character>(f.production(), m_character->key());
        result.episode = getRecordForUUID<Episode>(f.production(), m_episode.key());
        result.doodCodes = QStringList(static_cast<qsizetype>(dates.size()), QString());
        calculateDOODForEpisode(f.production(), result, dates, {secondBoard, mainBoard});
        return result;
    }

    CastFixture f;
    CharacterPtr m_character;

private:
    Episode m_episode;
    QString m_sceneUUID;
    QString m_secondBoard;
};

// The second unit's board comes first: taken in the boards' order, its Monday 03/10 would be the
// character's first day, "SW" a week after the character started work on 03/03.
TEST(CastDayOutOfDays, AcrossUnitsTheDaysGoByDateWhateverTheBoardsOrder) {
    EpisodeAcrossUnits boards;
    const DOODCharacterEpisode row = boards.row();
    EXPECT_EQ(row.doodCodes, (QStringList{"SW", "H", "H", "H", "W", "WF"}));
    EXPECT_EQ(row.startDate, localizedShortDateStringForDays(1, QStringLiteral("03/03/2025")));
    EXPECT_EQ(row.finishDate, localizedShortDateStringForDays(8, QStringLiteral("03/03/2025")));
    EXPECT_EQ(row.holdDays, 3);
    EXPECT_EQ(row.totalDays, 6);
}

// Across episodes a blocked date takes "/" only on the character's own days; there, as on one
// board, a travel day gives way to it, and a free holiday stays empty.
TEST(CastDayOutOfDays, AcrossUnitsDropsHolidaysAndTravel) {
    struct Case {
        const char* name;
        qint64 dropDays;
        bool blocked;
        bool travel;
        QStringList codes;
        qint64 holds;
        qint64 holidays;
        qint64 total;
    };
    const Case cases[] = {
        {"drop of three", 3, false, false, {"SWD", "", "", "", "PW", "WF"}, 0, 0, 3},
        {"a free holiday", 0, true, false, {"SW", "H", "", "H", "W", "WF"}, 2, 0, 5},
        {"travel on a holiday", 0, true, true, {"SW", "H", "/", "H", "W", "WF"}, 2, 1, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EpisodeAcrossUnits boards;
        boards.m_character->setDropDays(c.dropDays);
        ASSERT_TRUE(boards.m_character->save());
        if (c.blocked) {
            boards.f.blockDate("03/05/2025");
        }
        if (c.travel) {
            boards.work(boards.f.boardA, 3, 3, boards.f.travelStripType());
        }
        const DOODCharacterEpisode row = boards.row();
        EXPECT_EQ(row.doodCodes, c.codes);
        EXPECT_EQ(row.holdDays, c.holds);
        EXPECT_EQ(row.blockedDays, c.holidays);
        EXPECT_EQ(row.totalDays, c.total);
    }
}

TEST(ActorAvailability, WeekdaysTheActorDoesNotWork) {
    CastFixture f;
    const auto actor = f.addActor("Anna", "Berg");
    actor->setSundayFlag(0);
    ASSERT_TRUE(actor->save());
    QString message;
    EXPECT_TRUE(dateIsAvailableForActorUUID(f.production(), "03/03/2025", actor->key(), message));
    EXPECT_FALSE(dateIsAvailableForActorUUID(f.production(), "03/02/2025", actor->key(), message));
    EXPECT_EQ(message, "Not available on Sunday");
    EXPECT_FALSE(dateIsAvailableForActorUUID(f.production(), "03/09/2025", actor->key(), message));
    EXPECT_EQ(message, "Not available on Sunday\nNot available on Sunday");
    EXPECT_TRUE(dateIsAvailableForActorUUID(f.production(), "", actor->key(), message));
    EXPECT_TRUE(dateIsAvailableForActorUUID(f.production(), "03/02/2025", "nobody", message));
    EXPECT_EQ(weekdayForDate("03/02/2025"), 1);
    EXPECT_EQ(weekdayForDate("03/08/2025"), 7);
    EXPECT_EQ(weekdayForDate("not a date"), 0);
}

}  // namespace
}  // namespace kestrin
