/*
 * Decides on which strips of a unit a member belongs and makes the person's crew rows agree. The
 * constructor reads the unit's boards once into a flat list with one entry per board and strip,
 * holding the role types of the strip's group and its strip departments. addMember and
 * resyncMember then work from that list and query only the person's existing rows. The list is a
 * snapshot: strips or departments changed afterwards are not seen until a new object is built. No
 * transaction is opened here, so the caller has to undo the rows already written when a write
 * fails.
 */
#include "kestrin/strips/unit_strip_crew.h"

#include "kestrin/calendar/strip_board_day_record.h"
#include "kestrin/calendar/strip_board_day_repository.h"
#include "kestrin/calendar/strip_board_day_strip_repository.h"
#include "kestrin/calendar/strip_board_repository.h"
#include "kestrin/calendar/unit_participant_role_repository.h"
#include "kestrin/calendar/unit_role_queries.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/crew/department_group_repository.h"
#include "kestrin/records/department_group_role.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/records/strip_board_day_strip.h"
#include "kestrin/records/strip_board_strip_department_participant.h"
#include "kestrin/records/strip_department.h"
#include "kestrin/records/unit_participant.h"
#include "kestrin/records/unit_participant_role.h"
#include "kestrin/strips/strip_board_crew_repository.h"
#include "kestrin/strips/strip_department_repository.h"
#include "kestrin/strips/strip_repository.h"

namespace kestrin {

namespace {

using CrewRows = RetainedRecords<StripBoardStripDepartmentParticipant>;

}  // namespace

// A group without roles admits everyone. Otherwise one match is enough: for group roles A and B, a
// member holding only B belongs. The file-owner argument matters only when the group lists the
// department-head role; without that role, the owner needs a matching role like anyone else.
bool memberBelongsOnStrip(const QList<qint64>& groupRoles, const QSet<qint64>& memberRoles,
                          bool fileOwnerAddsThemselves) {
    if (groupRoles.isEmpty()) {
        return true;
    }
    for (const qint64 role : groupRoles) {
        if ((role == kUnitRoleDepartmentHead && fileOwnerAddsThemselves) ||
            memberRoles.contains(role)) {
            return true;
        }
    }
    return false;
}

QSet<qint64> unitRoleTypesOfMembership(Production& production, const QString& unitParticipantUUID) {
    QSet<qint64> roles;
    // A membership that is not stored yet has no key and thus no roles, so the query is spared.
    if (unitParticipantUUID.isEmpty()) {
        return roles;
    }
    RetainedRecords<UnitParticipantRole> rows(production);
    retainUnitParticipantRolesForUnitParticipantUUID(production, rows.list(), unitParticipantUUID);
    for (const auto& row : rows) {
        roles.insert(row->unitRoleType());
    }
    return roles;
}

UnitStripCrew::UnitStripCrew(Production& production, const QString& unitUUID)
    : m_production(production) {
    // These two maps live only during construction and spare repeated queries: strips of one group
    // share its roles, and a strip on several boards has its departments read once.
    QHash<QString, QList<qint64>> rolesOfGroup;
    QHash<QString, QHash<QString, QStringList>> sectionsOfStrip;
    QSet<QString> seen;
    RetainedRecords<StripBoard> boards(production);
    retainStripBoardsForUnitUUID(production, boards.list(), unitUUID);
    for (const auto& board : boards) {
        RetainedRecords<StripBoardDay> days(production);
        retainStripBoardDaysForStripBoardUUID(production, days.list(), board->stripBoardUUID());
        // The entries, and so the later writes, follow the order of the shoot days.
        sortWithComparison(days.list(), &sortByPhaseDayNumber);
        for (const auto& day : days) {
            RetainedRecords<StripBoardDayStrip> placements(production);
            retainStripBoardDayStripsForStripBoardDayUUID(production, placements.list(),
                                                          day->key());
            for (const auto& placement : placements) {
                // The board is part of the key because crew rows are kept per board. Strip S on
                // days 2 and 5 of board B gives one entry, made at day 2; S on board C gives
                // another.
                const QString seenKey = board->stripBoardUUID() + u'/' + placement->stripUUID();
                if (seen.contains(seenKey)) {
                    continue;
                }
                // Marked before the type is tested, so a strip that is turned down is not loaded
                // again for its other placements on this board.
                seen.insert(seenKey);
                // The qualified name is needed because a plain Strip here would mean the class's
                // own nested entry type, not the record.
                const auto strip =
                    getRecordForUUID<kestrin::Strip>(production, placement->stripUUID());
                if (!strip ||
                    (strip->stripType() != kSceneStrip && strip->stripType() != kNonSceneStrip)) {
                    continue;
                }
                const QString group = strip->departmentGroupUUID();
                // Tested with contains() so that a group without roles is remembered too; its
                // empty list is a real answer that admits everyone.
                if (!rolesOfGroup.contains(group)) {
                    RetainedRecords<DepartmentGroupRole> roles(production);
                    retainDepartmentGroupRolesForDepartmentGroupUUID(production, roles.list(),
                                                                     group);
                    QList<qint64> types;
                    for (const auto& role : roles) {
                        types.append(role->roleType());
                    }
                    rolesOfGroup.insert(group, types);
                }
                if (!sectionsOfStrip.contains(strip->key())) {
                    RetainedRecords<StripDepartment> sections(production);
                    retainStripDepartmentsForStripUUID(production, sections.list(), strip->key());
                    QHash<QString, QStringList> byDepartment;
                    for (const auto& section : sections) {
                        // A list per department, since a strip can have more than one strip
                        // department for the same department.
                        byDepartment[section->departmentUUID()].append(section->key());
                    }
                    sectionsOfStrip.insert(strip->key(), byDepartment);
                }
                m_strips.push_back({board->stripBoardUUID(), strip->key(),
                                    rolesOfGroup.value(group),
                                    sectionsOfStrip.value(strip->key())});
            }
        }
    }
}

UnitStripCrew::Writes UnitStripCrew::addMember(const UnitParticipant& member,
                                               const QSet<qint64>& memberRoles,
                                               bool fileOwnerAddsThemselves) const {
    // The empty delete group turns deleting off, so rows on strips where the member does not
    // belong are left standing and missing ones are added.
    return resyncMember(member, memberRoles, fileOwnerAddsThemselves, QString());
}

UnitStripCrew::Writes UnitStripCrew::resyncMember(const UnitParticipant& member,
                                                  const QSet<qint64>& memberRoles,
                                                  bool fileOwnerAddsThemselves,
                                                  const QString& deleteGroupUUID) const {
    // For each strip department there are two cases that write: rows exist but the member does not
    // belong and deleting is allowed, or no row exists and the member belongs. In all others the
    // state is left as it is, so a second run with the same input finds nothing to do.
    Writes writes;
    const bool mayDelete = !deleteGroupUUID.isEmpty();
    // The person's live rows per board, read once per board.
    QHash<QString, QHash<QString, RecordList<StripBoardStripDepartmentParticipant>>> rowsOfBoard;
    for (const Strip& strip : m_strips) {
        const QStringList sections =
            strip.stripDepartmentsByDepartment.value(member.departmentUUID());
        // Comes before the query below, so a board is read only if one of its strips has the
        // member's department.
        if (sections.isEmpty()) {
            continue;
        }
        if (!rowsOfBoard.contains(strip.stripBoardUUID)) {
            CrewRows rows(m_production);
            retainStripBoardStripDepartmentParticipantsForParticipantUUIDForStripBoardUUID(
                m_production, rows.list(), member.participantUUID(), strip.stripBoardUUID);
            auto& bySection = rowsOfBoard[strip.stripBoardUUID];
            for (const auto& row : rows) {
                bySection[row->stripDepartmentUUID()].push_back(row);
            }
        }
        // Looked up after the possible insertion above, because a reference taken earlier into the
        // hash might no longer hold once it grows.
        auto& bySection = rowsOfBoard[strip.stripBoardUUID];
        const bool belongs =
            memberBelongsOnStrip(strip.groupRoles, memberRoles, fileOwnerAddsThemselves);
        for (const QString& section : sections) {
            auto& existing = bySection[section];
            if (!existing.empty() && !belongs && mayDelete) {
                for (const auto& row : existing) {
                    // The first failure ends the whole run. The counts then cover only the rows
                    // handled so far, and written is what the caller must test.
                    if (!row->deleteFromDatabaseWithGroupUUID(deleteGroupUUID)) {
                        writes.written = false;
                        return writes;
                    }
                    // Counts rows, not strip departments: two rows of the person in one strip
                    // department add 2.
                    ++writes.deleted;
                }
                // Together with the push_back below, this keeps the rows in memory in step with
                // the database, since they are not read again for this board.
                existing.clear();
            } else if (existing.empty() && belongs) {
                auto row = std::make_shared<StripBoardStripDepartmentParticipant>();
                row->setStripBoardUUID(strip.stripBoardUUID);
                row->setStripDepartmentUUID(section);
                row->setParticipantUUID(member.participantUUID());
                if (!row->insertIntoDatabase(m_production, true)) {
                    writes.written = false;
                    return writes;
                }
                existing.push_back(row);
                ++writes.inserted;
            }
        }
    }
    return writes;
}

}  // namespace kestrin
