// A production file for the tests of the breakdown views and of the strip window's breakdown
// sheets: the strips fixture (file owner signed in) with elements, element rows, characters, crew,
// equipment and shots added through the records.

#pragma once

#include "kestrin/records/element.h"
#include "kestrin/records/strip_department_element.h"
#include "support/files/strips_fixture.h"

#include <QString>

namespace tarvo::test {

class BreakdownTestFile : public StripsFixture {
public:
    // An element of the production; `ownerDepartment` makes it private to that department.
    QString addElement(const QString& title, const QString& ownerDepartment = QString(),
                       const QString& ownerParticipant = QString());
    // A default department of the element.
    QString addElementDepartment(const QString& elementUUID, const QString& departmentUUID);
    // An element row of a strip department; the owner defaults to the file owner.
    QString addElementRow(const QString& stripDepartmentUUID, const QString& elementUUID,
                          const QString& characterUUID = QString(),
                          const QString& ownerDepartment = QString(),
                          const QString& ownerParticipant = QString());
    QString addCharacter(const QString& number, const QString& name);
    QString addStripCharacter(const QString& stripUUID, const QString& characterUUID);
    QString addStripDepartmentWithOrder(const QString& stripUUID, const QString& departmentUUID,
                                        qint64 sortOrder);
    QString addCrew(const QString& stripDepartmentUUID, const QString& title, qint64 quantity);
    QString addEquipment(const QString& stripDepartmentUUID, const QString& title, qint64 quantity);
    QString addShot(const QString& stripUUID, const QString& description, qint64 sortOrder);
    void setSpecialType(const QString& departmentUUID, qint64 type);
    // The current user becomes a new participant of the department (not the file owner).
    QString signInAsMemberOf(const QString& departmentUUID);
};

}  // namespace tarvo::test
