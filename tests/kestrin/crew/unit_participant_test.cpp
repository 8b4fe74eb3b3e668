// Unit memberships on a real file: their starting values, their three orders, single look-ups,
// the finders of the two flags and the crew name lists of call sheets and reports; a participant's
// department and title texts and the crew list order.

#include "crew_fixture.h"
#include "kestrin/calendar/unit_role_queries.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/crew/participant_titles.h"
#include "kestrin/crew/unit_participant_record.h"
#include "kestrin/crew/unit_participant_repository.h"

#include "support/files/record_keys.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

using tarvo::test::sortedKeysOf;

// Checks unit memberships, the rows that place a person in a unit with a department and title,
// through their orders, look-ups, flag finders and name lists. SetUp gives each test a file with
// two departments, two titles and three units; the tests add people and memberships and keep the
// returned keys for later look-ups. Changes made by plain SQL do not reach records already in
// memory, so they are made before the reads that rely on them, or the record is loaded again.
class UnitMemberships : public ::testing::Test {
protected:
    void SetUp() override {
        // Camera sorts before Grip (4 against 5) and Operator before Loader (1 against 2); the
        // order tests below rest on these numbers.
        m_camera = m_crew.addDepartment(QStringLiteral("Camera"), 4);
        m_grip = m_crew.addDepartment(QStringLiteral("Grip"), 5);
        m_operator = m_crew.addTitle(m_camera, QStringLiteral("Operator"), 1);
        m_loader = m_crew.addTitle(m_camera, QStringLiteral("Loader"), 2);
        m_main = m_crew.mainUnitUUID();
        // The second and third unit share sort order 2 on purpose, to show how a tie between two
        // units that are not the main one is answered.
        m_second = m_crew.addUnit(QStringLiteral("Second Unit"), 2);
        m_third = m_crew.addUnit(QStringLiteral("Third Unit"), 2);
    }
    Production& production() { return m_crew.production(); }
    // Turns the key that addMembership returns into a record, since the sort functions compare
    // records, not keys.
    UnitParticipantPtr membership(const QString& key) {
        return getRecordForUUID<UnitParticipant>(production(), key);
    }

    tarvo::test::CrewFile m_crew;
    QString m_camera, m_grip, m_operator, m_loader, m_main, m_second, m_third;
};

TEST_F(UnitMemberships, ByUnitTheMainUnitGoesLast) {
    const QString person = m_crew.addParticipant(QStringLiteral("Ann"), QStringLiteral("Lee"));
    const auto inMain = membership(m_crew.addMembership(person, m_main, m_camera));
    const auto inSecond = membership(m_crew.addMembership(person, m_second, m_camera));
    const auto inThird = membership(m_crew.addMembership(person, m_third, m_camera));
    EXPECT_EQ(sortByUnit(*inMain, *inSecond), 1);
    EXPECT_EQ(sortByUnit(*inSecond, *inMain), -1);
    // Equal sort orders of two other units: the receiver goes after, both ways.
    EXPECT_EQ(sortByUnit(*inSecond, *inThird), 1);
    EXPECT_EQ(sortByUnit(*inThird, *inSecond), 1);
    // Only a missing unit of the receiver answers the same.
    auto nowhere = newUnitParticipant();
    nowhere->setUnitUUID(QStringLiteral("no-such-unit"));
    ASSERT_TRUE(nowhere->insertIntoDatabase(production(), true));
    // The receiver's unit has no row, so there is no sort order to compare and the answer is 0.
    EXPECT_EQ(sortByUnit(*nowhere, *inSecond), 0);
    // The main unit still goes last, even against a membership whose unit is missing.
    EXPECT_EQ(sortByUnit(*nowhere, *inMain), -1);
}

TEST_F(UnitMemberships, ByTitleThenCallSheetOrderThenName) {
    const QString ann = m_crew.addParticipant(QStringLiteral("Ann"), QStringLiteral("Young"));
    const QString bo = m_crew.addParticipant(QStringLiteral("Bo"), QStringLiteral("Adams"));
    // The last two arguments are the title and the call-sheet order. This loader has order 0 and
    // the operator below has 9, so title and order pull in opposite directions.
    const auto loaderAnn = membership(m_crew.addMembership(ann, m_main, m_camera, m_loader, 0));
    const auto operatorBo = membership(m_crew.addMembership(bo, m_main, m_camera, m_operator, 9));
    const auto loaderBo = membership(m_crew.addMembership(bo, m_main, m_camera, m_loader, 0));
    const auto untitled = membership(m_crew.addMembership(ann, m_main, m_camera, QString(), 5));
    const auto owner =
        membership(m_crew.addMembership(m_crew.ownerUUID(), m_main, m_camera, m_loader, 0));
    // Title order 1 beats 2, although the operator's call-sheet order of 9 is far behind the
    // loader's 0.
    EXPECT_EQ(sortByTitleParticipantName(*operatorBo, *loaderAnn), -1);
    // A membership without a title goes ahead of titled ones in this order.
    EXPECT_EQ(sortByTitleParticipantName(*untitled, *operatorBo), -1);
    // Same title and same order 0, so the names decide: Adams before Young.
    EXPECT_EQ(sortByTitleParticipantName(*loaderBo, *loaderAnn), -1);
    EXPECT_EQ(sortByTitleParticipantName(*owner, *loaderBo), -1);
    const auto gripMember = membership(m_crew.addMembership(bo, m_main, m_grip, QString(), 0));
    // Grip's 5 puts it after Camera's 4 before anything else is looked at; the grip member's lower
    // call-sheet order, 0 against 5, does not help.
    EXPECT_EQ(sortByDepartmentSortOrderTitleParticipantName(*gripMember, *untitled), 1);
    // Within one department the result falls to the title, so Loader (2) goes after Operator (1).
    EXPECT_EQ(sortByDepartmentSortOrderTitleParticipantName(*loaderBo, *operatorBo), 1);
}

TEST_F(UnitMemberships, CrewNameLists) {
    const QString ann = m_crew.addParticipant(QStringLiteral("Ann"), QStringLiteral("Young"));
    const QString bo = m_crew.addParticipant(QStringLiteral("Bo"), QStringLiteral("Adams"));
    const QString cy = m_crew.addParticipant(QStringLiteral("Cy"), QStringLiteral("Berg"));
    m_crew.file().execute("UPDATE tblParticipant SET Phone = '555-1' WHERE ParticipantUUID = ?",
                          {bo});
    m_crew.file().execute(
        "UPDATE tblDepartmentParticipantTitle SET AboveTheLineFlag = 1 WHERE "
        "DepartmentParticipantTitleUUID = ?",
        {m_operator});
    // Only Cy holds the above-the-line title on the participant row itself; Bo and Ann hold it
    // through memberships alone.
    m_crew.file().execute(
        "UPDATE tblParticipant SET DepartmentParticipantTitleUUID = ? WHERE ParticipantUUID = ?",
        {m_operator, cy});
    // The call-sheet orders (Bo 1, Ann 2, Cy 4) differ from the order of last names, so the lists
    // below show which of the two they follow. Bo is in the main unit twice, and Ann is in two
    // units.
    m_crew.addMembership(ann, m_main, m_camera, m_operator, 2);
    m_crew.addMembership(bo, m_main, m_camera, m_operator, 1);
    m_crew.addMembership(bo, m_main, m_grip, m_operator, 3);
    m_crew.addMembership(ann, m_second, m_camera, m_operator, 0);
    m_crew.addMembership(cy, m_main, m_camera, m_operator, 4);

    // Ordered by last name, Adams, Berg, Young, with Bo named once despite two memberships.
    EXPECT_EQ(unitParticipantNamesForUnitUUIDForDepartmentParticipantTitleUUID(production(), m_main,
                                                                               m_operator),
              QStringLiteral("Bo Adams, Cy Berg, Ann Young"));
    // Ann holds the title in both units and is still named once.
    EXPECT_EQ(unitParticipantNamesForUnitsForDepartmentParticipantTitleUUID(
                  production(), {m_main, m_second}, m_operator),
              QStringLiteral("Bo Adams, Cy Berg, Ann Young"));
    // This list has an entry per membership, so Bo appears twice with his number. A person without
    // a phone gets the name alone.
    EXPECT_EQ(unitParticipantNamesWithPhoneNumbersForUnitUUIDForDepartmentParticipantTitleUUID(
                  production(), m_main, m_operator),
              QStringLiteral("Bo Adams 555-1, Bo Adams 555-1, Cy Berg, Ann Young"));
    const RecordList<Participant> callSheet =
        participantsForUnitUUIDForDepartmentParticipantTitleUUID(production(), m_main, m_operator);
    QStringList order;
    for (const auto& participant : callSheet) {
        order << participant->firstName();
    }
    // Cy leads although his call-sheet order is 4; Bo (1) and Ann (2) follow by theirs. Bo's
    // second membership does not list him again.
    EXPECT_EQ(order, QStringList({"Cy", "Bo", "Ann"}));
    // A title that nobody holds in the unit gives an empty text.
    EXPECT_EQ(unitParticipantNamesForUnitUUIDForDepartmentParticipantTitleUUID(production(),
                                                                               m_third, m_loader),
              QString());
}

TEST_F(UnitMemberships, OneMembershipAndTheHoldersOfARole) {
    const QString ann = m_crew.addParticipant(QStringLiteral("Ann"), QStringLiteral("Young"));
    EXPECT_FALSE(getUnitParticipantForParticipantUUID(production(), ann));
    const QString first = m_crew.addMembership(ann, m_second, m_camera, m_loader);
    const QString twice = m_crew.addMembership(ann, m_second, m_grip);
    m_crew.addRole(first, kUnitRoleCallSheetApprover);
    // The same role is given twice to one membership to show that the finder returns the
    // membership once, not once per role row.
    m_crew.addRole(first, kUnitRoleCallSheetApprover);
    m_crew.addRole(twice, kUnitRoleCallSheetApprover);
    // Deletes the membership but leaves its role row in place, so the finder has to check the
    // membership's own flag.
    m_crew.markDeleted("tblUnitParticipant", "UnitParticipantUUID", twice);
    EXPECT_EQ(getUnitParticipantForParticipantUUIDForUnitUUID(production(), ann, m_second)->key(),
              first);
    // The person's grip membership in this unit is the deleted one; the live one is in Camera and
    // does not match.
    EXPECT_FALSE(getUnitParticipantForParticipantUUIDForUnitUUIDForDepartmentUUID(
        production(), ann, m_second, m_grip));
    RetainedRecords<UnitParticipant> approvers(production());
    retainUnitParticipantsForUnitUUIDWithUnitRoleType(production(), approvers.list(), m_second,
                                                      kUnitRoleCallSheetApprover);
    ASSERT_EQ(approvers.size(), 1u);
    EXPECT_EQ(approvers.front()->key(), first);
}

TEST_F(UnitMemberships, DepartmentAndTitleTextsOfAParticipant) {
    const QString ann = m_crew.addParticipant(QStringLiteral("Ann"), QStringLiteral("Young"));
    auto participant = getRecordForUUID<Participant>(production(), ann);
    // Without a department of their own and without a membership, both texts are empty.
    EXPECT_EQ(departmentTitleInFirstUnitFound(production(), *participant), QString());
    EXPECT_EQ(titleInFirstUnitFound(production(), *participant), QString());
    m_crew.file().execute("UPDATE tblParticipant SET DepartmentUUID = ? WHERE ParticipantUUID = ?",
                          {m_grip, ann});
    // The record in memory was read before the update and lacks the new department, so it is
    // loaded again.
    participant = loadRecord<Participant>(production(), ann);
    // Both texts of a crew row from one read: the own department, no title.
    UnitOrParticipantTitles both = titlesForUnitOrParticipant(production(), *participant);
    // With no membership to read from, the participant's own department supplies the text.
    EXPECT_EQ(both.department, QStringLiteral("Grip"));
    EXPECT_EQ(both.title, QString());

    m_crew.addMembership(ann, m_main, m_grip, m_operator);
    m_crew.addMembership(ann, m_second, m_camera, m_loader);
    // The second unit's Camera wins over both the main unit's Grip and the participant's own Grip,
    // in line with the main unit going last.
    EXPECT_EQ(departmentTitleInFirstUnitFound(production(), *participant),
              QStringLiteral("Camera"));
    both = titlesForUnitOrParticipant(production(), *participant);
    EXPECT_EQ(both.department, QStringLiteral("Camera"));
    EXPECT_EQ(both.title, QStringLiteral("Loader"));
    // Asks for the main unit by name, so it gives Operator where the first-unit look-up gives
    // Loader.
    EXPECT_EQ(titleInMainUnit(production(), *participant), QStringLiteral("Operator"));
    // The second unit's Camera has no say in this text.
    EXPECT_EQ(departmentTitle(production(), *participant), QStringLiteral("Grip"));
}

TEST_F(UnitMemberships, CrewListOrderFallsThroughToTheNames) {
    const QString ann = m_crew.addParticipant(QStringLiteral("Ann"), QStringLiteral("Young"));
    const QString bo = m_crew.addParticipant(QStringLiteral("Bo"), QStringLiteral("Adams"));
    const char* place =
        "UPDATE tblParticipant SET DepartmentUUID = ?, "
        "DepartmentParticipantTitleUUID = ? WHERE ParticipantUUID = ?";
    // All three people get the same department and title, which leaves only the later keys to tell
    // them apart.
    m_crew.file().execute(place, {m_camera, m_loader, ann});
    m_crew.file().execute(place, {m_camera, m_loader, bo});
    m_crew.file().execute(place, {m_camera, m_loader, m_crew.ownerUUID()});
    RetainedRecords<Participant> crew(production());
    crew.retainAll();
    // Sorts a copy, so the list held by crew keeps the order it was read in.
    RecordList<Participant> sorted = crew.list();
    sortParticipantListBySortOrderLastNameFirstName(sorted);
    QStringList order;
    for (const auto& participant : sorted) {
        order << participant->firstName();
    }
    // Bo Adams comes before Ann Young, so the last name is compared before the first name.
    EXPECT_EQ(order, QStringList({"Aino", "Bo", "Ann"}));
}

// A new membership joins every strip of its department (AddToAllStripsFlag 1) though the column's
// default is 0; the two flags' finders take live memberships only, the recurring one of all units.
TEST_F(UnitMemberships, TheTwoFlagsAndTheirFinders) {
    // A membership from the factory function and one made directly must start with the same
    // values.
    for (const auto& fresh : {newUnitParticipant(), std::make_shared<UnitParticipant>()}) {
        EXPECT_EQ(fresh->addToAllStripsFlag(), 1);
        EXPECT_EQ(fresh->recurringFlag(), 0);
        EXPECT_FALSE(fresh->isDirty());
    }
    const QString ann = m_crew.addParticipant(QStringLiteral("Ann"), QStringLiteral("Young"));
    const QString everyStrip = m_crew.addMembership(ann, m_second, m_camera);
    // Reads the column from the file, since the value 1 has to be written by the insert; left out,
    // it would become the default 0.
    EXPECT_EQ(m_crew.count("SELECT AddToAllStripsFlag FROM tblUnitParticipant WHERE "
                           "UnitParticipantUUID = ?",
                           {everyStrip}),
              1);
    const QString notEvery = m_crew.addMembership(ann, m_second, m_grip);
    const QString gone = m_crew.addMembership(ann, m_second, m_grip, m_loader);
    const QString elsewhere = m_crew.addMembership(ann, m_third, m_camera);
    m_crew.file().execute(
        "UPDATE tblUnitParticipant SET AddToAllStripsFlag = 0 WHERE UnitParticipantUUID = ?",
        {notEvery});
    // 'elsewhere' is in another unit and 'gone' is deleted below, so among the flagged rows the
    // recurring finder must cross units but skip the deleted one.
    m_crew.file().execute(
        "UPDATE tblUnitParticipant SET RecurringFlag = 1 WHERE UnitParticipantUUID IN (?, ?, ?)",
        {everyStrip, gone, elsewhere});
    m_crew.markDeleted("tblUnitParticipant", "UnitParticipantUUID", gone);

    RetainedRecords<UnitParticipant> allStrips(production());
    retainAddToAllStripsUnitParticipantsForUnitUUID(production(), allStrips.list(), m_second);
    // The other three drop out for different reasons: notEvery has the flag at 0, gone is deleted,
    // and elsewhere is in the third unit.
    EXPECT_EQ(sortedKeysOf(allStrips), QStringList({everyStrip}));
    RetainedRecords<UnitParticipant> recurring(production());
    retainRecurringUnitParticipants(production(), recurring.list());
    EXPECT_TRUE(listContainsUUID(recurring.list(), everyStrip));
    EXPECT_TRUE(listContainsUUID(recurring.list(), elsewhere));
    EXPECT_FALSE(listContainsUUID(recurring.list(), gone));
    EXPECT_FALSE(listContainsUUID(recurring.list(), notEvery));

    // The same person heads a department in two units and holds a different role in the second, so
    // only notEvery matches both the unit and the role.
    m_crew.addRole(notEvery, kUnitRoleDepartmentHead);
    m_crew.addRole(elsewhere, kUnitRoleDepartmentHead);
    m_crew.addRole(everyStrip, kUnitRoleScheduleOwner);
    RetainedRecords<UnitParticipant> heads(production());
    retainUnitParticipantsForParticipantUUIDAsDepartmentHeadInUnitUUID(production(), heads.list(),
                                                                       ann, m_second);
    EXPECT_EQ(sortedKeysOf(heads), QStringList({notEvery}));
}

}  // namespace
}  // namespace kestrin
