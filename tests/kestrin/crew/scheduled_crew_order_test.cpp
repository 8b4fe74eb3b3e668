// The call-sheet orders of a shoot day's crew on real files: departments by their sort order,
// assignments by department, title and the crew member's place, rows whose department or title
// is gone last.

#include "kestrin/crew/scheduled_department_participant_repository.h"
#include "kestrin/crew/scheduled_department_repository.h"
#include "kestrin/crew/scheduled_participant_repository.h"
#include "kestrin/records/participant.h"
#include "support/files/production_file.h"
#include "support/files/record_keys.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

using tarvo::test::keysOf;
using tarvo::test::ProductionFile;

// Sets up one shoot day with four scheduled departments and three crew calls, and checks the
// orders a call sheet lists them in. SetUp runs before each test on a new file; the tests add
// assignments through assign() and then read and sort them. The sorts look up departments, titles
// and people by key, so the fixture includes keys whose row is deleted or absent to show where
// such rows land. The comparisons answer -1, 0 or 1 for their first record against the second.
class CrewOrderDay : public ::testing::Test {
protected:
    void SetUp() override {
        // 'camera' and 'sound' tie at 2. 'gone' has the lowest order, 0, and would lead the list
        // if its deleted row were still read.
        m_file.execute(
            "INSERT INTO tblDepartment (DepartmentUUID, Title, SortOrder, DeletedFlag) VALUES "
            "('camera', 'Camera', 2, 0), ('grip', 'Grip', 1, 0), ('sound', 'Sound', 2, 0), "
            "('gone', 'Gone', 0, 1)");
        m_file.execute(
            "INSERT INTO tblScheduledDepartment (ScheduledDepartmentUUID, StripBoardDayUUID, "
            "DepartmentUUID) VALUES ('sd-camera', 'day', 'camera'), ('sd-gone', 'day', 'gone'), "
            "('sd-grip', 'day', 'grip'), ('sd-sound', 'day', 'sound')");
        m_file.execute(
            "INSERT INTO tblDepartmentParticipantTitle (DepartmentParticipantTitleUUID, "
            "DepartmentUUID, Title, SortOrder) VALUES ('operator', 'camera', 'Operator', 1), "
            "('loader', 'camera', 'Loader', 2), ('key-grip', 'grip', 'Key Grip', 1)");
        m_file.execute(
            "INSERT INTO tblParticipant (ParticipantUUID, LastName, FirstName, FileCreatorFlag) "
            "VALUES ('p-berg', 'berg', 'Ann', 0), ('p-aalto', 'Aalto', 'Bo', 0)");
        // 'ghost' is a live call whose person, 'p-none', has no row.
        m_file.execute(
            "INSERT INTO tblScheduledParticipant (ScheduledParticipantUUID, StripBoardDayUUID, "
            "ParticipantUUID) VALUES ('berg', 'day', 'p-berg'), ('aalto', 'day', 'p-aalto'), "
            "('ghost', 'day', 'p-none')");
    }
    // Stores the keys as given without looking them up, so a test can name a title that does not
    // exist. The columns left out keep the table's defaults.
    void assign(const QString& key, const QString& department, const QString& crewCall,
                const QString& title) {
        m_file.execute(
            "INSERT INTO tblScheduledDepartmentParticipant "
            "(ScheduledDepartmentParticipantUUID, ScheduledDepartmentUUID, "
            "ScheduledParticipantUUID, DepartmentParticipantTitleUUID) "
            "VALUES (?, ?, ?, ?)",
            {key, department, crewCall, title});
    }
    Production& production() { return m_file.production(); }
    // The camera department's assignments in the call sheet's department, title and name order.
    QStringList sortedCameraAssignments() {
        // Starts from an empty list and reads the rows anew, so a second call shows what was saved
        // since the first.
        RetainedRecords<ScheduledDepartmentParticipant> camera(production());
        retainScheduledDepartmentParticipantsForScheduledDepartmentUUID(
            production(), camera.list(), QStringLiteral("sd-camera"));
        sortScheduledDepartmentParticipantsByDepartmentTitleSortOrder(production(), camera.list());
        return keysOf(camera.list());
    }

    ProductionFile m_file;
};

TEST_F(CrewOrderDay, DepartmentsListInSortOrderWithAMissingOneLast) {
    RetainedRecords<ScheduledDepartment> departments(production());
    retainScheduledDepartmentsForStripBoardDayUUID(production(), departments.list(),
                                                   QStringLiteral("day"));
    sortScheduledDepartmentsByDepartmentCallSheetOrder(production(), departments.list());
    // Grip has order 1, Camera and Sound share 2, and the department that is deleted goes last
    // despite its 0.
    EXPECT_EQ(keysOf(departments.list()),
              QStringList({"sd-grip", "sd-camera", "sd-sound", "sd-gone"}));
    // The indexes refer to the sorted list: 1 is sd-camera and 2 is sd-sound, whose equal orders
    // give 0 with no further tie-break.
    EXPECT_EQ(sortByDepartmentCallSheetOrder(production(), *departments[1], *departments[2]), 0);
    EXPECT_EQ(sortByDepartmentCallSheetOrder(production(), *departments[3], *departments[0]), 1);
    // Swapping the records flips the sign, so a missing department goes last from whichever side
    // it is compared.
    EXPECT_EQ(sortByDepartmentCallSheetOrder(production(), *departments[0], *departments[3]), -1);
    EXPECT_EQ(getScheduledDepartmentForStripBoardDayUUIDForDepartmentUUID(
                  production(), QStringLiteral("day"), QStringLiteral("grip"))
                  ->key(),
              QStringLiteral("sd-grip"));
}

TEST_F(CrewOrderDay, AssignmentsListByDepartmentTitleAndPlaceAndNeverTie) {
    assign("a-loader", "sd-camera", "berg", "loader");
    assign("a-op-berg", "sd-camera", "berg", "operator");
    assign("a-op-aalto", "sd-camera", "aalto", "operator");
    assign("a-grip", "sd-grip", "aalto", "key-grip");
    // Both the title and the person are missing here, yet the row must still be listed.
    assign("a-untitled", "sd-camera", "ghost", "no-title");
    assign("a-gone", "sd-gone", "berg", "operator");

    // Same title: last names ignoring case; a title that is gone last.
    EXPECT_EQ(sortedCameraAssignments(),
              QStringList({"a-op-aalto", "a-op-berg", "a-loader", "a-untitled"}));

    RetainedRecords<ScheduledDepartmentParticipant> all(production());
    for (const char* department : {"sd-camera", "sd-grip", "sd-gone"}) {
        // The finder adds to the list it is given: three calls on the same list gather the six
        // assignments of the three departments.
        retainScheduledDepartmentParticipantsForScheduledDepartmentUUID(
            production(), all.list(), QString::fromLatin1(department));
    }
    for (const auto& assignment : all) {
        // Puts Berg ahead of Aalto within their shared title, the reverse of their name order, so
        // the call-sheet order has to win over the name.
        assignment->setCallSheetSortOrder(assignment->key() == u"a-op-berg" ? 1 : 2);
    }
    sortScheduledDepartmentParticipantsForCallSheet(production(), all.list());
    // Department comes first, then title, then call-sheet order: a-grip leads with order 2 because
    // Grip sorts before Camera, and a-loader follows both operators because its title sorts later.
    EXPECT_EQ(keysOf(all.list()), QStringList({"a-grip", "a-op-berg", "a-op-aalto", "a-loader",
                                               "a-untitled", "a-gone"}));
    // a-grip was given a call-sheet order above, yet neither that nor the sort leaves it marked as
    // changed.
    EXPECT_FALSE(all[0]->isDirty());
    // Equal on every key: the receiver first, whichever it is.
    EXPECT_EQ(sortForCallSheet(production(), *all[2], *all[2]), -1);
    EXPECT_EQ(sortForCallSheet(production(), *all[1], *all[2]), -1);
    EXPECT_EQ(sortForCallSheet(production(), *all[2], *all[1]), 1);
}

// The sort reads the people of the list in one query each time: a person renamed since the last
// sort moves to the new name's place.
TEST_F(CrewOrderDay, AssignmentsFollowARenamedCrewMember) {
    assign("a-op-berg", "sd-camera", "berg", "operator");
    assign("a-op-aalto", "sd-camera", "aalto", "operator");
    ASSERT_EQ(sortedCameraAssignments(), QStringList({"a-op-aalto", "a-op-berg"}));

    const auto renamed = getRecordForUUID<Participant>(production(), QStringLiteral("p-aalto"));
    ASSERT_TRUE(renamed);
    // By character code "Zeta" comes before "berg", so moving to the end also depends on the
    // comparison ignoring case.
    renamed->setLastName(QStringLiteral("Zeta"));
    // The new name must reach the file before the next sort, which reads the people from there.
    ASSERT_TRUE(renamed->save());
    EXPECT_EQ(sortedCameraAssignments(), QStringList({"a-op-berg", "a-op-aalto"}));
}

TEST_F(CrewOrderDay, CrewCallsByNameWithTheFileCreatorFirstAndAMissingPersonLast) {
    // By name Aalto would come before Berg; the flag is what turns this pair round.
    m_file.execute(
        "UPDATE tblParticipant SET FileCreatorFlag = 1 WHERE ParticipantUUID = "
        "'p-berg'");
    RetainedRecords<ScheduledParticipant> calls(production());
    retainScheduledParticipantsForStripBoardDayUUID(production(), calls.list(),
                                                    QStringLiteral("day"));
    // The count of 3 includes 'ghost': the day's finder does not require the person to exist. The
    // comparisons below dereference what byKey returns, so the calls must be there.
    ASSERT_EQ(calls.size(), 3u);
    // Picks calls by key, so the checks do not depend on the order the finder returned them in.
    const auto byKey = [&](const char* key) {
        for (const auto& call : calls) {
            if (call->key() == QLatin1String(key)) {
                return call;
            }
        }
        // An unknown key gives a null pointer. The type is spelled out because a lambda with a
        // deduced return type needs the same type from each return.
        return ScheduledParticipantPtr();
    };
    EXPECT_EQ(sortByParticipantLastNameFirstName(production(), *byKey("berg"), *byKey("aalto")),
              -1);
    EXPECT_EQ(sortByParticipantLastNameFirstName(production(), *byKey("ghost"), *byKey("aalto")),
              1);
    // Two missing people tie at 0, unlike the call-sheet order of assignments, which never answers
    // 0 for equal rows.
    EXPECT_EQ(sortByParticipantLastNameFirstName(production(), *byKey("ghost"), *byKey("ghost")),
              0);
    const ScheduledParticipant fresh;
    EXPECT_FALSE(fresh.isDirty());
    EXPECT_EQ(fresh.ownCallFlag(), 1);
    EXPECT_EQ(fresh.callSheetTimeType(), 0);
    EXPECT_EQ(fresh.leaveTime(), 0.0F);
    EXPECT_TRUE(fresh.callTime().isEmpty());
    EXPECT_TRUE(participantUUIDIsScheduledParticipantForStripBoardDayUUID(
        production(), QStringLiteral("p-berg"), QStringLiteral("day")));
    // The person has a call on 'day' only, so the look-up for 'day2' comes back empty.
    EXPECT_FALSE(getScheduledParticipantForParticipantUUIDInStripBoardDayUUID(
        production(), QStringLiteral("p-berg"), QStringLiteral("day2")));
}

}  // namespace
}  // namespace kestrin
