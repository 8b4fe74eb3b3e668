// The crew of strip departments per stripboard: finders, the two deletes, what the single delete
// takes off the call sheets of the board's shoot days, and the crew's title-and-name order.

#include "kestrin/core/repository.h"
#include "kestrin/records/scheduled_department.h"
#include "kestrin/records/scheduled_department_participant.h"
#include "kestrin/records/scheduled_participant.h"
#include "kestrin/strips/strip_board_crew_repository.h"
#include "support/files/strips_fixture.h"

#include <gtest/gtest.h>
#include <algorithm>

namespace tarvo::test {
namespace {

using namespace kestrin;

// A person scheduled in a department on a day: the crew call, the department block and the link.
QString scheduleOnDay(Production& production, const QString& person, const QString& day,
                      const QString& department) {
    ScheduledParticipant call;
    call.setParticipantUUID(person);
    call.setStripBoardDayUUID(day);
    EXPECT_TRUE(call.insertIntoDatabase(production, true));
    ScheduledDepartment block;
    block.setStripBoardDayUUID(day);
    block.setDepartmentUUID(department);
    EXPECT_TRUE(block.insertIntoDatabase(production, true));
    ScheduledDepartmentParticipant link;
    link.setScheduledDepartmentUUID(block.key());
    link.setScheduledParticipantUUID(call.key());
    EXPECT_TRUE(link.insertIntoDatabase(production, true));
    return link.key();
}

struct CrewedStrip {
    explicit CrewedStrip(StripsFixture& f) {
        strip = f.addStrip(QStringLiteral("12"));
        department = f.addDepartment(QStringLiteral("Grip"), 1);
        section = f.addStripDepartment(strip->key(), department);
        person = f.addParticipant(QStringLiteral("Ilmari"), QStringLiteral("Koski"));
        dayA = f.addDay(f.boardA, 1);
        dayB = f.addDay(f.boardB, 1);
        f.place(strip->key(), dayA, 1);
        f.place(strip->key(), dayB, 1);
    }
    StripPtr strip;
    QString department;
    QString section;
    QString person;
    QString dayA;
    QString dayB;
};

qint64 linkIsLive(StripsFixture& f, const QString& link) {
    return f.count(
        "SELECT COUNT(*) FROM tblScheduledDepartmentParticipant WHERE "
        "ScheduledDepartmentParticipantUUID = ? AND DeletedFlag = 0",
        {link});
}

TEST(StripBoardCrewTest, SingleDeleteTakesThePersonOffOnlyThatBoardsCallSheets) {
    StripsFixture f;
    CrewedStrip crewed(f);
    const QString row = f.addCrew(f.boardA, crewed.section, crewed.person);
    const QString linkA =
        scheduleOnDay(f.production(), crewed.person, crewed.dayA, crewed.department);
    // Scheduled on board B's day too, through that board's own crew: untouched by board A's row.
    const QString linkB =
        scheduleOnDay(f.production(), crewed.person, crewed.dayB, crewed.department);

    ASSERT_TRUE(deleteStripBoardStripDepartmentParticipantUUID(f.production(), row));

    EXPECT_EQ(f.count("SELECT DeletedFlag FROM tblStripBoardStripDepartmentParticipant WHERE "
                      "StripBoardStripDepartmentParticipantUUID = ?",
                      {row}),
              1);
    EXPECT_EQ(linkIsLive(f, linkA), 0);
    EXPECT_EQ(linkIsLive(f, linkB), 1);
    // The call and the block themselves stay.
    EXPECT_EQ(f.deletedCount("tblScheduledParticipant"), 0);
    EXPECT_EQ(f.deletedCount("tblScheduledDepartment"), 0);
}

TEST(StripBoardCrewTest, SingleDeleteKeepsTheDayWhileAnotherRowOfTheDepartmentRemains) {
    StripsFixture f;
    CrewedStrip crewed(f);
    const QString row = f.addCrew(f.boardA, crewed.section, crewed.person);
    // The same person in the same department on another strip of board A.
    const StripPtr other = f.addStrip(QStringLiteral("13"));
    f.addCrew(f.boardA, f.addStripDepartment(other->key(), crewed.department), crewed.person);
    const QString link =
        scheduleOnDay(f.production(), crewed.person, crewed.dayA, crewed.department);

    ASSERT_TRUE(deleteStripBoardStripDepartmentParticipantUUID(f.production(), row));
    EXPECT_EQ(linkIsLive(f, link), 1);

    // A row that is not live changes nothing.
    EXPECT_TRUE(deleteStripBoardStripDepartmentParticipantUUID(f.production(), row));
    EXPECT_TRUE(
        deleteStripBoardStripDepartmentParticipantUUID(f.production(), QStringLiteral("none")));
}

TEST(StripBoardCrewTest, DeletingAStripDepartmentsCrewUsesOneNewGroupOnEveryBoard) {
    StripsFixture f;
    CrewedStrip crewed(f);
    f.addCrew(f.boardA, crewed.section, crewed.person);
    f.addCrew(f.boardB, crewed.section, crewed.person);
    const QString link =
        scheduleOnDay(f.production(), crewed.person, crewed.dayA, crewed.department);
    f.publish();

    ASSERT_TRUE(deleteStripBoardStripDepartmentParticipantsForStripDepartmentUUID(f.production(),
                                                                                  crewed.section));
    EXPECT_EQ(f.deletedCount("tblStripBoardStripDepartmentParticipant"), 2);
    EXPECT_EQ(f.count("SELECT COUNT(DISTINCT DeleteGroupUUID) FROM tblDataChangeLog WHERE "
                      "ChangeType = 'D' AND DeleteGroupUUID <> ''"),
              1);
    EXPECT_EQ(linkIsLive(f, link), 1);
}

TEST(StripBoardCrewTest, FindersAndTheRestoreFinder) {
    StripsFixture f;
    CrewedStrip crewed(f);
    const QString onA = f.addCrew(f.boardA, crewed.section, crewed.person);
    f.addCrew(f.boardB, crewed.section, crewed.person);
    const QString gone =
        f.addCrew(f.boardA, crewed.section,
                  f.addParticipant(QStringLiteral("Eero"), QStringLiteral("Lahti")));
    f.file().execute(
        "UPDATE tblStripBoardStripDepartmentParticipant SET DeletedFlag = 1 WHERE "
        "StripBoardStripDepartmentParticipantUUID = ?",
        {gone});
    Production& production = f.production();

    RetainedRecords<StripBoardStripDepartmentParticipant> rows(production);
    retainStripBoardStripDepartmentParticipantsForStripDepartmentUUIDForStripBoardUUID(
        production, rows.list(), crewed.section, f.boardA);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.front()->key(), onA);

    RetainedRecords<StripBoardStripDepartmentParticipant> byParticipant(production);
    retainStripBoardStripDepartmentParticipantsForParticipantUUIDForStripBoardUUIDForStripDepartmentUUID(
        production, byParticipant.list(), crewed.person, f.boardA, crewed.section);
    EXPECT_EQ(byParticipant.list(), rows.list());

    RetainedRecords<StripBoardStripDepartmentParticipant> onDay(production);
    retainStripBoardStripDepartmentParticipantsForStripBoardDayUUIDInStripBoardUUID(
        production, onDay.list(), crewed.dayA, f.boardA);
    EXPECT_EQ(onDay.size(), 1u);

    RetainedRecords<StripBoardStripDepartmentParticipant> deleted(production);
    retainDeletedStripBoardStripDepartmentParticipantsForStripDepartmentUUID(
        production, deleted.list(), crewed.section);
    ASSERT_EQ(deleted.size(), 1u);
    EXPECT_EQ(deleted.front()->key(), gone);
    EXPECT_EQ(deleted.front()->userCount(), 1);

    EXPECT_TRUE(
        anyStripBoardStripDepartmentParticipantsForParticipantUUID(production, crewed.person));
}

// The strip's crew read in one query: each section's rows on each board as that section's finder
// gives them, grouped together; no deleted row, no row of a deleted section or of another strip.
TEST(StripBoardCrewTest, TheStripsCrewInOneReadGivesEachSectionOnEachBoardTogether) {
    StripsFixture f;
    CrewedStrip crewed(f);
    const QString grip = f.addStripDepartment(crewed.strip->key(), crewed.department);
    const QString gone = f.addStripDepartment(crewed.strip->key(), crewed.department);
    const QString other =
        f.addStripDepartment(f.addStrip(QStringLiteral("13"))->key(), crewed.department);
    const QString eero = f.addParticipant(QStringLiteral("Eero"), QStringLiteral("Lahti"));
    // Written out of group order, so that row order alone would interleave the groups.
    f.addCrew(f.boardB, crewed.section, crewed.person);
    f.addCrew(f.boardA, grip, eero);
    f.addCrew(f.boardA, crewed.section, eero);
    f.addCrew(f.boardB, crewed.section, eero);
    f.addCrew(f.boardA, crewed.section, crewed.person);
    const QString deleted = f.addCrew(f.boardA, grip, crewed.person);
    f.addCrew(f.boardA, gone, crewed.person);
    f.addCrew(f.boardA, other, crewed.person);
    f.file().execute(
        "UPDATE tblStripBoardStripDepartmentParticipant SET DeletedFlag = 1 WHERE "
        "StripBoardStripDepartmentParticipantUUID = ?",
        {deleted});
    f.file().execute("UPDATE tblStripDepartment SET DeletedFlag = 1 WHERE StripDepartmentUUID = ?",
                     {gone});
    Production& production = f.production();

    RetainedRecords<StripBoardStripDepartmentParticipant> all(production);
    retainStripBoardStripDepartmentParticipantsForStripUUIDBySectionAndBoard(production, all.list(),
                                                                             crewed.strip->key());
    QList<QStringList> groups;
    QString group;
    for (const auto& row : all) {
        const QString of = row->stripDepartmentUUID() + QLatin1Char('|') + row->stripBoardUUID();
        if (of != group) {
            groups.append(QStringList());
            group = of;
        }
        groups.back().append(row->key());
    }
    QList<QStringList> expected;
    for (const QString& section : {crewed.section, grip}) {
        for (const QString& board : {f.boardA, f.boardB}) {
            RetainedRecords<StripBoardStripDepartmentParticipant> rows(production);
            retainStripBoardStripDepartmentParticipantsForStripDepartmentUUIDForStripBoardUUID(
                production, rows.list(), section, board);
            QStringList keys;
            for (const auto& row : rows) {
                keys.append(row->key());
            }
            if (!keys.isEmpty()) {
                expected.append(keys);
            }
        }
    }
    ASSERT_EQ(expected.size(), 3);
    // The groups come in key order of section and board, not in the order above.
    std::sort(expected.begin(), expected.end());
    std::sort(groups.begin(), groups.end());
    EXPECT_EQ(groups, expected);
}

// The rows' people in the order the list sort gives, each against the order the pairwise
// comparison gives; and after a rename the sort follows the new name (it reads the names anew).
TEST(StripBoardCrewTest, TheCrewSortReadsEachRowOnceAndFollowsARename) {
    StripsFixture f;
    CrewedStrip crewed(f);
    Production& production = f.production();
    const QString ann = f.addParticipant(QStringLiteral("Ann"), QStringLiteral("Young"));
    const QString bo = f.addParticipant(QStringLiteral("Bo"), QStringLiteral("Adams"));
    const QString cy = f.addParticipant(QStringLiteral("Cy"), QStringLiteral("Berg"));
    const QString stranger = f.addParticipant(QStringLiteral("Dee"), QStringLiteral("Aalto"));
    // Koski, Young, Adams and Berg are members of the board's unit in the department; Aalto is
    // not, so that row sorts after every row whose membership is found.
    for (const QString& person : {crewed.person, ann, bo, cy}) {
        f.addMembership(person, f.mainUnitUUID, crewed.department);
    }
    for (const QString& person : {stranger, ann, crewed.person, cy, bo}) {
        f.addCrew(f.boardA, crewed.section, person);
    }
    const auto sortedPeople = [&] {
        RetainedRecords<StripBoardStripDepartmentParticipant> rows(production);
        retainStripBoardStripDepartmentParticipantsForStripDepartmentUUIDForStripBoardUUID(
            production, rows.list(), crewed.section, f.boardA);
        sortStripBoardCrewByTitleParticipantName(production, rows.list());
        QStringList people;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            people.append(rows.list()[i]->participantUUID());
            if (i > 0) {
                EXPECT_LE(
                    sortByTitleParticipantName(production, *rows.list()[i - 1], *rows.list()[i]),
                    0);
            }
        }
        return people;
    };
    EXPECT_EQ(sortedPeople(), QStringList({bo, cy, crewed.person, ann, stranger}));

    const auto renamed = getRecordForUUID<Participant>(production, bo);
    ASSERT_TRUE(renamed);
    renamed->setLastName(QStringLiteral("Zilber"));
    ASSERT_TRUE(renamed->save());
    EXPECT_EQ(sortedPeople(), QStringList({cy, crewed.person, ann, bo, stranger}));
}

}  // namespace
}  // namespace tarvo::test
