// What the current user of a production may do with its people and units: the rights the crew
// views test before they show a button, enable a box or allow a drag. Each test asks the data
// afresh, so rights follow roles that change while a window is open.

#pragma once

#include <QString>

namespace kestrin {
class Production;
}

namespace tarvo {

// Main thread only; the production outlives the object. Without a current user every test
// answers no.
class CrewRights {
public:
    explicit CrewRights(kestrin::Production& production);

    // The current user's participant key; empty without one.
    QString userUUID() const;
    // FileOwnerFlag 1: everything is allowed.
    bool isFileOwner() const;
    // FileOwnerFlag not 0 (the crew selection's test).
    bool hasFileOwnerFlag() const;
    bool isFileCreator() const;
    // The user's membership of the unit holds the role.
    bool holdsRoleInUnit(const QString& unitUUID, qint64 unitRoleType) const;
    // A membership of the user in any unit holds the role.
    bool holdsRoleInAnyUnit(qint64 unitRoleType) const;
    // Role 1 in the unit; with an empty unit, in any unit.
    bool isScheduleOwnerOf(const QString& unitUUID) const;
    // Role 5 through the user's membership of that department in the unit.
    bool isDepartmentHeadOf(const QString& departmentUUID, const QString& unitUUID) const;

    // File owner, or schedule owner or paperwork PA in any unit: may add, delete and reorder the
    // production's people and edit their contact data.
    bool managesParticipants() const;
    // File owner, or schedule owner or paperwork PA in the unit: may add crew to the unit and edit
    // its members.
    bool managesUnitCrew(const QString& unitUUID) const;
    // File owner or schedule owner of the unit (empty: of any unit).
    bool managesUnit(const QString& unitUUID) const;

private:
    kestrin::Production& m_production;
};

}  // namespace tarvo
