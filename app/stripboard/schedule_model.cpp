/*
 * Shows the schedule's row list to Qt views without keeping a copy of the rows. Reads go straight
 * to the schedule's entities, and the observer calls turn changes of that list into Qt's begin and
 * end notifications. The list must therefore change between the matching will and did calls, or
 * views and persistent indexes fall out of step with it.
 */
#include "app/stripboard/schedule_model.h"

#include "app/stripboard/strip_board_schedule.h"

namespace tarvo {

ScheduleModel::ScheduleModel(StripBoardSchedule& schedule, QObject* parent)
    : QAbstractListModel(parent), m_schedule(schedule) {
    m_schedule.entities().setObserver(this);
}

ScheduleModel::~ScheduleModel() {
    // Clears the observer only while it is still this model, so that destroying an old model does
    // not cut off one registered later.
    if (m_schedule.entities().observer() == this) {
        m_schedule.entities().setObserver(nullptr);
    }
}

void ScheduleModel::refreshAllRows() {
    // An empty list has no first or last index to announce.
    if (rowCount() > 0) {
        Q_EMIT dataChanged(index(0), index(rowCount() - 1));
    }
}

int ScheduleModel::rowCount(const QModelIndex& parent) const {
    // The list is flat: rows exist under the invalid root index, and a row has no children.
    return parent.isValid() ? 0 : m_schedule.entities().size();
}

QVariant ScheduleModel::data(const QModelIndex& index, int role) const {
    const ScheduledEntities& rows = m_schedule.entities();
    if (!index.isValid() || !rows.contains(index.row())) {
        return QVariant();
    }
    const ScheduledEntity& entity = rows.at(index.row());
    switch (role) {
        case KindRole:
            return static_cast<int>(entity.kind());
        case StripTypeRole:
            return entity.isStrip() ? entity.strip()->stripType() : 0;
        case RecordKeyRole:
            if (entity.isDay()) {
                return entity.day()->key();
            }
            if (entity.isStrip()) {
                return entity.strip()->key();
            }
            // An end-of-day row may have no day, which gives an empty key.
            return entity.endOfDay()->stripBoardDay() ? entity.endOfDay()->stripBoardDay()->key()
                                                      : QString();
        case Qt::DisplayRole:
        case TitleRole:
            if (entity.isStrip()) {
                return entity.strip()->title();
            }
            if (entity.isDay()) {
                return entity.day()->phaseDayNumber();
            }
            return QVariant();
        case DayButtonRole: {
            DayButton button = DayButton::None;
            if (entity.isDay()) {
                // With a calendar even row 0 gets CoverSets. Without one, a day at row 4 gets
                // RemoveDayBreak and a day at row 0 gets None.
                button = m_schedule.hasCalendar() ? DayButton::CoverSets
                         : index.row() > 0        ? DayButton::RemoveDayBreak
                                                  : DayButton::None;
            }
            return static_cast<int>(button);
        }
        case RowHeightRole:
        case Qt::SizeHintRole: {
            // Without a provider rows are 30 high. The size hint carries the same height with
            // width 0, so the two roles agree.
            const int height = m_heights ? m_heights(index.row()) : 30;
            return role == RowHeightRole ? QVariant(height) : QVariant(QSize(0, height));
        }
        default:
            return QVariant();
    }
}

Qt::ItemFlags ScheduleModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        // Only the root accepts drops, which lets Qt views offer the gaps between rows. Rows lack
        // the drop flag, so nothing can be dropped onto one.
        return Qt::ItemIsDropEnabled;
    }
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsDragEnabled;
    // End-of-day rows can't be selected.
    if (!m_schedule.entities().isEndOfDay(index.row())) {
        flags |= Qt::ItemIsSelectable;
    }
    return flags;
}

Qt::DropActions ScheduleModel::supportedDragActions() const {
    return Qt::MoveAction | Qt::CopyAction;
}

Qt::DropActions ScheduleModel::supportedDropActions() const {
    return Qt::MoveAction | Qt::CopyAction;
}

QStringList ScheduleModel::mimeTypes() const {
    return {QStringLiteral("text/plain")};
}

// A reset invalidates persistent indexes and clears the views' selection, so it suits rebuilds
// rather than changes to single rows.
void ScheduleModel::scheduleWillReset() {
    beginResetModel();
}

void ScheduleModel::scheduleDidReset() {
    endResetModel();
}

void ScheduleModel::scheduleWillInsertRows(int first, int last) {
    beginInsertRows(QModelIndex(), first, last);
}

void ScheduleModel::scheduleDidInsertRows() {
    endInsertRows();
}

void ScheduleModel::scheduleWillRemoveRows(int first, int last) {
    beginRemoveRows(QModelIndex(), first, last);
}

void ScheduleModel::scheduleDidRemoveRows() {
    endRemoveRows();
}

void ScheduleModel::scheduleWillMoveRows(int first, int last, int destination) {
    // The destination is counted before the move: taking row 2 to just below row 4 passes 5, not
    // 4. It must lie outside first to last + 1, since Qt refuses a move onto its own place and
    // endMoveRows needs an accepted begin.
    beginMoveRows(QModelIndex(), first, last, QModelIndex(), destination);
}

void ScheduleModel::scheduleDidMoveRows() {
    endMoveRows();
}

void ScheduleModel::scheduleRowsChanged(int first, int last) {
    // No roles are named, which Qt takes to mean that all of them may have changed.
    Q_EMIT dataChanged(index(first), index(last));
}

}  // namespace tarvo
