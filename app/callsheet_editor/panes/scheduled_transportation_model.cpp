// The model of a shoot day's general transportation.

#include "app/callsheet_editor/panes/scheduled_transportation_model.h"

#include "app/callsheet_panels/transportation_row_delegate.h"
#include "kestrin/daily_schedule/day_transportation_edits.h"
#include "kestrin/daily_schedule/scheduled_transportation_repository.h"

namespace tarvo {

// Keeps one day's transportation lines as table rows in order of time and turns cell edits into
// stored changes. refresh() sets the day that addLine() later writes to, so it has to run first.
// m_lines holds a use of each line, and the row order is simply its list order, so changes to that
// list are wrapped in the model's begin and end calls. setData() gives the typed text to m_edits
// and acts on the outcome: a signal for a refusal, placeByTime() for a new time.
ScheduledTransportationModel::ScheduledTransportationModel(kestrin::Production& production,
                                                           QObject* parent)
    : QAbstractTableModel(parent),
      m_production(&production),
      m_edits(production),
      m_lines(production) {}

void ScheduledTransportationModel::refresh(const QString& stripBoardDayUUID) {
    beginResetModel();
    // The former day's lines are given back before the list is filled for the new day.
    m_lines.release();
    m_stripBoardDayUUID = stripBoardDayUUID;
    // The right to delete is read only here, so a change to it shows after the next refresh.
    m_mayDelete = TransportationRowEdits::mayDelete(*m_production);
    kestrin::retainGeneralScheduledTransporationsForStripBoardDayUUID(*m_production, m_lines.list(),
                                                                      stripBoardDayUUID);
    kestrin::sortScheduledTransportationsByTime(*m_production, m_lines.list());
    endResetModel();
}

// The day's key is kept, so a later addLine() still knows its day and lists the lines again.
void ScheduledTransportationModel::cleanHouse() {
    beginResetModel();
    m_lines.release();
    endResetModel();
}

int ScheduledTransportationModel::addLine(const QString& time) {
    const QString key = kestrin::addGeneralTransportation(*m_production, m_stripBoardDayUUID, time);
    if (key.isEmpty()) {
        return -1;
    }
    // The new line's place depends on its time, so the day is listed again and the row is then
    // found by key.
    refresh(m_stripBoardDayUUID);
    return rowOf(key);
}

int ScheduledTransportationModel::deleteLine(const QString& scheduledTransportationUUID) {
    const int row = rowOf(scheduledTransportationUUID);
    const auto line = lineAt(row);
    // An unlisted key gives row -1, for which lineAt() gives null, so nothing is deleted. The
    // stored delete comes first, and the row leaves the table only once that has succeeded.
    if (!line || !kestrin::deleteGeneralTransportation(*m_production, line)) {
        return -1;
    }
    beginRemoveRows(QModelIndex(), row, row);
    auto& list = m_lines.list();
    // The list's use of the line is given back here, because the entry is about to leave the list
    // that cleanHouse() releases.
    kestrin::releaseRecords(*m_production,
                            kestrin::RecordList<kestrin::ScheduledTransportation>{line}, true);
    list.erase(list.begin() + row);
    endRemoveRows();
    return row;
}

int ScheduledTransportationModel::rowOf(const QString& scheduledTransportationUUID) const {
    for (int row = 0; row < rowCount(); ++row) {
        if (m_lines[static_cast<size_t>(row)]->scheduledTransportationUUID() ==
            scheduledTransportationUUID) {
            return row;
        }
    }
    return -1;
}

// Gives null for a row outside the list. data() and setData() rely on this, since an invalid index
// has row -1.
kestrin::ScheduledTransportationPtr ScheduledTransportationModel::lineAt(int row) const {
    return row >= 0 && row < rowCount() ? m_lines[static_cast<size_t>(row)] : nullptr;
}

int ScheduledTransportationModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_lines.size());
}

// The delete button is the last column, so its number plus one is the count.
int ScheduledTransportationModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : TransportationRowDelegate::DeleteColumn + 1;
}

// Gives no value for a column without an editable field, such as the delete column; setData() then
// refuses the edit.
std::optional<TransportationRowEdits::Field> ScheduledTransportationModel::fieldOfColumn(
    int column) {
    switch (column) {
        case TransportationRowDelegate::TypeColumn:
            return TransportationRowEdits::Field::Type;
        case TransportationRowDelegate::TimeColumn:
            return TransportationRowEdits::Field::Time;
        case TransportationRowDelegate::DescriptionColumn:
            return TransportationRowEdits::Field::Description;
        case TransportationRowDelegate::NotesColumn:
            return TransportationRowEdits::Field::Notes;
        default:
            return std::nullopt;
    }
}

QVariant ScheduledTransportationModel::data(const QModelIndex& index, int role) const {
    const auto line = lineAt(index.row());
    if (!line || (role != Qt::DisplayRole && role != Qt::EditRole)) {
        return {};
    }
    // This column holds no text, only whether the row may be deleted.
    if (index.column() == TransportationRowDelegate::DeleteColumn) {
        return m_mayDelete;
    }
    const auto field = fieldOfColumn(index.column());
    return field ? QVariant(m_edits.shown(*line, *field)) : QVariant();
}

QVariant ScheduledTransportationModel::headerData(int section, Qt::Orientation orientation,
                                                  int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return {};
    }
    switch (section) {
        case TransportationRowDelegate::TypeColumn:
            return tr("Type");
        case TransportationRowDelegate::TimeColumn:
            return tr("Time");
        case TransportationRowDelegate::DescriptionColumn:
            return tr("Description");
        case TransportationRowDelegate::NotesColumn:
            return tr("Notes");
        default:
            return QString();
    }
}

Qt::ItemFlags ScheduledTransportationModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Every user edits the fields; only deleting is reserved.
    if (index.column() != TransportationRowDelegate::DeleteColumn) {
        flags |= Qt::ItemIsEditable;
    }
    return flags;
}

bool ScheduledTransportationModel::setData(const QModelIndex& index, const QVariant& value,
                                           int role) {
    const auto line = lineAt(index.row());
    const auto field = fieldOfColumn(index.column());
    if (!line || !field || role != Qt::EditRole) {
        return false;
    }
    const TransportationRowEdits::Edit edit = m_edits.edit(*line, *field, value.toString());
    // Sent whatever the outcome, so that a refused edit is drawn again too. It has to come before
    // placeByTime(), after which the index's row may hold another line.
    Q_EMIT dataChanged(index, index);
    switch (edit) {
        case TransportationRowEdits::Edit::TypeNotListed:
            Q_EMIT typeNotListed(index.row(), value.toString());
            return false;
        case TransportationRowEdits::Edit::InvalidTime:
            Q_EMIT invalidTime(index.row());
            return false;
        case TransportationRowEdits::Edit::Failed:
            Q_EMIT writeRefused(index.row());
            return false;
        case TransportationRowEdits::Edit::Moved:
            placeByTime(index.row());
            return true;
        case TransportationRowEdits::Edit::Stored:
            return true;
    }
    return false;
}

// Sorts a copy to find the line's new row while the shown list still has the old order, as
// beginMoveRows() must be called before the list changes.
void ScheduledTransportationModel::placeByTime(int row) {
    const auto line = lineAt(row);
    auto sorted = m_lines.list();
    kestrin::sortScheduledTransportationsByTime(*m_production, sorted);
    int to = 0;
    while (to < static_cast<int>(sorted.size()) && sorted[static_cast<size_t>(to)] != line) {
        ++to;
    }
    // Qt refuses a move of a row onto its own place, so this case ends before beginMoveRows().
    if (to == row) {
        return;
    }
    // Only the one row moves; the others keep their places.
    beginMoveRows(QModelIndex(), row, row, QModelIndex(), to > row ? to + 1 : to);
    // Both lists hold the same lines in a different order, so no use is taken or given back.
    m_lines.list() = sorted;
    endMoveRows();
}

}  // namespace tarvo
