// Taking a member off a unit on a real file: its call-sheet rows day by day, its per-board crew
// rows, its roles, all under one delete group; and putting a member on every strip of its
// department.

#include "kestrin/strips/unit_participant_deletion.h"

#include "../crew/crew_fixture.h"
#include "kestrin/calendar/unit_role_queries.h"
#include "support/files/catalogue_files.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

// Gives each test a file in which one person is a member of Second Unit, in Camera as Operator,
// with a department head role. The helpers insert raw rows under keys the test picks, so a test
// can lay out a board, its days, the person's calls and the assignments that tie a call to a
// scheduled department, or strip sections with per-board crew rows. A test then runs the delete or
// the add on that membership and counts which rows are still live. The rows refer to each other by
// key alone, so the keys passed to the helpers must agree.
class MembershipDelete : public ::testing::Test {
protected:
    // Each step needs keys from the ones before it: departments before their titles, then the
    // unit, the membership and last its role. Publishing closes the set-up, and tests count the
    // 'D' rows of the change log exactly, so a delete added here could shift those totals.
    void SetUp() override {
        m_person = m_crew.addParticipant(QStringLiteral("Mia"), QStringLiteral("Ek"));
        m_camera = m_crew.addDepartment(QStringLiteral("Camera"), 4);
        m_grip = m_crew.addDepartment(QStringLiteral("Grip"), 5);
        m_operator = m_crew.addTitle(m_camera, QStringLiteral("Operator"), 1);
        m_loader = m_crew.addTitle(m_grip, QStringLiteral("Loader"), 1);
        m_unit = m_crew.addUnit(QStringLiteral("Second Unit"), 2);
        m_membership = m_crew.addMembership(m_person, m_unit, m_camera, m_operator);
        m_role = m_crew.addRole(m_membership, kUnitRoleDepartmentHead);
        m_crew.publish();
    }
    Production& production() { return m_crew.production(); }
    void execute(const char* sql, const QStringList& values) { m_crew.file().execute(sql, values); }
    // Table and column names cannot be bound as SQL parameters, so they are joined into the text
    // and only the key is bound. The result is 0 both for a flagged row and for a key that was
    // never inserted, so an expected 0 means something only if the test added that row first.
    qint64 live(const char* table, const char* keyColumn, const QString& key) {
        const QByteArray sql = QByteArrayLiteral("SELECT COUNT(*) FROM ") + table + " WHERE " +
                               keyColumn + " = ? AND DeletedFlag = 0";
        return m_crew.count(sql.constData(), {key});
    }
    void board(const QString& board, const QString& unit) {
        execute("INSERT INTO tblStripBoard (StripBoardUUID, UnitUUID) VALUES (?, ?)",
                {board, unit});
    }
    void day(const QString& day, const QString& board) {
        execute("INSERT INTO tblStripBoardDay (StripBoardDayUUID, StripBoardUUID) VALUES (?, ?)",
                {day, board});
    }
    // The call is always for m_person; a test that needs another person's call has to insert it
    // itself.
    void call(const QString& call, const QString& day) {
        execute(
            "INSERT INTO tblScheduledParticipant (ScheduledParticipantUUID, StripBoardDayUUID, "
            "ParticipantUUID) VALUES (?, ?, ?)",
            {call, day, m_person});
    }
    void scheduledDepartment(const QString& key, const QString& day, const QString& department) {
        execute(
            "INSERT INTO tblScheduledDepartment (ScheduledDepartmentUUID, StripBoardDayUUID, "
            "DepartmentUUID) VALUES (?, ?, ?)",
            {key, day, department});
    }
    // Ties a call to a scheduled department under a title. Both should belong to the same day,
    // which is not checked here. The flag travels as "1" or "0" because execute takes its values
    // as strings.
    void assignment(const QString& key, const QString& department, const QString& call,
                    const QString& title, bool additional = false) {
        execute(
            "INSERT INTO tblScheduledDepartmentParticipant (ScheduledDepartmentParticipantUUID, "
            "ScheduledDepartmentUUID, ScheduledParticipantUUID, DepartmentParticipantTitleUUID, "
            "AdditionalCrewFlag) VALUES (?, ?, ?, ?, ?)",
            {key, department, call, title, additional ? "1" : "0"});
    }
    void section(const QString& key, const QString& strip, const QString& department) {
        execute(
            "INSERT INTO tblStripDepartment (StripDepartmentUUID, StripUUID, DepartmentUUID) "
            "VALUES (?, ?, ?)",
            {key, strip, department});
    }
    // The row names a board and a strip's section but no day, so one row stands for the person on
    // that strip wherever the board places it.
    void crewRow(const QString& key, const QString& board, const QString& section) {
        execute(
            "INSERT INTO tblStripBoardStripDepartmentParticipant "
            "(StripBoardStripDepartmentParticipantUUID, StripBoardUUID, StripDepartmentUUID, "
            "ParticipantUUID) VALUES (?, ?, ?, ?)",
            {key, board, section, m_person});
    }

    // GoogleTest constructs a new fixture object for each test, so every test starts with its own
    // m_crew and leaves nothing to the next.
    tarvo::test::CrewFile m_crew;
    QString m_person, m_camera, m_grip, m_operator, m_loader, m_unit, m_membership, m_role;
};

TEST_F(MembershipDelete, AUnitWithoutStripboards) {
    ASSERT_TRUE(deleteUnitParticipantWithUUID(production(), m_membership));
    EXPECT_EQ(live("tblUnitParticipant", "UnitParticipantUUID", m_membership), 0);
    EXPECT_EQ(live("tblUnitParticipantRole", "UnitParticipantRoleUUID", m_role), 0);
    // One row for the membership and one for its role; with no board there is nothing else to
    // delete.
    EXPECT_EQ(m_crew.count("SELECT COUNT(*) FROM tblDataChangeLog WHERE ChangeType = 'D'"), 2);
    // Empty groups are filtered out, so 1 means that a real group was written and not merely that
    // the rows share a blank one.
    EXPECT_EQ(m_crew.count("SELECT COUNT(DISTINCT DeleteGroupUUID) FROM tblDataChangeLog WHERE "
                           "ChangeType = 'D' AND DeleteGroupUUID <> ''"),
              1);
    EXPECT_FALSE(anyUnitParticipantsForParticipantUUID(production(), m_person));
    EXPECT_FALSE(participantUUIDIsDepartmentHeadForDepartmentUUIDInUnitUUID(production(), m_person,
                                                                            m_camera, m_unit));
    // Neither the delete nor the two lookups above may leave a membership record held in the
    // cache.
    EXPECT_TRUE(production().cache(UnitParticipant::tableDef()).isEmpty());
}

TEST_F(MembershipDelete, CallSheetRowsDayByDay) {
    board(QStringLiteral("board"), m_unit);
    // day-5 gets no call and no department, so the delete also has to pass over an empty day.
    for (const char* name : {"day-1", "day-2", "day-3", "day-4", "day-5"}) {
        day(QString::fromLatin1(name), QStringLiteral("board"));
    }
    // Day 1: the membership's title in one department, another title in the other.
    call(QStringLiteral("call-1"), QStringLiteral("day-1"));
    scheduledDepartment(QStringLiteral("cam-1"), QStringLiteral("day-1"), m_camera);
    scheduledDepartment(QStringLiteral("grip-1"), QStringLiteral("day-1"), m_grip);
    assignment(QStringLiteral("row-1"), QStringLiteral("cam-1"), QStringLiteral("call-1"),
               m_operator);
    assignment(QStringLiteral("row-1b"), QStringLiteral("grip-1"), QStringLiteral("call-1"),
               m_loader);
    // Day 2: the only row of the title is additional crew.
    call(QStringLiteral("call-2"), QStringLiteral("day-2"));
    scheduledDepartment(QStringLiteral("cam-2"), QStringLiteral("day-2"), m_camera);
    assignment(QStringLiteral("row-2"), QStringLiteral("cam-2"), QStringLiteral("call-2"),
               m_operator, true);
    // Day 3: the only row of the title, plain crew.
    call(QStringLiteral("call-3"), QStringLiteral("day-3"));
    scheduledDepartment(QStringLiteral("cam-3"), QStringLiteral("day-3"), m_camera);
    assignment(QStringLiteral("row-3"), QStringLiteral("cam-3"), QStringLiteral("call-3"),
               m_operator);
    // Day 4: a call that no department lists.
    call(QStringLiteral("call-4"), QStringLiteral("day-4"));

    ASSERT_TRUE(deleteUnitParticipantWithUUID(production(), m_membership));
    const char* rows = "tblScheduledDepartmentParticipant";
    const char* rowKey = "ScheduledDepartmentParticipantUUID";
    const char* calls = "tblScheduledParticipant";
    const char* callKey = "ScheduledParticipantUUID";
    // On day 1 only the row with the membership's department and title goes. row-1b, Loader in
    // Grip, stays and still needs call-1, so the call stays too.
    EXPECT_EQ(live(rows, rowKey, QStringLiteral("row-1")), 0);
    EXPECT_EQ(live(rows, rowKey, QStringLiteral("row-1b")), 1);
    EXPECT_EQ(live(calls, callKey, QStringLiteral("call-1")), 1);
    // row-2 has the same department and title as row-1, but its additional crew flag keeps it, and
    // with it call-2.
    EXPECT_EQ(live(rows, rowKey, QStringLiteral("row-2")), 1);
    EXPECT_EQ(live(calls, callKey, QStringLiteral("call-2")), 1);
    // row-3 was the only row using call-3, so once it is deleted the call has no department left
    // and goes as well.
    EXPECT_EQ(live(rows, rowKey, QStringLiteral("row-3")), 0);
    EXPECT_EQ(live(calls, callKey, QStringLiteral("call-3")), 0);
    // call-4 had no assignment even before the delete; a call without any is removed along with
    // the rest.
    EXPECT_EQ(live(calls, callKey, QStringLiteral("call-4")), 0);
    // row-1, row-3, call-3, call-4, the membership and its role: one group.
    EXPECT_EQ(m_crew.count("SELECT COUNT(*) FROM tblDataChangeLog WHERE ChangeType = 'D'"), 6);
    EXPECT_EQ(m_crew.count("SELECT COUNT(DISTINCT DeleteGroupUUID) FROM tblDataChangeLog WHERE "
                           "ChangeType = 'D'"),
              1);
}

TEST_F(MembershipDelete, PerBoardCrewRowsOfTheDepartmentOnTheUnitsBoards) {
    board(QStringLiteral("board"), m_unit);
    board(QStringLiteral("main-board"), m_crew.mainUnitUUID());
    section(QStringLiteral("cam-section"), QStringLiteral("strip-1"), m_camera);
    section(QStringLiteral("grip-section"), QStringLiteral("strip-1"), m_grip);
    // Each row differs from cam-row in one respect: grip-row is on the same board but in another
    // department, and main-row uses the same section but on the main unit's board. Only cam-row
    // matches both the department and the unit of the membership.
    crewRow(QStringLiteral("cam-row"), QStringLiteral("board"), QStringLiteral("cam-section"));
    crewRow(QStringLiteral("grip-row"), QStringLiteral("board"), QStringLiteral("grip-section"));
    crewRow(QStringLiteral("main-row"), QStringLiteral("main-board"),
            QStringLiteral("cam-section"));
    const char* table = "tblStripBoardStripDepartmentParticipant";
    const char* key = "StripBoardStripDepartmentParticipantUUID";

    // A second membership of the person in the same unit and department keeps the rows.
    const QString second = m_crew.addMembership(m_person, m_unit, m_camera, QString());
    // m_membership still puts the person in Camera of this unit, so deleting the second one must
    // leave cam-row alone.
    ASSERT_TRUE(deleteUnitParticipantWithUUID(production(), second));
    EXPECT_EQ(live(table, key, QStringLiteral("cam-row")), 1);

    // Now no membership of the person is left in that unit and department, so cam-row goes, while
    // the other two rows fall outside its reach.
    ASSERT_TRUE(deleteUnitParticipantWithUUID(production(), m_membership));
    EXPECT_EQ(live(table, key, QStringLiteral("cam-row")), 0);
    EXPECT_EQ(live(table, key, QStringLiteral("grip-row")), 1);
    EXPECT_EQ(live(table, key, QStringLiteral("main-row")), 1);
}

TEST_F(MembershipDelete, AKeyOfNoLiveMembershipChangesNothing) {
    board(QStringLiteral("board"), m_unit);
    section(QStringLiteral("cam-section"), QStringLiteral("strip-1"), m_camera);
    // This row and the live membership from the set-up give a delete that ignored its key
    // something to remove, which the comparison at the end could then show.
    crewRow(QStringLiteral("cam-row"), QStringLiteral("board"), QStringLiteral("cam-section"));
    const QString gone = m_crew.addMembership(m_person, m_unit, m_grip);
    // Flags the row directly in the file, so the key exists but belongs to a membership that is no
    // longer live.
    m_crew.markDeleted("tblUnitParticipant", "UnitParticipantUUID", gone);
    const QString before =
        tarvo::test::snapshot(m_crew.file().database(), DatabaseKind::Production);
    // Three ways to name no live membership: an unknown key, the key of a deleted one and a null
    // string. Each must return false, and the snapshot is compared after all three, so a change by
    // any of them counts.
    EXPECT_FALSE(deleteUnitParticipantWithUUID(production(), QStringLiteral("no-such-key")));
    EXPECT_FALSE(deleteUnitParticipantWithUUID(production(), gone));
    EXPECT_FALSE(deleteUnitParticipantWithUUID(production(), QString()));
    EXPECT_EQ(tarvo::test::snapshot(m_crew.file().database(), DatabaseKind::Production), before);
}

TEST_F(MembershipDelete, AddToAllStripsOfTheDepartment) {
    board(QStringLiteral("board"), m_unit);
    board(QStringLiteral("main-board"), m_crew.mainUnitUUID());
    day(QStringLiteral("day-1"), QStringLiteral("board"));
    day(QStringLiteral("day-2"), QStringLiteral("board"));
    day(QStringLiteral("main-day"), QStringLiteral("main-board"));
    const char* place =
        "INSERT INTO tblStripBoardDayStrip (StripBoardDayStripUUID, "
        "StripBoardDayUUID, StripUUID) VALUES (?, ?, ?)";
    // strip-1 is placed on two days of the same board and must still end with one crew row, since
    // rows are kept per board and section. strip-2 lies on the main unit's board, which is not the
    // membership's unit, and is expected to get a row there.
    execute(place, {"p-1", "day-1", "strip-1"});
    execute(place, {"p-2", "day-2", "strip-1"});
    execute(place, {"p-3", "main-day", "strip-2"});
    execute(place, {"p-4", "day-1", "strip-3"});
    section(QStringLiteral("s1-camera"), QStringLiteral("strip-1"), m_camera);
    section(QStringLiteral("s2-camera"), QStringLiteral("strip-2"), m_camera);
    section(QStringLiteral("s3-grip"), QStringLiteral("strip-3"), m_grip);
    section(QStringLiteral("s4-camera"), QStringLiteral("strip-4"), m_camera);  // not placed
    // A deleted row for the same section and board must not pass for an existing one: s2-camera
    // still has to end with a live row.
    crewRow(QStringLiteral("old-row"), QStringLiteral("main-board"), QStringLiteral("s2-camera"));
    m_crew.markDeleted("tblStripBoardStripDepartmentParticipant",
                       "StripBoardStripDepartmentParticipantUUID", QStringLiteral("old-row"));

    // The add takes the membership record rather than its key, so it is fetched first; the
    // dereference relies on the set-up having left this membership live.
    const auto membership = getRecordForUUID<UnitParticipant>(production(), m_membership);
    ASSERT_TRUE(addUnitParticipantToAllStrips(production(), *membership));
    const char* rowsOf =
        "SELECT COUNT(*) FROM tblStripBoardStripDepartmentParticipant WHERE "
        "StripDepartmentUUID = ? AND StripBoardUUID = ? AND DeletedFlag = 0";
    EXPECT_EQ(m_crew.count(rowsOf, {"s1-camera", "board"}), 1);
    EXPECT_EQ(m_crew.count(rowsOf, {"s2-camera", "main-board"}), 1);
    EXPECT_EQ(m_crew.count(rowsOf, {"s3-grip", "board"}), 0);
    // No DeletedFlag filter here, unlike the counts above: a strip placed on no day gets no row at
    // all, not even a deleted one.
    EXPECT_EQ(m_crew.count("SELECT COUNT(*) FROM tblStripBoardStripDepartmentParticipant WHERE "
                           "StripDepartmentUUID = 's4-camera'"),
              0);
    // A second call adds nothing.
    ASSERT_TRUE(addUnitParticipantToAllStrips(production(), *membership));
    // The two are s1-camera on board and s2-camera on main-board. Counting the whole table also
    // catches a duplicate under any other section or board.
    EXPECT_EQ(m_crew.count("SELECT COUNT(*) FROM tblStripBoardStripDepartmentParticipant WHERE "
                           "DeletedFlag = 0"),
              2);
}

}  // namespace
}  // namespace kestrin
