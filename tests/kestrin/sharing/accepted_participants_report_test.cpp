// The report of accepted invitations on a real production: everyone who accepted and is not yet
// sharing is listed whatever the day of the acceptance, and a report the service took saves each
// of them at status 3 through its record, logged for the others and announced, all or nothing.

#include "kestrin/sharing/accepted_participants_report.h"

#include "kestrin/core/repository.h"
#include "kestrin/crew/crew_changes.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/participant.h"
#include "support/files/crew_file.h"
#include "support/signal_recorder.h"

#include <gtest/gtest.h>
#include <QDateTime>

namespace kestrin {
namespace {

// Works on a fresh crew file for each test. Rows are put into their starting state by plain SQL,
// so the records and signals under test come into play only in the calls being checked.
class AcceptedParticipantsReportTest : public ::testing::Test {
protected:
    // A participant who accepted `daysAgo` days before today (UTC), or in the far past.
    QString addAccepted(const QString& firstName, qint64 daysAgo) {
        const QString key = m_crew.addParticipant(firstName, QStringLiteral("Lahti"));
        // The time is fixed at midnight, since the zeros in the format are literal text. With
        // daysAgo 1 the stamp is yesterday at 00:00:00. Using UTC keeps the day independent of the
        // time zone of the machine.
        const QString accepted = QDateTime::currentDateTimeUtc().date().addDays(-daysAgo).toString(
            QStringLiteral("yyyy-MM-dd 00:00:00"));
        file().execute(
            "UPDATE tblParticipant SET DataSharingStatus = 99, InvitationAcceptedDate = ? "
            "WHERE ParticipantUUID = ?",
            {accepted, key});
        return key;
    }
    QString addAcceptedActor() {
        // The actor gets status 99 but no acceptance date, so being listed cannot depend on a date
        // here.
        file().execute(
            "INSERT INTO tblActor (ActorUUID, FirstName, DataSharingStatus) VALUES ('actor-1', "
            "'Sofia', 99)");
        return QStringLiteral("actor-1");
    }
    qint64 atStatus(qint64 status) {
        // Adds up participants and actors, with deleted rows included, since neither count looks
        // at a deleted flag.
        return file().queryInteger(
            "SELECT (SELECT COUNT(*) FROM tblParticipant WHERE DataSharingStatus = ?) + (SELECT "
            "COUNT(*) FROM tblActor WHERE DataSharingStatus = ?)",
            {QString::number(status), QString::number(status)});
    }

    Production& production() { return m_crew.production(); }
    tarvo::test::ProductionFile& file() { return m_crew.file(); }

    tarvo::test::CrewFile m_crew;
};

TEST_F(AcceptedParticipantsReportTest, ListsAcceptancesOfEveryDayAndTheActorsAfterThem) {
    const QString today = addAccepted(QStringLiteral("Today"), 0);
    const QString yesterday = addAccepted(QStringLiteral("Yesterday"), 1);
    const QString lastYear = addAccepted(QStringLiteral("LastYear"), 400);
    const QString deleted = addAccepted(QStringLiteral("Deleted"), 0);
    m_crew.markDeleted("tblParticipant", "ParticipantUUID", deleted);
    // Puts the participant who created the file at 99 too. The expected text below does not
    // include that one, nor the deleted one.
    file().execute("UPDATE tblParticipant SET DataSharingStatus = 99 WHERE FileCreatorFlag = 1");

    const QString participants = today + u'|' + yesterday + u'|' + lastYear + u'|';
    EXPECT_EQ(acceptedUUIDsToReport(production()), participants);
    const QString actor = addAcceptedActor();
    // Each UUID is followed by a bar, and one more bar stands between the two groups, so
    // participants and actors are parted by "||". With no participants left the text is just
    // "actor-1|", without a leading bar.
    EXPECT_EQ(acceptedUUIDsToReport(production()), participants + u'|' + actor + u'|');
    file().execute("UPDATE tblParticipant SET DataSharingStatus = 3");
    EXPECT_EQ(acceptedUUIDsToReport(production()), actor + u'|');
    file().execute("UPDATE tblActor SET DataSharingStatus = 3");
    EXPECT_EQ(acceptedUUIDsToReport(production()), QString());
}

TEST_F(AcceptedParticipantsReportTest, ATakenReportSavesEachRecordLoggedAndLeavesOneChangedSince) {
    const QString early = addAccepted(QStringLiteral("Early"), 3);
    const QString revoked = addAccepted(QStringLiteral("Revoked"), 0);
    addAcceptedActor();
    m_crew.publish();
    // The records a window holds: they show the new status without being read again.
    RetainedRecords<Participant> keep(production(),
                                      {retainRecordForUUID<Participant>(production(), early)});
    const auto held = keep.list().front();
    ASSERT_TRUE(held);
    const QString reported = acceptedUUIDsToReport(production());
    // The status changes after the report text was built, so the text still names this
    // participant. Marking must check the current status and pass over a record that is no longer
    // at 99.
    file().execute("UPDATE tblParticipant SET DataSharingStatus = 4 WHERE ParticipantUUID = ?",
                   {revoked});

    // The crew file may hold people at status 3 from the start, so the test counts the increase.
    // It is 2, for the early participant and the actor.
    const qint64 sharingBefore = atStatus(3);
    tarvo::test::SignalRecorder announced(production().changes<CrewChanges>(),
                                          &CrewChanges::dataSharingStatusChanged);
    UnitOfWork unit(production());
    ASSERT_TRUE(markReportedAsSharing(production(), unit, reported));
    EXPECT_EQ(announced.count(), 0);  // not before the commit
    ASSERT_TRUE(unit.commit());
    // One signal for each saved record, participants before actors. The revoked one is named in
    // the report but is not announced.
    EXPECT_EQ(announced.firstArguments(), (std::vector<QString>{early, QStringLiteral("actor-1")}));

    EXPECT_EQ(atStatus(3), sharingBefore + 2);
    EXPECT_EQ(atStatus(4), 1);
    // The held object was not reloaded, so the save must have gone through this same cached
    // record.
    EXPECT_EQ(held->dataSharingStatus(), 3);
    // The status set to 4 by plain SQL went past the records and left no log row. The two found
    // here come from the unit, one for each saved record.
    EXPECT_EQ(file().queryInteger("SELECT COUNT(*) FROM tblDataChangeLog WHERE ChangeType = 'U' "
                                  "AND ColumnName = 'DataSharingStatus' AND ServerBatchID = 0"),
              2);
}

TEST_F(AcceptedParticipantsReportTest, ASaveRefusedPartWayLeavesEveryoneAccepted) {
    const QString first = addAccepted(QStringLiteral("First"), 2);
    addAccepted(QStringLiteral("Second"), 0);
    RetainedRecords<Participant> keep(production(),
                                      {retainRecordForUUID<Participant>(production(), first)});
    const auto held = keep.list().front();
    ASSERT_TRUE(held);
    // RAISE(ABORT) undoes only the statement that failed and keeps the transaction open. If the
    // first participant has been saved by then, that update goes away only because the unit rolls
    // back. The trigger is created after the rows are set up, so it does not hinder addAccepted.
    file().execute(
        "CREATE TRIGGER refuse BEFORE UPDATE ON tblParticipant WHEN NEW.FirstName = 'Second' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");

    tarvo::test::SignalRecorder announced(production().changes<CrewChanges>(),
                                          &CrewChanges::dataSharingStatusChanged);
    UnitOfWork unit(production());
    EXPECT_FALSE(markReportedAsSharing(production(), unit, acceptedUUIDsToReport(production())));
    // A unit with a refused save must not commit the part that went through, so the commit fails
    // as well and nothing is announced.
    EXPECT_FALSE(unit.commit());
    EXPECT_EQ(announced.count(), 0);

    EXPECT_EQ(atStatus(99), 2);
    EXPECT_EQ(held->dataSharingStatus(), 99);
    // The held record must be back at 99 and also count as unchanged; otherwise a later save of it
    // could write the status that was just refused.
    EXPECT_FALSE(held->isDirty());
}

}  // namespace
}  // namespace kestrin
