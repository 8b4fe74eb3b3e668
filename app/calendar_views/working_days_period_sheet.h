// The sheet that adds a working-day period after the shown ones or edits one: from and to dates,
// the seven weekday boxes and the hours per day. It writes nothing: Save hands the period to
// `saved`.

#pragma once

#include "app/calendar_views/working_days_period_form.h"

#include <QWidget>
#include <array>
#include <functional>

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

namespace tarvo {

// Main thread only.
class WorkingDaysPeriodSheet : public QWidget {
    Q_OBJECT

public:
    WorkingDaysPeriodSheet(kestrin::UnitCalendarPtr edited,
                           const kestrin::RecordList<kestrin::UnitCalendar>& shownPeriods,
                           QWidget* parent = nullptr);

    WorkingDaysPeriodForm& form() { return m_form; }
    void save();

    std::function<void(const kestrin::UnitCalendarPtr& period)> saved;
    std::function<void()> cancelled;

    QDateEdit* dpFrom() const { return m_dpFrom; }
    QDateEdit* dpTo() const { return m_dpTo; }
    QLineEdit* tfHoursPerDay() const { return m_tfHoursPerDay; }
    QPushButton* cmdSave() const { return m_cmdSave; }

private:
    void showValues();

    WorkingDaysPeriodForm m_form;
    QDateEdit* m_dpFrom = nullptr;
    QDateEdit* m_dpTo = nullptr;
    std::array<QCheckBox*, 7> m_weekdays{};
    QLineEdit* m_tfHoursPerDay = nullptr;
    QPushButton* m_cmdSave = nullptr;
    bool m_skipIt = false;
};

}  // namespace tarvo
