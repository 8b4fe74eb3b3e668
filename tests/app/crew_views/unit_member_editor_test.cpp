// The unit member editor on a real production file with boards, shoot days and strips whose
// department groups ask for roles: the role boxes a user gets, the last file owner's box, and
// what Save writes to the roles and to the member's crew rows on the unit's strips.

#include "app/crew_views/unit_member_editor_form.h"
#include "crew_strips_fixture.h"
#include "kestrin/calendar/unit_role_queries.h"
#include "kestrin/crew/unit_participant_record.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/unit_participant.h"
#include "support/files/refused_writes.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

using UnitMemberEditorTest = test::CrewStripsTest;

// Three strips ask for one role each. Anna holds the call sheet role, gains the stripboard role
// and never gets the department head role, so the third strip shows that Save adds no rows beyond
// the roles held.
TEST_F(UnitMemberEditorTest, KeepingRoleThreeAndAddingRoleTwoKeepsTheRowsOfBoth) {
    const auto approvers =
        addPlacedStrip(addGroup({kestrin::kUnitRoleCallSheetApprover}), {camera});
    const auto stripboard =
        addPlacedStrip(addGroup({kestrin::kUnitRoleStripBoardApprover}), {camera});
    const auto heads = addPlacedStrip(addGroup({kestrin::kUnitRoleDepartmentHead}), {camera});
    const QString person = f.addParticipant(QStringLiteral("Anna"), QStringLiteral("Smith"));
    const QString membership =
        f.addMembership(person, f.mainUnitUUID, camera, kestrin::kUnitRoleCallSheetApprover);
    // Anna starts with the row that her first role entitles her to, so the save has a row to keep
    // as well as one to add.
    f.addCrew(f.boardA, approvers.sections.value(camera), person);

    UnitMemberEditorForm form(f.production(), nullptr, member(membership));
    EXPECT_TRUE(form.roles().isChecked(RoleBox::CallSheetApprover));
    // A member who holds a role is not shown as a plain participant; that box stands for having
    // none of the others.
    EXPECT_FALSE(form.roles().isChecked(RoleBox::Participant));
    // The click changes the form alone; the role and the crew rows are checked after the save.
    EXPECT_EQ(form.roleClicked(RoleBox::StripboardApprover, true), EditorClick::Applied);
    ASSERT_TRUE(form.save(false));
    EXPECT_EQ(liveRoles(membership), 2);
    EXPECT_EQ(crewRows(approvers.sections.value(camera), person), 1);
    EXPECT_EQ(crewRows(stripboard.sections.value(camera), person), 1);
    EXPECT_EQ(crewRows(heads.sections.value(camera), person), 0);
    EXPECT_TRUE(form.stripboardApproverIsSelected());
    EXPECT_TRUE(form.callSheetApproverIsSelected());
    // Only the new stripboard row counts as a change. The call sheet row was there already, and
    // the department head strip was not touched, so the result is 1 and not 2.
    EXPECT_EQ(form.stripRowsChanged(), 1);

    // Giving up role 3 takes the rows it earned.
    UnitMemberEditorForm again(f.production(), nullptr, member(membership));
    // The second form is built after the first save and starts from the two roles stored by it, so
    // this click leaves the stripboard role as the only one.
    EXPECT_EQ(again.roleClicked(RoleBox::CallSheetApprover, false), EditorClick::Applied);
    ASSERT_TRUE(again.save(false));
    EXPECT_EQ(crewRows(approvers.sections.value(camera), person), 0);
    EXPECT_EQ(crewRows(stripboard.sections.value(camera), person), 1);
}

TEST_F(UnitMemberEditorTest, SavingWithoutARoleChangeLeavesTheCrewRows) {
    const auto approvers =
        addPlacedStrip(addGroup({kestrin::kUnitRoleCallSheetApprover}), {camera});
    const QString person = f.addParticipant(QStringLiteral("Bo"), QStringLiteral("Berg"));
    const QString membership = f.addMembership(person, f.mainUnitUUID, camera);
    // A row the rules would not give a plain member: a save without role changes keeps it.
    f.addCrew(f.boardA, approvers.sections.value(camera), person);
    UnitMemberEditorForm form(f.production(), nullptr, member(membership));
    EXPECT_TRUE(form.roles().isChecked(RoleBox::Participant));
    ASSERT_TRUE(form.save(false));
    // Bo holds no role and the strip asks for one, so working the rows out afresh would give 0
    // here. The 1 shows that Save touches crew rows only when the roles have changed.
    EXPECT_EQ(crewRows(approvers.sections.value(camera), person), 1);
}

TEST_F(UnitMemberEditorTest, FileOwnerOnDeletesTheRoles) {
    const QString person = f.addParticipant(QStringLiteral("Cleo"), QStringLiteral("Aalto"));
    const QString membership =
        f.addMembership(person, f.mainUnitUUID, camera, kestrin::kUnitRoleCallSheetApprover);
    // A second role is added so that the member has two live ones; deleting just the first would
    // leave a count of 1 below.
    f.file().execute(
        "INSERT INTO tblUnitParticipantRole (UnitParticipantRoleUUID, UnitParticipantUUID, "
        "UnitRoleType, DeletedFlag) VALUES ('extra-role', ?, 6, 0)",
        {membership});
    UnitMemberEditorForm form(f.production(), nullptr, member(membership));
    EXPECT_EQ(form.roleClicked(RoleBox::FileOwner, true), EditorClick::Applied);
    // Ticking the owner's box clears the other role boxes at once, before anything is saved.
    EXPECT_FALSE(form.roles().isChecked(RoleBox::CallSheetApprover));
    ASSERT_TRUE(form.save(false));
    EXPECT_EQ(liveRoles(membership), 0);
    // Ownership is a flag on the person, not a role row of the membership, so it is read from the
    // participant table. The helper returns the value the query selects, here the flag itself.
    EXPECT_EQ(
        f.count("SELECT FileOwnerFlag FROM tblParticipant WHERE ParticipantUUID = ?", {person}), 1);
}

// The counterpart of the test above: roles are deleted when the user ticks the owner's box, not
// whenever the saved person happens to be an owner.
TEST_F(UnitMemberEditorTest, DoneOnAFileOwnersMembershipKeepsTheRolesTheSheetDoesNotShow) {
    // The crew selection gives a file owner roles; the editor shows the owner's box alone.
    const auto approvers =
        addPlacedStrip(addGroup({kestrin::kUnitRoleCallSheetApprover}), {camera});
    const QString ownerMembership = f.addMembership(f.owner->participantUUID(), f.mainUnitUUID,
                                                    camera, kestrin::kUnitRoleCallSheetApprover);
    f.addCrew(f.boardA, approvers.sections.value(camera), f.owner->participantUUID());
    UnitMemberEditorForm form(f.production(), nullptr, member(ownerMembership));
    EXPECT_TRUE(form.roles().isChecked(RoleBox::FileOwner));
    // The role is stored but its box is not ticked, so Save must not take an unticked box as a
    // role given up. If it did, the role and the crew row would both be lost here.
    EXPECT_FALSE(form.roles().isChecked(RoleBox::CallSheetApprover));
    ASSERT_TRUE(form.save(false));
    EXPECT_EQ(liveRoles(ownerMembership), 1);
    // The row count alone would not tell which role survived, so the role is also asked for by its
    // type.
    EXPECT_TRUE(kestrin::participantUUIDHasRoleInUnitUUID(
        f.production(), f.owner->participantUUID(), f.mainUnitUUID,
        kestrin::kUnitRoleCallSheetApprover));
    EXPECT_EQ(crewRows(approvers.sections.value(camera), f.owner->participantUUID()), 1);
    EXPECT_EQ(form.stripRowsChanged(), 0);
}

TEST_F(UnitMemberEditorTest, ThePaperworkPAGetsOnlyDepartmentHeadAndParticipant) {
    const QString pa = f.addParticipant(QStringLiteral("Pia"), QStringLiteral("Pekkala"));
    // The signed-in user's own membership in this unit is what gives the right to edit; it must
    // exist before the form is built below.
    f.addMembership(pa, f.mainUnitUUID, camera, kestrin::kUnitRolePaperworkPA);
    const QString person = f.addParticipant(QStringLiteral("Dan"), QStringLiteral("Dahl"));
    const QString membership = f.addMembership(person, f.mainUnitUUID, camera);
    f.signInAs(pa);
    UnitMemberEditorForm form(f.production(), nullptr, member(membership));
    EXPECT_TRUE(form.editable());
    const std::pair<RoleBox, bool> expected[] = {
        {RoleBox::FileOwner, false},         {RoleBox::Participant, true},
        {RoleBox::ScheduleOwner, false},     {RoleBox::StripboardApprover, false},
        {RoleBox::CallSheetApprover, false}, {RoleBox::PaperworkPA, false},
        {RoleBox::DepartmentHead, false},    {RoleBox::CallSheetReviewer, false},
    };
    // Participant is ticked, so it alone stays usable.
    for (const auto& [box, enabled] : expected) {
        // The box's number is added to the message because the loop would otherwise not say which
        // box failed.
        EXPECT_EQ(form.roles().isEnabled(box), enabled) << static_cast<int>(box);
    }
    // Participant excludes the other roles, so it has to be cleared first; after that, of the two
    // boxes checked below, department head opens and schedule owner stays shut for this user.
    EXPECT_EQ(form.roleClicked(RoleBox::Participant, false), EditorClick::Applied);
    EXPECT_TRUE(form.roles().isEnabled(RoleBox::DepartmentHead));
    EXPECT_FALSE(form.roles().isEnabled(RoleBox::ScheduleOwner));
    // The form refuses the click itself and does not rely on the box being disabled in the view;
    // Revert tells the caller to put the tick back as it was.
    EXPECT_EQ(form.roleClicked(RoleBox::ScheduleOwner, true), EditorClick::Revert);
    EXPECT_EQ(form.roleClicked(RoleBox::DepartmentHead, true), EditorClick::Applied);
    ASSERT_TRUE(form.save(false));
    // The query selects the role type, so this compares the stored type with department head and
    // is not a count of rows.
    EXPECT_EQ(f.count("SELECT UnitRoleType FROM tblUnitParticipantRole WHERE UnitParticipantUUID "
                      "= ? AND DeletedFlag = 0",
                      {membership}),
              kestrin::kUnitRoleDepartmentHead);

    // Someone with no standing in the unit edits nothing.
    const QString nobody = f.addParticipant(QStringLiteral("No"), QStringLiteral("Body"));
    // This person has no membership in the unit, unlike the PA above. The form works out the
    // rights when it is built, so the sign-in comes first.
    f.signInAs(nobody);
    UnitMemberEditorForm readOnly(f.production(), nullptr, member(membership));
    EXPECT_FALSE(readOnly.editable());
    EXPECT_FALSE(readOnly.roles().isEnabled(RoleBox::DepartmentHead));
    readOnly.cancel();
}

// A production must keep at least one file owner. The same click is tried with one owner and then
// with two, and only the second may clear the flag.
TEST_F(UnitMemberEditorTest, TheLastOwnersBoxCannotBeCleared) {
    const QString ownerMembership =
        f.addMembership(f.owner->participantUUID(), f.mainUnitUUID, camera);
    {
        UnitMemberEditorForm form(f.production(), nullptr, member(ownerMembership));
        EXPECT_TRUE(form.roles().isChecked(RoleBox::FileOwner));
        // The refusal has its own result, different from Revert, so the caller can tell the last
        // owner's case from a box the user may not change.
        EXPECT_EQ(form.roleClicked(RoleBox::FileOwner, false), EditorClick::LastFileOwner);
        EXPECT_TRUE(form.roles().isChecked(RoleBox::FileOwner));
        // After the refused click the form can still be saved, and the flag stays 1.
        ASSERT_TRUE(form.save(false));
    }
    EXPECT_EQ(f.count("SELECT FileOwnerFlag FROM tblParticipant WHERE ParticipantUUID = ?",
                      {f.owner->participantUUID()}),
              1);
    // With a second owner the box may be cleared.
    const QString second = f.addParticipant(QStringLiteral("Eva"), QStringLiteral("Ek"));
    // Two people now carry the flag, so clearing the first still leaves one owner. The form of the
    // first half is gone by this point, and the one below is built with both owners stored.
    f.file().execute("UPDATE tblParticipant SET FileOwnerFlag = 1 WHERE ParticipantUUID = ?",
                     {second});
    UnitMemberEditorForm form(f.production(), nullptr, member(ownerMembership));
    EXPECT_EQ(form.roleClicked(RoleBox::FileOwner, false), EditorClick::Applied);
    ASSERT_TRUE(form.save(false));
    EXPECT_EQ(f.count("SELECT FileOwnerFlag FROM tblParticipant WHERE ParticipantUUID = ?",
                      {f.owner->participantUUID()}),
              0);
}

TEST_F(UnitMemberEditorTest, ANewPersonGetsNoRoleRowsAndAnswersEveryRole) {
    // The membership starts as a bare record with a unit and a department but no person; the
    // person is created by the save.
    auto fresh = kestrin::newUnitParticipant();
    fresh->setUnitUUID(f.mainUnitUUID);
    fresh->setDepartmentUUID(camera);
    // The file may hold role rows of other members already, so the test compares with this number
    // and not with zero.
    const qint64 rolesBefore = f.count("SELECT COUNT(*) FROM tblUnitParticipantRole");
    UnitMemberEditorForm form(f.production(), nullptr, fresh);
    EXPECT_FALSE(form.isPersonStored());
    EXPECT_TRUE(form.addToMasterShown());
    form.commitFields({QStringLiteral("Fay"),
                       QStringLiteral("Fors"),
                       {},
                       {},
                       {},
                       {},
                       {},
                       {},
                       {},
                       QStringLiteral("fay@example.com"),
                       {}},
                      -1);
    // Participant is cleared before the others are ticked, since the role boxes are not open while
    // it is on. The results of the clicks are not checked here; the answers after the save show
    // that they took effect.
    form.roleClicked(RoleBox::Participant, false);
    form.roleClicked(RoleBox::CallSheetReviewer, true);
    form.roleClicked(RoleBox::DepartmentHead, true);
    ASSERT_TRUE(form.save(false));
    // For a new person Save writes no role rows. The chosen roles are handed over by the questions
    // below, and it is up to the caller to store them.
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblUnitParticipantRole"), rolesBefore);
    EXPECT_TRUE(form.callSheetReviewerIsSelected());
    EXPECT_TRUE(form.departmentHeadIsSelected());
    EXPECT_FALSE(form.participantIsSelected());
    // The form works on the same record object it was given, so the UUID of the person created by
    // the save can be read from it here.
    const QString person = fresh->participantUUID();
    ASSERT_FALSE(person.isEmpty());
    EXPECT_EQ(f.file().queryText("SELECT LastName FROM tblParticipant WHERE ParticipantUUID = ?",
                                 {person}),
              QStringLiteral("Fors"));
}

TEST_F(UnitMemberEditorTest, ADepartmentChangeMovesCrewRowsWhereTheStripHasTheDepartment) {
    const QString group = addGroup({});
    // One strip has both departments and the other only camera, so the same change of department
    // must move one crew row and leave the other.
    const auto both = addPlacedStrip(group, {camera, sound});
    const auto cameraOnly = addPlacedStrip(group, {camera});
    const QString person = f.addParticipant(QStringLiteral("Gus"), QStringLiteral("Gran"));
    const QString membership = f.addMembership(person, f.mainUnitUUID, camera);
    f.addCrew(f.boardA, both.sections.value(camera), person);
    f.addCrew(f.boardA, cameraOnly.sections.value(camera), person);
    UnitMemberEditorForm form(f.production(), nullptr, member(membership));
    // The change is written as soon as the department is selected: all the checks below pass
    // without a call to save().
    form.selectDepartment(form.indexOfDepartment(QStringLiteral("Sound")));
    // Sound has no titles: none is chosen, nothing is read out of range.
    EXPECT_EQ(form.titleCount(), 0);
    EXPECT_EQ(form.selectedTitle(), -1);
    // Index 0 is already past the end of an empty list, so this call must do nothing.
    form.selectTitle(0);
    // On the first strip the row went from camera to sound. The second strip has no sound section
    // to take it, so Gus keeps his camera row there instead of dropping off the strip.
    EXPECT_EQ(crewRows(both.sections.value(sound), person), 1);
    EXPECT_EQ(crewRows(both.sections.value(camera), person), 0);
    EXPECT_EQ(crewRows(cameraOnly.sections.value(camera), person), 1);
    EXPECT_EQ(f.file().queryText(
                  "SELECT DepartmentUUID FROM tblUnitParticipant WHERE UnitParticipantUUID = ?",
                  {membership}),
              sound);
    form.cancel();
    // Department names are matched by case: "Sound" was found above, "sound" gives -1.
    EXPECT_EQ(form.indexOfDepartment(QStringLiteral("sound")), -1);
}

// Each action makes more than one write, and the trigger refuses a later one. ABORT in SQLite
// takes back the refused statement alone, so the expectations hold only if the editor also undoes
// the writes that went before it.
TEST_F(UnitMemberEditorTest, ARefusedWriteLeavesThePersonTheMembershipAndTheCrewRowsAsStored) {
    const auto both = addPlacedStrip(addGroup({}), {camera, sound});
    const QString person = f.addParticipant(QStringLiteral("Hal"), QStringLiteral("Holm"));
    const QString membership =
        f.addMembership(person, f.mainUnitUUID, camera, kestrin::kUnitRoleCallSheetApprover);
    f.addCrew(f.boardA, both.sections.value(camera), person);
    const struct {
        const char* name;
        // Refuses a write the action makes after its first one.
        const char* trigger;
        // Does the user's action and checks how the form reports the refusal; what is left in the
        // records and in the file is checked by the loop below.
        std::function<void(UnitMemberEditorForm&)> action;
    } cases[] = {
        {"file owner on: the person is written before the roles go",
         "CREATE TRIGGER refuse BEFORE UPDATE ON tblUnitParticipantRole BEGIN "
         "SELECT RAISE(ABORT, 'refused'); END",
         [](UnitMemberEditorForm& form) {
             // Roles are deleted by an update of their rows, which is why a trigger on UPDATE
             // stops it. A failed ASSERT leaves only this lambda, so the checks after the action
             // still run.
             ASSERT_EQ(form.roleClicked(RoleBox::FileOwner, true), EditorClick::Applied);
             EXPECT_FALSE(form.save(false));
         }},
        {"another department: the crew rows move before the membership is written",
         "CREATE TRIGGER refuse BEFORE UPDATE ON tblUnitParticipant BEGIN "
         "SELECT RAISE(ABORT, 'refused'); END",
         [](UnitMemberEditorForm& form) {
             int refusals = 0;
             // Selecting a department gives no result to test, so a refusal is reported through
             // this callback. It has to be set before the selection, and one refused change must
             // report once, not once per write.
             form.setWriteRefused([&refusals] { ++refusals; });
             form.selectDepartment(form.indexOfDepartment(QStringLiteral("Sound")));
             EXPECT_EQ(refusals, 1);
         }},
    };
    // Both cases share one person and one membership, so the checks at the end of a round also
    // make sure that the next one starts from the same state.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::forEachRefusedWrite(f.file(), c.trigger, [&] {
            // The form is built inside the lambda so that every run starts from the stored state
            // and not from ticks or a department left by an earlier form.
            UnitMemberEditorForm form(f.production(), nullptr, member(membership));
            c.action(form);
            // The objects in memory have to go back as well: a flag or department left changed
            // here would disagree with the file and could be written by a later save.
            EXPECT_EQ(form.participant()->fileOwnerFlag(), 0);
            EXPECT_EQ(form.member()->departmentUUID(), camera);
            form.cancel();
        });
        EXPECT_EQ(liveRoles(membership), 1);
        EXPECT_EQ(crewRows(both.sections.value(camera), person), 1);
        // A move undone halfway would show up as a row in both sections or in neither; together
        // with the line above this allows only the original place.
        EXPECT_EQ(crewRows(both.sections.value(sound), person), 0);
        EXPECT_EQ(f.file().queryText(
                      "SELECT DepartmentUUID FROM tblUnitParticipant WHERE UnitParticipantUUID = ?",
                      {membership}),
                  camera);
    }
}

}  // namespace
}  // namespace tarvo
