/*
 * Fills a production with the units, boards and report rows that the window's tests read back. The
 * constructor adds a second unit with its own board to what the strips fixture has made, then
 * marks the working weekdays. The add methods each insert one row and return its key, so a test
 * builds its data by passing the key from one call to the next.
 */
#include "production_reports_fixture.h"

#include "kestrin/core/repository.h"
#include "kestrin/records/production_report.h"
#include "kestrin/records/production_report_day.h"
#include "kestrin/records/unit.h"

namespace tarvo::test {

ProductionReportsFixture::ProductionReportsFixture() {
    // The unit comes first because the board made below needs its key.
    secondUnit = insertRow<kestrin::Unit>(production(), [](kestrin::Unit& unit) {
                     unit.setTitle(QStringLiteral("Second Unit"));
                     unit.setSortOrder(2);
                 })->key();
    boardC = f.addBoard(QStringLiteral("C"), secondUnit, f.calendarUUID);
    f.addWeekdaysUnitCalendar(QStringLiteral("03/03/2025"), QStringLiteral("03/31/2025"));
}

QString ProductionReportsFixture::addReport(const QString& date) {
    return insertRow<kestrin::ProductionReport>(
               production(),
               [&](kestrin::ProductionReport& row) {
                   row.setProductionUUID(production().productionUUID());
                   EXPECT_TRUE(row.setProductionReportDate(date));
               })
        ->key();
}

QString ProductionReportsFixture::addReportDay(const QString& reportUUID,
                                               const QString& stripBoardDayUUID) {
    // Neither key is looked up here, so a test can link a report to a day that no row holds.
    return insertRow<kestrin::ProductionReportDay>(production(),
                                                   [&](kestrin::ProductionReportDay& row) {
                                                       row.setProductionReportUUID(reportUUID);
                                                       row.setStripBoardDayUUID(stripBoardDayUUID);
                                                   })
        ->key();
}

QString ProductionReportsFixture::addDay(
    const QString& board, qint64 phaseDayNumber,
    const std::function<void(kestrin::StripBoardDay&)>& change) {
    const QString key = f.addDay(board, phaseDayNumber);
    const auto day = kestrin::getRecordForUUID<kestrin::StripBoardDay>(production(), key);
    // Set ahead of `change`, so a test can still override it, for example with 0.
    day->setAccountingDayNumber(phaseDayNumber);
    // The default `change` is an empty function, and calling one would throw.
    if (change) {
        change(*day);
    }
    EXPECT_TRUE(day->save());
    return key;
}

qint64 ProductionReportsFixture::liveCount(const char* table) {
    // Held in a local because constData() points into it until the query has run.
    const QByteArray sql =
        QStringLiteral("SELECT COUNT(*) FROM %1 WHERE DeletedFlag = 0").arg(table).toUtf8();
    return f.file().queryInteger(sql.constData());
}

}  // namespace tarvo::test
