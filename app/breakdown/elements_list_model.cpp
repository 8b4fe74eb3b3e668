// The elements window's list model.

#include "app/breakdown/elements_list_model.h"

#include "kestrin/breakdown/element_repository.h"

#include <QBrush>
#include <QColor>
#include <QFont>

namespace tarvo {

ElementsListModel::ElementsListModel(kestrin::Production& production, ElementsList& list,
                                     QObject* parent)
    : QAbstractListModel(parent), m_production(production), m_list(list) {}

// Run after the list's rows have changed, since the model reads them straight from the list and
// keeps no copy. The reset also drops the view's current row, so a caller that wants one selects
// it again.
void ElementsListModel::reload() {
    beginResetModel();
    m_inUseRead = false;
    endResetModel();
}

// Only the data is announced, not a reset, so the current row stays. An empty list has no first
// index to name and announces nothing.
void ElementsListModel::bookingsChanged() {
    m_inUseRead = false;
    if (rowCount() > 0) {
        Q_EMIT dataChanged(index(0), index(rowCount() - 1), {Qt::DisplayRole, InUseRole});
    }
}

void ElementsListModel::bookingsMayHaveChanged() {
    if (!m_inUseRead || kestrin::fileWriteStamp(m_production.database()) != m_inUseStamp) {
        bookingsChanged();
    }
}

bool ElementsListModel::inUse(const QString& elementUUID) const {
    if (!m_inUseRead) {
        // The stamp is taken before the answers: a write landing between the two leaves an older
        // stamp, and the next comparison reads again instead of keeping stale marks.
        m_inUseStamp = kestrin::fileWriteStamp(m_production.database());
        m_inUse = kestrin::elementUUIDsInUse(m_production);
        m_inUseRead = true;
    }
    // When the read gave no set, each element counts as in use, so a failed answer never shows an
    // element as free.
    return !m_inUse || m_inUse->contains(elementUUID);
}

int ElementsListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_list.rows().size());
}

QVariant ElementsListModel::data(const QModelIndex& index, int role) const {
    // A stale index past the end gets an empty value instead of reading beyond the rows.
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const auto& row = m_list.rows()[static_cast<size_t>(index.row())];
    switch (role) {
        case Qt::DisplayRole:
            if (row.isGroup()) {
                return row.group->title();
            }
            // The in-use mark follows the title of an element booked somewhere.
            return inUse(row.element->elementUUID())
                       ? row.element->title() + QStringLiteral("  \u25CF")
                       : row.element->title();
        case GroupRole:
            return row.isGroup();
        case InUseRole:
            return !row.isGroup() && inUse(row.element->elementUUID());
        case Qt::BackgroundRole:
            return row.isGroup() ? QBrush(QColor(190, 255, 255)) : QVariant();
        case Qt::FontRole:
            if (row.isGroup()) {
                QFont font;
                font.setBold(true);
                return font;
            }
            return {};
        case Qt::SizeHintRole:
            // Only group rows fix their height, at 26; an element row leaves its size to the
            // view's delegate.
            return row.isGroup() ? QSize(0, 26) : QVariant();
        default:
            return {};
    }
}

Qt::ItemFlags ElementsListModel::flags(const QModelIndex& index) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return Qt::NoItemFlags;
    }
    return m_list.rows()[static_cast<size_t>(index.row())].isGroup()
               ? Qt::ItemIsEnabled
               : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

}  // namespace tarvo
