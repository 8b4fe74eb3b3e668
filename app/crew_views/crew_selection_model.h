// The table model of the crew selection: one row per listed person with the pick box, name,
// department, title, the seven role boxes, the add-to-strips box, and the person's first address
// line, city, state and country, e-mail and phone. Ticking a box or choosing a department or title
// changes the entry; which role boxes may be ticked, and what may be saved, is the selection's to
// say.

#pragma once

#include "app/crew_views/crew_selection.h"

#include <QAbstractTableModel>

namespace tarvo {

class CrewSelectionModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column {
        Picked,
        Name,
        Department,
        Title,
        // The role boxes, in the row's order.
        RoleParticipant,
        RoleDepartmentHead,
        RoleScheduleOwner,
        RolePaperworkPA,
        RoleStripboardApprover,
        RoleCallSheetApprover,
        RoleCallSheetReviewer,
        Strips,
        Address,
        CityStateCountry,
        Email,
        Phone,
        ColumnCount
    };
    // The role box of a role column; false for another column.
    static bool roleBoxOfColumn(int column, RoleBox* box);
    // The department and title cells: their edit role is the chosen key ("" for none), these
    // roles the choices offered, as texts and as keys in the same order (none in additional-crew
    // mode, where every row has the department title picked for).
    enum ChoiceRole { ChoiceTextsRole = Qt::UserRole + 1, ChoiceKeysRole };

    explicit CrewSelectionModel(UnitCrewSelection& selection, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // Applies the search text and tells the views when the rows changed.
    void applySearchText(const QString& text);
    // Lists a new person's entry (whatever the search) and tells the views.
    void addEntry(const SelectParticipantForUnitPtr& entry);

private:
    bool choiceEditable(const QModelIndex& index) const;
    QVariant choices(const SelectParticipantForUnit& entry, int column, int role) const;
    QString departmentTitle(const QString& departmentUUID) const;
    QString titleText(const SelectParticipantForUnit& entry) const;

    UnitCrewSelection& m_selection;
};

}  // namespace tarvo
