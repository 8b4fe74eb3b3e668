// What the blocked-date sheet decides, apart from its widgets: the entire-day rule, the blank
// description refusal, and the blocked dates it hands back: one new record per calendar day of the
// chosen range (calendar days, so a daylight-saving change never adds or drops one), or the one
// edited record. Also the time text that a blocked-date row shows.

#pragma once

#include "kestrin/core/repository.h"
#include "kestrin/records/calendar_date_blocked.h"

#include <QDate>
#include <QString>
#include <optional>

namespace tarvo {

// Main thread only (times are read in the user's short time style).
class BlockedDateForm {
public:
    // Editing `edited`, or adding when it is none (the range starts and ends `today`).
    BlockedDateForm(kestrin::CalendarDateBlockedPtr edited, const QDate& today);

    bool isEditing() const { return m_edited != nullptr; }
    QString sheetTitle() const;

    QString description() const { return m_description; }
    void setDescription(const QString& description) { m_description = description; }
    QDate firstDay() const { return m_firstDay; }
    QDate lastDay() const { return m_lastDay; }
    // The chosen range; a last day before the first counts as the first alone.
    void setRange(const QDate& firstDay, const QDate& lastDay);
    bool entireDay() const { return m_entireDay; }
    // On: both times are emptied and their pickers disabled; off: the pickers are enabled.
    void setEntireDay(bool on);
    bool timePickersEnabled() const { return !m_entireDay; }
    // The time fields, in the user's short time style.
    QString fromTimeText() const { return m_fromTime; }
    QString toTimeText() const { return m_toTime; }
    void setFromTimeText(const QString& text) { m_fromTime = text; }
    void setToTimeText(const QString& text) { m_toTime = text; }

    // The records to hand to the editor; none when the description is blank (nothing changes).
    std::optional<kestrin::RecordList<kestrin::CalendarDateBlocked>> save() const;

    // A row's time text: "All Day", "From %1 to end of day", "From start of day to %1" or
    // "From %1 to %2", the times in the user's short time style.
    static QString timeText(const kestrin::CalendarDateBlocked& blocked);

private:
    kestrin::CalendarDateBlockedPtr m_edited;
    QString m_description;
    QDate m_firstDay;
    QDate m_lastDay;
    bool m_entireDay = true;
    QString m_fromTime;
    QString m_toTime;
};

}  // namespace tarvo
