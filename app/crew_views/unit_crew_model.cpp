#include "app/crew_views/unit_crew_model.h"

#include "kestrin/core/production.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/records/department_participant_title.h"

#include <QFont>

namespace tarvo {

UnitCrewModel::UnitCrewModel(UnitsEditor& editor, bool units, QObject* parent)
    : QAbstractListModel(parent), m_editor(editor), m_units(units) {}

int UnitCrewModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) {
        return 0;
    }
    return m_units ? m_editor.unitCount() : m_editor.rowCount();
}

QVariant UnitCrewModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const auto row = static_cast<size_t>(index.row());
    if (m_units) {
        return role == Qt::DisplayRole ? QVariant(m_editor.units()[row]->title()) : QVariant();
    }
    const UnitCrewRow& crewRow = m_editor.rows()[row];
    if (role == Qt::FontRole && crewRow.isDepartment()) {
        QFont font;
        font.setBold(true);
        return font;
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    if (crewRow.isDepartment()) {
        return crewRow.department->title();
    }
    const auto participant = m_editor.participantOfRow(index.row());
    const auto title = kestrin::getRecordForUUID<kestrin::DepartmentParticipantTitle>(
        m_editor.production(), crewRow.member->departmentParticipantTitleUUID());
    const QString name = participant ? kestrin::lastNameFirstName(*participant) : QString();
    return title ? name + QStringLiteral(" - ") + title->title() : name;
}

Qt::ItemFlags UnitCrewModel::flags(const QModelIndex& index) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        // Drops land between rows only.
        return m_units || index.isValid() ? Qt::NoItemFlags : Qt::ItemIsDropEnabled;
    }
    if (m_units) {
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    }
    if (m_editor.rows()[static_cast<size_t>(index.row())].isDepartment()) {
        return Qt::ItemIsEnabled;
    }
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (m_editor.mayDragRow(index.row())) {
        flags |= Qt::ItemIsDragEnabled;
    }
    return flags;
}

QMimeData* UnitCrewModel::mimeData(const QModelIndexList& indexes) const {
    if (m_units) {
        return nullptr;
    }
    return m_drag.make(
        indexes, [this](int row) { return m_editor.mayDragRow(row); },
        [this](int row) { return m_editor.dragText(row); });
}

bool UnitCrewModel::canDropMimeData(const QMimeData* data, Qt::DropAction, int row, int,
                                    const QModelIndex& parent) const {
    return !m_units &&
           m_drag.canDrop(data, row, parent,
                          [this](const QStringList& texts, int dropRow, const DragRange& range) {
                              return m_editor.acceptsDrop(texts, dropRow, range);
                          });
}

bool UnitCrewModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                 const QModelIndex& parent) {
    if (!canDropMimeData(data, action, row, column, parent)) {
        return false;
    }
    m_drag.clear();
    beginResetModel();
    const bool moved = !m_editor.drop(draggedTexts(data), row).empty();
    endResetModel();
    return moved;
}

void UnitCrewModel::reset() {
    beginResetModel();
    endResetModel();
}

}  // namespace tarvo
