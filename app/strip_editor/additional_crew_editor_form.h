// What the additional-crew editor decides, apart from its widgets: which of four kinds of line it
// edits (crew wanted on a shoot day, crew or special equipment of a strip's department, a crew
// line of the call sheet), the department, title and equipment lists, the offers to add a missing
// title or equipment item, the override question of a derived call-sheet line, and the save.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/additional_crew.h"
#include "kestrin/records/department.h"
#include "kestrin/records/department_participant_title.h"
#include "kestrin/records/scheduled_department_additional_crew.h"
#include "kestrin/records/special_equipment.h"
#include "kestrin/records/strip_department_additional_crew.h"
#include "kestrin/records/strip_department_special_equipment.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace tarvo {

// Main thread only. Holds one use of each listed department (not the call-sheet kind's one
// looked-up department), title and equipment item until close() or its end; the production
// outlives it.
class AdditionalCrewEditorForm {
public:
    enum class Kind { ShootDayCrew, StripCrew, StripEquipment, CallSheetCrew };

    // The opener sets exactly one record; the first set one, in this order, gives the kind.
    struct Records {
        kestrin::AdditionalCrewPtr additionalCrew;
        kestrin::StripDepartmentAdditionalCrewPtr stripDepartmentAdditionalCrew;
        kestrin::StripDepartmentSpecialEquipmentPtr stripDepartmentSpecialEquipment;
        kestrin::ScheduledDepartmentAdditionalCrewPtr scheduledDepartmentAdditionalCrew;
    };

    // A refused save: the alert's title and message.
    struct Refusal {
        QString title;
        QString message;
    };

    AdditionalCrewEditorForm(kestrin::Production& production, Records records);
    ~AdditionalCrewEditorForm();
    AdditionalCrewEditorForm(const AdditionalCrewEditorForm&) = delete;
    AdditionalCrewEditorForm& operator=(const AdditionalCrewEditorForm&) = delete;

    Kind kind() const { return m_kind; }
    const Records& records() const { return m_records; }
    bool isEquipment() const { return m_kind == Kind::StripEquipment; }
    // Whether the record is stored already (its key is not empty).
    bool isExisting() const;

    // --- the lists ----------------------------------------------------------------------------
    const kestrin::RecordList<kestrin::Department>& departments() const { return m_departments; }
    const kestrin::RecordList<kestrin::DepartmentParticipantTitle>& titles() const {
        return m_titles;
    }
    const kestrin::RecordList<kestrin::SpecialEquipment>& specialEquipment() const {
        return m_specialEquipment;
    }
    // Entries of the first list: equipment titles in the equipment kind, else department titles.
    QStringList firstListTitles() const;
    QStringList titleListTitles() const;
    int selectedDepartment() const { return m_selectedDepartment; }
    int selectedTitle() const { return m_selectedTitle; }
    int selectedEquipment() const { return m_selectedEquipment; }
    bool departmentListEnabled() const { return m_departmentListEnabled; }
    // Whether a title that is not listed may be typed (file owner or schedule owner).
    bool titleListEditable() const { return m_titleListEditable; }
    // The number shown when the editor opens.
    qint64 initialNeeded() const { return m_initialNeeded; }

    // Selects a department (-1 for none) and lists its titles; ignored after close().
    void selectDepartment(int index);
    void selectTitle(int index);
    void selectEquipment(int index);
    // The first entry whose title equals the text ignoring case; -1 for none.
    int indexOfFirstListTitle(const QString& text) const;
    int indexOfTitle(const QString& text) const;

    // --- typed values -------------------------------------------------------------------------
    // Whether typing `needed` asks the override question (a derived, not yet overridden
    // call-sheet line whose quantity differs).
    bool asksOverride(qint64 needed) const;
    // "Yes" to the question: the line is overridden (written by the save).
    void acceptOverride();
    qint64 storedQuantity() const;
    // Whether the typed equipment or title text offers a new item.
    bool offersNewEquipment(const QString& text) const;
    bool offersNewTitle(const QString& text) const;
    // "Yes" to the offers: the item is inserted, listed and selected; false when the insert failed.
    bool addSpecialEquipment(const QString& title);
    bool addTitle(const QString& title);

    // --- save ---------------------------------------------------------------------------------
    // Checks the choice and the number, writes the record (inserted when new). Answers no refusal
    // on success; `addedNew` tells an insert. A failed write answers a refusal too.
    std::optional<Refusal> save(qint64 needed, bool* addedNew);

    // Gives every use back and empties the lists; selections are ignored from then on.
    void close();

private:
    void loadDepartments();
    void loadEquipment();
    QString currentUserPermissionsDepartment() const;

    kestrin::Production& m_production;
    Records m_records;
    Kind m_kind = Kind::ShootDayCrew;
    kestrin::RecordList<kestrin::Department> m_departments;
    bool m_departmentsCounted = true;
    kestrin::RecordList<kestrin::DepartmentParticipantTitle> m_titles;
    kestrin::RecordList<kestrin::SpecialEquipment> m_specialEquipment;
    int m_selectedDepartment = -1;
    int m_selectedTitle = -1;
    int m_selectedEquipment = -1;
    bool m_departmentListEnabled = true;
    bool m_titleListEditable = false;
    bool m_overridden = false;
    bool m_closed = false;
    qint64 m_initialNeeded = 0;
};

}  // namespace tarvo
