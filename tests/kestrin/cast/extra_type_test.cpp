// Extra types on a real file: the numbers needed and cast per day and board, the finders, the
// delete test that fails closed, and the delete that takes strip extras and castings under one
// group while the call sheets keep their extras.

#include "kestrin/cast/actor_repository.h"
#include "kestrin/cast/extra_type_edits.h"
#include "kestrin/cast/extra_type_repository.h"
#include "kestrin/strips/strip_extra_repository.h"

#include "cast_fixture.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/records/attachment.h"
#include "kestrin/records/note.h"
#include "kestrin/records/scheduled_extra.h"
#include "kestrin/records/strip_board_day_extra_type_actor.h"
#include "kestrin/records/strip_extra.h"
#include "kestrin/strips/strip_changes.h"
#include "support/signal_recorder.h"

#include <gtest/gtest.h>
#include <algorithm>

namespace kestrin {
namespace {

using tarvo::test::CastFixture;
using tarvo::test::SignalRecorder;

// Checks on a real file which extra types, needs and castings the finders count and what a delete
// of a type takes with it. Each test builds its own fixture; most fill it through the three
// helpers here, which insert records through the production, and use plain SQL only to force
// states such as a deleted day or a refused write. The checks then read the finders' answers, the
// rows flagged deleted, the change log and the recorded signals. Set-up has to be finished before
// the file is published or a recorder is made, so that what follows shows the delete alone.
ExtraTypePtr addExtraType(CastFixture& f, const QString& title) {
    auto type = std::make_shared<ExtraType>();
    type->setTitle(title);
    EXPECT_TRUE(type->insertIntoDatabase(f.production(), true));
    return type;
}

// A strip needing the extras, placed on the day; gives the strip extra's key.
QString needOnDay(CastFixture& f, const QString& extraTypeUUID, const QString& dayUUID,
                  qint64 quantity) {
    // The quantity also goes into the strip's name and into the place call, so needs of different
    // quantities on one day stay apart in both.
    const auto strip = f.addStrip(QStringLiteral("Needs %1").arg(quantity));
    f.place(strip->key(), dayUUID, quantity);
    StripExtra need;
    need.setStripUUID(strip->key());
    need.setExtraTypeUUID(extraTypeUUID);
    need.setQuantityRequired(quantity);
    EXPECT_TRUE(need.insertIntoDatabase(f.production(), true));
    return need.key();
}

// Casts a new actor as the type on the day; gives the actor's key.
QString cast(CastFixture& f, const QString& extraTypeUUID, const QString& dayUUID) {
    StripBoardDayExtraTypeActor casting;
    casting.setExtraTypeUUID(extraTypeUUID);
    casting.setStripBoardDayUUID(dayUUID);
    // Each call adds another actor, so several castings of one type on one day are several people,
    // not one person cast twice.
    casting.setActorUUID(f.addActor("Bo", "Back")->key());
    EXPECT_TRUE(casting.insertIntoDatabase(f.production(), true));
    return casting.actorUUID();
}

TEST(ExtraTypes, TheNumberNeededIsTheLargestSingleNeed) {
    CastFixture f;
    const auto type = addExtraType(f, "DINERS");
    const QString monday = f.addDay(f.boardA, 1);
    const QString tuesday = f.addDay(f.boardA, 2);
    needOnDay(f, type->key(), monday, 5);
    needOnDay(f, type->key(), monday, 8);
    needOnDay(f, type->key(), tuesday, 10);
    // The needs of 5 and 8 give 8, not their sum of 13: the same extras can serve both strips of
    // the day.
    EXPECT_EQ(numberNeededForExtraTypeUUIDForStripBoardDayUUID(f.production(), type->key(), monday),
              8);
    EXPECT_EQ(numberNeededForExtraTypeUUIDForStripBoardUUID(f.production(), type->key(), f.boardA),
              10);
    // The day finder answers over both days here: 10 is Tuesday's need, where Monday alone gave 8.
    EXPECT_EQ(numberNeededForExtraTypeUUIDForStripBoardDayUUID(f.production(), type->key(), ""),
              10);

    for (int i = 0; i < 3; ++i) {
        // Passes 0 and 1 cast on Monday and pass 2 on Tuesday, so the counts are two and one.
        cast(f, type->key(), i < 2 ? monday : tuesday);
    }
    EXPECT_EQ(numberCastForExtraTypeUUIDForStripBoardDayUUID(f.production(), type->key(), monday),
              2);
    // Only the day's own row is flagged; its strips and castings stay live, so the checks below
    // show which finders look at the day.
    f.file().execute("UPDATE tblStripBoardDay SET DeletedFlag = 1 WHERE StripBoardDayUUID = ?",
                     {monday});
    // The board's count leaves out castings on a deleted day: of three, Monday's two drop out.
    // Asked for Monday itself, the next finder still counts both.
    EXPECT_EQ(numberCastForExtraTypeUUIDForStripBoardUUID(f.production(), type->key(), f.boardA),
              1);
    EXPECT_EQ(numberCastForExtraTypeUUIDForStripBoardDayUUID(f.production(), type->key(), monday),
              2);
    EXPECT_EQ(numberNeededForExtraTypeUUIDForStripBoardDayUUID(f.production(), type->key(), monday),
              8);
    // Tuesday's 10 is the largest with or without Monday's needs, so this number stays the same.
    EXPECT_EQ(numberNeededForExtraTypeUUIDForStripBoardUUID(f.production(), type->key(), f.boardA),
              10);

    RetainedRecords<ExtraType> onDay(f.production());
    retainExtraTypesForStripBoardDayUUID(f.production(), onDay.list(), tuesday);
    // Tuesday has both a need and a casting of the type, yet the type is listed once.
    EXPECT_EQ(onDay.size(), 1u);
}

// The castings go with the type: once its strip extras are gone no day lists the type, so nothing
// could remove a casting left behind, and it would keep its actor in use for ever.
TEST(ExtraTypes, TheDeleteTakesStripExtrasAndCastingsUnderOneGroup) {
    CastFixture f;
    const auto type = addExtraType(f, "DINERS");
    const QString day = f.addDay(f.boardA, 1);
    needOnDay(f, type->key(), day, 5);
    needOnDay(f, type->key(), day, 8);
    const QString actor = cast(f, type->key(), day);
    // The casting is what keeps this new actor in use, so the same question after the delete shows
    // whether the casting went.
    ASSERT_TRUE(actorInUseForActorUUID(f.production(), actor));
    Note note;
    // Notes and attachments name their owner by an entity key, not by an extra type column, so the
    // delete has to look for them separately.
    note.setEntityUUID(type->key());
    ASSERT_TRUE(note.insertIntoDatabase(f.production(), true));
    Attachment attachment;
    attachment.setEntityUUID(type->key());
    ASSERT_TRUE(attachment.insertIntoDatabase(f.production(), true));
    // This row names the type too, but it is the call sheet's own record and must outlive the
    // type.
    ScheduledExtra scheduled;
    scheduled.setExtraTypeUUID(type->key());
    scheduled.setStripBoardDayUUID(day);
    ASSERT_TRUE(scheduled.insertIntoDatabase(f.production(), true));
    f.publish();

    // The delete does not ask this test itself: it goes through on the next line although the
    // answer is no. A caller that wants the protection must ask first.
    EXPECT_FALSE(extraTypeCanBeDeletedForExtraTypeUUID(f.production(), type->key()));
    ASSERT_TRUE(deleteExtraTypeUUID(f.production(), type->key()));
    EXPECT_EQ(f.deletedCount("tblStripExtra"), 2);
    EXPECT_EQ(f.deletedCount("tblStripBoardDayExtraTypeActor"), 1);
    EXPECT_FALSE(actorInUseForActorUUID(f.production(), actor));
    EXPECT_EQ(f.deletedCount("tblExtraType"), 1);
    EXPECT_EQ(f.deletedCount("tblNote"), 1);
    EXPECT_EQ(f.deletedCount("tblAttachment"), 1);
    EXPECT_EQ(f.deletedCount("tblScheduledExtra"), 0);
    // Two strip extras, one casting, the type, its note and its attachment make six logged
    // deletes.
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblDataChangeLog WHERE ChangeType = 'D'"), 6);
    EXPECT_EQ(f.count("SELECT COUNT(DISTINCT DeleteGroupUUID) FROM tblDataChangeLog WHERE "
                      "ChangeType = 'D' AND DeleteGroupUUID <> ''"),
              1);
}

// The list's delete announces, after the commit only, each strip that lost the type's extras:
// an open board or strip window reads them again instead of showing the deleted extra.
TEST(ExtraTypes, TheDeleteAnnouncesTheStripsThatLostTheTypeAfterTheCommit) {
    CastFixture f;
    const auto type = addExtraType(f, "DINERS");
    const QString day = f.addDay(f.boardA, 1);
    std::vector<QString> expected;
    for (qint64 quantity : {3, 4}) {
        const QString need = needOnDay(f, type->key(), day, quantity);
        // The helper gives the strip extra's key, but the signal carries the strip's, so the strip
        // is looked up while the row is live.
        expected.push_back(f.file().queryText(
            "SELECT StripUUID FROM tblStripExtra WHERE StripExtraUUID = ?", {need}));
    }
    // A strip on the same day whose need names no type; it must not be among the announced strips.
    needOnDay(f, QString(), day, 5);
    std::sort(expected.begin(), expected.end());
    // Connected after the set-up, so only signals of the deletes are recorded.
    SignalRecorder strips(f.production().changes<StripChanges>(), &StripChanges::stripChanged);
    SignalRecorder extras(f.production().changes<StripChanges>(),
                          &StripChanges::extrasRolesChanged);
    {
        // The inner scope ends the first unit of work before the second begins. The delete
        // succeeds inside it, so the silence checked below comes from the rollback.
        UnitOfWork work(f.production());
        ASSERT_TRUE(deleteExtraType(f.production(), type->key(), work));
        work.rollback();
    }
    EXPECT_EQ(strips.count() + extras.count(), 0);
    EXPECT_EQ(f.liveRows("tblExtraType", "ExtraTypeUUID", type->key()), 1);

    UnitOfWork work(f.production());
    ASSERT_TRUE(deleteExtraType(f.production(), type->key(), work));
    ASSERT_TRUE(work.commit());
    EXPECT_EQ(f.liveRows("tblExtraType", "ExtraTypeUUID", type->key()), 0);
    std::vector<QString> announced = strips.firstArguments();
    // Both lists are sorted because the order of the announcements is not part of the rule.
    std::sort(announced.begin(), announced.end());
    EXPECT_EQ(announced, expected);
    // One signal covers the whole delete, although two strips lost extras.
    EXPECT_EQ(extras.count(), 1);
}

TEST(ExtraTypes, AnEmptyKeyOrAFailedWriteDeletesNothing) {
    CastFixture f;
    const auto type = addExtraType(f, "DINERS");
    const QString day = f.addDay(f.boardA, 1);
    // This need has no type, so a delete that matched on a null key would take it.
    needOnDay(f, QString(), day, 3);
    needOnDay(f, type->key(), day, 4);
    EXPECT_FALSE(deleteExtraTypeUUID(f.production(), QString()));
    // A key that matches nothing is a success with nothing to do; only the null key is refused.
    EXPECT_TRUE(deleteExtraTypeUUID(f.production(), "no-such-type"));
    EXPECT_EQ(f.deletedCount("tblStripExtra"), 0);

    // Deleting means setting DeletedFlag, so a trigger on UPDATE is what stops it.
    f.file().execute(
        "CREATE TRIGGER refuse BEFORE UPDATE ON tblExtraType BEGIN "
        "SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_FALSE(deleteExtraTypeUUID(f.production(), type->key()));
    // Strip extras belong to the same action as the type, so a refusal at the type must leave them
    // live too.
    EXPECT_EQ(f.deletedCount("tblStripExtra"), 0);
    EXPECT_EQ(f.liveRows("tblExtraType", "ExtraTypeUUID", type->key()), 1);
}

// The key of a type deleted already (by a peer, say): its strip extras still go, with it.
TEST(ExtraTypes, AKeyOfNoLiveTypeTakesWhatStillNamesIt) {
    CastFixture f;
    const auto type = addExtraType(f, "DINERS");
    needOnDay(f, type->key(), f.addDay(f.boardA, 1), 4);
    // Flags the type alone, leaving its strip extra live and pointing at a deleted type.
    f.file().execute("UPDATE tblExtraType SET DeletedFlag = 1 WHERE ExtraTypeUUID = ?",
                     {type->key()});
    EXPECT_TRUE(deleteExtraTypeUUID(f.production(), type->key()));
    EXPECT_EQ(f.deletedCount("tblStripExtra"), 1);
}

TEST(ExtraTypes, TheDeleteTestFailsClosed) {
    CastFixture f;
    const auto type = addExtraType(f, "DINERS");
    // Nothing names the type yet, so the answer is yes; the later no can only come from the
    // dropped table, whose failed query counts as "in use".
    EXPECT_TRUE(extraTypeCanBeDeletedForExtraTypeUUID(f.production(), type->key()));
    f.file().execute("DROP TABLE tblScheduledExtra");
    EXPECT_FALSE(extraTypeCanBeDeletedForExtraTypeUUID(f.production(), type->key()));
}

TEST(ExtraTypes, TitlesAndOrders) {
    CastFixture f;
    const auto lower = addExtraType(f, "Diners");
    const auto upper = addExtraType(f, "WAITERS");
    RetainedRecords<ExtraType> found(f.production());
    // The finder behaves as if it compared the capitals of the title asked for with the stored
    // title exactly: "DINERS" misses "Diners", while "WAITERS" is found.
    retainExtraTypeForTitle(f.production(), found.list(), "diners");
    EXPECT_TRUE(found.empty());
    retainExtraTypeForTitle(f.production(), found.list(), "waiters");
    EXPECT_EQ(found.size(), 1u);
    // The exists test ignores case on both sides, so it finds "Diners" where the finder did not.
    EXPECT_TRUE(extraTypeExistsForTitle(f.production(), "DINERS"));
    ASSERT_TRUE(upper->deleteFromDatabaseWithGroupUUID(QString()));
    // A deleted type still counts as existing, so its title stays taken.
    EXPECT_TRUE(extraTypeExistsForTitle(f.production(), "waiters"));

    RecordList<ExtraType> list;
    for (const auto& [title, order] : {std::pair{"b", 3}, {"C", 0}, {"a", -1}, {"A2", 0}}) {
        auto type = std::make_shared<ExtraType>();
        type->setTitle(title);
        type->setSortOrder(order);
        list.push_back(type);
    }
    // The sort order decides first (-1, 0, 0, 3) and the title only breaks the tie at 0, putting
    // "A2" before "C". By title alone "b" would come before "C".
    sortWithComparison(list, sortBySortOrderTitle);
    QStringList titles;
    for (const auto& type : list) {
        titles << type->title();
    }
    EXPECT_EQ(titles, (QStringList{"a", "A2", "C", "b"}));
    // A type stored without a sort order reads back as 0, level with the others at 0.
    EXPECT_EQ(loadRecord<ExtraType>(f.production(), lower->key())->sortOrder(), 0);
}

}  // namespace
}  // namespace kestrin
