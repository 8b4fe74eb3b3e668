// The Calendars window's rows as a list model: section headers ("Active" / "Inactive") and
// calendar rows with their title, description, first and last day and day total. The rows are
// those of a CalendarsList; the model only shows them and is told when they change.

#pragma once

#include <QAbstractListModel>

namespace tarvo {

class CalendarsList;

// Main thread only. The list outlives the model.
class CalendarsListModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role {
        kSectionStatusRole = Qt::UserRole + 1,  // 1 "Active", 2 "Inactive", 0 a calendar row
        kDescriptionRole,
        kFromDateRole,
        kToDateRole,
        kDaysRole,
        kCalendarUUIDRole,
    };

    explicit CalendarsListModel(CalendarsList& list, QObject* parent = nullptr);

    // The list was rebuilt or emptied.
    void reload();
    // One calendar's row shows its record again.
    void refreshCalendar(const QString& calendarUUID);
    // The row was taken out of the list already.
    void rowRemoved(int row);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    CalendarsList& m_list;
    int m_rows = 0;
};

}  // namespace tarvo
