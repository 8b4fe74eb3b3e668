// Version rows: the version's label over its colour.

#include "app/callsheet_editor/call_sheet_versions_model.h"

#include <QColor>

namespace tarvo {

CallSheetVersionsModel::CallSheetVersionsModel(
    const kestrin::RecordList<kestrin::CallSheet>& callSheets, QObject* parent)
    : QAbstractListModel(parent), m_callSheets(callSheets), m_shownRows(int(callSheets.size())) {}

// Answers the count last announced, not the list's size, so the view keeps a consistent count
// between a change of the list and the call that announces it.
int CallSheetVersionsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_shownRows;
}

// Checked against the live list: if three rows are announced and one record is already erased, row
// 2 answers null and data() answers an empty value.
kestrin::CallSheetPtr CallSheetVersionsModel::callSheetAt(int row) const {
    return row >= 0 && row < int(m_callSheets.size()) ? m_callSheets[size_t(row)] : nullptr;
}

QVariant CallSheetVersionsModel::data(const QModelIndex& index, int role) const {
    const kestrin::CallSheetPtr callSheet = callSheetAt(index.row());
    if (!callSheet) {
        return {};
    }
    switch (role) {
        case Qt::DisplayRole:
            return callSheet->version();
        case Qt::BackgroundRole:
            return colorFromStoredText(callSheet->versionColor());
        default:
            return {};
    }
}

void CallSheetVersionsModel::reload() {
    beginResetModel();
    m_shownRows = int(m_callSheets.size());
    endResetModel();
}

// Call after the list has grown, once for each added record, since the new count is read from the
// list; after addVersion the row is the list's size less one.
void CallSheetVersionsModel::rowInserted(int row) {
    beginInsertRows(QModelIndex(), row, row);
    m_shownRows = int(m_callSheets.size());
    endInsertRows();
}

void CallSheetVersionsModel::rowRemoved(int row) {
    beginRemoveRows(QModelIndex(), row, row);
    m_shownRows = int(m_callSheets.size());
    endRemoveRows();
}

// "255|128|0|255" reads as an opaque orange; "255|128|0" has three parts and "256|0|0|255" a part
// out of range, so both give white.
QColor CallSheetVersionsModel::colorFromStoredText(const QString& text) {
    const QStringList parts = text.split(QLatin1Char('|'));
    if (parts.size() != 4) {
        return QColor(Qt::white);
    }
    int values[4] = {};
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        values[i] = parts[i].trimmed().toInt(&ok);
        if (!ok || values[i] < 0 || values[i] > 255) {
            return QColor(Qt::white);
        }
    }
    return QColor(values[0], values[1], values[2], values[3]);
}

}  // namespace tarvo
