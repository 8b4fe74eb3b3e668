/*
 * Presents the rows of a StripBoardsList to a Qt view, with a store of cell texts that runs
 * parallel to the list's rows. The list changes first and the model is told afterwards, through
 * reload or rowRemoved; until then the row count and texts describe the old rows, so the view must
 * not read them in between. For a reorder, mimeData remembers the dragged boards, canDropMimeData
 * lets the list judge the gap, and dropMimeData has the list write the new order before it
 * reloads.
 */
#include "app/stripboards/strip_boards_list_model.h"

#include "app/stripboard/stripboard_pasteboard.h"

#include <QMimeData>

#include <algorithm>

namespace tarvo {

using namespace kestrin;

StripBoardsListModel::StripBoardsListModel(StripBoardsList& list, QObject* parent)
    : QAbstractListModel(parent), m_list(list) {}

// The reset also clears a view's selection, and Qt sends no selectionChanged for that, so callers
// that depend on the selection have to update themselves afterwards.
void StripBoardsListModel::reload() {
    beginResetModel();
    m_texts.clear();
    for (const auto& entity : m_list.entities()) {
        // Section and unit rows get an empty entry, so that a row number means the same in the
        // texts and in the list.
        m_texts.push_back(entity.isBoard() ? StripBoardCellTexts::forStripBoard(m_list.production(),
                                                                                *entity.board)
                                           : StripBoardCellTexts{});
    }
    m_rows = static_cast<int>(m_texts.size());
    endResetModel();
}

void StripBoardsListModel::refreshStripBoard(const QString& stripBoardUUID) {
    const int row = m_list.rowOfStripBoardUUID(stripBoardUUID);
    if (row < 0 || row >= m_rows) {
        return;
    }
    m_texts[static_cast<size_t>(row)] =
        StripBoardCellTexts::forStripBoard(m_list.production(), *m_list.boardAtRow(row));
    Q_EMIT dataChanged(index(row, 0), index(row, 0));
}

// A row of -1, which the list answers for a board it didn't hold, is ignored here, so its result
// can be passed on unchecked.
void StripBoardsListModel::rowRemoved(int row) {
    if (row < 0 || row >= m_rows) {
        return;
    }
    beginRemoveRows(QModelIndex(), row, row);
    m_texts.erase(m_texts.begin() + row);
    m_rows = static_cast<int>(m_texts.size());
    endRemoveRows();
}

int StripBoardsListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_rows;
}

QVariant StripBoardsListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_rows) {
        return QVariant();
    }
    const auto& entity = m_list.entities()[static_cast<size_t>(index.row())];
    const auto& texts = m_texts[static_cast<size_t>(index.row())];
    using Cell = StripBoardCellView;
    switch (role) {
        case Qt::DisplayRole:
            return entity.isBoard() ? texts.title
                                    : (entity.isUnit() ? entity.unit->title() : QVariant());
        case Cell::kSectionStatusRole:
            return entity.sectionStatus;
        case Cell::kUnitTitleRole:
            return entity.isUnit() ? QVariant(entity.unit->title()) : QVariant();
        case Cell::kUnitRole:
            return texts.unit;
        case Cell::kPhaseRole:
            return texts.phase;
        case Cell::kCalendarRole:
            return texts.calendar;
        case Cell::kFromRole:
            return texts.from;
        case Cell::kToRole:
            return texts.to;
        case Cell::kDaysRole:
            return texts.days;
        case Cell::kNotesRole:
            return texts.notes;
        case Cell::kUnscheduledStripsRole:
            return texts.unscheduledStrips;
        case Cell::kStripBoardUUIDRole:
            return entity.isBoard() ? QVariant(entity.board->stripBoardUUID()) : QVariant();
        default:
            return QVariant();
    }
}

Qt::ItemFlags StripBoardsListModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        // The invalid index stands for the list itself, whose flags govern drops between rows. No
        // row has the drop flag, so a drop onto a row isn't offered.
        return Qt::ItemIsDropEnabled;
    }
    if (!m_list.boardAtRow(index.row())) {
        // Section and unit rows can't be chosen or dragged.
        return Qt::ItemIsEnabled;
    }
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (!m_list.dragStringForRow(index.row()).isEmpty()) {
        flags |= Qt::ItemIsDragEnabled;
    }
    return flags;
}

QStringList StripBoardsListModel::mimeTypes() const {
    return DragPayload::mimeTypes();
}

QMimeData* StripBoardsListModel::mimeData(const QModelIndexList& indexes) const {
    const auto dragString = [this](int row) { return m_list.dragStringForRow(row); };
    QMimeData* data = m_drag.make(
        indexes, [&](int row) { return !dragString(row).isEmpty(); }, dragString);
    // The boards are kept because validateDrop compares their units, which the drag strings don't
    // carry. When no drag data was made, the earlier boards stay.
    if (data) {
        m_dragged.clear();
        for (const int row : m_drag.rows()) {
            m_dragged.push_back(m_list.boardAtRow(row));
        }
    }
    return data;
}

Qt::DropActions StripBoardsListModel::supportedDragActions() const {
    return Qt::MoveAction;
}

Qt::DropActions StripBoardsListModel::supportedDropActions() const {
    return Qt::MoveAction;
}

bool StripBoardsListModel::canDropMimeData(const QMimeData* data, Qt::DropAction, int row, int,
                                           const QModelIndex& parent) const {
    // Qt passes row -1 for a drop onto an item or into empty space, and a valid parent for one
    // onto an item; neither counts as between rows.
    return m_list.validateDrop(row, row >= 0 && !parent.isValid(), m_drag.isOwn(data),
                               m_drag.range(), m_dragged);
}

bool StripBoardsListModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row,
                                        int column, const QModelIndex& parent) {
    if (!canDropMimeData(data, action, row, column, parent)) {
        return false;
    }
    // After a move Qt asks the source model to remove the dragged rows. This model leaves
    // removeRows at the base version, which removes nothing, so the list's own move is the only
    // one.
    const bool written = m_list.performDrop(StripboardPasteboard::strings(data), row);
    reload();
    Q_EMIT dropWritten(written);
    // The drop counts as handled even when the write failed; dropWritten carries that outcome.
    return true;
}

}  // namespace tarvo
