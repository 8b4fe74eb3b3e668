// The rows of a production's Calendars window, apart from the table: an "Active" section of the
// active calendars and, for the file owner, an "Inactive" section, which buttons the current user
// gets, and the add, copy and delete of calendars. Every listed calendar holds one counted use in
// the production's cache until the list is emptied.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/calendar.h"

#include <QDate>
#include <QString>
#include <vector>

namespace tarvo {

// One row: a section header (status 1 "Active", 2 "Inactive") or a calendar.
struct CalendarsListEntity {
    qint64 sectionStatus = 0;  // 0 for a calendar row
    kestrin::CalendarPtr calendar;
    bool isHeader() const { return sectionStatus != 0; }
};

// Which of the three buttons show.
struct CalendarsListButtons {
    bool add = false;
    bool copy = false;
    bool remove = false;
};

// Main thread only. The production outlives the list.
class CalendarsList {
public:
    explicit CalendarsList(kestrin::Production& production);
    ~CalendarsList();
    CalendarsList(const CalendarsList&) = delete;
    CalendarsList& operator=(const CalendarsList&) = delete;

    kestrin::Production& production() { return m_production; }
    const std::vector<CalendarsListEntity>& calendarEntities() const { return m_entities; }
    const kestrin::RecordList<kestrin::Calendar>& active() const { return m_active; }
    const kestrin::RecordList<kestrin::Calendar>& inactive() const { return m_inactive; }

    // Reads both sections again: the "Active" header always, the "Inactive" one only over at
    // least one inactive calendar (which only the file owner is given).
    void refreshView();
    // Gives every use back and empties the rows.
    void cleanHouse();
    // The buttons for the selected row (-1: none): only the file owner adds, and copies or
    // deletes a selected calendar, the delete only while no stripboard uses it.
    CalendarsListButtons configureButtons(int selectedRow) const;

    // The calendar of a row; none for a header or a row out of range.
    kestrin::CalendarPtr calendarAtRow(int row) const;
    // The row of the listed calendar with the key; -1 when it is not listed.
    int rowOfCalendarUUID(const QString& calendarUUID) const;

    // A new calendar with one calendar phase per production phase, the first starting `today`
    // and each on the next day, one day long, and a main unit calendar of every unit covering
    // that day, all written as one action. Announces CalendarChanges::calendarAdded. None (nothing
    // written) when a write failed.
    kestrin::CalendarPtr saveCalendar(const QString& title, const QString& description, bool active,
                                      const QDate& today);
    // A deep copy of the row's calendar titled "<title> Copy"; none when the row is no calendar
    // or a write failed (nothing of the copy is left).
    kestrin::CalendarPtr copyCalendar(int row);
    // Soft-deletes the row's calendar with everything under it and takes the row out (the lists
    // are not read again). False when the row is no calendar or a write failed.
    bool deleteCalendar(int row);

private:
    void release(kestrin::RecordList<kestrin::Calendar>& list);

    kestrin::Production& m_production;
    kestrin::RecordList<kestrin::Calendar> m_active;
    kestrin::RecordList<kestrin::Calendar> m_inactive;
    std::vector<CalendarsListEntity> m_entities;
};

}  // namespace tarvo
