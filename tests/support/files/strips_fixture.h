// A production file laid out for the strips tests: the main unit, the production phase, a calendar
// starting 03/03/2025 and two stripboards of the main unit on it (A and B), the file owner as the
// current user. Scenes, strips, days, placements and the rows that hang on strips are added
// through the records.

#pragma once

#include "kestrin/records/participant.h"
#include "kestrin/records/strip.h"
#include "support/files/production_file.h"

#include <QString>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace tarvo::test {

// Inserts a new row that `fill` fills in; the insert is expected to succeed.
template <class R>
std::shared_ptr<R> insertRow(kestrin::Production& production, const std::function<void(R&)>& fill) {
    auto row = std::make_shared<R>();
    fill(*row);
    EXPECT_TRUE(row->insertIntoDatabase(production, true));
    return row;
}

class StripsFixture {
public:
    StripsFixture();

    kestrin::Production& production() { return m_file.production(); }
    ProductionFile& file() { return m_file; }

    QString mainUnitUUID;
    QString productionPhaseUUID;
    QString calendarUUID;
    QString boardA;
    QString boardB;
    kestrin::ParticipantPtr owner;

    QString addScene(const QString& number, qint64 sortOrder,
                     const QString& sceneLocationUUID = QString());
    // A strip of the production phase made by the owner.
    kestrin::StripPtr addStrip(const QString& title, qint64 stripType = 1,
                               const QString& departmentUUID = QString());
    QString linkScene(const QString& stripUUID, const QString& sceneUUID, qint64 sceneSortOrder);
    QString addBoard(const QString& title, const QString& unitUUID, const QString& calendar);
    QString addDay(const QString& board, qint64 phaseDayNumber);
    QString place(const QString& stripUUID, const QString& dayUUID, qint64 sortOrder,
                  const QString& fromTime = QString(), const QString& toTime = QString());
    QString addDepartment(const QString& title, qint64 sortOrder);
    QString addStripDepartment(const QString& stripUUID, const QString& departmentUUID);
    QString addParticipant(const QString& firstName, const QString& lastName,
                           const QString& departmentUUID = QString());
    QString addCrew(const QString& board, const QString& stripDepartmentUUID,
                    const QString& participantUUID);
    // A live membership of the unit, with the role (0 for none).
    QString addMembership(const QString& participantUUID, const QString& unitUUID,
                          const QString& departmentUUID, qint64 unitRoleType = 0,
                          bool addToAllStrips = false);
    QString addLocation(const QString& name, const QString& address1, const QString& city);
    // The main unit's Monday to Friday working days of the calendar's phase, from and to the
    // dates ("MM/dd/yyyy").
    QString addWeekdaysUnitCalendar(const QString& fromDate, const QString& toDate);
    // The current user becomes this participant.
    void signInAs(const QString& participantUUID);
    void publish();

    // Rows of a table whose DeletedFlag is 1 / whose key column names the key and are live.
    qint64 deletedCount(const char* table);
    qint64 count(const char* sql, const QStringList& values = {});

private:
    ProductionFile m_file;
};

}  // namespace tarvo::test
