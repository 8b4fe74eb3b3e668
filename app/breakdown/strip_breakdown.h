// The rules of a strip's breakdown pane apart from its widgets: the rows (cast, extras, and each
// department of the strip with the element rows the user may see, its additional crew and special
// equipment), who may edit or remove what, departments added or copied from another strip, rows
// removed, an element row edited, and departments reordered by dragging. Each write of several
// rows is one transaction; the rows are rebuilt from the store after it.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_character.h"
#include "kestrin/records/strip_department.h"
#include "kestrin/records/strip_department_additional_crew.h"
#include "kestrin/records/strip_department_element.h"
#include "kestrin/records/strip_department_special_equipment.h"
#include "kestrin/records/strip_extra.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

namespace tarvo {

// One row of the pane; its kind decides what it shows and which record it holds.
struct StripBreakdownRow {
    enum class Kind {
        CastHeader,
        Character,
        ExtrasHeader,
        Extra,
        Department,
        Element,
        CrewLabel,
        Crew,
        EquipmentLabel,
        Equipment
    };
    Kind kind = Kind::CastHeader;
    kestrin::StripCharacterPtr stripCharacter;
    kestrin::StripExtraPtr stripExtra;
    // The department row's own, or the department a row stands under.
    kestrin::StripDepartmentPtr stripDepartment;
    kestrin::StripDepartmentElementPtr element;
    kestrin::StripDepartmentAdditionalCrewPtr crew;
    kestrin::StripDepartmentSpecialEquipmentPtr equipment;
    QString label;            // "Additional Crew" or "Special Equipment" of a label row
    int departmentIndex = 0;  // 1-based position of a department row among them
    qint64 specialDepartmentType = 0;

    bool isGroupRow() const;
    // The fixed height of the row; 0 for an element row, which is measured.
    int fixedHeight() const;
    QString key() const;
};

// Main thread only. Holds one use of every record of its rows until cleanHouse() or its end; the
// production outlives it.
class StripBreakdown {
public:
    static constexpr char kDragKind[] = "StripDepartment";

    explicit StripBreakdown(kestrin::Production& production);
    ~StripBreakdown();
    StripBreakdown(const StripBreakdown&) = delete;
    StripBreakdown& operator=(const StripBreakdown&) = delete;

    // Sets the strip; a strip rebuilds the rows.
    void setStrip(const kestrin::StripPtr& strip);
    const kestrin::StripPtr& strip() const { return m_strip; }
    const std::vector<StripBreakdownRow>& rows() const { return m_rows; }
    // Rebuilds the rows from the store.
    void refreshDepartmentElements();
    // Gives every record back and empties the rows.
    void cleanHouse();
    // The first row of the kind holding the record with the key; -1 for none.
    int rowOf(StripBreakdownRow::Kind kind, const QString& key) const;

    // --- rights -------------------------------------------------------------------------------
    // An element row: the file owner on a row without department, or the user who placed it.
    bool mayEditElementRow(int row) const;
    // Additional crew and special equipment: the file owner or a schedule owner of any unit.
    bool hasCrewRight() const;
    // Copying another strip's breakdown: the file owner on a main strip, or the strip's owner.
    bool mayCopyFromStrip() const;

    // --- writes -------------------------------------------------------------------------------
    // Adds the departments (keys, in order) after the highest department's sort order, then posts
    // the strip's change and the departments' change. False (nothing written) on a failure.
    bool addDepartments(const QStringList& departmentUUIDs);
    // Copies the element rows the user may see of the other strip's departments into this one,
    // one section per department; false when refused or failed (nothing written).
    bool copyFromStrip(const QString& sourceStripUUID);
    // Removes the row's department with its rows, then posts the two changes.
    bool removeDepartment(int row);
    // Removes an element row from the strip (the element stays).
    bool removeElement(int row);
    // Removes additional crew or special equipment, and its label when none of its kind is left;
    // needs the crew right.
    bool removeCrewOrEquipment(int row);
    // Takes the character off the strip with its element rows (one delete group); needs
    // `canManageStrip`. The rows are rebuilt.
    bool removeCharacter(int row, bool canManageStrip);
    // Removes the strip extra; needs `canManageStrip`.
    bool removeExtra(int row, bool canManageStrip);
    // Whether the element row goes on the call sheet; any user may change it. False when the
    // write failed: the row then holds what is stored.
    bool setElementOnCallSheet(int row, bool onCallSheet);
    // The edit element sheet's save: the element's title and description (only when
    // `mayEditElement`), and the row's notes and character ("" for none). One transaction.
    bool saveElementEdit(int row, bool mayEditElement, const QString& title,
                         const QString& description, const QString& notes,
                         const QString& characterUUID);

    // --- dragging departments -----------------------------------------------------------------
    // The drag text of a department row; "" for the other rows.
    QString dragText(int row) const;
    // A drop at `row` (0 to the number of rows) between rows from this very table, above a
    // department row or at the end.
    bool acceptsDrop(int row, bool fromThisTable, bool ontoRow) const;
    // Moves the departments the texts name (others are passed over) and renumbers every
    // department 1 to n in one unit of work; the rows are rebuilt. Answers the moved department's
    // new row, -1 when nothing moved, or kDropFailed when the file refused the new order (the
    // departments keep their stored order).
    static constexpr int kDropFailed = -2;
    int dropDepartments(const QStringList& texts, int row);

private:
    kestrin::Production& m_production;
    kestrin::StripPtr m_strip;
    std::vector<StripBreakdownRow> m_rows;
};

}  // namespace tarvo
