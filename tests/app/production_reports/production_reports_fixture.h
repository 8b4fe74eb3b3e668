// A production for the production reports window's tests: the strips fixture's main unit with
// boards A (on the calendar starting 03/03/2025) and B, worked Monday to Friday in March 2025, and
// a second unit (sort order 2) with board C on the same calendar; reports and their days are added
// through the records.

#pragma once

#include "kestrin/records/strip_board_day.h"
#include "support/files/strips_fixture.h"

#include <QString>

namespace tarvo::test {

class ProductionReportsFixture : public ::testing::Test {
protected:
    ProductionReportsFixture();

    kestrin::Production& production() { return f.production(); }
    // A live report of the date ("MM/dd/yyyy").
    QString addReport(const QString& date);
    QString addReportDay(const QString& reportUUID, const QString& stripBoardDayUUID);
    // A shoot day of the board, its accounting day number its phase day number, changed by
    // `change` before it is saved.
    QString addDay(const QString& board, qint64 phaseDayNumber,
                   const std::function<void(kestrin::StripBoardDay&)>& change = {});
    // Which rows of the table are live.
    qint64 liveCount(const char* table);

    StripsFixture f;
    QString secondUnit;
    QString boardC;
};

}  // namespace tarvo::test
