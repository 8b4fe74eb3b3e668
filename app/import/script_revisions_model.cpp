// The revisions list model.

#include "app/import/script_revisions_model.h"

namespace tarvo {

// Feeds the revisions table from the rules object and hands edits back to it. The model keeps no
// rows of its own: row counts and cell texts are read from the rules on demand, so a change in the
// number of rows has to happen inside a model reset. An edit goes through setData to the rules,
// and its outcome leaves as cellEdited, from which the window explains a refusal.
ScriptRevisionsModel::ScriptRevisionsModel(ScriptRevisionsRules& rules, QObject* parent)
    : QAbstractTableModel(parent), m_rules(rules) {}

int ScriptRevisionsModel::rowCount(const QModelIndex& parent) const {
    // The list is flat, so a valid parent has 0 rows; without this Qt could take each cell for a
    // branch with the same rows below it.
    return parent.isValid() ? 0 : m_rules.rowCount();
}

int ScriptRevisionsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 3;
}

QVariant ScriptRevisionsModel::data(const QModelIndex& index, int role) const {
    // The edit role gets the same text as the display role, so a date editor opens with the short
    // form that setRevisionDate parses.
    if (!index.isValid() || index.row() >= m_rules.rowCount() ||
        (role != Qt::DisplayRole && role != Qt::EditRole)) {
        return QVariant();
    }
    switch (index.column()) {
        case kTitleColumn:
            return m_rules.titleText(index.row());
        case kRevisionDateColumn:
            return m_rules.revisionDateText(index.row());
        case kImportDateColumn:
            return m_rules.importDateText(index.row());
        default:
            return QVariant();
    }
}

QVariant ScriptRevisionsModel::headerData(int section, Qt::Orientation orientation,
                                          int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return QVariant();
    }
    switch (section) {
        case kTitleColumn:
            return tr("Revision");
        case kRevisionDateColumn:
            return tr("Revision Date");
        case kImportDateColumn:
            return tr("Imported");
        default:
            return QVariant();
    }
}

Qt::ItemFlags ScriptRevisionsModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() != kImportDateColumn) {
        flags |= Qt::ItemIsEditable;
    }
    return flags;
}

bool ScriptRevisionsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || index.row() >= m_rules.rowCount()) {
        return false;
    }
    ScriptRevisionsRules::Edit result = ScriptRevisionsRules::Edit::WriteFailed;
    if (index.column() == kTitleColumn) {
        result = m_rules.setTitle(index.row(), value.toString());
    } else if (index.column() == kRevisionDateColumn) {
        result = m_rules.setRevisionDate(index.row(), value.toString());
    } else {
        return false;
    }
    const bool saved = result == ScriptRevisionsRules::Edit::Saved;
    if (saved) {
        Q_EMIT dataChanged(index, index);
    }
    // Sent for refused edits too, and after dataChanged, so a saved cell is already up to date
    // when the window moves the editor on.
    Q_EMIT cellEdited(index, result);
    return saved;
}

void ScriptRevisionsModel::reload() {
    beginResetModel();
    endResetModel();
}

int ScriptRevisionsModel::addRevision() {
    beginResetModel();
    const int row = m_rules.addRevision();
    endResetModel();
    return row;
}

bool ScriptRevisionsModel::deleteLastRevision() {
    // The reset must begin before the rules touch their list: success drops the last row, while a
    // failed write makes them read the whole list again.
    beginResetModel();
    const bool deleted = m_rules.deleteLastRevision();
    endResetModel();
    return deleted;
}

}  // namespace tarvo
