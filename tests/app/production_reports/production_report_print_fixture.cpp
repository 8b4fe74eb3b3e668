/*
 * Stores the linked rows that a printed production report reads, so that a test can build a day
 * out of a few calls. The constructor adds one report and a version of it; the helpers then add a
 * report day, which brings its own shoot day, and hang crew or extras on that shoot day. Most
 * helpers return the key of the row they added, and the caller passes it on to the next call, so
 * parents have to be added before their children. Checks inside them use EXPECT, because the
 * ASSERT macros of GoogleTest only compile in functions that return void.
 */
#include "production_report_print_fixture.h"

#include "kestrin/daily_schedule/scheduled_actor_repository.h"
#include "kestrin/records/actor.h"
#include "kestrin/records/department_participant_title.h"
#include "kestrin/records/production_report.h"
#include "kestrin/records/production_report_day.h"
#include "kestrin/records/production_report_version.h"
#include "kestrin/records/scheduled_department.h"
#include "kestrin/records/scheduled_department_participant.h"
#include "kestrin/records/scheduled_participant.h"
#include "kestrin/records/strip_board_day.h"

namespace tarvo::test {

// The report comes first because the version row stores its key. Both keys stay in public members
// for the tests to pass on to the report they print.
ProductionReportPrintFixture::ProductionReportPrintFixture() {
    report = addReport(QStringLiteral("03/05/2025"));
    version = insertRow<kestrin::ProductionReportVersion>(
                  production(),
                  [&](kestrin::ProductionReportVersion& row) {
                      row.setProductionReportUUID(report);
                      row.setVersionColor(QStringLiteral("255|255|255|255"));
                  })
                  ->key();
}

// Can be called again for further reports, even with a date already used; the constructor's report
// is not touched and the member still names it.
QString ProductionReportPrintFixture::addReport(const QString& date, qint64 addedScenes,
                                                qint64 cutScenes) {
    return insertRow<kestrin::ProductionReport>(production(),
                                                [&](kestrin::ProductionReport& row) {
                                                    EXPECT_TRUE(row.setProductionReportDate(date));
                                                    row.setAddedScenes(addedScenes);
                                                    row.setCutScenes(cutScenes);
                                                })
        ->key();
}

// Adds a new shoot day on the board for the report day instead of reusing one, so two calls with
// the same board give two separate days. The returned key is that of the report day; shootDayOf
// leads from it to the shoot day that the crew and extras helpers need.
QString ProductionReportPrintFixture::addReportDay(const QString& reportUUID, const QString& board,
                                                   qint64 scenesShot) {
    const QString day = addDay(board, 1);
    const auto shootDay = kestrin::getRecordForUUID<kestrin::StripBoardDay>(production(), day);
    // The number of scenes shot belongs to the shoot day and not to the report day, so that record
    // is changed and saved before the linking row is added.
    shootDay->setNumberOfScenesShot(scenesShot);
    EXPECT_TRUE(shootDay->save());
    return insertRow<kestrin::ProductionReportDay>(production(),
                                                   [&](kestrin::ProductionReportDay& row) {
                                                       row.setProductionReportUUID(reportUUID);
                                                       row.setStripBoardDayUUID(day);
                                                   })
        ->key();
}

// Takes the key of a report day, not of a shoot day, and follows its link one step.
QString ProductionReportPrintFixture::shootDayOf(const QString& reportDayUUID) {
    return kestrin::getRecordForUUID<kestrin::ProductionReportDay>(production(), reportDayUUID)
        ->stripBoardDayUUID();
}

// The key returned is that of the department's block on this day. addCrewMember wants this key and
// not that of the department itself.
QString ProductionReportPrintFixture::addScheduledDepartment(const QString& day,
                                                             const QString& departmentUUID) {
    return insertRow<kestrin::ScheduledDepartment>(production(),
                                                   [&](kestrin::ScheduledDepartment& row) {
                                                       row.setStripBoardDayUUID(day);
                                                       row.setDepartmentUUID(departmentUUID);
                                                   })
        ->key();
}

// Leaves the title's sort order unset; a test that depends on the order of titles has to set it on
// the stored row.
QString ProductionReportPrintFixture::addTitle(const QString& departmentUUID,
                                               const QString& title) {
    return insertRow<kestrin::DepartmentParticipantTitle>(
               production(),
               [&](kestrin::DepartmentParticipantTitle& row) {
                   row.setDepartmentUUID(departmentUUID);
                   row.setTitle(title);
               })
        ->key();
}

// One crew member takes three rows: the person, the person's call on the day, and the link that
// puts this call into a department block under a title. Each later row stores the key of an
// earlier one, which fixes the order. The block passed in should belong to the same day as the
// call, since nothing here compares the two.
void ProductionReportPrintFixture::addCrewMember(const QString& day,
                                                 const QString& scheduledDepartmentUUID,
                                                 const QString& titleUUID, const QString& firstName,
                                                 const QString& lastName) {
    const QString person = addParticipant(firstName, lastName);
    const QString call = insertRow<kestrin::ScheduledParticipant>(
                             production(),
                             [&](kestrin::ScheduledParticipant& row) {
                                 row.setStripBoardDayUUID(day);
                                 row.setParticipantUUID(person);
                                 // Crew members added here start with a time in of 07:00 and no
                                 // call time; a test about times overwrites both on the stored
                                 // row.
                                 EXPECT_TRUE(row.setTimeIn(QStringLiteral("07:00:00")));
                             })
                             ->key();
    insertRow<kestrin::ScheduledDepartmentParticipant>(
        production(), [&](kestrin::ScheduledDepartmentParticipant& row) {
            row.setScheduledDepartmentUUID(scheduledDepartmentUUID);
            row.setScheduledParticipantUUID(call);
            row.setDepartmentParticipantTitleUUID(titleUUID);
        });
}

kestrin::ScheduledActorPtr ProductionReportPrintFixture::addExtra(
    const QString& day, bool sag, const std::function<void(kestrin::ScheduledActor&)>& fill) {
    const QString actor = insertRow<kestrin::Actor>(production(), [&](kestrin::Actor& row) {
                              row.setLastName(QStringLiteral("Extra"));
                              row.setSAGFlag(sag ? 1 : 0);
                          })->key();
    return insertRow<kestrin::ScheduledActor>(production(), [&](kestrin::ScheduledActor& row) {
        row.setStripBoardDayUUID(day);
        row.setActorUUID(actor);
        row.setShootDayActorType(kestrin::kScheduledActorCastAsExtra);
        // Runs after the day, actor and type are set, so the caller can override these as well as
        // add to them.
        fill(row);
    });
}

}  // namespace tarvo::test
