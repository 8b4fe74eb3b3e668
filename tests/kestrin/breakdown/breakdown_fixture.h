// A production file laid out for the breakdown tests: the strips fixture (main unit, production
// phase, a calendar starting Monday 03/03/2025, stripboards A and B) with helpers that add
// elements, bookings, characters, sets, links, selections and the unit calendars of board A.

#pragma once

#include "kestrin/core/repository.h"
#include "kestrin/records/strip_department_element.h"
#include "support/files/record_keys.h"
#include "support/files/strips_fixture.h"

#include <QString>
#include <QStringList>

namespace tarvo::test {

class BreakdownFixture : public StripsFixture {
public:
    BreakdownFixture();

    QString calendarPhaseUUID;
    QString props;     // department "Props", sort order 1
    QString wardrobe;  // department "Wardrobe", sort order 2

    QString addElement(const QString& title, qint64 costUnits = 0, float cost = 0.0f,
                       qint64 kitFlag = 0);
    // The section of the strip (or scene) for the department, made when missing.
    QString sectionFor(const QString& stripUUID, const QString& departmentUUID,
                       const QString& ownerDepartmentUUID = QString());
    // A booking of the element in the strip's section of the department.
    QString book(const QString& stripUUID, const QString& departmentUUID,
                 const QString& elementUUID, const QString& characterUUID = QString(),
                 const QString& ownerDepartmentUUID = QString());
    QString addCharacter(const QString& number, const QString& name);
    QString addCharacterElement(const QString& characterUUID, const QString& elementUUID,
                                const QString& departmentUUID);
    QString standOnStrip(const QString& characterUUID, const QString& stripUUID);
    QString addSet(const QString& title);
    QString addSetElement(const QString& sceneLocationUUID, const QString& elementUUID,
                          const QString& departmentUUID);
    QString addLink(const QString& fromElementUUID, const QString& toElementUUID);
    QString addElementDepartment(const QString& elementUUID, const QString& departmentUUID);
    QString addScriptPart(const QString& sceneUUID);
    QString addSelection(const QString& elementUUID, const QString& scriptPartUUID);
    // A working-day period of the main unit in the calendar's production phase (Monday to Friday
    // unless said otherwise), and a blocked date of it.
    QString addUnitCalendar(const QString& fromDate, const QString& toDate, bool weekends = false);
    void block(const QString& unitCalendarUUID, const QString& date);

    // The DeletedFlag of the row whose key column (the table name without "tbl", plus "UUID")
    // holds the key; -1 without a row.
    qint64 deletedFlag(const char* table, const QString& key);
};

}  // namespace tarvo::test
