/*
 * Presents the rows of one day pane to a Qt list view without keeping a copy: counts, texts,
 * colours, flags and drop answers are asked of the pane each time. The pane reports back through
 * two of its callbacks, which become a model reset or a data change. The pane shown can be
 * exchanged or let go while the model lives on; once let go, the model behaves as an empty list
 * and leaves the pane untouched until it is given another. Drags leave as text from the pane, and
 * drops are judged and carried out by the pane.
 */
#include "app/calendar_views/calendar_day_pane_model.h"

#include "app/calendar_views/calendar_day_pane.h"
#include "app/calendar_views/calendar_day_pane_delegate.h"
#include "app/shell/application_defaults.h"

#include <QFont>
#include <QMimeData>
#include <QSize>

#include <algorithm>

namespace tarvo {

CalendarDayPaneModel::CalendarDayPaneModel(CalendarDayPane& pane, QObject* parent)
    : QAbstractListModel(parent), m_pane(&pane) {
    follow();
}

// The callbacks capture this model, so they are cleared before it goes. That touches the pane,
// which must therefore still exist here unless detach() came first.
CalendarDayPaneModel::~CalendarDayPaneModel() {
    if (!m_detached) {
        m_pane->rowsReset = nullptr;
        m_pane->rowRedrawn = nullptr;
    }
}

// Each callback holds one function, so a pane reports to the model that followed it last.
void CalendarDayPaneModel::follow() {
    // The pane calls this when its rows have already changed, so the reset only makes views drop
    // their indexes and ask again.
    m_pane->rowsReset = [this] {
        beginResetModel();
        endResetModel();
    };
    m_pane->rowRedrawn = [this](int row) {
        const QModelIndex changed = index(row, 0);
        Q_EMIT dataChanged(changed, changed);
    };
}

// The old pane is silenced only if it is still attached and a different one; after detach() it may
// already be gone.
void CalendarDayPaneModel::setPane(CalendarDayPane& pane) {
    beginResetModel();
    if (!m_detached && m_pane != &pane) {
        m_pane->rowsReset = nullptr;
        m_pane->rowRedrawn = nullptr;
    }
    m_pane = &pane;
    m_detached = false;
    follow();
    endResetModel();
}

// Must run while the pane still exists. Later calls do nothing, and the flag makes the destructor
// skip the pane.
void CalendarDayPaneModel::detach() {
    if (m_detached) {
        return;
    }
    beginResetModel();
    m_pane->rowsReset = nullptr;
    m_pane->rowRedrawn = nullptr;
    m_detached = true;
    endResetModel();
}

QModelIndex CalendarDayPaneModel::index(int row, int column, const QModelIndex& parent) const {
    const int count = m_detached ? 0 : m_pane->rowCount();
    return !parent.isValid() && column == 0 && row >= 0 && row < count ? createIndex(row, column)
                                                                       : QModelIndex();
}

int CalendarDayPaneModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) {
        return 0;
    }
    const int count = m_detached ? 0 : m_pane->rowCount();
    qCDebug(lcTarvo).noquote() << QStringLiteral("items %1").arg(count);
    if (count == 0) {
        qCDebug(lcTarvo) << "here";
    }
    return count;
}

QVariant CalendarDayPaneModel::data(const QModelIndex& index, int role) const {
    if (m_detached || index.row() < 0 || index.row() >= m_pane->rowCount()) {
        return QVariant();
    }
    // The height needs no look: the rows the list lays out but does not show are not read.
    if (role == Qt::SizeHintRole) {
        // Width -1 leaves the width open; a row with factor 2 gets twice kBaseRowHeight.
        return QSize(-1, kBaseRowHeight * m_pane->rowHeightFactor(index.row()));
    }
    // Asking for the row may make the pane read looks from the production file, so this comes
    // after the height answer.
    const CalendarDayPaneRow* row = m_pane->rowAt(index.row());
    const bool placement = row->kind == CalendarDayPaneRow::Kind::Placement;
    switch (role) {
        case Qt::DisplayRole:
        case Qt::ToolTipRole:
            return row->text;
        // A colour never set (all channels 0, so fully transparent) leaves the list's own.
        case Qt::BackgroundRole:
            return placement && row->fill.alpha() > 0 ? QVariant(row->fill) : QVariant();
        case Qt::ForegroundRole:
            return placement && row->textColor.alpha() > 0 ? QVariant(row->textColor) : QVariant();
        case CalendarDayPaneDelegate::kBorderColorRole:
            return placement && row->border.alpha() > 0 ? QVariant(row->border) : QVariant();
        case Qt::FontRole: {
            QFont font;
            // A 10 point default font becomes 8.5 points; unit and day rows are also bold.
            font.setPointSizeF(font.pointSizeF() * 0.85);
            font.setBold(row->kind != CalendarDayPaneRow::Kind::Placement);
            return font;
        }
        default:
            return QVariant();
    }
}

Qt::ItemFlags CalendarDayPaneModel::flags(const QModelIndex& index) const {
    if (m_detached) {
        return Qt::NoItemFlags;
    }
    if (!index.isValid()) {
        // The invalid index stands for the list itself, so drops between rows are possible; rows
        // never get this flag.
        return Qt::ItemIsDropEnabled;
    }
    Qt::ItemFlags flags = Qt::ItemIsEnabled;
    // With an empty selection the row is judged alone, so the rule against mixing boards is not
    // applied here.
    if (m_pane->canSelectRow(index.row(), {})) {
        flags |= Qt::ItemIsSelectable;
    }
    if (m_pane->canDragRow(index.row())) {
        flags |= Qt::ItemIsDragEnabled;
    }
    return flags;
}

QStringList CalendarDayPaneModel::mimeTypes() const {
    return DragPayload::mimeTypes();
}

QMimeData* CalendarDayPaneModel::mimeData(const QModelIndexList& indexes) const {
    if (m_detached) {
        return nullptr;
    }
    return m_drag.make(
        indexes, [this](int row) { return m_pane->canDragRow(row); },
        [this](int row) { return m_pane->dragTextForRow(row); });
}

Qt::DropActions CalendarDayPaneModel::supportedDropActions() const {
    return Qt::CopyAction | Qt::MoveAction;
}

Qt::DropActions CalendarDayPaneModel::supportedDragActions() const {
    return Qt::MoveAction;
}

bool CalendarDayPaneModel::canDropMimeData(const QMimeData* data, Qt::DropAction, int row, int,
                                           const QModelIndex& parent) const {
    // Only drops between rows; a drop onto a row is refused.
    if (m_detached || parent.isValid() || !data) {
        return false;
    }
    // Qt gives row -1 for a drop on the empty area, which counts as after the last row: with 5
    // rows, 5.
    const int proposed = row < 0 ? m_pane->rowCount() : row;
    return m_pane->validateDrop(data->text(), data->hasText(), m_pane->isDragging(), proposed) !=
           CalendarDayPane::DropAnswer::None;
}

bool CalendarDayPaneModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row,
                                        int column, const QModelIndex& parent) {
    if (!canDropMimeData(data, action, row, column, parent)) {
        return false;
    }
    const int proposed = row < 0 ? m_pane->rowCount() : row;
    m_pane->acceptDrop(data->text(), m_pane->isDragging(), proposed);
    // The pane has moved the rows itself; the view must take nothing out.
    return false;
}

}  // namespace tarvo
