// The finders of a shoot day's scheduled crew: live rows only, matched on every key they take.

#include "kestrin/crew/scheduled_department_participant_repository.h"
#include "kestrin/crew/scheduled_department_repository.h"
#include "kestrin/crew/scheduled_participant_repository.h"

#include "support/files/production_file.h"
#include "support/files/record_keys.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

using tarvo::test::keysOf;

// Fills one production file with the calls, departments and crew rows of a shoot day, then reads
// them back through five finders. The rows are linked by key: a crew row names a scheduled
// department and a scheduled participant. Decoys such as call-2 and call-3 differ from call-1 in
// one column, so a finder that ignored that column would return an extra key. Each finder fills
// its own RetainedRecords list, and the keys are compared as ordered lists.
TEST(ScheduledCrewFinders, LiveRowsOfTheirKeys) {
    tarvo::test::ProductionFile file;
    ASSERT_TRUE(file.isOpen());
    Production& production = file.production();
    const char* call =
        "INSERT INTO tblScheduledParticipant (ScheduledParticipantUUID, "
        "StripBoardDayUUID, ParticipantUUID, DeletedFlag) VALUES (?, ?, ?, ?)";
    file.execute(call, {"call-1", "day-1", "person-1", "0"});
    // Same day and person as call-1, so DeletedFlag alone keeps it out; call-3 is live and is kept
    // out by its day alone.
    file.execute(call, {"call-2", "day-1", "person-1", "1"});
    file.execute(call, {"call-3", "day-2", "person-1", "0"});
    const char* department =
        "INSERT INTO tblScheduledDepartment (ScheduledDepartmentUUID, "
        "StripBoardDayUUID, DepartmentUUID, DeletedFlag) VALUES (?, ?, ?, ?)";
    file.execute(department, {"sd-1", "day-1", "camera", "0"});
    file.execute(department, {"sd-2", "day-1", "grip", "0"});
    file.execute(department, {"sd-3", "day-1", "sound", "1"});
    const char* row =
        "INSERT INTO tblScheduledDepartmentParticipant "
        "(ScheduledDepartmentParticipantUUID, ScheduledDepartmentUUID, "
        "ScheduledParticipantUUID, DepartmentParticipantTitleUUID, DeletedFlag) "
        "VALUES (?, ?, ?, ?, ?)";
    file.execute(row, {"row-1", "sd-1", "call-1", "operator", "0"});
    // Differs from row-1 only by title: the finder without a title returns both rows, the one with
    // a title only row-1.
    file.execute(row, {"row-2", "sd-1", "call-1", "loader", "0"});
    // Repeats row-1's three keys with DeletedFlag 1, so even the narrowest finder would return two
    // rows if it skipped the flag.
    file.execute(row, {"row-3", "sd-1", "call-1", "operator", "1"});

    RetainedRecords<ScheduledParticipant> calls(production);
    retainScheduledParticipantsForParticipantUUIDForStripBoardDayUUID(
        production, calls.list(), QStringLiteral("person-1"), QStringLiteral("day-1"));
    EXPECT_EQ(keysOf(calls), QStringList({"call-1"}));
    RetainedRecords<ScheduledDepartment> departments(production);
    retainScheduledDepartmentsForStripBoardDayUUID(production, departments.list(),
                                                   QStringLiteral("day-1"));
    EXPECT_EQ(keysOf(departments), QStringList({"sd-1", "sd-2"}));
    RetainedRecords<ScheduledDepartment> grip(production);
    retainScheduledDepartmentsForStripBoardDayUUIDForDepartmentUUID(
        production, grip.list(), QStringLiteral("day-1"), QStringLiteral("grip"));
    // sd-1 is a live row of the same day, so its absence shows that the department key is matched
    // too.
    EXPECT_EQ(keysOf(grip), QStringList({"sd-2"}));
    RetainedRecords<ScheduledDepartmentParticipant> rows(production);
    retainScheduledDepartmentParticipantsForScheduledDepartmentUUIDForScheduledParticipantUUID(
        production, rows.list(), QStringLiteral("sd-1"), QStringLiteral("call-1"));
    EXPECT_EQ(keysOf(rows), QStringList({"row-1", "row-2"}));
    RetainedRecords<ScheduledDepartmentParticipant> titled(production);
    retainScheduledDepartmentParticipantsForScheduledDepartmentUUIDForScheduledParticipantUUIDForDepartmentParticipantTitleUUID(
        production, titled.list(), QStringLiteral("sd-1"), QStringLiteral("call-1"),
        QStringLiteral("operator"));
    EXPECT_EQ(keysOf(titled), QStringList({"row-1"}));
}

}  // namespace
}  // namespace kestrin
