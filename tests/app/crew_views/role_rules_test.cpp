// The role boxes' rules as tables: which boxes a user's standing enables, which boxes a ticked box
// turns off, and where the current user of a real production file stands in a unit.

#include "app/crew_views/crew_rights.h"
#include "app/crew_views/role_selection.h"
#include "kestrin/calendar/unit_role_queries.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/records/participant.h"
#include "support/files/crew_file.h"

#include <gtest/gtest.h>

#include <set>

namespace tarvo {
namespace {

using B = RoleBox;

constexpr B kAllBoxes[] = {B::FileOwner,          B::Participant,       B::ScheduleOwner,
                           B::StripboardApprover, B::CallSheetApprover, B::PaperworkPA,
                           B::DepartmentHead,     B::CallSheetReviewer};

struct RuleCase {
    const char* name;
    RoleStanding standing;
    bool hasFileOwnerBox;
    std::set<B> ticked;
    std::set<B> expectedOn;
    std::set<B> expectedEnabled;
};

TEST(RoleSelectionTest, StandingAndExclusionsDecideTheBoxes) {
    const std::set<B> sevenRoles{B::Participant,       B::ScheduleOwner, B::StripboardApprover,
                                 B::CallSheetApprover, B::PaperworkPA,   B::DepartmentHead,
                                 B::CallSheetReviewer};
    std::set<B> everyBox = sevenRoles;
    everyBox.insert(B::FileOwner);
    const RuleCase cases[] = {
        {"file owner sees every box", RoleStanding::FileOwner, true, {}, {}, everyBox},
        {"schedule owner: not the file-owner box",
         RoleStanding::ScheduleOwner,
         true,
         {},
         {},
         sevenRoles},
        {"paperwork PA: department head and participant only",
         RoleStanding::PaperworkPA,
         true,
         {},
         {},
         {B::DepartmentHead, B::Participant}},
        {"no standing: nothing",
         RoleStanding::None,
         true,
         {B::CallSheetApprover},
         {B::CallSheetApprover},
         {}},
        {"file owner ticked clears every role",
         RoleStanding::FileOwner,
         true,
         {B::FileOwner, B::DepartmentHead, B::CallSheetReviewer},
         {B::FileOwner},
         {B::FileOwner}},
        {"participant ticked clears the rest",
         RoleStanding::FileOwner,
         true,
         {B::Participant, B::CallSheetApprover},
         {B::Participant},
         {B::Participant}},
        {"department head keeps approvers and reviewer",
         RoleStanding::FileOwner,
         true,
         {B::DepartmentHead, B::CallSheetApprover},
         {B::DepartmentHead, B::CallSheetApprover},
         {B::DepartmentHead, B::StripboardApprover, B::CallSheetApprover, B::CallSheetReviewer}},
        {"department head wins over paperwork PA",
         RoleStanding::FileOwner,
         true,
         {B::PaperworkPA, B::DepartmentHead},
         {B::DepartmentHead},
         {B::DepartmentHead, B::StripboardApprover, B::CallSheetApprover, B::CallSheetReviewer}},
        {"schedule owner excludes the stripboard approver",
         RoleStanding::FileOwner,
         true,
         {B::ScheduleOwner, B::StripboardApprover, B::CallSheetReviewer},
         {B::ScheduleOwner, B::CallSheetReviewer},
         {B::ScheduleOwner, B::CallSheetApprover, B::CallSheetReviewer}},
        {"without the file-owner box it never turns on",
         RoleStanding::FileOwner,
         false,
         {B::FileOwner, B::CallSheetReviewer},
         {B::CallSheetReviewer},
         {B::Participant, B::ScheduleOwner, B::StripboardApprover, B::CallSheetApprover,
          B::PaperworkPA, B::DepartmentHead, B::CallSheetReviewer}},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        RoleSelection roles(c.hasFileOwnerBox);
        for (const B box : c.ticked) {
            roles.setChecked(box, true);
        }
        roles.configure(c.standing);
        for (const B box : kAllBoxes) {
            EXPECT_EQ(roles.isChecked(box), c.expectedOn.count(box) == 1)
                << "on, box " << static_cast<int>(box);
            EXPECT_EQ(roles.isEnabled(box), c.expectedEnabled.count(box) == 1)
                << "enabled, box " << static_cast<int>(box);
        }
    }
}

TEST(RoleSelectionTest, UntickingDepartmentHeadGivesTheBoxesBack) {
    RoleSelection roles;
    roles.setChecked(B::DepartmentHead, true);
    roles.configure(RoleStanding::ScheduleOwner);
    EXPECT_FALSE(roles.isEnabled(B::PaperworkPA));
    roles.setChecked(B::DepartmentHead, false);
    roles.configure(RoleStanding::ScheduleOwner);
    EXPECT_TRUE(roles.isEnabled(B::PaperworkPA));
    EXPECT_TRUE(roles.isEnabled(B::Participant));
    EXPECT_FALSE(roles.isEnabled(B::FileOwner));
    EXPECT_FALSE(roles.anyRoleChecked());
}

TEST(RoleStandingTest, TheCurrentUsersRolesInTheUnitDecide) {
    test::CrewFile crew;
    const QString unit = crew.mainUnitUUID();
    const QString otherUnit = crew.addUnit(QStringLiteral("Second Unit"), 2);
    const QString camera = crew.addDepartment(QStringLiteral("Camera"), 1);
    struct Case {
        const char* name;
        QString unitOfRole;
        qint64 role;
        RoleStanding expected;
        bool managesParticipants;
    };
    const Case cases[] = {
        {"schedule owner of the unit", unit, kestrin::kUnitRoleScheduleOwner,
         RoleStanding::ScheduleOwner, true},
        {"paperwork PA of the unit", unit, kestrin::kUnitRolePaperworkPA, RoleStanding::PaperworkPA,
         true},
        {"schedule owner of another unit", otherUnit, kestrin::kUnitRoleScheduleOwner,
         RoleStanding::None, true},
        {"department head", unit, kestrin::kUnitRoleDepartmentHead, RoleStanding::None, false},
        {"no role", unit, 0, RoleStanding::None, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString person = crew.addParticipant(QStringLiteral("Member"), QString::number(++n));
        const QString membership = crew.addMembership(person, c.unitOfRole, camera);
        if (c.role != 0) {
            crew.addRole(membership, c.role);
        }
        crew.production().setCurrentUser(
            kestrin::getRecordForUUID<kestrin::Participant>(crew.production(), person));
        EXPECT_EQ(roleStandingForCurrentUser(crew.production(), unit), c.expected);
        EXPECT_EQ(CrewRights(crew.production()).managesParticipants(), c.managesParticipants);
        EXPECT_FALSE(CrewRights(crew.production()).isFileOwner());
    }
    crew.production().setCurrentUser(
        kestrin::getRecordForUUID<kestrin::Participant>(crew.production(), crew.ownerUUID()));
    EXPECT_EQ(roleStandingForCurrentUser(crew.production(), otherUnit), RoleStanding::FileOwner);
    crew.production().setCurrentUser(nullptr);
    EXPECT_EQ(roleStandingForCurrentUser(crew.production(), unit), RoleStanding::None);
    EXPECT_FALSE(CrewRights(crew.production()).managesUnitCrew(unit));
}

}  // namespace
}  // namespace tarvo
