/*
 * Feeds one of the boneyard's three lists to a Qt view and keeps no rows of its own: counts,
 * titles and heights are read from the shared lists whenever the view asks. After those lists
 * change, reload or rowChanged has to be called, or the view goes on showing what it read before.
 * Dragged rows leave as strings, and an accepted drop goes out as a signal, so the model itself
 * moves nothing.
 */
#include "app/stripboards/boneyard/boneyard_model.h"

#include "app/stripboard/stripboard_pasteboard.h"

#include <QMimeData>
#include <QSize>
#include <algorithm>

namespace tarvo {

namespace {

constexpr int kBannerRowHeight = 30;
constexpr int kBannerRowWidth = 200;

}  // namespace

BoneyardModel::BoneyardModel(BoneyardLists& lists, BoneyardLists::Table table, QObject* parent)
    : QAbstractListModel(parent), m_lists(lists), m_table(table) {}

// Called once the lists already hold their new rows. The empty reset makes attached views drop
// their selection and indexes and ask for the count again.
void BoneyardModel::reload() {
    beginResetModel();
    endResetModel();
}

void BoneyardModel::rowChanged(int row) {
    // A strip that is not listed has row -1, so a caller can pass on a looked-up row unchecked.
    if (row >= 0 && row < rowCount()) {
        Q_EMIT dataChanged(index(row), index(row));
    }
}

int BoneyardModel::rowCount(const QModelIndex& parent) const {
    // A flat list: rows have no children, so a valid parent counts none.
    if (parent.isValid()) {
        return 0;
    }
    switch (m_table) {
        case BoneyardLists::Table::StandardBanners:
            return static_cast<int>(m_lists.standardBanners().size());
        case BoneyardLists::Table::Banners:
            return static_cast<int>(m_lists.banners().size());
        case BoneyardLists::Table::Strips:
            return static_cast<int>(m_lists.rows().size());
    }
    return 0;
}

QVariant BoneyardModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return QVariant();
    }
    const auto row = static_cast<size_t>(index.row());
    if (role == Qt::SizeHintRole) {
        const int height = m_table == BoneyardLists::Table::Strips ? m_lists.rowHeight(index.row())
                                                                   : kBannerRowHeight;
        // Takes the margin back off the window's width: at the minimum, 640 - 159 = 481; with a
        // widest template of 700, 859 - 159 = 700.
        return QSize(m_lists.windowWidth() - BoneyardLists::kTemplateMargin, height);
    }
    if (role != Qt::DisplayRole) {
        return QVariant();
    }
    switch (m_table) {
        case BoneyardLists::Table::StandardBanners:
            return m_lists.standardBanners()[row]->title();
        case BoneyardLists::Table::Banners:
            return m_lists.banners()[row]->title();
        case BoneyardLists::Table::Strips: {
            const BoneyardRow& entry = m_lists.rows()[row];
            return entry.isEpisode() ? entry.episode->episodeNumber() : entry.strip->title();
        }
    }
    return QVariant();
}

Qt::ItemFlags BoneyardModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        // Drops land between rows only.
        return m_table == BoneyardLists::Table::StandardBanners ? Qt::NoItemFlags
                                                                : Qt::ItemIsDropEnabled;
    }
    if (m_table == BoneyardLists::Table::Strips &&
        m_lists.rows()[static_cast<size_t>(index.row())].isEpisode()) {
        // An episode heading stays enabled but can be neither selected nor dragged.
        return Qt::ItemIsEnabled;
    }
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
}

Qt::DropActions BoneyardModel::supportedDragActions() const {
    return Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
}

Qt::DropActions BoneyardModel::supportedDropActions() const {
    return Qt::CopyAction | Qt::MoveAction;
}

QStringList BoneyardModel::mimeTypes() const {
    return {QStringLiteral("text/plain")};
}

// The list is taken by value, so sorting leaves the caller's order alone: rows 5 and 2 give their
// strings as 2, then 5.
QStringList BoneyardModel::dragStrings(QList<int> rows) const {
    std::sort(rows.begin(), rows.end());
    QStringList strings;
    for (int row : rows) {
        const QString text = m_lists.dragString(m_table, row);
        if (!text.isEmpty()) {
            strings.append(text);
        }
    }
    return strings;
}

QMimeData* BoneyardModel::mimeData(const QModelIndexList& indexes) const {
    QList<int> rows;
    for (const QModelIndex& index : indexes) {
        if (!rows.contains(index.row())) {
            rows.append(index.row());
        }
    }
    return StripboardPasteboard::mimeData(dragStrings(rows));
}

bool BoneyardModel::canDropMimeData(const QMimeData* data, Qt::DropAction, int, int,
                                    const QModelIndex& parent) const {
    if (!StripboardPasteboard::containsStrings(data)) {
        return false;
    }
    // An invalid parent means the drop lies between rows; a valid one means it lies on a row.
    return m_lists.canDrop(m_table, StripboardPasteboard::strings(data), !parent.isValid(), false);
}

bool BoneyardModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                 const QModelIndex& parent) {
    if (canDropMimeData(data, action, row, column, parent)) {
        // No row is inserted here; the receiver of the signal takes the items.
        Q_EMIT itemsDropped(StripboardPasteboard::strings(data));
    }
    return true;
}

}  // namespace tarvo
