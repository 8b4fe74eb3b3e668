// Rows of the actor and extras casting lists.

#include "app/actors/casting_rows_model.h"

namespace tarvo {

// A reset makes attached views drop their selection and current row, so a change to one record
// goes through replaceRow instead.
void CastingRowsModel::setRows(std::vector<CastingRow> rows) {
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

void CastingRowsModel::replaceRow(int row, CastingRow value) {
    if (row < 0 || row >= static_cast<int>(m_rows.size())) {
        return;
    }
    m_rows[static_cast<size_t>(row)] = std::move(value);
    // No roles are named, so views read every role of the row again, tool tip included.
    Q_EMIT dataChanged(index(row), index(row));
}

void CastingRowsModel::removeRowAt(int row) {
    if (row < 0 || row >= static_cast<int>(m_rows.size())) {
        return;
    }
    // The range is inclusive, so `row, row` is one row; views must hear of it before the erase to
    // adjust their indexes.
    beginRemoveRows(QModelIndex(), row, row);
    m_rows.erase(m_rows.begin() + row);
    endRemoveRows();
}

int CastingRowsModel::rowCount(const QModelIndex& parent) const {
    // A flat list: a valid parent is itself a row and has no children.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant CastingRowsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= static_cast<int>(m_rows.size())) {
        return QVariant();
    }
    const CastingRow& row = m_rows[static_cast<size_t>(index.row())];
    switch (role) {
        case Qt::DisplayRole:
            return row.title;
        case Qt::ToolTipRole:
            // An invalid QVariant means no tool tip.
            return row.caution.isEmpty() ? QVariant() : QVariant(row.caution);
        case RowRole:
            return QVariant::fromValue(row);
        default:
            return QVariant();
    }
}

}  // namespace tarvo
