// The cascading deletes of a shoot day's crew rows on real files: a crew call stays while any live
// assignment names it, a department while it holds anything, and every cascade is one delete group.

#include "kestrin/crew/scheduled_crew_deletion.h"
#include "support/files/production_file.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

using tarvo::test::ProductionFile;

// A day with two scheduled departments, A and B, and crew calls of its people.
class CrewDay {
public:
    // Both departments lie on one day, which lets a crew call be named from A and B at once. The
    // people and titles used later are bare keys, as the cascades tested here need no rows for
    // them.
    CrewDay() {
        m_file.execute(
            "INSERT INTO tblScheduledDepartment (ScheduledDepartmentUUID, StripBoardDayUUID, "
            "DepartmentUUID) VALUES ('A', 'day', 'camera'), ('B', 'day', 'grip')");
    }
    Production& production() { return m_file.production(); }
    ProductionFile& file() { return m_file; }

    // The person's key is made from the call's, so "kim" belongs to "kim-person" and two calls
    // don't share a person.
    void addCrewCall(const QString& key, const QString& day = QStringLiteral("day")) {
        m_file.execute(
            "INSERT INTO tblScheduledParticipant (ScheduledParticipantUUID, "
            "StripBoardDayUUID, ParticipantUUID) VALUES (?, ?, ?)",
            {key, day, key + QStringLiteral("-person")});
    }
    // The last argument decides the kind of assignment: regular crew or additional crew. Both
    // kinds lie in the same table and name a crew call in the same way.
    void assign(const QString& key, const QString& department, const QString& crewCall,
                const QString& title, bool additionalCrew) {
        m_file.execute(
            "INSERT INTO tblScheduledDepartmentParticipant "
            "(ScheduledDepartmentParticipantUUID, ScheduledDepartmentUUID, "
            "ScheduledParticipantUUID, DepartmentParticipantTitleUUID, "
            "AdditionalCrewFlag) VALUES (?, ?, ?, ?, ?)",
            {key, department, crewCall, title, additionalCrew ? "1" : "0"});
    }
    // Table and column names can't be bound as parameters and are put into the text, while the key
    // is bound. The UTF-8 copy lives until the end of the statement, so the pointer holds for the
    // whole call.
    bool live(const char* table, const char* keyColumn, const QString& key) {
        const QString sql = QStringLiteral("SELECT DeletedFlag FROM %1 WHERE %2 = ?")
                                .arg(QString::fromLatin1(table), QString::fromLatin1(keyColumn));
        return m_file.queryInteger(sql.toUtf8().constData(), {key}) == 0;
    }
    bool crewCallLive(const QString& key) {
        return live("tblScheduledParticipant", "ScheduledParticipantUUID", key);
    }
    bool assignmentLive(const QString& key) {
        return live("tblScheduledDepartmentParticipant", "ScheduledDepartmentParticipantUUID", key);
    }
    bool departmentLive(const QString& key) {
        return live("tblScheduledDepartment", "ScheduledDepartmentUUID", key);
    }
    // Counts different groups and not rows: a cascade over many rows under one group adds 1, and
    // rows deleted under separate groups would add more.
    qint64 deleteGroups() {
        return m_file.queryInteger(
            "SELECT COUNT(DISTINCT DeleteGroupUUID) FROM tblDataChangeLog WHERE ChangeType = 'D'");
    }

private:
    ProductionFile m_file;
};

// Three deletes in turn on a single crew call. The first leaves both the call and department A,
// the second takes A, and the third takes the call.
TEST(ScheduledCrewDeletion, AnAssignmentKeepsACrewCallThatAdditionalCrewStillNames) {
    CrewDay day;
    day.addCrewCall(QStringLiteral("kim"));
    day.assign(QStringLiteral("kim-A"), QStringLiteral("A"), QStringLiteral("kim"),
               QStringLiteral("operator"), false);
    day.assign(QStringLiteral("kim-B"), QStringLiteral("B"), QStringLiteral("kim"),
               QStringLiteral("grip"), true);
    day.file().execute(
        "INSERT INTO tblScheduledDepartmentItem (ScheduledDepartmentItemUUID, "
        "ScheduledDepartmentUUID, Source) VALUES ('crane', 'A', 2)");
    day.production().setPublishedDate(QStringLiteral("01/09/2020"));

    // Kim's regular assignment goes, but kim-B still names the call as additional crew. Counting
    // regular assignments alone would delete the call and leave kim-B without one.
    EXPECT_TRUE(
        deleteScheduledDepartmentParticipantUUID(day.production(), QStringLiteral("kim-A")));
    EXPECT_FALSE(day.assignmentLive(QStringLiteral("kim-A")));
    EXPECT_TRUE(day.crewCallLive(QStringLiteral("kim")));
    EXPECT_TRUE(day.assignmentLive(QStringLiteral("kim-B")));
    // A holds a hand-made item: it stays, or the department's items and lines would be left
    // under a deleted department and drop off the call sheet.
    EXPECT_TRUE(day.departmentLive(QStringLiteral("A")));

    // Despite its key this assignment names Kim's crew call. With the crane item deleted below, it
    // is the last thing that department A holds.
    day.assign(QStringLiteral("lee-A"), QStringLiteral("A"), QStringLiteral("kim"),
               QStringLiteral("loader"), false);
    day.file().execute("UPDATE tblScheduledDepartmentItem SET DeletedFlag = 1");
    EXPECT_TRUE(
        deleteScheduledDepartmentParticipantUUID(day.production(), QStringLiteral("lee-A")));
    EXPECT_FALSE(day.departmentLive(QStringLiteral("A")));
    EXPECT_TRUE(day.crewCallLive(QStringLiteral("kim")));
    // Two delete calls have been made, so there are two groups. The second call took an assignment
    // and department A together and still counts once.
    EXPECT_EQ(day.deleteGroups(), 2);

    // The last assignment of any kind takes the crew call; an additional-crew one keeps B.
    EXPECT_TRUE(
        deleteScheduledDepartmentParticipantUUID(day.production(), QStringLiteral("kim-B")));
    EXPECT_FALSE(day.crewCallLive(QStringLiteral("kim")));
    EXPECT_TRUE(day.departmentLive(QStringLiteral("B")));
}

// The calls cover the outcomes: only-A is named by A alone, extra-in-B and crew-in-B also by B,
// idle by nothing, and other-day lies on another day.
TEST(ScheduledCrewDeletion, ADepartmentTakesOnlyTheCrewCallsNoAssignmentNamesAnyMore) {
    CrewDay day;
    for (const char* call : {"only-A", "extra-in-B", "crew-in-B", "idle"}) {
        day.addCrewCall(QString::fromLatin1(call));
    }
    day.addCrewCall(QStringLiteral("other-day"), QStringLiteral("day2"));
    day.assign("a1", "A", "only-A", "operator", false);
    day.assign("a2", "A", "extra-in-B", "operator", false);
    // The two assignments in B are of different kinds, additional crew here and regular crew in
    // b2. Either one is enough to keep its call.
    day.assign("b1", "B", "extra-in-B", "grip", true);
    day.assign("a3", "A", "crew-in-B", "operator", false);
    day.assign("b2", "B", "crew-in-B", "grip", false);
    day.file().execute(
        "INSERT INTO tblScheduledDepartmentAdditionalCrew (ScheduledDepartmentAdditionalCrewUUID, "
        "ScheduledDepartmentUUID, DepartmentParticipantTitleUUID) VALUES ('line', 'A', 'loader')");
    day.production().setPublishedDate(QStringLiteral("01/09/2020"));

    EXPECT_TRUE(deleteScheduledDepartmentUUID(day.production(), QStringLiteral("A")));
    EXPECT_FALSE(day.departmentLive(QStringLiteral("A")));
    for (const char* key : {"a1", "a2", "a3"}) {
        EXPECT_FALSE(day.assignmentLive(QString::fromLatin1(key))) << key;
    }
    EXPECT_FALSE(day.crewCallLive(QStringLiteral("only-A")));
    // The call was without an assignment before the delete and goes as well. What counts is that
    // nothing names it afterwards, not that this delete took its last assignment.
    EXPECT_FALSE(day.crewCallLive(QStringLiteral("idle")));
    EXPECT_TRUE(day.crewCallLive(QStringLiteral("extra-in-B")));
    EXPECT_TRUE(day.crewCallLive(QStringLiteral("crew-in-B")));
    // This call has no assignment either, but it lies on day2, so the clearing must stay within
    // the department's own day.
    EXPECT_TRUE(day.crewCallLive(QStringLiteral("other-day")));
    EXPECT_EQ(day.file().queryInteger("SELECT DeletedFlag FROM "
                                      "tblScheduledDepartmentAdditionalCrew"),
              1);
    // The department, its assignments, its line and the freed calls share one group, so the whole
    // cascade can be recognised as a single delete.
    EXPECT_EQ(day.deleteGroups(), 1);

    // Deleting the department a second time succeeds but writes nothing. A repeated request
    // therefore sends no further changes to the peers.
    const qint64 logged = day.file().queryInteger("SELECT COUNT(*) FROM tblDataChangeLog");
    EXPECT_TRUE(deleteScheduledDepartmentUUID(day.production(), QStringLiteral("A")));
    EXPECT_EQ(day.file().queryInteger("SELECT COUNT(*) FROM tblDataChangeLog"), logged);
}

// A line is tied to its fillers by department and title, and they are additional-crew assignments.
// For the line "grips" in B these are f0, f1 and f2; other-title has a different title and c2 is
// regular crew in A.
TEST(ScheduledCrewDeletion, ALineTakesItsFillersAndTheCrewCallsLeftWithNothingOnTheDay) {
    CrewDay day;
    day.addCrewCall(QStringLiteral("solo"));
    day.addCrewCall(QStringLiteral("fills-only"));
    day.addCrewCall(QStringLiteral("also-crew"));
    day.assign("f0", "B", "solo", "grip", true);
    day.assign("f1", "B", "fills-only", "grip", true);
    day.assign("f2", "B", "also-crew", "grip", true);
    day.assign("c2", "A", "also-crew", "operator", false);
    // A second additional-crew assignment for the same call under another title. It isn't the
    // line's to delete, and it is what keeps the call alive.
    day.assign("other-title", "B", "fills-only", "dolly", true);
    day.file().execute(
        "INSERT INTO tblScheduledDepartmentAdditionalCrew (ScheduledDepartmentAdditionalCrewUUID, "
        "ScheduledDepartmentUUID, DepartmentParticipantTitleUUID) VALUES ('grips', 'B', 'grip'), "
        "('nobody', 'B', 'electric')");

    EXPECT_TRUE(
        deleteScheduledDepartmentAdditionalCrewUUID(day.production(), QStringLiteral("grips")));
    EXPECT_FALSE(day.assignmentLive(QStringLiteral("f1")));
    EXPECT_FALSE(day.assignmentLive(QStringLiteral("f2")));
    EXPECT_TRUE(day.assignmentLive(QStringLiteral("other-title")));
    // f0 was the call's sole assignment, so nothing on the day names it any more and it goes with
    // the line.
    EXPECT_FALSE(day.crewCallLive(QStringLiteral("solo")));
    // Another assignment on the day, of any kind: the call stays.
    EXPECT_TRUE(day.crewCallLive(QStringLiteral("fills-only")));
    EXPECT_TRUE(day.crewCallLive(QStringLiteral("also-crew")));

    // No assignment has the title "electric", so this line has no fillers. The delete must still
    // succeed, which brings the deleted lines to 2.
    EXPECT_TRUE(
        deleteScheduledDepartmentAdditionalCrewUUID(day.production(), QStringLiteral("nobody")));
    EXPECT_EQ(day.file().queryInteger("SELECT COUNT(*) FROM tblScheduledDepartmentAdditionalCrew "
                                      "WHERE DeletedFlag = 1"),
              2);
}

// The set-up matches the "solo" case of a line with one filler, except that the department is
// already deleted. The filler still goes, but the crew call stays although nothing live names it.
TEST(ScheduledCrewDeletion, ALineWhoseDepartmentIsGoneKeepsItsFillersCrewCalls) {
    CrewDay day;
    day.addCrewCall(QStringLiteral("kim"));
    day.assign("f1", "B", "kim", "grip", true);
    day.file().execute(
        "INSERT INTO tblScheduledDepartmentAdditionalCrew (ScheduledDepartmentAdditionalCrewUUID, "
        "ScheduledDepartmentUUID, DepartmentParticipantTitleUUID) VALUES ('grips', 'B', 'grip')");
    // The flag is set straight in the table, so the usual cascade doesn't run and the line and its
    // filler stay live under a deleted department.
    day.file().execute(
        "UPDATE tblScheduledDepartment SET DeletedFlag = 1 WHERE "
        "ScheduledDepartmentUUID = 'B'");

    EXPECT_TRUE(
        deleteScheduledDepartmentAdditionalCrewUUID(day.production(), QStringLiteral("grips")));
    EXPECT_FALSE(day.assignmentLive(QStringLiteral("f1")));
    EXPECT_TRUE(day.crewCallLive(QStringLiteral("kim")));
}

TEST(ScheduledCrewDeletion, TheCrewCallsOfADayGoUnderTheCallersGroupAndAllOrNothing) {
    CrewDay day;
    day.addCrewCall(QStringLiteral("kim"));
    day.addCrewCall(QStringLiteral("lee"));
    day.addCrewCall(QStringLiteral("other-day"), QStringLiteral("day2"));
    day.assign("k1", "A", "kim", "operator", false);
    day.assign("k2", "B", "kim", "grip", false);
    day.assign("l1", "B", "lee", "grip", true);
    day.production().setPublishedDate(QStringLiteral("01/09/2020"));

    // The caller supplies the group, so these deletes can join a larger one that it has begun. The
    // 5 rows are the three assignments k1, k2 and l1 and the two calls kim and lee, which leaves
    // no room for a row about departments A and B.
    EXPECT_TRUE(deleteScheduledParticipantsForStripBoardDayUUID(
        QStringLiteral("day"), QStringLiteral("board-delete"), day.production()));
    EXPECT_EQ(day.file().queryInteger("SELECT COUNT(*) FROM tblDataChangeLog WHERE "
                                      "DeleteGroupUUID = 'board-delete'"),
              5);
    EXPECT_TRUE(day.crewCallLive(QStringLiteral("other-day")));

    // On a file that can't be written nothing is kept and the caller hears it.
    day.addCrewCall(QStringLiteral("new"), QStringLiteral("day3"));
    day.assign("n1", "A", "new", "operator", false);
    // The trigger refuses the change on the assignments alone; the crew call's own table can still
    // be written. A call that is live afterwards therefore shows that the failed assignment
    // stopped or undid its delete too.
    day.file().execute(
        "CREATE TRIGGER refuse BEFORE UPDATE OF DeletedFlag ON "
        "tblScheduledDepartmentParticipant BEGIN SELECT RAISE(ABORT, 'no'); END");
    EXPECT_FALSE(deleteScheduledParticipantsForStripBoardDayUUID(
        QStringLiteral("day3"), QStringLiteral("g"), day.production()));
    EXPECT_TRUE(day.crewCallLive(QStringLiteral("new")));
}

}  // namespace
}  // namespace kestrin
