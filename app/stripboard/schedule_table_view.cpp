/*
 * Shows the schedule as a list whose current day row floats at the top while its strips scroll
 * beneath, and turns clicks, drags and drops into signals and calls on the drag session. Button,
 * click and tip tests look at the floating row first, so they hit what is painted. A drag opens
 * the session with begin, moves ask validateDrop, a drop among the rows goes through acceptDrop,
 * and end closes it. The drop row and the hovered cover-sets row carry state from the drag events
 * to paintEvent.
 */
#include "app/stripboard/schedule_table_view.h"

#include "app/common/shown_rows_layout.h"

#include "app/shell/read_only_bar.h"
#include "app/stripboard/schedule_drag_session.h"
#include "app/stripboard/schedule_model.h"
#include "app/stripboard/schedule_row_delegate.h"
#include "app/stripboard/scheduled_entity.h"
#include "app/stripboard/stripboard_pasteboard.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QHelpEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <QToolTip>
#include <algorithm>

namespace tarvo {

namespace {

// The schedule of the table a drag comes from, when it comes from a stripboard's table.
const StripBoardSchedule* sourceSchedule(const QObject* source) {
    // The source is null for a drag from another application; the cast then gives null as well,
    // and so does this function.
    const auto* table = qobject_cast<const ScheduleTableView*>(source);
    return table ? &table->dragSession().schedule() : nullptr;
}

Qt::DropAction actionOf(ScheduleDragOperation operation) {
    switch (operation) {
        case ScheduleDragOperation::Move:
            return Qt::MoveAction;
        case ScheduleDragOperation::Copy:
            return Qt::CopyAction;
        case ScheduleDragOperation::None:
            break;
    }
    return Qt::IgnoreAction;
}

}  // namespace

ScheduleTableView::ScheduleTableView(ScheduleDragSession& session, QWidget* parent)
    : QListView(parent), m_session(session) {
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setDragEnabled(true);
    setAcceptDrops(true);
    // Qt's own indicator is off because paintEvent draws the drop line from m_dropRow.
    setDropIndicatorShown(false);
    setDragDropMode(QAbstractItemView::DragDrop);
    // Rows differ in height; with uniform sizes the view would lay all of them out with the size
    // of one.
    setUniformItemSizes(false);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setSpacing(0);
}

// Answers an insert position from 0 to the row count, not a row. A row 4 with top 100 and height
// 30 has its centre at 114: y 114 gives 4 and y 115 gives 5. A point below the last row gives the
// row count. The floating day row is not considered, only the rows as they are laid out.
int ScheduleTableView::dropRowAt(const QPoint& point) const {
    const QModelIndex index = indexAt(point);
    if (!index.isValid()) {
        return model() ? model()->rowCount() : 0;
    }
    const QRect rect = visualRect(index);
    return point.y() > rect.center().y() ? index.row() + 1 : index.row();
}

QList<int> ScheduleTableView::selectedRows() const {
    QList<int> rows;
    if (!selectionModel()) {
        return rows;
    }
    for (const QModelIndex& index : selectionModel()->selectedIndexes()) {
        rows.append(index.row());
    }
    // The selection model lists its indexes in no promised order, while the drag session is given
    // the rows ascending.
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Finds the day that the topmost visible row belongs to, or -1 when no day row has to float. The
// rectangle is written only when a row is returned, so callers must check the answer before using
// it.
int ScheduleTableView::floatingDayRow(QRect* rect) const {
    if (!model() || model()->rowCount() == 0) {
        return -1;
    }
    const QModelIndex first = indexAt(QPoint(1, 0));
    if (!first.isValid()) {
        return -1;
    }
    const auto isDay = [this](int row) {
        return static_cast<ScheduledEntity::Kind>(
                   model()->index(row, 0).data(ScheduleModel::KindRole).toInt()) ==
               ScheduledEntity::Kind::Day;
    };
    // Walks up from the topmost row to the nearest day row; strips above the first day have none
    // and end at -1.
    int day = first.row();
    while (day >= 0 && !isDay(day)) {
        --day;
    }
    if (day < 0) {
        return -1;
    }
    const QRect own = visualRect(model()->index(day, 0));
    if (own.top() >= 0) {
        return -1;  // the day row shows where it stands
    }
    QRect floating(0, 0, viewport()->width(), own.height());
    // The next day row pushes it up as it comes to the top.
    for (int row = first.row() + 1; row < model()->rowCount(); ++row) {
        const QRect next = visualRect(model()->index(row, 0));
        // Rows are laid out top to bottom, so once one starts below the floating row no later one
        // can touch it, and the scan stays short.
        if (next.top() >= floating.height()) {
            break;
        }
        if (isDay(row)) {
            // The two rows meet edge to edge: with a height of 30 and the next day's top at 12,
            // the floating row moves to -18 and ends just above 12.
            floating.moveTop(next.top() - floating.height());
            break;
        }
    }
    if (rect) {
        *rect = floating;
    }
    return day;
}

QRect ScheduleTableView::shownRect(const QModelIndex& index) const {
    QRect floating;
    // The validity check matters: an invalid index has row -1, which would equal the answer for
    // "no floating day" and return an empty rectangle.
    if (index.isValid() && floatingDayRow(&floating) == index.row()) {
        return floating;
    }
    return visualRect(index);
}

QModelIndex ScheduleTableView::shownIndexAt(const QPoint& point) const {
    QRect floating;
    const int day = floatingDayRow(&floating);
    // The floating row covers the strips beneath it, so it is asked before the list's own indexAt.
    if (day >= 0 && floating.contains(point)) {
        return model()->index(day, 0);
    }
    return indexAt(point);
}

QRect ScheduleTableView::enlargedCoverSetsButtonRect(const QRect& row) {
    // Grows the button 9 pixels up and to the left: one at (300, 104) becomes a 40 by 40 square
    // from (291, 95), which can reach into the neighbouring rows.
    return QRect(ScheduleRowDelegate::dayButtonRect(row).topLeft() - QPoint(9, 9), QSize(40, 40));
}

void ScheduleTableView::setCoverSetsHoverRow(int row) {
    // Drag moves call this again and again, so it repaints only when the row changes.
    if (m_coverSetsHoverRow != row) {
        m_coverSetsHoverRow = row;
        viewport()->update();
    }
}

int ScheduleTableView::coverSetsButtonRowAt(const QPoint& point) const {
    // The enlarged button is tested first, and by its enlarged rectangle. Otherwise a pointer on
    // the part that overlaps a neighbouring row would count as that row, and the button would
    // shrink under the pointer.
    if (m_coverSetsHoverRow >= 0 && model() &&
        enlargedCoverSetsButtonRect(shownRect(model()->index(m_coverSetsHoverRow, 0)))
            .contains(point)) {
        return m_coverSetsHoverRow;
    }
    const QModelIndex index = shownIndexAt(point);
    if (!index.isValid() || index.data(ScheduleModel::DayButtonRole).toInt() !=
                                static_cast<int>(ScheduleModel::DayButton::CoverSets)) {
        return -1;
    }
    return ScheduleRowDelegate::dayButtonRect(shownRect(index)).contains(point) ? index.row() : -1;
}

ScheduleTableView::RowButton ScheduleTableView::rowButtonAt(const QPoint& point, int* row) const {
    const QModelIndex index = shownIndexAt(point);
    if (!index.isValid()) {
        return RowButton::None;
    }
    // Set for any valid row, even when the answer is None, so a written row does not mean that a
    // button was hit.
    if (row) {
        *row = index.row();
    }
    const QRect rect = shownRect(index);
    const auto kind =
        static_cast<ScheduledEntity::Kind>(index.data(ScheduleModel::KindRole).toInt());
    const auto dayButton =
        static_cast<ScheduleModel::DayButton>(index.data(ScheduleModel::DayButtonRole).toInt());
    // The first match wins where rectangles overlap. The optional callbacks decide whether a
    // button is present in the row; they are asked after the cheap rectangle test, and an unset
    // callback leaves its button out of reach.
    if (kind == ScheduledEntity::Kind::Day &&
        ScheduleRowDelegate::dayEditButtonRect(rect).contains(point)) {
        return RowButton::EditDay;
    }
    if (kind == ScheduledEntity::Kind::Day && m_callSheetShown &&
        ScheduleRowDelegate::dayCallSheetButtonRect(rect).contains(point) &&
        m_callSheetShown(index.row())) {
        return RowButton::CallSheet;
    }
    if (kind == ScheduledEntity::Kind::Strip && m_cautionsShown &&
        ScheduleRowDelegate::cautionButtonRect(rect).contains(point) &&
        m_cautionsShown(index.row())) {
        return RowButton::Cautions;
    }
    if (kind == ScheduledEntity::Kind::Strip && m_openShown &&
        ScheduleRowDelegate::openStripButtonRect(rect).contains(point) &&
        m_openShown(index.row())) {
        return RowButton::Open;
    }
    if (kind == ScheduledEntity::Kind::Strip && m_colorShown &&
        ScheduleRowDelegate::colorButtonRect(rect).contains(point) && m_colorShown(index.row())) {
        return RowButton::SelectColors;
    }
    // The row's kind is not asked here; the model's button role alone decides.
    if (dayButton != ScheduleModel::DayButton::None &&
        ScheduleRowDelegate::dayButtonRect(rect).contains(point)) {
        return dayButton == ScheduleModel::DayButton::CoverSets ? RowButton::CoverSets
                                                                : RowButton::RemoveDayBreak;
    }
    return RowButton::None;
}

QString ScheduleTableView::toolTipOf(RowButton button) {
    switch (button) {
        case RowButton::EditDay:
            return tr("Edit the shoot day");
        case RowButton::CallSheet:
            return tr("Open the day's call sheet");
        case RowButton::Cautions:
            return tr("Show the strip's scheduling conflicts");
        case RowButton::CoverSets:
            return tr("Show the day's cover sets (drop strips here to add them)");
        case RowButton::RemoveDayBreak:
            return tr("Remove this day break");
        case RowButton::Open:
            return tr("Open the strip (edit the banner)");
        case RowButton::SelectColors:
            return tr("Choose the strip's colours");
        case RowButton::None:
            break;
    }
    return QString();
}

QString ScheduleTableView::toolTipAt(const QPoint& point) const {
    // A button's tip goes before the tip of the other-board mark.
    const QString tip = toolTipOf(rowButtonAt(point));
    if (!tip.isEmpty()) {
        return tip;
    }
    const QModelIndex index = shownIndexAt(point);
    if (index.isValid() && m_otherBoardMarkShown && m_otherBoardMarkShown(index.row()) &&
        ScheduleRowDelegate::otherBoardMarkRect(shownRect(index)).contains(point)) {
        return tr("This strip has also been scheduled on another stripboard.");
    }
    return QString();
}

QItemSelectionModel::SelectionFlags ScheduleTableView::selectionCommand(const QModelIndex& index,
                                                                        const QEvent* event) const {
    // Special handling is limited to mouse presses on rows the callback names; keyboard, drag
    // selection and other rows keep Qt's extended selection.
    if (!event || event->type() != QEvent::MouseButtonPress || !index.isValid() ||
        !m_pickedSingly || !m_pickedSingly(index.row())) {
        return QListView::selectionCommand(index, event);
    }
    const Qt::KeyboardModifiers modifiers = static_cast<const QMouseEvent*>(event)->modifiers();
    if (modifiers.testFlag(Qt::ShiftModifier)) {
        // Adds just the pressed row where Qt would select a range: with row 2 selected, Shift on
        // row 6 gives 2 and 6 and leaves 3 to 5 alone.
        return QItemSelectionModel::Select | QItemSelectionModel::Rows;
    }
    if (modifiers.testFlag(Qt::ControlModifier)) {
        return QItemSelectionModel::Toggle | QItemSelectionModel::Rows;
    }
    if (modifiers != Qt::NoModifier) {
        return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    }
    // A plain click is the table's own: a press on a selected row keeps the selection for a drag.
    return QListView::selectionCommand(index, event);
}

bool ScheduleTableView::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QString tip = toolTipAt(help->pos());
        if (tip.isEmpty()) {
            QToolTip::hideText();
        } else {
            QToolTip::showText(help->globalPos(), tip, viewport());
        }
        // Handled even without a tip, so the base class does not go on to ask the delegate for
        // one.
        return true;
    }
    return QListView::viewportEvent(event);
}

void ScheduleTableView::mousePressEvent(QMouseEvent* event) {
    int row = -1;
    const RowButton button = event->button() == Qt::LeftButton
                                 ? rowButtonAt(event->position().toPoint(), &row)
                                 : RowButton::None;
    // The buttons of a row take the click before the selection does.
    void (ScheduleTableView::*signal)(int) = nullptr;
    switch (button) {
        case RowButton::EditDay:
            signal = &ScheduleTableView::dayEditClicked;
            break;
        case RowButton::CallSheet:
            signal = &ScheduleTableView::callSheetClicked;
            break;
        case RowButton::Cautions:
            signal = &ScheduleTableView::cautionsClicked;
            break;
        case RowButton::Open:
            signal = &ScheduleTableView::openClicked;
            break;
        case RowButton::SelectColors:
            signal = &ScheduleTableView::selectColorsClicked;
            break;
        case RowButton::CoverSets:
        case RowButton::RemoveDayBreak:
            // Both buttons share one signal, which carries only the row; the receiver has to tell
            // them apart by the row's button role.
            signal = &ScheduleTableView::dayButtonClicked;
            break;
        case RowButton::None:
            break;
    }
    // Returning without the base class keeps the selection as it was and starts no drag from a
    // button.
    if (signal) {
        Q_EMIT(this->*signal)(row);
        event->accept();
        return;
    }
    QRect floating;
    const int day = floatingDayRow(&floating);
    if (day >= 0 && floating.contains(event->position().toPoint()) &&
        event->button() == Qt::LeftButton) {
        // The day row floating over its strips is clicked as the day row itself.
        const QModelIndex index = model()->index(day, 0);
        // The base class would find the strip hidden under the floating row. The day is selected
        // alone, whatever modifier keys are held.
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        event->accept();
        return;
    }
    QListView::mousePressEvent(event);
}

void ScheduleTableView::scrollContentsBy(int dx, int dy) {
    QListView::scrollContentsBy(dx, dy);
    // The floating day row stays put while the rows move under it: the moved picture would carry
    // it along.
    viewport()->update();
}

void ScheduleTableView::mouseDoubleClickEvent(QMouseEvent* event) {
    const QModelIndex index = shownIndexAt(event->position().toPoint());
    if (index.isValid() && event->button() == Qt::LeftButton) {
        Q_EMIT rowDoubleClicked(index.row());
        event->accept();
        return;
    }
    QListView::mouseDoubleClickEvent(event);
}

void ScheduleTableView::startDrag(Qt::DropActions supportedActions) {
    // A production that can't be written yet (its file still being checked, a job writing)
    // starts no drag that could only be refused at its drop: the refusal is told at once.
    if (!ReadOnlyBar::noteFor(this).isEmpty()) {
        Q_EMIT dropRefused();
        return;
    }
    // The session answers with an alert, with nothing to drag, or with the strings that go on the
    // pasteboard.
    const ScheduleDragStart start = m_session.begin(selectedRows());
    if (start.showMoveDayAlert) {
        Q_EMIT moveDayRefused();
        return;
    }
    if (start.strings.isEmpty()) {
        return;
    }
    auto* drag = new QDrag(this);
    drag->setMimeData(StripboardPasteboard::mimeData(start.strings));
    // Blocks until the drag is over, so a drop on this same table runs dropEvent inside this call
    // while the session is still open. Ending the session earlier would take its state from that
    // drop.
    drag->exec(supportedActions, Qt::MoveAction);
    // Dropped here, elsewhere or cancelled: the drag is over either way.
    m_session.end();
    m_dropRow = -1;
    viewport()->update();
}

void ScheduleTableView::dragEnterEvent(QDragEnterEvent* event) {
    // Judges the content alone; whether a position takes the drop is decided on each move.
    if (StripboardPasteboard::containsStrings(event->mimeData())) {
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

void ScheduleTableView::dragMoveEvent(QDragMoveEvent* event) {
    const int coverSetsRow = coverSetsButtonRowAt(event->position().toPoint());
    if (coverSetsRow >= 0 && m_coverSetsDrop) {
        // Over a cover-sets button the drop goes into the button, so the line between rows must
        // vanish.
        m_dropRow = -1;
        viewport()->update();
        // Only a source that allows a move is accepted here. The last argument is false while
        // hovering; dropEvent passes true.
        if (event->possibleActions().testFlag(Qt::MoveAction) &&
            m_coverSetsDrop(coverSetsRow, StripboardPasteboard::strings(event->mimeData()),
                            sourceSchedule(event->source()), false)) {
            setCoverSetsHoverRow(coverSetsRow);
            event->setDropAction(Qt::MoveAction);
            event->accept();
        } else {
            setCoverSetsHoverRow(-1);
            event->ignore();
        }
        return;
    }
    setCoverSetsHoverRow(-1);
    const int row = dropRowAt(event->position().toPoint());
    const Qt::DropAction action = actionOf(m_session.validateDrop(
        StripboardPasteboard::strings(event->mimeData()), row, event->source() == this));
    // A refused position stores -1, which removes the line as the pointer passes over it.
    m_dropRow = action == Qt::IgnoreAction ? -1 : row;
    viewport()->update();
    if (action == Qt::IgnoreAction) {
        event->ignore();
        return;
    }
    event->setDropAction(action);
    event->accept();
}

void ScheduleTableView::dragLeaveEvent(QDragLeaveEvent* event) {
    setCoverSetsHoverRow(-1);
    m_dropRow = -1;
    viewport()->update();
    event->accept();
}

void ScheduleTableView::dropEvent(QDropEvent* event) {
    // Must come before the hover row is cleared: the hit test uses the enlarged rectangle only
    // while that row is set, so a drop on its outer edge would otherwise land between the rows.
    const int coverSetsRow = coverSetsButtonRowAt(event->position().toPoint());
    setCoverSetsHoverRow(-1);
    if (coverSetsRow >= 0 && m_coverSetsDrop) {
        // The read-only note is checked first, so the callback is not run at all for a production
        // that can't be written.
        if (!ReadOnlyBar::noteFor(this).isEmpty() ||
            !m_coverSetsDrop(coverSetsRow, StripboardPasteboard::strings(event->mimeData()),
                             sourceSchedule(event->source()), true)) {
            event->setDropAction(Qt::IgnoreAction);
            event->ignore();
            Q_EMIT dropRefused();
            return;
        }
        event->setDropAction(Qt::MoveAction);
        event->accept();
        return;
    }
    const int row = dropRowAt(event->position().toPoint());
    m_dropRow = -1;
    viewport()->update();
    const bool fromThisTable = event->source() == this;
    const QStringList items = StripboardPasteboard::strings(event->mimeData());
    // Checked again at the drop itself. A position that takes no drop is ignored without a signal,
    // while a failed acceptDrop is announced by dropRefused.
    const Qt::DropAction action = actionOf(m_session.validateDrop(items, row, fromThisTable));
    if (action == Qt::IgnoreAction) {
        event->ignore();
        return;
    }
    // A production that can't be written keeps its rows; the drop is refused, not dropped.
    if (!ReadOnlyBar::noteFor(this).isEmpty() || !m_session.acceptDrop(items, row, fromThisTable)) {
        event->setDropAction(Qt::IgnoreAction);
        event->ignore();
        Q_EMIT dropRefused();
        return;
    }
    event->setDropAction(action);
    event->accept();
    Q_EMIT dropPerformed();
}

void ScheduleTableView::paintEvent(QPaintEvent* event) {
    // Comes before the rows are painted and the floating row is sought, so both work with the same
    // row positions.
    m_shownRows.layOut(*this);
    QListView::paintEvent(event);
    QRect floating;
    const int day = floatingDayRow(&floating);
    if (day >= 0) {
        // The day whose strips fill the top of the view floats over them, as a group row does.
        QPainter painter(viewport());
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        option.rect = floating;
        const QModelIndex index = model()->index(day, 0);
        if (selectionModel() && selectionModel()->isSelected(index)) {
            option.state |= QStyle::State_Selected;
        }
        // Painted by the row's own delegate with only the rectangle and selected state set here,
        // so it looks like the row in its place.
        itemDelegateForIndex(index)->paint(&painter, option, index);
    }
    // The row count is checked because the model may have lost rows since the hover row was
    // stored. Each painter lives in its own block, as Qt allows one active painter on a widget at
    // a time.
    if (m_coverSetsHoverRow >= 0 && model() && m_coverSetsHoverRow < model()->rowCount()) {
        // Over the rows around it: the enlarged button is taller than its row.
        QPainter painter(viewport());
        ScheduleRowDelegate::paintCoverSetsButton(
            painter, enlargedCoverSetsButtonRect(shownRect(model()->index(m_coverSetsHoverRow, 0))),
            font());
    }
    if (m_dropRow < 0 || !model()) {
        return;
    }
    // The line between the rows a drop lands between.
    int y = 0;
    // A drop position equal to the row count has no row of its own: with 12 rows, position 12
    // draws at the bottom of row 11. In an empty table the line stays at 0.
    if (m_dropRow < model()->rowCount()) {
        y = visualRect(model()->index(m_dropRow, 0)).top();
    } else if (model()->rowCount() > 0) {
        y = visualRect(model()->index(model()->rowCount() - 1, 0)).bottom();
    }
    QPainter painter(viewport());
    painter.setPen(QPen(QColor(0, 90, 200), 2));
    painter.drawLine(0, y, viewport()->width(), y);
}

}  // namespace tarvo
