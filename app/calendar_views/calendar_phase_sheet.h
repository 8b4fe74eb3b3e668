// The sheet that adds a calendar phase or edits one: the production phase, the shoot or work days,
// the calendar days they span and the end date (kept consistent by the phase form), the start
// date and the budget. It writes nothing: Save hands the phase and its calendar days to `saved`.

#pragma once

#include "app/calendar_views/calendar_phase_form.h"

#include <QTimer>
#include <QWidget>
#include <functional>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tarvo {

// Main thread only. The production outlives the sheet.
class CalendarPhaseSheet : public QWidget {
    Q_OBJECT

public:
    CalendarPhaseSheet(kestrin::Production& production, kestrin::CalendarPtr calendar,
                       kestrin::CalendarPhasePtr edited, QWidget* parent = nullptr);

    CalendarPhaseForm& form() { return m_form; }
    // Refused with an alert while no phase is chosen.
    void save();

    std::function<void(const kestrin::CalendarPhasePtr& phase, qint64 totalCalendarDays)> saved;
    std::function<void()> cancelled;

    QComboBox* cmbPhase() const { return m_cmbPhase; }
    QLineEdit* tfDuration() const { return m_tfDuration; }
    QLineEdit* tfWeekDays() const { return m_tfWeekDays; }
    QDateEdit* dpStartDate() const { return m_dpStartDate; }
    QDateEdit* dpEndDate() const { return m_dpEndDate; }
    QPushButton* cmdSave() const { return m_cmdSave; }
    // The delayed recalculation after a date picker change (0.25 s).
    QTimer& recalculation() { return m_recalculation; }

private:
    void showValues();

    CalendarPhaseForm m_form;
    QLabel* m_lblDuration = nullptr;
    QComboBox* m_cmbPhase = nullptr;
    QLineEdit* m_tfDuration = nullptr;
    QLineEdit* m_tfWeekDays = nullptr;
    QDateEdit* m_dpStartDate = nullptr;
    QDateEdit* m_dpEndDate = nullptr;
    QLineEdit* m_tfBudget = nullptr;
    QPushButton* m_cmdSave = nullptr;
    QTimer m_recalculation;
    bool m_fromTotal = false;
    bool m_skipIt = false;
};

}  // namespace tarvo
