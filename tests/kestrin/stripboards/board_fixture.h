// A real production file with stripboards for the stripboard tests: rows are added through the
// record engine with keys the test chooses, so the stored forms are the ones the program writes.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/records/strip_board_day_strip.h"
#include "support/files/production_file.h"

#include <gtest/gtest.h>
#include <QString>
#include <QStringList>
#include <memory>

namespace tarvo::test {

class BoardFixture {
public:
    BoardFixture();

    ProductionFile file;
    kestrin::Production& production() { return file.production(); }

    // Inserts a new record with that key after `setup` filled it; fails the test when the insert
    // fails.
    template <class R, class Setup>
    std::shared_ptr<R> add(const QString& key, Setup setup) {
        auto record = std::make_shared<R>();
        record->setKey(key);
        setup(*record);
        if (!record->insertIntoDatabase(production(), false)) {
            ADD_FAILURE() << "insert of " << key.toStdString() << " failed";
        }
        return record;
    }

    kestrin::StripBoardPtr board(const QString& key, const QString& unitUUID = "unit-1",
                                 const QString& phaseUUID = "phase-1", qint64 activeFlag = 1);
    kestrin::StripBoardDayPtr day(const QString& key, const QString& stripBoardUUID,
                                  qint64 phaseDayNumber, qint64 accountingDayNumber = 0,
                                  qint64 nonShootingDayFlag = 0);
    void strip(const QString& key, const QString& title, const QString& locationUUID = {},
               const QString& phaseUUID = "phase-1");
    kestrin::StripBoardDayStripPtr placement(const QString& key, const QString& dayUUID,
                                             const QString& stripUUID, qint64 sortOrder,
                                             const QString& calendarAppID = {});
    void participant(const QString& key, const QString& firstName, const QString& lastName,
                     qint64 fileOwnerFlag = 0);
    void stripDepartment(const QString& key, const QString& stripUUID,
                         const QString& departmentUUID = "department-1");
    void crewRow(const QString& key, const QString& stripBoardUUID,
                 const QString& stripDepartmentUUID, const QString& participantUUID);

    // The live placements of the day (the board's key for its head) as "strip:order", with "e"
    // after the end-of-day row, before-side ones first, each side by order; read by plain SQL.
    QStringList placedOnDay(const QString& dayUUID);

    // Counts by plain SQL, for checks that must not go through the code under test.
    qint64 count(const char* sql, const QStringList& values = {}) {
        return file.queryInteger(sql, values);
    }
    qint64 deletedFlag(const char* table, const char* keyColumn, const QString& key);
};

}  // namespace tarvo::test
