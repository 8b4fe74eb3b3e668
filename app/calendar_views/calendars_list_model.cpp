/*
 * Serves the list's rows to Qt views, reading titles, dates and totals on request instead of
 * keeping copies. Its own state is the row count last announced to the views. The list changes
 * first and the model is told afterwards, through reload or rowRemoved, so in between the stored
 * count and the list's size can differ.
 */
#include "app/calendar_views/calendars_list_model.h"

#include "app/calendar_views/calendars_list.h"
#include "app/calendar_views/tr.h"
#include "kestrin/calendar/calendar_repository.h"

#include <QCoreApplication>

namespace tarvo {

CalendarsListModel::CalendarsListModel(CalendarsList& list, QObject* parent)
    : QAbstractListModel(parent), m_list(list) {
    m_rows = static_cast<int>(m_list.calendarEntities().size());
}

void CalendarsListModel::reload() {
    beginResetModel();
    m_rows = static_cast<int>(m_list.calendarEntities().size());
    endResetModel();
}

void CalendarsListModel::refreshCalendar(const QString& calendarUUID) {
    const int row = m_list.rowOfCalendarUUID(calendarUUID);
    // The second test leaves out a row the list has gained but the views have not been told of
    // yet.
    if (row >= 0 && row < m_rows) {
        Q_EMIT dataChanged(index(row), index(row));
    }
}

void CalendarsListModel::rowRemoved(int row) {
    // Checked against the old count, as the list is already shorter: when the last of four rows
    // went, row 3 is within 4 but not within the list's 3.
    if (row < 0 || row >= m_rows) {
        reload();
        return;
    }
    beginRemoveRows(QModelIndex(), row, row);
    // Updated between begin and end, because Qt expects rowCount to give the old number until the
    // removal has been announced.
    m_rows = static_cast<int>(m_list.calendarEntities().size());
    endRemoveRows();
}

int CalendarsListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_rows;
}

Qt::ItemFlags CalendarsListModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

QVariant CalendarsListModel::data(const QModelIndex& index, int role) const {
    const auto& entities = m_list.calendarEntities();
    // Bounded by the list and not by m_rows, since a view may still ask for a row that has just
    // left the list.
    if (!index.isValid() || index.row() >= static_cast<int>(entities.size())) {
        return QVariant();
    }
    const CalendarsListEntity& entity = entities[static_cast<size_t>(index.row())];
    if (role == kSectionStatusRole) {
        return entity.sectionStatus;
    }
    if (entity.isHeader()) {
        if (role == Qt::DisplayRole) {
            return entity.sectionStatus == 1 ? calendar_views::Tr::tr("Active")
                                             : calendar_views::Tr::tr("Inactive");
        }
        return QVariant();
    }
    const auto& calendar = *entity.calendar;
    kestrin::Production& production = m_list.production();
    switch (role) {
        case Qt::DisplayRole:
            return calendar.title();
        case Qt::ToolTipRole:
        case kDescriptionRole:
            return calendar.description();
        case kFromDateRole:
            return kestrin::startingDateForCalendarUUID(production, calendar.calendarUUID());
        case kToDateRole:
            return kestrin::endingDateForCalendarUUID(production, calendar.calendarUUID());
        case kDaysRole:
            return kestrin::totalDaysForCalendarUUID(production, calendar.calendarUUID());
        case kCalendarUUIDRole:
            return calendar.calendarUUID();
        default:
            return QVariant();
    }
}

}  // namespace tarvo
