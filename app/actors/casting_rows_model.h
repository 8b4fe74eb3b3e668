// The list model of the actor and extras casting lists: one CastingRow a row, handed to the
// delegate whole (RowRole); the title is the display text and the caution the tool tip.

#pragma once

#include "app/actors/casting_row.h"

#include <QAbstractListModel>
#include <vector>

namespace tarvo {

// Main thread only.
class CastingRowsModel : public QAbstractListModel {
    Q_OBJECT

public:
    static constexpr int RowRole = Qt::UserRole + 1;

    using QAbstractListModel::QAbstractListModel;

    void setRows(std::vector<CastingRow> rows);
    const std::vector<CastingRow>& rows() const { return m_rows; }
    // Replaces one row (a record of it changed) and tells the views.
    void replaceRow(int row, CastingRow value);
    // Takes one row out and tells the views.
    void removeRowAt(int row);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::vector<CastingRow> m_rows;
};

}  // namespace tarvo
