/*
 * Holds the lists behind the units window and turns them into rows, button states and writes, with
 * no widget involved. refreshUnits loads units, departments and titles, a unit is selected, and
 * refreshParticipants then builds m_rows from that unit's crew. The setters for the filters, the
 * search text and the selection only store a value, so refreshParticipants must run again after
 * them. Row numbers taken by the other methods are positions in m_rows and hold only until it is
 * next rebuilt.
 */
#include "app/crew_views/units_editor.h"

#include "app/crew_views/crew_rights.h"
#include "app/crew_views/tr.h"
#include "kestrin/calendar/calendar_phase_repository.h"
#include "kestrin/calendar/unit_calendar_repository.h"
#include "kestrin/calendar/unit_repository.h"
#include "kestrin/calendar/unit_role_queries.h"
#include "kestrin/core/date_display_texts.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/production.h"
#include "kestrin/core/read_snapshot.h"
#include "kestrin/core/search_text.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/crew/crew_changes.h"
#include "kestrin/crew/department_repository.h"
#include "kestrin/crew/participant_edits.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/crew/participant_repository.h"
#include "kestrin/crew/unit_addition.h"
#include "kestrin/crew/unit_participant_record.h"
#include "kestrin/crew/unit_participant_repository.h"
#include "kestrin/crew/unit_role_table.h"
#include "kestrin/records/calendar_phase.h"
#include "kestrin/records/unit_calendar.h"
#include "kestrin/records/unit_participant_role.h"
#include "kestrin/strips/unit_deletion.h"
#include "kestrin/strips/unit_participant_deletion.h"

#include <QCoreApplication>
#include <QHash>
#include <algorithm>
#include <utility>

namespace tarvo {

namespace {

using crew_views::Tr;

}  // namespace

UnitsEditor::UnitsEditor(kestrin::Production& production) : m_production(production) {}

UnitsEditor::~UnitsEditor() {
    releaseAll();
}

// Reached from the destructor, cleanHouse and abandon, so it may run more than once on one editor.
// Each list is emptied after its records are given back, which leaves a second run nothing to
// release twice.
void UnitsEditor::releaseAll() {
    // After abandon() the production behind the reference is gone and must not be touched. The
    // flag is never set back, so the destructor's later run keeps away from it too.
    if (!m_abandoned) {
        kestrin::releaseRecords(m_production, m_units, false);
        kestrin::releaseRecords(m_production, m_departments, false);
        kestrin::releaseRecords(m_production, m_titles, false);
        kestrin::releaseRecords(m_production, m_participants, false);
        kestrin::releaseRecords(m_production, m_members, false);
    }
    m_units.clear();
    m_departments.clear();
    m_titles.clear();
    m_participants.clear();
    m_members.clear();
    m_rows.clear();
}

void UnitsEditor::abandon() {
    // Has to be set before releaseAll, which reads it to decide whether the production may still
    // be used.
    m_abandoned = true;
    releaseAll();
}

// The crew rows are left alone here and still point to the department records of the earlier load,
// so a caller follows up with refreshParticipants.
void UnitsEditor::refreshUnits() {
    // Read before the list is released, because an index means nothing in the reloaded list. A
    // unit that stood at 2 and now stands at 3 is found by its UUID and selected at 3; one that
    // has gone leaves -1.
    const kestrin::UnitPtr selected = selectedUnit();
    kestrin::releaseRecords(m_production, m_units, false);
    m_units.clear();
    kestrin::retainRecordsAll(m_production, m_units);
    kestrin::sortUnitListBySortOrder(m_units);
    kestrin::releaseRecords(m_production, m_departments, false);
    m_departments.clear();
    kestrin::retainRecordsAll(m_production, m_departments);
    kestrin::sortWithComparison(
        m_departments, static_cast<int (*)(const kestrin::Department&, const kestrin::Department&)>(
                           kestrin::sortBySortOrder));
    // Held so that the crew list's sorts read them from the cache.
    kestrin::retainRecordsAll(m_production, m_titles);
    m_selectedUnit = -1;
    for (int i = 0; selected && i < unitCount(); ++i) {
        if (m_units[static_cast<size_t>(i)]->unitUUID() == selected->unitUUID()) {
            m_selectedUnit = i;
        }
    }
    // The filter starts again from all departments.
    m_departmentFilter = 0;
}

void UnitsEditor::setSelectedUnitIndex(int index) {
    m_selectedUnit = index >= 0 && index < unitCount() ? index : -1;
}

// The range is tested again because releaseAll empties m_units without touching m_selectedUnit.
// Callers then get null, as with no selection.
kestrin::UnitPtr UnitsEditor::selectedUnit() const {
    return m_selectedUnit >= 0 && m_selectedUnit < unitCount()
               ? m_units[static_cast<size_t>(m_selectedUnit)]
               : nullptr;
}

UnitButtons UnitsEditor::unitButtons() const {
    const CrewRights rights(m_production);
    UnitButtons buttons;
    // Asked with an empty UUID since no existing unit is concerned, and answered even when nothing
    // is selected.
    buttons.addShown = rights.managesUnit(QString());
    const kestrin::UnitPtr unit = selectedUnit();
    if (unit) {
        buttons.titleEditable = rights.managesUnit(unit->unitUUID());
        // The question to the production comes last, so it is asked only for a unit whose main
        // unit flag is 0 and which the user manages.
        buttons.deleteShown = unit->mainUnitFlag() == 0 && buttons.titleEditable &&
                              kestrin::canUnitBeDeletedForUnitUUID(m_production, unit->unitUUID());
    }
    return buttons;
}

kestrin::UnitPtr UnitsEditor::addUnit() {
    kestrin::UnitOfWork work(m_production);
    kestrin::UnitPtr unit = kestrin::addUnit(m_production, work);
    // Covers both a unit that could not be made and a commit that failed. The lists and the
    // selection have not been touched yet, so they stay as they were.
    if (!unit || !work.commit()) {
        work.rollback();
        return nullptr;
    }
    refreshUnits();
    // refreshUnits has just restored the earlier selection. The new unit is found by UUID so that
    // the selection moves to it and the caller gets the record that m_units holds.
    for (int i = 0; i < unitCount(); ++i) {
        if (m_units[static_cast<size_t>(i)]->unitUUID() == unit->unitUUID()) {
            m_selectedUnit = i;
            unit = m_units[static_cast<size_t>(i)];
        }
    }
    return unit;
}

UnitsEditor::RenameResult UnitsEditor::renameSelectedUnit(const QString& title, QString* takenBy) {
    const kestrin::UnitPtr unit = selectedUnit();
    // Comes before the other tests, so a unit's own name is never reported as taken. With "Main
    // Unit" stored, "main unit" gives Unchanged and nothing is written; having no selected unit
    // gives the same result.
    if (!unit || title.compare(unit->title(), Qt::CaseInsensitive) == 0) {
        return RenameResult::Unchanged;
    }
    // An emptied name would leave a unit that no list, board or printed page can tell apart from
    // another: it is refused, as a calendar's empty title is.
    if (title.isEmpty()) {
        return RenameResult::Blank;
    }
    for (const auto& other : m_units) {
        // Comparing pointers is enough to skip the unit itself, since the selected unit is an
        // element of m_units. If another unit is stored as "Second Unit", typing "SECOND UNIT" is
        // refused and takenBy receives "Second Unit"; with any other result takenBy is left
        // untouched.
        if (other != unit && other->title().compare(title, Qt::CaseInsensitive) == 0) {
            if (takenBy) {
                *takenBy = other->title();
            }
            return RenameResult::Taken;
        }
    }
    kestrin::UnitOfWork work(m_production);
    if (!kestrin::renameUnit(work, unit, title) || !work.commit()) {
        work.rollback();
        return RenameResult::Failed;  // the unit holds the stored title again
    }
    return RenameResult::Renamed;
}

kestrin::UnitPtr UnitsEditor::deleteSelectedUnit() {
    // The local pointer is still needed after the unit has left m_units: for the release, the
    // notification and the return value.
    const kestrin::UnitPtr unit = selectedUnit();
    if (!unit || !kestrin::deleteUnitForUUID(m_production, unit->unitUUID())) {
        return nullptr;
    }
    // m_selectedUnit is still the unit's position here, so the erase must come before it is set to
    // -1.
    m_units.erase(m_units.begin() + m_selectedUnit);
    kestrin::releaseRecords(m_production, kestrin::RecordList<kestrin::Unit>{unit}, true);
    m_selectedUnit = -1;
    kestrin::releaseRecords(m_production, m_members, false);
    m_members.clear();
    m_rows.clear();
    // Sent last, when the unit, its crew and the selection have left the editor, so a receiver
    // called directly sees the final state.
    Q_EMIT m_production.changes<kestrin::CrewChanges>().unitDeleted(unit->unitUUID());
    return unit;
}

// --- crew ---------------------------------------------------------------------------------

QStringList UnitsEditor::departmentFilterItems() const {
    QStringList items{Tr::tr("All Departments")};
    for (const auto& department : m_departments) {
        items.append(department->title());
    }
    return items;
}

// Item 0 means all departments and item n means m_departments[n - 1], so three departments allow 0
// to 3. Anything else, such as the -1 of a combo box without a current item, becomes 0.
void UnitsEditor::setDepartmentFilter(int item) {
    m_departmentFilter = item >= 0 && item <= static_cast<int>(m_departments.size()) ? item : 0;
}

// Case counts in the comparison, and the first department wins if two share a title.
int UnitsEditor::departmentFilterItemOfText(const QString& text) const {
    if (text == Tr::tr("All Departments")) {
        return 0;
    }
    for (size_t i = 0; i < m_departments.size(); ++i) {
        if (m_departments[i]->title() == text) {
            return static_cast<int>(i) + 1;
        }
    }
    return -1;
}

// A member without roles arrives with an empty set and passes only All and DepartmentParticipants.
bool UnitsEditor::passesRoleFilter(const QSet<qint64>& roles) const {
    switch (m_roleFilter) {
        case CrewRoleFilter::All:
            return true;
        case CrewRoleFilter::ScheduleOwners:
            return roles.contains(kestrin::kUnitRoleScheduleOwner);
        case CrewRoleFilter::StripboardApprovers:
            return roles.contains(kestrin::kUnitRoleStripBoardApprover);
        case CrewRoleFilter::PaperworkPAs:
            return roles.contains(kestrin::kUnitRolePaperworkPA);
        case CrewRoleFilter::CallSheetApprovers:
            return roles.contains(kestrin::kUnitRoleCallSheetApprover);
        case CrewRoleFilter::DepartmentHeads:
            return roles.contains(kestrin::kUnitRoleDepartmentHead);
        case CrewRoleFilter::CallSheetReviewers:
            return roles.contains(kestrin::kUnitRoleCallSheetReviewer);
        case CrewRoleFilter::DepartmentParticipants:
            return !roles.contains(kestrin::kUnitRoleScheduleOwner) &&
                   !roles.contains(kestrin::kUnitRoleStripBoardApprover) &&
                   !roles.contains(kestrin::kUnitRoleCallSheetApprover) &&
                   !roles.contains(kestrin::kUnitRolePaperworkPA) &&
                   !roles.contains(kestrin::kUnitRoleDepartmentHead);
    }
    return true;
}

void UnitsEditor::refreshParticipants() {
    m_rows.clear();
    kestrin::releaseRecords(m_production, m_members, false);
    m_members.clear();
    const kestrin::UnitPtr unit = selectedUnit();
    // The reads below under one lock of the file.
    const kestrin::ReadSnapshot reading(m_production.database());
    // The unit's people, held so that the sorts and name tests find them in the cache; those the
    // unit had before stay cached between the two.
    kestrin::RecordList<kestrin::Participant> people;
    if (unit) {
        kestrin::retainParticipantsForUnitUUID(m_production, people, unit->unitUUID());
    }
    kestrin::releaseRecords(m_production, m_participants, false);
    m_participants = std::move(people);
    if (!unit) {
        return;
    }
    kestrin::retainUnitParticipantsForUnitUUID(m_production, m_members, unit->unitUUID());
    QHash<QString, kestrin::RecordList<kestrin::UnitParticipant>> byDepartment;
    for (const auto& member : m_members) {
        // Grouping once lets the loop below fetch a department's members by key. A member whose
        // department is not in m_departments stays in m_members but gets no row.
        byDepartment[member->departmentUUID()].push_back(member);
    }
    const QHash<QString, QSet<qint64>> roles =
        kestrin::unitRoleTypesByParticipantForUnitUUID(m_production, unit->unitUUID());
    const QString search = kestrin::searchText(m_searchText);
    for (size_t i = 0; i < m_departments.size(); ++i) {
        // The filter counts from 1 and i from 0: filter 2 keeps only i == 1.
        if (m_departmentFilter > 0 && static_cast<size_t>(m_departmentFilter - 1) != i) {
            continue;
        }
        const kestrin::DepartmentPtr& department = m_departments[i];
        // Added before any member is tested, so a department without matching members still shows
        // its group row. Camera with two matching members and Sound with none give four rows:
        // Camera, member, member, Sound.
        m_rows.push_back({department, nullptr});
        kestrin::RecordList<kestrin::UnitParticipant> members =
            byDepartment.value(department->departmentUUID());
        kestrin::sortUnitParticipantsByTitleParticipantName(members);
        for (const auto& member : members) {
            if (!passesRoleFilter(roles.value(member->participantUUID()))) {
                continue;
            }
            // The person is looked up only for a search. While one is set, a member whose person
            // is not found is left out; without a search the same member keeps its row.
            if (!search.isEmpty()) {
                const auto participant = kestrin::getRecordForUUID<kestrin::Participant>(
                    m_production, member->participantUUID());
                if (!participant ||
                    !kestrin::searchTextFound(kestrin::lastNameFirstName(*participant), search)) {
                    continue;
                }
            }
            m_rows.push_back({department, member});
        }
    }
}

// Counts forward to the next group row or the end, so only members that passed the filters are
// included. With the rows Camera, member, member, Sound, row 0 gives 2 and row 3 gives 0.
int UnitsEditor::memberCountOfDepartmentRow(int row) const {
    int count = 0;
    for (int next = row + 1; next < rowCount() && !m_rows[static_cast<size_t>(next)].isDepartment();
         ++next) {
        ++count;
    }
    return count;
}

kestrin::ParticipantPtr UnitsEditor::participantOfRow(int row) const {
    if (row < 0 || row >= rowCount() || m_rows[static_cast<size_t>(row)].isDepartment()) {
        return nullptr;
    }
    return kestrin::getRecordForUUID<kestrin::Participant>(
        m_production, m_rows[static_cast<size_t>(row)].member->participantUUID());
}

CrewButtons UnitsEditor::crewButtons(const QList<int>& selectedRows) const {
    CrewButtons buttons;
    const kestrin::UnitPtr unit = selectedUnit();
    if (!unit) {
        return buttons;
    }
    const CrewRights rights(m_production);
    const bool manages = rights.managesUnitCrew(unit->unitUUID());
    buttons.addShown = manages;
    QList<kestrin::UnitParticipantPtr> selected;
    for (const int row : selectedRows) {
        if (row >= 0 && row < rowCount() && !m_rows[static_cast<size_t>(row)].isDepartment()) {
            selected.append(m_rows[static_cast<size_t>(row)].member);
        }
    }
    // Needed before the all_of below, which is true for an empty list and could offer deletion
    // with nobody selected.
    if (selected.isEmpty()) {
        return buttons;
    }
    if (manages) {
        buttons.deleteShown = true;
        return buttons;
    }
    const auto user = m_production.currentUser();
    const QString permissions = user ? user->permissionsDepartmentUUID() : QString();
    // A user who does not manage the crew must head the permissions department in this unit, and
    // every selected member must belong to it. One member of another department among five hides
    // the button.
    buttons.deleteShown = std::all_of(selected.begin(), selected.end(), [&](const auto& member) {
        return !permissions.isEmpty() && member->departmentUUID() == permissions &&
               rights.isDepartmentHeadOf(permissions, unit->unitUUID());
    });
    return buttons;
}

QList<int> UnitsEditor::allowedSelection(const QList<int>& selectedRows) const {
    const kestrin::UnitPtr unit = selectedUnit();
    const auto user = m_production.currentUser();
    const CrewRights rights(m_production);
    QList<int> allowed;
    for (const int row : selectedRows) {
        // Group rows are dropped as well, so the result holds member rows only.
        if (row < 0 || row >= rowCount() || m_rows[static_cast<size_t>(row)].isDepartment()) {
            continue;
        }
        const auto& member = m_rows[static_cast<size_t>(row)].member;
        if (user && member->participantUUID() == user->participantUUID()) {
            continue;
        }
        if (unit && user && member->departmentUUID() != user->permissionsDepartmentUUID() &&
            rights.isDepartmentHeadOf(member->departmentUUID(), unit->unitUUID())) {
            continue;
        }
        allowed.append(row);
    }
    return allowed;
}

bool UnitsEditor::departmentRowAddShown(int row) const {
    const kestrin::UnitPtr unit = selectedUnit();
    if (!unit || row < 0 || row >= rowCount() || !m_rows[static_cast<size_t>(row)].isDepartment()) {
        return false;
    }
    const CrewRights rights(m_production);
    return rights.managesUnitCrew(unit->unitUUID()) ||
           rights.isDepartmentHeadOf(m_rows[static_cast<size_t>(row)].department->departmentUUID(),
                                     unit->unitUUID());
}

int UnitsEditor::removeMembersOfRows(QList<int> rows) {
    const kestrin::UnitPtr unit = selectedUnit();
    if (!unit) {
        return 0;
    }
    std::sort(rows.begin(), rows.end());
    // Collected before the first delete, because receivers of the notifications below may rebuild
    // the rows, and the row numbers would then no longer fit.
    kestrin::RecordList<kestrin::UnitParticipant> members;
    for (const int row : rows) {
        if (row >= 0 && row < rowCount() && !m_rows[static_cast<size_t>(row)].isDepartment()) {
            members.push_back(m_rows[static_cast<size_t>(row)].member);
        }
    }
    int removed = 0;
    for (const auto& member : members) {
        // Each member is deleted on its own: a failure skips that member and its notifications,
        // the others go on, and the returned count is lower.
        if (!kestrin::deleteUnitParticipantWithUUID(m_production, member->unitParticipantUUID())) {
            continue;
        }
        ++removed;
        auto& crew = m_production.changes<kestrin::CrewChanges>();
        Q_EMIT crew.unitParticipantChanged(unit->unitUUID());
        Q_EMIT crew.unitParticipantAddedRemoved(member->participantUUID());
    }
    refreshParticipants();
    return removed;
}

// --- reorder ------------------------------------------------------------------------------

std::vector<TitledRow> UnitsEditor::titledRows() const {
    // One entry per row of m_rows in the same order, so an index here is also an index into the
    // table. Group rows become default entries.
    std::vector<TitledRow> rows;
    rows.reserve(m_rows.size());
    for (const UnitCrewRow& row : m_rows) {
        if (row.member) {
            rows.push_back({true, row.member->participantUUID(),
                            row.member->departmentParticipantTitleUUID()});
        } else {
            rows.push_back({});
        }
    }
    return rows;
}

bool UnitsEditor::mayDragRow(int row) const {
    return CrewRights(m_production).managesParticipants() &&
           titledRowMayBeDragged(titledRows(), row, true);
}

QString UnitsEditor::dragText(int row) const {
    if (row < 0 || row >= rowCount() || m_rows[static_cast<size_t>(row)].isDepartment()) {
        return QString();
    }
    const auto& member = m_rows[static_cast<size_t>(row)].member;
    return titledDragText(QString::fromLatin1(kDragKind), member->participantUUID(),
                          member->departmentParticipantTitleUUID());
}

bool UnitsEditor::acceptsDrop(const QStringList& texts, int dropRow, const DragRange& range) const {
    // The empty test protects front(). Only the first dragged text decides whether the drop is
    // allowed.
    return !texts.isEmpty() && titledDropAllowed(titledRows(), texts.front(), dropRow, range);
}

std::vector<RowMove> UnitsEditor::drop(const QStringList& texts, int dropRow) {
    // titledRows() is a copy taken before the move, while m_rows itself is handed over. The
    // callback gets a title's UUID and renumbers that title from m_rows.
    return dropTitledRows(titledRows(), m_rows, texts, dropRow, [this](const QString& title) {
        resetParticipantSortOrdersForDepartmentParticipantTitle(title);
    });
}

void UnitsEditor::resetParticipantSortOrdersForDepartmentParticipantTitle(
    const QString& titleUUID) {
    // Tells the shared helper where a row keeps its member; for a group row this is null.
    renumberTitledRows(
        m_production, m_rows, titleUUID,
        [](const UnitCrewRow& row) -> const kestrin::UnitParticipantPtr& { return row.member; });
}

}  // namespace tarvo
