// A unit member's places on the crew of the strips of the unit's stripboards: which strips of
// which boards carry a department (scene and non-scene strips placed on a shoot day; banners
// never), the rule that decides whether a member belongs on them by the roles of the strip's
// department group, and the writes that add or take away the member's crew rows. The walk over
// boards, days and placements is made once for a unit and used for every member.

#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <vector>

namespace kestrin {

class Production;
class UnitParticipant;

// Whether a member belongs on a strip whose department group holds `groupRoles`: when the group
// has no roles, when it has a department-head role and the file owner is adding themselves, or
// when one of the member's roles is among them.
bool memberBelongsOnStrip(const QList<qint64>& groupRoles, const QSet<qint64>& memberRoles,
                          bool fileOwnerAddsThemselves);

// Main thread only; read once, used while nothing changes the unit's boards.
class UnitStripCrew {
public:
    // Reads the unit's boards, their live days (by phase day number), their placements of scene
    // and non-scene strips, each strip's department group roles and strip departments.
    UnitStripCrew(Production& production, const QString& unitUUID);

    // Each (board, strip) once, in board, day and placement order.
    struct Strip {
        QString stripBoardUUID;
        QString stripUUID;
        QList<qint64> groupRoles;
        QHash<QString, QStringList> stripDepartmentsByDepartment;  // department -> sections
    };
    const std::vector<Strip>& strips() const { return m_strips; }

    // What a write did: the rows inserted and deleted, and whether every write was made (the
    // caller's transaction is to be rolled back otherwise).
    struct Writes {
        int inserted = 0;
        int deleted = 0;
        bool written = true;
    };

    // Gives the member a crew row on every section of its department where it belongs and has no
    // live row on that board yet: a person picked again for the department (with another title)
    // is not put on a strip's crew twice.
    Writes addMember(const UnitParticipant& member, const QSet<qint64>& memberRoles,
                     bool fileOwnerAddsThemselves) const;
    // Brings the member's rows on its department's sections in line with the rule: rows where it
    // no longer belongs are deleted under `deleteGroupUUID`, missing rows where it belongs are
    // added.
    Writes resyncMember(const UnitParticipant& member, const QSet<qint64>& memberRoles,
                        bool fileOwnerAddsThemselves, const QString& deleteGroupUUID) const;

private:
    Production& m_production;
    std::vector<Strip> m_strips;
};

// The live roles of a membership.
QSet<qint64> unitRoleTypesOfMembership(Production& production, const QString& unitParticipantUUID);

}  // namespace kestrin
