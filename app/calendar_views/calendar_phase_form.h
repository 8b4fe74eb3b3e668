// What the calendar phase sheet decides, apart from its widgets: the production phases it offers,
// and the three values it keeps consistent, the number of shoot or work days, the calendar days
// they span (start and end day included) and the end date, counted over the working days of the
// production's main unit in the phase. Counting never runs past about a century of days, so no
// typed value and no period without a working weekday can hold the sheet up.

#pragma once

#include "kestrin/calendar/working_day_calendar.h"
#include "kestrin/core/production.h"
#include "kestrin/records/calendar.h"
#include "kestrin/records/calendar_phase.h"
#include "kestrin/records/phase.h"

#include <QDate>
#include <QString>
#include <vector>

namespace tarvo {

// Main thread only. The production outlives the form.
class CalendarPhaseForm {
public:
    // Adding to `calendar` when `edited` is none, else editing it; `today` is the start date
    // offered for a new phase or one without a start.
    CalendarPhaseForm(kestrin::Production& production, kestrin::CalendarPtr calendar,
                      kestrin::CalendarPhasePtr edited, const QDate& today);

    bool isEditing() const { return m_edited != nullptr; }
    QString sheetTitle() const;
    // The phases offered: the edited phase's alone, or those the calendar has no calendar phase
    // for, in SortOrder. The choice can't change while editing.
    const std::vector<kestrin::PhasePtr>& phases() const { return m_phases; }
    int chosenPhaseIndex() const { return m_chosen; }
    bool phaseChoiceEnabled() const { return !isEditing(); }
    void choosePhase(int index);
    bool saveEnabled() const { return m_chosen >= 0; }
    // "Shoot Days" for the production phase, else "Work Days".
    QString durationCaption() const;

    qint64 duration() const { return m_duration; }
    qint64 totalDays() const { return m_totalDays; }
    QDate startDate() const { return m_startDate; }
    QDate endDate() const { return m_endDate; }
    QString budgetText() const { return m_budgetText; }

    // The days field's editing ended: 0 becomes 1, then the total and end date follow.
    void durationEditingEnded(qint64 value);
    // The total-days field's editing ended: 0 becomes 1, then the days and end date follow.
    void totalDaysEditingEnded(qint64 value);
    // The start picker holds a new date; calculateDaysForShootDays follows after the delay.
    void setStartDate(const QDate& date);
    // The end picker proposes a date: the total becomes the days from start to it, both
    // included; calculateDaysForTotalDays follows after the delay. A date before the start is
    // refused and changes nothing: false.
    bool endDateProposed(const QDate& date);
    // The budget is written again in the user's currency style.
    void budgetEditingEnded(const QString& text);

    // From days to total days and end date.
    void calculateDaysForShootDays();
    // From total days to days and end date.
    void calculateDaysForTotalDays();

    // The edited or a new calendar phase with the sheet's values; none while no phase is chosen.
    kestrin::CalendarPhasePtr save();

private:
    // The main unit's periods of the edited phase with the first one's blocked dates.
    kestrin::WorkingDayCalendar mainUnitDays() const;
    void setEndFromTotal();

    kestrin::Production& m_production;
    kestrin::CalendarPtr m_calendar;
    kestrin::CalendarPhasePtr m_edited;
    std::vector<kestrin::PhasePtr> m_phases;
    int m_chosen = -1;
    qint64 m_duration = 0;
    qint64 m_totalDays = 0;
    QDate m_startDate;
    QDate m_endDate;
    QString m_budgetText;
};

}  // namespace tarvo
