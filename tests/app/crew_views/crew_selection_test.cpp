// The crew selection and the adding of its picks to a unit, on a real production file with placed
// strips: the name search, the department choice that clears the title, Save's checks, and the
// crew rows the new members get (by the strips' group roles, never on banners, once per person on
// a strip department).

#include "app/crew_views/crew_selection.h"
#include "app/crew_views/selected_crew_writer.h"
#include "crew_strips_fixture.h"
#include "kestrin/calendar/unit_role_queries.h"
#include "kestrin/crew/crew_changes.h"
#include "kestrin/records/participant.h"
#include "support/files/master_file.h"
#include "support/signal_recorder.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

// Drives a UnitCrewSelection without any widgets, then hands its participants to
// addSelectedCrewToUnit and reads the resulting rows back from the production file. The
// constructor puts two people and two camera titles into the file before each test body, so a
// selection made in a test already lists them. Entries are handed out by pointer, so what a test
// sets on one is what validate and the writer later see. The tests that save go in the order a
// sheet would: find the entry, mark it selected, give it a title, validate, write.
class CrewSelectionTest : public test::CrewStripsTest {
protected:
    CrewSelectionTest() {
        grip = f.addParticipant(QStringLiteral("Anna"), QStringLiteral("Smith"));
        f.addParticipant(QStringLiteral("Bo"), QStringLiteral("Berg"));
        operatorTitle = addTitle(camera, QStringLiteral("Operator"), 1);
        assistantTitle = addTitle(camera, QStringLiteral("Assistant"), 2);
    }

    // The key is the lower-cased title, so "Operator" is stored under "operator". Two titles with
    // the same text would get the same key, even in different departments, so keep the texts
    // distinct within a test.
    QString addTitle(const QString& department, const QString& title, qint64 sortOrder) {
        const QString key = title.toLower();
        f.file().execute(
            "INSERT INTO tblDepartmentParticipantTitle (DepartmentParticipantTitleUUID, "
            "DeletedFlag, DepartmentUUID, Title, SortOrder, AboveTheLineFlag) "
            "VALUES (?, 0, ?, ?, ?, 0)",
            {key, department, title, QString::number(sortOrder)});
        return key;
    }

    // A person who is not listed gives a negative row, which is recorded as a failure and returned
    // as null. EXPECT is used because ASSERT cannot leave a function that returns a value, so a
    // caller has to check the pointer before using it.
    SelectParticipantForUnitPtr entryOf(UnitCrewSelection& selection, const QString& person) {
        const int row = selection.rowOfParticipantUUID(person);
        EXPECT_GE(row, 0);
        return row < 0 ? nullptr : selection.participants()[static_cast<size_t>(row)];
    }

    QString grip;
    QString operatorTitle;
    QString assistantTitle;
};

TEST_F(CrewSelectionTest, SearchAndDepartmentChoice) {
    UnitCrewSelection selection(f.production(), nullptr, f.mainUnitUUID, camera);
    // The return value tells whether the search text changed: the first "SMI" does, the same text
    // again does not, and clearing it does. The match ignores case and works on part of a name, so
    // "SMI" finds Smith.
    EXPECT_TRUE(selection.applySearchText(QStringLiteral("SMI")));
    ASSERT_EQ(selection.participants().size(), 1u);
    EXPECT_EQ(selection.participants().front()->fullName(), QStringLiteral("Anna Smith"));
    EXPECT_FALSE(selection.applySearchText(QStringLiteral("SMI")));
    EXPECT_TRUE(selection.applySearchText(QString()));
    // A lower bound, because the base fixture has people of its own beside Anna and Bo.
    EXPECT_GE(selection.participants().size(), 3u);

    const auto entry = entryOf(selection, grip);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->departmentUUID, camera);
    EXPECT_TRUE(entry->roles.isChecked(RoleBox::Participant));
    selection.chooseTitle(*entry, operatorTitle);
    // Choosing the department the entry already has must keep the title. Only the change to sound
    // clears it, since a title belongs to one department.
    selection.chooseDepartment(*entry, camera);
    EXPECT_EQ(entry->titleUUID, operatorTitle);
    selection.chooseDepartment(*entry, sound);
    EXPECT_TRUE(entry->titleUUID.isEmpty());

    const auto titles = selection.titlesOfDepartment(camera);
    ASSERT_EQ(titles.size(), 2u);
    // Sort order decides here, not the alphabet, which would put Assistant before Operator.
    EXPECT_EQ(titles.front()->title(), QStringLiteral("Operator"));
    EXPECT_TRUE(selection.titlesOfDepartment(sound).empty());
}

// A person made in the unit member editor is listed picked, with the editor's department, title
// and six role flags; the reviewer box starts off.
TEST_F(CrewSelectionTest, ANewMembersEntryTakesTheEditorsChoicesButNotTheReviewer) {
    UnitCrewSelection selection(f.production(), nullptr, f.mainUnitUUID, camera);
    RoleSelection roles(false);
    roles.setChecked(RoleBox::DepartmentHead, true);
    roles.setChecked(RoleBox::CallSheetApprover, true);
    // Ticked on purpose: with the box off in the editor's roles, the check below could not tell a
    // dropped reviewer from one that was never chosen.
    roles.setChecked(RoleBox::CallSheetReviewer, true);
    const auto person = kestrin::getRecordForUUID<kestrin::Participant>(f.production(), grip);
    const auto entry = selection.entryForNewMember(person, sound, operatorTitle, roles);
    EXPECT_TRUE(entry->selected);
    EXPECT_TRUE(entry->addAsStripsParticipant);
    EXPECT_EQ(entry->departmentUUID, sound);
    EXPECT_EQ(entry->titleUUID, operatorTitle);
    EXPECT_TRUE(entry->roles.isChecked(RoleBox::DepartmentHead));
    EXPECT_TRUE(entry->roles.isChecked(RoleBox::CallSheetApprover));
    EXPECT_FALSE(entry->roles.isChecked(RoleBox::CallSheetReviewer));
    // A listed entry starts with Participant on, so finding it off shows that the editor's roles
    // replace that default instead of being added to it.
    EXPECT_FALSE(entry->roles.isChecked(RoleBox::Participant));
}

TEST_F(CrewSelectionTest, SaveChecksThePickedRowsInListOrder) {
    const QString existing = f.addParticipant(QStringLiteral("Cleo"), QStringLiteral("Aalto"));
    const QString membership = f.addMembership(existing, f.mainUnitUUID, camera);
    // Gives the membership the Operator title, so the first case repeats person, department and
    // title exactly. The last case differs in the title alone and must pass.
    f.file().execute(
        "UPDATE tblUnitParticipant SET DepartmentParticipantTitleUUID = ? WHERE "
        "UnitParticipantUUID = ?",
        {operatorTitle, membership});
    UnitCrewSelection selection(f.production(), nullptr, f.mainUnitUUID, camera);
    const auto entry = entryOf(selection, existing);
    ASSERT_TRUE(entry);
    struct Case {
        const char* name;
        QString department;
        QString title;
        bool anyRole;
        const char* problem;  // "" for none
    };
    // The second row lacks both department and title and expects the department message, which
    // fixes the order of those two checks. The other refused rows break one rule each.
    const Case cases[] = {
        {"already there with that title", camera, operatorTitle, true,
         "This person is already in the selected department with that title for this unit."},
        {"no department", QString(), QString(), true,
         "Be sure to select the Department for all selected crew."},
        {"no title", camera, QString(), true, "Be sure to select the Title for all selected crew."},
        {"no role", camera, assistantTitle, false,
         "Be sure to select the Role for all selected crew."},
        {"another title of the department", camera, assistantTitle, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round sets the pick, department, title and roles anew on the same entry, so no case
        // inherits a value from the one before it.
        entry->selected = true;
        entry->departmentUUID = c.department;
        entry->titleUUID = c.title;
        entry->roles = RoleSelection(false);
        entry->roles.setChecked(RoleBox::Participant, c.anyRole);
        const auto problem = selection.validate();
        if (*c.problem == '\0') {
            EXPECT_FALSE(problem);
        } else {
            ASSERT_TRUE(problem);
            EXPECT_EQ(problem->message, QString::fromUtf8(c.problem));
            EXPECT_EQ(problem->row, selection.rowOfParticipantUUID(existing));
            // The no-role case is the one with anyRole false, so the flag can be worked out from
            // it: true there, false for the other refusals.
            EXPECT_EQ(problem->aboutRoles, !c.anyRole);
        }
    }
}

TEST_F(CrewSelectionTest, APersonWithoutRoleLandsOnlyOnStripsWhoseGroupHasNoRoles) {
    // Four strips, each testing one rule. Camera on the open strip and camera on the non-scene
    // strip should get a row, which makes the two expected below. The approvers' group asks for a
    // role, the banner takes no crew, and sound is not the member's department.
    const auto open = addPlacedStrip(addGroup({}), {camera});
    const auto approvers =
        addPlacedStrip(addGroup({kestrin::kUnitRoleCallSheetApprover}), {camera});
    const auto banner = addPlacedStrip(addGroup({}), {camera}, /*stripType=*/2);
    const auto nonScene = addPlacedStrip(addGroup({}), {camera, sound}, /*stripType=*/3);
    UnitCrewSelection selection(f.production(), nullptr, f.mainUnitUUID, camera);
    const auto entry = entryOf(selection, grip);
    ASSERT_TRUE(entry);
    entry->selected = true;
    selection.chooseTitle(*entry, operatorTitle);
    ASSERT_FALSE(selection.validate());

    // Set up before the write, so that it hears the signals the write sends.
    test::SignalRecorder<kestrin::CrewChanges, const QString&> assignments{
        f.production().changes<kestrin::CrewChanges>(),
        &kestrin::CrewChanges::unitParticipantChanged};
    const SelectedCrewWrites writes =
        addSelectedCrewToUnit(f.production(), nullptr, selection.participants(), f.mainUnitUUID);
    ASSERT_TRUE(writes.written);
    EXPECT_EQ(writes.members, 1);
    EXPECT_EQ(writes.stripRows, 2);
    // Each crew row put on a strip is told once, for the unit shown.
    EXPECT_EQ(assignments.count(), 2);
    EXPECT_EQ(assignments.countOf(f.mainUnitUUID), 2);
    EXPECT_EQ(crewRows(open.sections.value(camera), grip), 1);
    EXPECT_EQ(crewRows(nonScene.sections.value(camera), grip), 1);
    EXPECT_EQ(crewRows(nonScene.sections.value(sound), grip), 0);
    EXPECT_EQ(crewRows(approvers.sections.value(camera), grip), 0);
    EXPECT_EQ(crewRows(banner.sections.value(camera), grip), 0);
    // The entry still has its default Participant tick, yet no role row is stored: being a plain
    // participant is the absence of roles in the file.
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblUnitParticipantRole r JOIN tblUnitParticipant m ON "
                      "m.UnitParticipantUUID = r.UnitParticipantUUID WHERE m.ParticipantUUID = ?",
                      {grip}),
              0);
}

TEST_F(CrewSelectionTest, ASecondTitleOfTheSameDepartmentGetsNoSecondCrewRow) {
    const auto open = addPlacedStrip(addGroup({}), {camera});
    const auto approvers =
        addPlacedStrip(addGroup({kestrin::kUnitRoleCallSheetApprover}), {camera});
    // Builds a new selection for each call, so the second one starts from the file as the first
    // save left it, as reopening the sheet would.
    const auto add = [&](const QString& title, bool approver) {
        UnitCrewSelection selection(f.production(), nullptr, f.mainUnitUUID, camera);
        const auto entry = entryOf(selection, grip);
        entry->selected = true;
        selection.chooseTitle(*entry, title);
        if (approver) {
            // Participant goes off first, because the approver box cannot be used while it is on.
            selection.roleClicked(*entry, RoleBox::Participant, false);
            selection.roleClicked(*entry, RoleBox::CallSheetApprover, true);
        }
        EXPECT_FALSE(selection.validate());
        return addSelectedCrewToUnit(f.production(), nullptr, selection.participants(),
                                     f.mainUnitUUID);
    };
    EXPECT_EQ(add(operatorTitle, false).stripRows, 1);
    const SelectedCrewWrites second = add(assistantTitle, true);
    ASSERT_TRUE(second.written);
    EXPECT_EQ(second.members, 1);
    // The approver role earns the approvers' strip; the open strip keeps its one row.
    EXPECT_EQ(second.stripRows, 1);
    EXPECT_EQ(crewRows(open.sections.value(camera), grip), 1);
    EXPECT_EQ(crewRows(approvers.sections.value(camera), grip), 1);
    // Each title is a membership of its own, so the person has two live ones although the open
    // strip shows them once.
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblUnitParticipant WHERE ParticipantUUID = ? AND "
                      "DeletedFlag = 0",
                      {grip}),
              2);
}

TEST_F(CrewSelectionTest, SavedPeopleJoinOnceTheLockIsOpened) {
    test::MasterFile master;
    // Sara exists in the master file alone, so she can reach the production's tables only through
    // the write below.
    master.execute(
        "INSERT INTO tblMasterParticipant (MasterParticipantUUID, DeletedFlag, FirstName, "
        "LastName) VALUES ('saved-1', 0, 'Sara', 'Smithson')");
    UnitCrewSelection selection(f.production(), &master.masterData(), f.mainUnitUUID, camera);
    selection.applySearchText(QStringLiteral("smith"));
    EXPECT_EQ(selection.participants().size(), 1u);
    selection.setIncludeSaved(true);
    // The search stays in force when the lock opens: "smith" matches Anna Smith and also the start
    // of Smithson.
    ASSERT_EQ(selection.participants().size(), 2u);
    const auto saved = entryOf(selection, QStringLiteral("saved-1"));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->participantSource, SelectParticipantForUnit::kSavedParticipant);
    saved->selected = true;
    selection.chooseTitle(*saved, operatorTitle);
    // The writer gets the master data too, since it has to bring the saved person into the
    // production. She keeps her key, which is how the query below finds her.
    const SelectedCrewWrites writes = addSelectedCrewToUnit(
        f.production(), &master.masterData(), selection.participants(), f.mainUnitUUID);
    ASSERT_TRUE(writes.written);
    EXPECT_EQ(f.file().queryText("SELECT LastName FROM tblParticipant WHERE ParticipantUUID = "
                                 "'saved-1' AND DeletedFlag = 0"),
              QStringLiteral("Smithson"));
    selection.setIncludeSaved(false);
    // Back to one row, even though 'saved-1' now has a row in the production as well.
    EXPECT_EQ(selection.participants().size(), 1u);
}

}  // namespace
}  // namespace tarvo
