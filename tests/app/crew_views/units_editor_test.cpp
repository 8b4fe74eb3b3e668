// The units window's rules on real production files: the crew search over "Last, First", the
// role filters (a reviewer-only member counts as a department participant), renames refused for
// another unit's name in any case, a new unit made by a schedule owner, member removal and the
// reorder within a title.

#include "app/crew_views/units_editor.h"
#include "kestrin/calendar/unit_role_queries.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/records/participant.h"
#include "support/files/crew_file.h"
#include "support/files/strips_fixture.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

// Each test gets its own crew file with one department, one title and three members, and drives
// the editor without a window: pick a unit, set a filter, refresh, then read the rows. Filters and
// search text are set before a refresh and read after it. What the editor writes is checked by SQL
// on the file, so a change held only in memory would fail. The last test stands outside the
// fixture, because it needs calendar phases and a second person to sign in as.
class UnitsEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The three share unit, department and title and differ in order number and role. Orders
        // 1, 2, 3 list them as Smith, Berg, Aalto, which is not alphabetical, so a list sorted by
        // name would show up.
        unit = crew.mainUnitUUID();
        camera = crew.addDepartment(QStringLiteral("Camera Crew"), 1);
        operatorTitle = crew.addTitle(camera, QStringLiteral("Operator"), 1);
        anna = crew.addParticipant(QStringLiteral("Anna"), QStringLiteral("Smith"));
        bo = crew.addParticipant(QStringLiteral("Bo"), QStringLiteral("Berg"));
        cleo = crew.addParticipant(QStringLiteral("Cleo"), QStringLiteral("Aalto"));
        annaMember = crew.addMembership(anna, unit, camera, operatorTitle, 1);
        boMember = crew.addMembership(bo, unit, camera, operatorTitle, 2);
        // Reviewer is the one role Bo gets, so he must appear under two filters: the reviewers and
        // the department's participants.
        crew.addRole(boMember, kestrin::kUnitRoleCallSheetReviewer);
        const QString cleoMember = crew.addMembership(cleo, unit, camera, operatorTitle, 3);
        crew.addRole(cleoMember, kestrin::kUnitRoleDepartmentHead);
        // The owner is signed in before a test builds its editor; the rename and removal tests
        // expect what an owner may do.
        crew.production().setCurrentUser(
            kestrin::getRecordForUUID<kestrin::Participant>(crew.production(), crew.ownerUUID()));
    }

    // Finds the unit by UUID because its index depends on the order of the units. The units are
    // read from the file first, so one added just before is found too. The fatal assertion ends
    // this helper, not the test that called it.
    void selectUnit(UnitsEditor& editor, const QString& unitUUID) {
        editor.refreshUnits();
        for (int i = 0; i < editor.unitCount(); ++i) {
            if (editor.units()[static_cast<size_t>(i)]->unitUUID() == unitUUID) {
                editor.setSelectedUnitIndex(i);
            }
        }
        ASSERT_TRUE(editor.selectedUnit());
    }

    // The members listed, by last name.
    QStringList memberNames(const UnitsEditor& editor) {
        QStringList names;
        for (int row = 0; row < editor.rowCount(); ++row) {
            // A department row has no participant and is skipped, so the result holds people in
            // row order.
            if (const auto participant = editor.participantOfRow(row)) {
                names.append(participant->lastName());
            }
        }
        return names;
    }

    test::CrewFile crew;
    QString unit;
    QString camera;
    QString operatorTitle;
    QString anna;
    QString bo;
    QString cleo;
    // These name membership rows, not people: the SQL on tblUnitParticipant needs them, while anna
    // and bo match a row's participantUUID and the drag text.
    QString annaMember;
    QString boMember;
};

// The text searched is "Smith, Anna" with letter case ignored. "SMITH, A" runs across the comma
// and matches; "anna s" would match only a name written first name first, so it finds nobody.
TEST_F(UnitsEditorTest, SearchReadsLastNameCommaFirstName) {
    UnitsEditor editor(crew.production());
    selectUnit(editor, unit);
    editor.setDepartmentFilter(editor.departmentFilterItemOfText(QStringLiteral("Camera Crew")));
    struct Case {
        const char* search;
        QStringList expected;
    };
    // The empty search comes last, after one that left no members, so it also shows that clearing
    // the text brings all three back.
    const Case cases[] = {
        {"smi", {QStringLiteral("Smith")}},
        {"SMITH, A", {QStringLiteral("Smith")}},
        {"anna s", {}},
        {"", {QStringLiteral("Smith"), QStringLiteral("Berg"), QStringLiteral("Aalto")}},
    };
    for (const Case& c : cases) {
        editor.setSearchText(QString::fromUtf8(c.search));
        editor.refreshParticipants();
        EXPECT_EQ(memberNames(editor), c.expected) << c.search;
    }
}

// Smith has no role and Berg only reviews, so both are participants; Aalto heads the department
// and is left out of them. Nobody here is a schedule owner.
TEST_F(UnitsEditorTest, RoleFiltersListTheirMembers) {
    UnitsEditor editor(crew.production());
    selectUnit(editor, unit);
    editor.setDepartmentFilter(editor.departmentFilterItemOfText(QStringLiteral("Camera Crew")));
    struct Case {
        CrewRoleFilter filter;
        QStringList expected;
    };
    const Case cases[] = {
        {CrewRoleFilter::DepartmentParticipants, {QStringLiteral("Smith"), QStringLiteral("Berg")}},
        {CrewRoleFilter::CallSheetReviewers, {QStringLiteral("Berg")}},
        {CrewRoleFilter::DepartmentHeads, {QStringLiteral("Aalto")}},
        {CrewRoleFilter::ScheduleOwners, {}},
    };
    for (const Case& c : cases) {
        editor.setRoleFilter(c.filter);
        editor.refreshParticipants();
        EXPECT_EQ(memberNames(editor), c.expected) << static_cast<int>(c.filter);
        // Only the filtered department's group row heads the list.
        ASSERT_GE(editor.rowCount(), 1);
        EXPECT_TRUE(editor.rows().front().isDepartment());
        // The number on the group row counts the members that pass the filter, 2, 1, 1 and 0
        // through the cases, not the department's three.
        EXPECT_EQ(editor.memberCountOfDepartmentRow(0), c.expected.size());
    }
    // The lookup minds letter case and gives -1 for a text it doesn't have; item 0 stands for all
    // departments.
    EXPECT_EQ(editor.departmentFilterItemOfText(QStringLiteral("camera crew")), -1);
    EXPECT_EQ(editor.departmentFilterItemOfText(QStringLiteral("All Departments")), 0);
}

// The list reads the unit's live memberships again at each refresh: one soft-deleted in the file
// since the last refresh goes, and another unit's member of the same department never shows.
TEST_F(UnitsEditorTest, RefreshListsOnlyTheUnitsLiveMembers) {
    const QString second = crew.addUnit(QStringLiteral("Second Unit"), 2);
    const QString dana = crew.addParticipant(QStringLiteral("Dana"), QStringLiteral("Dahl"));
    // Dana has the same department, title and order number as Anna, so the unit alone keeps her
    // out of the first list.
    crew.addMembership(dana, second, camera, operatorTitle, 1);
    UnitsEditor editor(crew.production());
    selectUnit(editor, unit);
    editor.setDepartmentFilter(editor.departmentFilterItemOfText(QStringLiteral("Camera Crew")));
    editor.refreshParticipants();
    EXPECT_EQ(memberNames(editor), (QStringList{QStringLiteral("Smith"), QStringLiteral("Berg"),
                                                QStringLiteral("Aalto")}));
    // The flag is set in the file behind the editor's back; the next refresh has to notice it.
    crew.markDeleted("tblUnitParticipant", "UnitParticipantUUID", boMember);
    editor.refreshParticipants();
    EXPECT_EQ(memberNames(editor), (QStringList{QStringLiteral("Smith"), QStringLiteral("Aalto")}));
    selectUnit(editor, second);
    editor.refreshParticipants();
    EXPECT_EQ(memberNames(editor), QStringList{QStringLiteral("Dahl")});
}

TEST_F(UnitsEditorTest, AnotherUnitsNameInOtherCaseIsRefused) {
    crew.addUnit(QStringLiteral("Second Unit"), 5);
    UnitsEditor editor(crew.production());
    selectUnit(editor, unit);
    const QString before = editor.selectedUnit()->title();
    QString takenBy;
    // The name handed back is the other unit's as stored, "Second Unit", not as typed, so a
    // message can quote it. The pointer may be left out, as the calls below do.
    EXPECT_EQ(editor.renameSelectedUnit(QStringLiteral("SECOND unit"), &takenBy),
              UnitsEditor::RenameResult::Taken);
    EXPECT_EQ(takenBy, QStringLiteral("Second Unit"));
    // The unit's own name in capitals is neither taken nor a rename: the unit itself must not
    // count as the holder of its name.
    EXPECT_EQ(editor.renameSelectedUnit(before.toUpper()), UnitsEditor::RenameResult::Unchanged);
    EXPECT_EQ(editor.renameSelectedUnit(QStringLiteral("Splinter Unit")),
              UnitsEditor::RenameResult::Renamed);
    EXPECT_EQ(crew.file().queryText("SELECT Title FROM tblUnit WHERE UnitUUID = ?", {unit}),
              QStringLiteral("Splinter Unit"));
}

TEST_F(UnitsEditorTest, RemovingAMemberTakesItsRolesAndLeavesTheOthers) {
    UnitsEditor editor(crew.production());
    selectUnit(editor, unit);
    editor.refreshParticipants();
    // Bo is looked up by UUID, since no department filter is set and his row number depends on the
    // groups above him.
    int boRow = -1;
    for (int row = 0; row < editor.rowCount(); ++row) {
        if (const auto participant = editor.participantOfRow(row);
            participant && participant->participantUUID() == bo) {
            boRow = row;
        }
    }
    ASSERT_GE(boRow, 0);
    EXPECT_TRUE(editor.crewButtons({boRow}).deleteShown);
    EXPECT_EQ(editor.allowedSelection({boRow}), QList<int>{boRow});
    EXPECT_EQ(editor.removeMembersOfRows({boRow}), 1);
    // Removal is a soft delete: the row stays with its flag at 1. Reading the flag tells this
    // apart from a row that is gone.
    EXPECT_EQ(crew.count("SELECT DeletedFlag FROM tblUnitParticipant WHERE UnitParticipantUUID = ?",
                         {boMember}),
              1);
    // Bo's reviewer role from SetUp has to be flagged along with him, or a live role would point
    // to a removed member.
    EXPECT_EQ(
        crew.count("SELECT COUNT(*) FROM tblUnitParticipantRole WHERE UnitParticipantUUID = ? "
                   "AND DeletedFlag = 0",
                   {boMember}),
        0);
    // No refresh is called here: removing members must rebuild the rows by itself.
    EXPECT_FALSE(memberNames(editor).contains(QStringLiteral("Berg")));
    EXPECT_TRUE(memberNames(editor).contains(QStringLiteral("Smith")));
}

TEST_F(UnitsEditorTest, MembersOfOneTitleSwappedReadOrdersOneAndTwo) {
    UnitsEditor editor(crew.production());
    selectUnit(editor, unit);
    editor.setDepartmentFilter(editor.departmentFilterItemOfText(QStringLiteral("Camera Crew")));
    editor.refreshParticipants();
    ASSERT_EQ(memberNames(editor), (QStringList{QStringLiteral("Smith"), QStringLiteral("Berg"),
                                                QStringLiteral("Aalto")}));
    // Row 0 is the department, so rows 1 to 3 are Smith, Berg and Aalto, and row 2 drags Berg.
    ASSERT_TRUE(editor.mayDragRow(2));
    const QString text = editor.dragText(2);
    EXPECT_TRUE(text.startsWith(QStringLiteral("UnitParticipant:") + bo));
    // Row 0 would put him above his department and row 2 is where he already is, so both are
    // refused; row 1, Smith's place, is taken.
    EXPECT_FALSE(editor.acceptsDrop({text}, 0, {2, 0}));
    EXPECT_FALSE(editor.acceptsDrop({text}, 2, {2, 0}));
    ASSERT_TRUE(editor.acceptsDrop({text}, 1, {2, 0}));
    editor.drop({text}, 1);
    const char* order =
        "SELECT CallSheetSortOrder FROM tblUnitParticipant WHERE UnitParticipantUUID = ?";
    // The drop renumbers the title's members in the file: Berg goes from 2 to 1 and Smith from 1
    // to 2.
    EXPECT_EQ(crew.count(order, {boMember}), 1);
    EXPECT_EQ(crew.count(order, {annaMember}), 2);
}

TEST(UnitsEditorNewUnitTest, AScheduleOwnersNewUnitHasTheirCrewRecordAndACalendarPerPhase) {
    test::StripsFixture strips;
    const QString camera = strips.addDepartment(QStringLiteral("Camera"), 1);
    const QString scheduler = strips.addParticipant(QStringLiteral("Sini"), QStringLiteral("Salo"));
    strips.addMembership(scheduler, strips.mainUnitUUID, camera, kestrin::kUnitRoleScheduleOwner);
    // Signing in comes before the editor is made, so that its buttons and the new unit go by the
    // schedule owner.
    strips.signInAs(scheduler);
    UnitsEditor editor(strips.production());
    editor.refreshUnits();
    const int unitsBefore = editor.unitCount();
    EXPECT_TRUE(editor.unitButtons().addShown);
    const kestrin::UnitPtr added = editor.addUnit();
    ASSERT_TRUE(added);
    EXPECT_EQ(editor.unitCount(), unitsBefore + 1);
    EXPECT_EQ(editor.selectedUnit(), added);
    const QString unitUUID = added->unitUUID();
    EXPECT_EQ(strips.count("SELECT COUNT(*) FROM tblUnitParticipant WHERE UnitUUID = ? AND "
                           "DeletedFlag = 0",
                           {unitUUID}),
              1);
    // The comparison itself is selected and gives 1 when the unit's member is the scheduler. The
    // count above has shown there is one live member to compare.
    EXPECT_EQ(strips.count("SELECT ParticipantUUID = ? FROM tblUnitParticipant WHERE UnitUUID = ?",
                           {scheduler, unitUUID}),
              1);
    // GROUP_CONCAT folds the live role types of the unit's crew into one value, compared with the
    // schedule owner's type.
    EXPECT_EQ(strips.count("SELECT GROUP_CONCAT(r.UnitRoleType) FROM tblUnitParticipantRole r JOIN "
                           "tblUnitParticipant m ON m.UnitParticipantUUID = r.UnitParticipantUUID "
                           "WHERE m.UnitUUID = ? AND r.DeletedFlag = 0",
                           {unitUUID}),
              kestrin::kUnitRoleScheduleOwner);
    // The expected number of calendars is read from the file, and it must be above 0: with no
    // phases the comparison below would pass as 0 = 0.
    const qint64 phases =
        strips.count("SELECT COUNT(*) FROM tblCalendarPhase WHERE DeletedFlag = 0");
    ASSERT_GT(phases, 0);
    EXPECT_EQ(strips.count("SELECT COUNT(*) FROM tblUnitCalendar WHERE UnitUUID = ? AND "
                           "DeletedFlag = 0",
                           {unitUUID}),
              phases);

    // The file owner's new unit has no crew.
    strips.signInAs(strips.owner->participantUUID());
    // The same editor is used again, so addUnit has to look at who is signed in at the time of the
    // call.
    const kestrin::UnitPtr ownersUnit = editor.addUnit();
    ASSERT_TRUE(ownersUnit);
    // Unlike the query for the scheduler's unit, this one doesn't look at DeletedFlag, so a crew
    // record added and then soft-deleted would fail too.
    EXPECT_EQ(strips.count("SELECT COUNT(*) FROM tblUnitParticipant WHERE UnitUUID = ?",
                           {ownersUnit->unitUUID()}),
              0);
}

}  // namespace
}  // namespace tarvo
