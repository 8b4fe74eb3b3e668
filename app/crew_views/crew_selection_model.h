// The table model of the crew selection: one row per listed person with the pick box, name,
// department, title, roles and the add-to-strips box. Ticking a box changes the entry; what may be
// saved is the selection's to say.

#pragma once

#include "app/crew_views/crew_selection.h"

#include <QAbstractTableModel>

namespace tarvo {

class CrewSelectionModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Picked, Name, Department, Title, Roles, Strips, ColumnCount };

    explicit CrewSelectionModel(UnitCrewSelection& selection, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // Applies the search text and tells the views when the rows changed.
    void applySearchText(const QString& text);

private:
    QString departmentTitle(const QString& departmentUUID) const;
    QString titleText(const SelectParticipantForUnit& entry) const;

    UnitCrewSelection& m_selection;
};

}  // namespace tarvo
