// Role and membership tests on a real file: a role counts only while both its row and its
// membership are live, and department head only through that department's membership.

#include "kestrin/calendar/unit_role_queries.h"

#include "../crew/crew_fixture.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

// The person starts without any membership, so each test adds just the memberships and roles its
// checks depend on. The main unit comes with the crew file; the second unit and the two
// departments are added to it.
class UnitRoles : public ::testing::Test {
protected:
    void SetUp() override {
        m_person = m_crew.addParticipant(QStringLiteral("Mia"), QStringLiteral("Ek"));
        m_camera = m_crew.addDepartment(QStringLiteral("Camera"), 4);
        m_grip = m_crew.addDepartment(QStringLiteral("Grip"), 5);
        m_first = m_crew.mainUnitUUID();
        m_second = m_crew.addUnit(QStringLiteral("Second Unit"), 2);
    }
    Production& production() { return m_crew.production(); }

    tarvo::test::CrewFile m_crew;
    QString m_person;
    QString m_camera;
    QString m_grip;
    QString m_first;
    QString m_second;
};

// Deleting the membership leaves its role row live, so the role queries have to check the
// membership's deleted flag as well as the role's own.
TEST_F(UnitRoles, ALiveRoleOnADeletedMembershipCountsForNothing) {
    const QString membership = m_crew.addMembership(m_person, m_first, m_camera);
    const QString role = m_crew.addRole(membership, kUnitRoleScheduleOwner);
    EXPECT_TRUE(participantUUIDIsScheduleOwnerForUnitUUID(production(), m_person, m_first));
    m_crew.markDeleted("tblUnitParticipant", "UnitParticipantUUID", membership);
    EXPECT_FALSE(participantUUIDIsScheduleOwnerForUnitUUID(production(), m_person, m_first));
    // The query by role code names no unit, but it must go through the membership too, or the live
    // role row would still be found.
    EXPECT_FALSE(participantUUIDHasRoleForUnitRoleType(production(), m_person, 1));
    EXPECT_FALSE(participantUUIDIsParticipantInUnitUUID(production(), m_person, m_first));
    EXPECT_FALSE(anyUnitParticipantsForParticipantUUID(production(), m_person));

    // A deleted role row on a live membership counts for nothing either.
    const QString again = m_crew.addMembership(m_person, m_first, m_camera);
    m_crew.markDeleted("tblUnitParticipantRole", "UnitParticipantRoleUUID", role);
    // The new role sits on the new live membership, so the last check can only be answered by it;
    // 4 is the code behind kUnitRolePaperworkPA.
    m_crew.addRole(again, kUnitRolePaperworkPA);
    EXPECT_FALSE(participantUUIDIsScheduleOwnerForUnitUUID(production(), m_person, m_first));
    EXPECT_TRUE(participantUUIDHasRoleForUnitRoleType(production(), m_person, 4));
}

// The person belongs to both departments in the same unit but heads only one. The role must be
// read from the membership of the department asked about, since joining any role of the person in
// the unit would make him head of Camera as well.
TEST_F(UnitRoles, DepartmentHeadOnlyThroughThatDepartmentsMembership) {
    const QString gripMembership = m_crew.addMembership(m_person, m_first, m_grip);
    m_crew.addRole(gripMembership, kUnitRoleDepartmentHead);
    m_crew.addMembership(m_person, m_first, m_camera);
    EXPECT_FALSE(participantUUIDIsDepartmentHeadForDepartmentUUIDInUnitUUID(production(), m_person,
                                                                            m_camera, m_first));
    EXPECT_TRUE(participantUUIDIsDepartmentHeadForDepartmentUUIDInUnitUUID(production(), m_person,
                                                                           m_grip, m_first));
    // The right department in another unit does not count either: department and unit have to
    // match on the same membership.
    EXPECT_FALSE(participantUUIDIsDepartmentHeadForDepartmentUUIDInUnitUUID(production(), m_person,
                                                                            m_grip, m_second));
}

// The roles are split over two units: paperwork and schedule owner in the second, approver and
// code 7 in the first. That way each check with a unit shows whether the role is tied to the unit
// of its own membership.
TEST_F(UnitRoles, UnitsOfTheRoleTests) {
    const QString firstMembership = m_crew.addMembership(m_person, m_first, m_camera);
    const QString secondMembership = m_crew.addMembership(m_person, m_second, m_camera);
    m_crew.addRole(secondMembership, kUnitRolePaperworkPA);
    m_crew.addRole(secondMembership, kUnitRoleScheduleOwner);
    m_crew.addRole(firstMembership, kUnitRoleStripBoardApprover);
    m_crew.addRole(firstMembership, 7);

    EXPECT_TRUE(participantUUIDHasRoleForUnitRoleType(production(), m_person, 4));
    // The person has role 4, but only in the second unit, so the question about the first unit
    // must be answered with false.
    EXPECT_FALSE(participantUUIDHasRoleInUnitUUID(production(), m_person, m_first, 4));
    EXPECT_TRUE(participantUUIDHasRoleInUnitUUID(production(), m_person, m_second, 4));
    // An empty unit: any unit for the schedule owner, only an empty unit for the others.
    EXPECT_TRUE(participantUUIDIsScheduleOwnerForUnitUUID(production(), m_person, QString()));
    // The schedule owner role was just found with an empty unit. Once a unit is named, it has to
    // be the one whose membership carries the role.
    EXPECT_FALSE(participantUUIDIsScheduleOwnerForUnitUUID(production(), m_person, m_first));
    EXPECT_FALSE(participantUUIDIsStripBoardApproverForUnitUUID(production(), m_person, QString()));
    // Code 2 is the approver role, which the person does hold in the first unit, so the false
    // comes from the empty unit and not from a missing role.
    EXPECT_FALSE(participantUUIDHasRoleInUnitUUID(production(), m_person, QString(), 2));
    EXPECT_TRUE(participantUUIDIsStripBoardApproverForUnitUUID(production(), m_person, m_first));
    // A code no role test asks for satisfies only a test for that very code.
    EXPECT_TRUE(participantUUIDHasRoleForUnitRoleType(production(), m_person, 7));
    // Code 0 does not stand for any role: it is compared like the others and matches nothing here.
    EXPECT_FALSE(participantUUIDHasRoleForUnitRoleType(production(), m_person, 0));
    EXPECT_FALSE(participantUUIDHasRoleForUnitRoleType(production(), m_person, 5));
}

// The single membership is described more narrowly with each query: unit, then department, then
// title. A mismatch in any one of them must give false.
TEST_F(UnitRoles, MembershipTests) {
    const QString title = m_crew.addTitle(m_camera, QStringLiteral("Focus Puller"), 3);
    m_crew.addMembership(m_person, m_second, m_camera, title);
    EXPECT_TRUE(participantUUIDIsParticipantInUnitUUID(production(), m_person, m_second));
    EXPECT_FALSE(participantUUIDIsParticipantInUnitUUID(production(), m_person, m_first));
    EXPECT_TRUE(participantUUIDIsParticipantInUnitUUIDInDepartmentUUID(production(), m_person,
                                                                       m_second, m_camera));
    EXPECT_FALSE(participantUUIDIsParticipantInUnitUUIDInDepartmentUUID(production(), m_person,
                                                                        m_second, m_grip));
    EXPECT_TRUE(participantUUIDIsParticipantInUnitUUIDInDepartmentUUIDWithTitle(
        production(), m_person, m_second, m_camera, title));
    // An empty title is compared as a value and does not mean any title, so it does not match a
    // membership that has one.
    EXPECT_FALSE(participantUUIDIsParticipantInUnitUUIDInDepartmentUUIDWithTitle(
        production(), m_person, m_second, m_camera, QString()));
    EXPECT_TRUE(anyUnitParticipantsForDepartmentUUID(production(), m_camera));
    EXPECT_TRUE(anyUnitParticipantsForDepartmentParticipantTitleUUID(production(), title));
    // An empty key counts only memberships whose column is empty.
    m_crew.file().execute(
        "UPDATE tblUnitParticipant SET DeletedFlag = 1 WHERE "
        "DepartmentParticipantTitleUUID = ''");
    EXPECT_FALSE(anyUnitParticipantsForDepartmentParticipantTitleUUID(production(), QString()));
    m_crew.addMembership(m_person, m_first, m_grip);
    EXPECT_TRUE(anyUnitParticipantsForDepartmentParticipantTitleUUID(production(), QString()));
}

// The same question is asked before and after the role is added, with nothing cleared in between.
// An answer kept from the first call would still be false at the second.
TEST_F(UnitRoles, EveryCallAsksTheFileAfresh) {
    const QString membership = m_crew.addMembership(m_person, m_first, m_camera);
    EXPECT_FALSE(participantUUIDIsScheduleOwnerForUnitUUID(production(), m_person, m_first));
    m_crew.addRole(membership, kUnitRoleScheduleOwner);
    EXPECT_TRUE(participantUUIDIsScheduleOwnerForUnitUUID(production(), m_person, m_first));
}

}  // namespace
}  // namespace kestrin
