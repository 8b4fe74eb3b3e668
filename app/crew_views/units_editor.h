// What the units window decides, kept apart from its widgets: the production's units in their
// order, the crew of the selected unit grouped by department and filtered by role, department and
// name, who may add, rename and delete units and add or remove crew, the rows that may stay
// selected, adding, renaming and deleting a unit, removing crew, and the reorder of crew within a
// title by dragging.

#pragma once

#include "app/common/titled_drag_reorder.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/department.h"
#include "kestrin/records/department_participant_title.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/unit.h"
#include "kestrin/records/unit_participant.h"

#include <QList>
#include <QString>
#include <vector>

namespace kestrin {
class Production;
}

namespace tarvo {

// The role filter's radio buttons.
enum class CrewRoleFilter {
    All,
    ScheduleOwners,
    StripboardApprovers,
    PaperworkPAs,
    CallSheetApprovers,
    DepartmentHeads,
    // No role 1 to 5 (a call sheet reviewer without another role is listed here).
    DepartmentParticipants,
    CallSheetReviewers,
};

// One row of the crew table: a department group row or a member.
struct UnitCrewRow {
    kestrin::DepartmentPtr department;
    kestrin::UnitParticipantPtr member;

    bool isDepartment() const { return member == nullptr; }
};

struct UnitButtons {
    bool addShown = false;
    bool deleteShown = false;
    bool titleEditable = false;
};

struct CrewButtons {
    bool addShown = false;
    bool deleteShown = false;
};

// Main thread only; the production outlives the editor. The units, departments and titles, and
// the selected unit's people and crew, are held (one use each) while the editor lives, so the crew
// list's sorts and name tests find them in the caches; abandon() drops them without giving them
// back when the production has gone first.
class UnitsEditor {
public:
    static constexpr char kDragKind[] = "UnitParticipant";

    explicit UnitsEditor(kestrin::Production& production);
    ~UnitsEditor();
    UnitsEditor(const UnitsEditor&) = delete;
    UnitsEditor& operator=(const UnitsEditor&) = delete;

    kestrin::Production& production() const { return m_production; }

    // --- units -------------------------------------------------------------------------------
    // Reloads the units (by SortOrder) and the departments (by SortOrder); the department filter
    // goes back to all departments.
    void refreshUnits();
    const kestrin::RecordList<kestrin::Unit>& units() const { return m_units; }
    int unitCount() const { return static_cast<int>(m_units.size()); }
    // The selected unit: the unit row's index, -1 for none (no row, or several rows).
    void setSelectedUnitIndex(int index);
    int selectedUnitIndex() const { return m_selectedUnit; }
    kestrin::UnitPtr selectedUnit() const;
    // `exactlyOneSelected`: exactly one unit row is selected.
    UnitButtons unitButtons() const;

    // Adds a unit after the last (with a crew record holding role 1 for a user who is not the
    // file owner, and one unit calendar per calendar phase), all in one transaction, reloads
    // the units and selects the new one. Null, with nothing written, when a write failed.
    kestrin::UnitPtr addUnit();
    enum class RenameResult { Unchanged, Taken, Blank, Renamed, Failed };
    // The selected unit's new name: a change of case alone is not saved; another unit's name in
    // any case is refused (`takenBy` gets that unit's stored name), and so is an empty name.
    RenameResult renameSelectedUnit(const QString& title, QString* takenBy = nullptr);
    // Deletes the selected unit with its calendars, stripboards and crew; the unit leaves the
    // list and nothing is selected. Gives the deleted unit, null when nothing was deleted.
    kestrin::UnitPtr deleteSelectedUnit();

    // --- the crew of the selected unit --------------------------------------------------------
    // "All Departments" followed by the departments' titles.
    QStringList departmentFilterItems() const;
    void setDepartmentFilter(int item);
    int departmentFilter() const { return m_departmentFilter; }
    void setRoleFilter(CrewRoleFilter filter) { m_roleFilter = filter; }
    CrewRoleFilter roleFilter() const { return m_roleFilter; }
    void setSearchText(const QString& text) { m_searchText = text; }
    // Typed text of the department filter to an item: "All Departments" 0, a department's exact
    // title its position + 1; -1 for no match.
    int departmentFilterItemOfText(const QString& text) const;

    // Rebuilds the rows: each department (only the filtered one when one is chosen) with its
    // members that pass the role filter and whose "Last, First" name holds the search text
    // (compared upper-cased), sorted by title, call-sheet order and name.
    void refreshParticipants();
    const std::vector<UnitCrewRow>& rows() const { return m_rows; }
    int rowCount() const { return static_cast<int>(m_rows.size()); }
    // The number of member rows of the department row's department.
    int memberCountOfDepartmentRow(int row) const;
    kestrin::ParticipantPtr participantOfRow(int row) const;

    CrewButtons crewButtons(const QList<int>& selectedRows) const;
    // The selected rows that may stay selected: never the user's own row, nor a row of a
    // department the user heads in this unit other than the user's permissions department.
    QList<int> allowedSelection(const QList<int>& selectedRows) const;
    // The add button of a department row.
    bool departmentRowAddShown(int row) const;

    // Removes the members of the rows (ascending) from the unit, each with its roles and its
    // places on the unit's boards, posting the crew notifications once per row; then rebuilds the
    // rows. Gives the number of members removed.
    int removeMembersOfRows(QList<int> rows);

    // --- reorder within a title ---------------------------------------------------------------
    bool mayDragRow(int row) const;
    QString dragText(int row) const;
    bool acceptsDrop(const QStringList& texts, int dropRow, const DragRange& range) const;
    std::vector<RowMove> drop(const QStringList& texts, int dropRow);
    void resetParticipantSortOrdersForDepartmentParticipantTitle(const QString& titleUUID);

    // Gives back nothing (the production is gone) and empties every list.
    void abandon();
    // Gives every record back and empties every list (the window closes).
    void cleanHouse() { releaseAll(); }

private:
    bool passesRoleFilter(const QSet<qint64>& roles) const;
    std::vector<TitledRow> titledRows() const;
    void releaseAll();

    kestrin::Production& m_production;
    kestrin::RecordList<kestrin::Unit> m_units;
    kestrin::RecordList<kestrin::Department> m_departments;
    kestrin::RecordList<kestrin::DepartmentParticipantTitle> m_titles;
    kestrin::RecordList<kestrin::Participant> m_participants;
    kestrin::RecordList<kestrin::UnitParticipant> m_members;
    std::vector<UnitCrewRow> m_rows;
    int m_selectedUnit = -1;
    int m_departmentFilter = 0;
    CrewRoleFilter m_roleFilter = CrewRoleFilter::All;
    QString m_searchText;
    bool m_abandoned = false;
};

}  // namespace tarvo
