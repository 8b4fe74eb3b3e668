/*
 * Carries changes in a strip type's departments over to the strips of that type: it renumbers
 * their sections, adds a department with its crew, or removes one. Each operation works inside a
 * unit of work, gives up at the first failure and reports success only after the commit.
 * Renumbering compares plain rows and writes just the order column, then announces the strips.
 * Adding and removing go strip by strip through records, and adding also follows each strip to its
 * active boards to attach crew from the board's unit.
 */
#include "kestrin/strips/strip_type_strip_updates.h"

#include "kestrin/calendar/strip_board_repository.h"
#include "kestrin/calendar/unit_participant_role_repository.h"
#include "kestrin/calendar/unit_role_queries.h"
#include "kestrin/core/column_writes.h"
#include "kestrin/core/finder_text.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/core/value_queries.h"
#include "kestrin/crew/department_group_repository.h"
#include "kestrin/crew/department_lookups.h"
#include "kestrin/crew/unit_participant_repository.h"
#include "kestrin/platform/logging.h"
#include "kestrin/records/department_group_department.h"
#include "kestrin/records/department_group_role.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_strip_department_participant.h"
#include "kestrin/records/strip_department.h"
#include "kestrin/records/unit_participant.h"
#include "kestrin/records/unit_participant_role.h"
#include "kestrin/strips/strip_board_crew_repository.h"
#include "kestrin/strips/strip_changes.h"
#include "kestrin/strips/strip_department_repository.h"
#include "kestrin/strips/strip_repository.h"

#include <QHash>
#include <QStringList>

namespace kestrin {

namespace {

// The type's live strips in their order, each with its live departments by SortOrder (ties in the
// order they were written), or with NULLs when it has none.
const FinderText kSectionsOfStripsOfType(
    "SELECT s.StripUUID, d.StripDepartmentUUID, d.DepartmentUUID, d.SortOrder FROM tblStrip s "
    "LEFT JOIN tblStripDepartment d ON d.StripUUID = s.StripUUID AND d.DeletedFlag = 0 WHERE "
    "s.DepartmentGroupUUID = ? AND s.DeletedFlag = 0 ORDER BY s.rowid, d.SortOrder, d.rowid");

}  // namespace

// Gives the number of live strips of the type, whether or not their order changed: 0 when the type
// has none, -1 when reading or writing failed.
qint64 updateStripsForDepartmentGroupUUID(Production& production,
                                          const QString& departmentGroupUUID) {
    RetainedRecords<DepartmentGroupDepartment> links(production);
    retainDepartmentGroupDepartmentsForDepartmentGroupUUID(production, links.list(),
                                                           departmentGroupUUID);
    // Order by department, for lookup per row. If two links name the same department, the one read
    // last decides.
    QHash<QString, qint64> linkOrders;
    for (const auto& link : links) {
        linkOrders.insert(link->departmentUUID(), link->sortOrder());
    }

    // Read and written in the one transaction. Worked out from the rows as they are read: the
    // strips in order, and the departments whose order changes.
    UnitOfWork work(production);
    // Sections whose department is not linked to the type are numbered upwards from this value.
    // The counter runs on across strips and is not reset for each.
    qint64 counter = maxDepartmentSortOrder(production);
    QStringList strips;
    std::vector<KeyedInteger> changes;
    const bool read = forEachRowOfQuery(
        production, kSectionsOfStripsOfType, {departmentGroupUUID}, [&](const Statement& row) {
            QString strip = row.columnText(0);
            // The query sorts by strip first, so a strip's rows are adjacent and comparing with
            // the last entry is enough to list it once.
            if (strips.isEmpty() || strips.constLast() != strip) {
                strips.append(std::move(strip));
            }
            // A strip without departments comes as one row of NULLs. It is already counted and
            // will be announced, but has no section to renumber.
            if (row.columnIsNull(1)) {
                return;
            }
            const auto linked = linkOrders.constFind(row.columnText(2));
            // With links A=1 and B=2 and a counter starting at 40, a strip holding A and X gets 1
            // and 41, and the next strip holding X and Y gets 42 and 43. Rows arrive by their
            // present order, so unlinked sections keep their sequence within a strip.
            const qint64 order = linked != linkOrders.constEnd() ? *linked : ++counter;
            // Only sections whose stored number differs are written: a stored 3 that should be 3
            // causes no write.
            if (order != row.columnInteger(3)) {
                changes.push_back(KeyedInteger{row.columnText(1), order});
            }
        });
    if (!read) {
        // The message is fetched before the rollback, because SQLite keeps only the latest error
        // and another statement could replace it.
        qCWarning(lcKestrinDatabase).noquote()
            << QStringLiteral("Error: %1").arg(sqliteMessage(production.database()));
        work.rollback();
        return -1;
    }
    // The commit is tried only when all rows were written, and a failure of either ends in the
    // same rollback.
    if (!writeIntegerColumnOfRows(work, StripDepartment::tableDef(), StripDepartment::kSortOrder,
                                  changes) ||
        !work.commit()) {
        work.rollback();
        return -1;
    }
    // Announced after the commit, so no listener hears of an order that was then rolled back.
    // Strips without a changed section are announced too.
    StripChanges& announced = production.changes<StripChanges>();
    for (const QString& strip : strips) {
        Q_EMIT announced.stripTypeDepartmentSortOrderChange(strip);
    }
    return static_cast<qint64>(strips.size());
}

namespace {

// Whether the type's roles select the member: every member when there are none.
bool rolesSelect(Production& production, const QList<qint64>& roles,
                 const UnitParticipant& member) {
    if (roles.isEmpty()) {
        return true;
    }
    // The current user with the file owner flag passes as department head without a role row
    // saying so, but only for their own membership and only when the type asks for that role.
    // Otherwise the member's stored roles decide, and one match is enough.
    const auto user = production.currentUser();
    if (user && user->fileOwnerFlag() == 1 && roles.contains(kUnitRoleDepartmentHead) &&
        member.participantUUID() == user->participantUUID()) {
        return true;
    }
    RetainedRecords<UnitParticipantRole> held(production);
    retainUnitParticipantRolesForUnitParticipantUUID(production, held.list(),
                                                     member.unitParticipantUUID());
    for (const auto& role : held) {
        if (roles.contains(role->unitRoleType())) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool addDepartmentToStripsOfDepartmentGroupUUID(Production& production,
                                                const QString& departmentGroupUUID,
                                                const QString& departmentUUID, qint64 sortOrder) {
    // Read once ahead of the loop, as the roles belong to the type and are the same for every
    // strip. An empty list lets each crew member through.
    QList<qint64> roles;
    {
        RetainedRecords<DepartmentGroupRole> records(production);
        retainDepartmentGroupRolesForDepartmentGroupUUID(production, records.list(),
                                                         departmentGroupUUID);
        for (const auto& role : records) {
            roles.append(role->roleType());
        }
    }
    RetainedRecords<Strip> strips(production);
    retainStripsForDepartmentGroupUUID(production, strips.list(), departmentGroupUUID);
    UnitOfWork work(production);
    for (const auto& strip : strips) {
        RetainedRecords<StripDepartment> existing(production);
        retainStripDepartmentForStripUUIDForDepartmentUUID(production, existing.list(),
                                                           strip->stripUUID(), departmentUUID);
        // A strip that already has the department is left as it is: its section keeps its order,
        // and no crew is added. Running this again therefore adds no second section.
        if (!existing.empty()) {
            continue;
        }
        auto section = std::make_shared<StripDepartment>();
        section->setStripUUID(strip->stripUUID());
        section->setDepartmentUUID(departmentUUID);
        section->setSortOrder(sortOrder);
        // The section goes in ahead of its crew rows, which refer to it by key.
        if (!work.insert(section)) {
            work.rollback();
            return false;
        }
        RetainedRecords<StripBoard> boards(production);
        retainActiveStripBoardsForStripUUID(production, boards.list(), strip->stripUUID());
        // Sets the order in which the boards' crew rows are written. Boards that compare equal
        // give 0, not less, so neither is moved ahead of the other.
        mergeSort(boards.list(),
                  [&production](const StripBoardPtr& later, const StripBoardPtr& earlier) {
                      return sortByUnitThenPhase(production, *later, *earlier) < 0;
                  });
        for (const auto& board : boards) {
            RetainedRecords<UnitParticipant> crew(production);
            retainUnitParticipantsForUnitUUIDForDepartmentUUID(production, crew.list(),
                                                               board->unitUUID(), departmentUUID);
            for (const auto& member : crew) {
                if (!rolesSelect(production, roles, *member)) {
                    continue;
                }
                // The test is for this section, board and participant together, so a person
                // attached on one board of the strip can still be added on another.
                StripBoardCrewList held;
                retainStripBoardStripDepartmentParticipantsForStripDepartmentUUIDForStripBoardUUIDForParticipantUUID(
                    production, held, section->stripDepartmentUUID(), board->stripBoardUUID(),
                    member->participantUUID());
                const bool attached = !held.empty();
                // This plain list is released by hand, so the answer is taken first and the
                // release comes before the branch, covering both ways out.
                releaseRecords(production, held, false);
                if (attached) {
                    continue;
                }
                auto crewRow = std::make_shared<StripBoardStripDepartmentParticipant>();
                crewRow->setStripBoardUUID(board->stripBoardUUID());
                crewRow->setStripDepartmentUUID(section->stripDepartmentUUID());
                crewRow->setParticipantUUID(member->participantUUID());
                if (!work.insert(crewRow)) {
                    work.rollback();
                    return false;
                }
            }
        }
    }
    return work.commit();
}

bool removeDepartmentFromStripsOfDepartmentGroupUUID(Production& production,
                                                     const QString& departmentGroupUUID,
                                                     const QString& departmentUUID) {
    RetainedRecords<Strip> strips(production);
    retainStripsForDepartmentGroupUUID(production, strips.list(), departmentGroupUUID);
    UnitOfWork work(production);
    for (const auto& strip : strips) {
        // Only the key is carried out of the block, so the section records are no longer held here
        // when the delete below runs. A strip without the department is skipped and does not count
        // as a failure.
        QString first;
        {
            RetainedRecords<StripDepartment> sections(production);
            retainStripDepartmentForStripUUIDForDepartmentUUID(production, sections.list(),
                                                               strip->stripUUID(), departmentUUID);
            if (sections.empty()) {
                continue;
            }
            first = sections.front()->stripDepartmentUUID();
        }
        // The first failure ends the loop, and the strips after it are not tried.
        if (!deleteStripDepartmentforUUIDWithDeleteGroupUUID(production, first, QString())) {
            work.rollback();
            return false;
        }
    }
    return work.commit();
}

}  // namespace kestrin
