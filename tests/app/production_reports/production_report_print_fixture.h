// A production for the printed production report tests: the strips fixture's main unit, calendar
// (03/03/2025) and boards, one report dated 03/05/2025 with a version, and helpers that add shoot
// days to reports and crew, cast and extras to a shoot day.

#pragma once

#include "kestrin/records/master_report_setting.h"
#include "kestrin/records/scheduled_actor.h"
#include "support/files/strips_fixture.h"

#include <QString>
#include <functional>

namespace tarvo::test {

class ProductionReportPrintFixture : public StripsFixture {
public:
    ProductionReportPrintFixture();

    QString report;
    QString version;

    QString addReport(const QString& date, qint64 addedScenes = 0, qint64 cutScenes = 0);
    // A shoot day of the board in the report; the key of the report's day row.
    QString addReportDay(const QString& reportUUID, const QString& board, qint64 scenesShot = 0);
    // The shoot day of a report day row.
    QString shootDayOf(const QString& reportDayUUID);
    // A person of the department on the day, titled `title`.
    void addCrewMember(const QString& day, const QString& scheduledDepartmentUUID,
                       const QString& titleUUID, const QString& firstName, const QString& lastName);
    QString addScheduledDepartment(const QString& day, const QString& departmentUUID);
    QString addTitle(const QString& departmentUUID, const QString& title);
    // An actor cast as an extra on the day, union member or not.
    kestrin::ScheduledActorPtr addExtra(const QString& day, bool sag,
                                        const std::function<void(kestrin::ScheduledActor&)>& fill);
};

}  // namespace tarvo::test
