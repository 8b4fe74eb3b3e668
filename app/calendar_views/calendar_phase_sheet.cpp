/*
 * Connects the widgets of the phase sheet to a CalendarPhaseForm: the input handlers pass what the
 * user entered to the form, and showValues writes the form's state back into the fields. The flag
 * m_skipIt keeps those writes from being taken for user input. Typed counts are recalculated at
 * once, date changes after a short delay through one shared timer. The sheet writes nothing to the
 * file itself; the result leaves through the `saved` callback, and `cancelled` reports the other
 * way out.
 */
#include "app/calendar_views/calendar_phase_sheet.h"

#include "app/calendar_views/calendar_message.h"
#include "app/calendar_views/typed_date_edit.h"
#include "app/common/typed_title_box.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/number_field_limit.h"
#include "app/shell/dialogs/sheet_button_row.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvo {

CalendarPhaseSheet::CalendarPhaseSheet(kestrin::Production& production,
                                       kestrin::CalendarPtr calendar,
                                       kestrin::CalendarPhasePtr edited, QWidget* parent)
    : QWidget(parent),
      m_form(production, std::move(calendar), std::move(edited), QDate::currentDate()) {
    setWindowTitle(m_form.sheetTitle());
    m_cmbPhase = new QComboBox(this);
    // A typed title chooses the first phase with exactly that title; any other chooses none.
    takeTypedTitles(m_cmbPhase, UnknownTitle::ChoosesNothing);
    for (const auto& phase : m_form.phases()) {
        m_cmbPhase->addItem(phase->title());
    }
    // QComboBox selects the first item added to an empty box, so the form's choice is set again
    // here; for a new phase that is -1, and the user has to choose. The box is not connected yet,
    // so none of this reaches choosePhase.
    m_cmbPhase->setCurrentIndex(m_form.chosenPhaseIndex());
    m_cmbPhase->setEnabled(m_form.phaseChoiceEnabled());
    m_lblDuration = new QLabel(this);
    m_tfDuration = new QLineEdit(this);
    m_tfWeekDays = new QLineEdit(this);
    NumberFieldLimit::watch({m_tfDuration, m_tfWeekDays});
    m_dpStartDate = new TypedDateEdit(this);
    m_dpEndDate = new TypedDateEdit(this);
    m_tfBudget = new QLineEdit(this);
    const auto buttonRow = SheetButtonRow::make(
        this, tr("Save"), SheetButtonRow::SaveIsDefault | SheetButtonRow::SaveFocusedBeforeCancel);
    m_cmdSave = buttonRow.save;

    auto* fields = new QFormLayout;
    fields->addRow(new QLabel(m_form.sheetTitle(), this));
    fields->addRow(tr("Phase:"), m_cmbPhase);
    fields->addRow(m_lblDuration, m_tfDuration);
    fields->addRow(tr("Total Days:"), m_tfWeekDays);
    fields->addRow(tr("Start Date:"), m_dpStartDate);
    fields->addRow(tr("End Date:"), m_dpEndDate);
    fields->addRow(tr("Budget:"), m_tfBudget);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttonRow.layout);

    // Starting a running timer begins its 250 ms again, so stepping quickly through several dates
    // leads to one recalculation after the last step.
    m_recalculation.setSingleShot(true);
    m_recalculation.setInterval(250);
    connect(&m_recalculation, &QTimer::timeout, this, [this] {
        // The flag remembers which date changed last: a new end fixes the total and recounts the
        // working days, a new start keeps the working days and moves the end.
        if (m_fromTotal) {
            m_form.calculateDaysForTotalDays();
        } else {
            m_form.calculateDaysForShootDays();
        }
        showValues();
    });
    connect(m_cmbPhase, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!m_skipIt) {
            m_form.choosePhase(index);
            // The caption of the days field and the state of the Save button both depend on the
            // chosen phase.
            showValues();
        }
    });
    connect(m_tfDuration, &QLineEdit::editingFinished, this, [this] {
        if (!m_skipIt) {
            // toLongLong gives 0 for empty, non-numeric or overflowing text, and the form turns 0
            // into 1.
            m_form.durationEditingEnded(m_tfDuration->text().toLongLong());
            showValues();
        }
    });
    connect(m_tfWeekDays, &QLineEdit::editingFinished, this, [this] {
        if (!m_skipIt) {
            m_form.totalDaysEditingEnded(m_tfWeekDays->text().toLongLong());
            showValues();
        }
    });
    connect(m_dpStartDate, &QDateEdit::dateChanged, this, [this](const QDate& date) {
        if (!m_skipIt) {
            m_form.setStartDate(date);
            // Replaces the direction left by an earlier end-date change that may still be waiting
            // on the timer.
            m_fromTotal = false;
            m_recalculation.start();
        }
    });
    connect(m_dpEndDate, &QDateEdit::dateChanged, this, [this](const QDate& date) {
        if (m_skipIt) {
            return;
        }
        if (!m_form.endDateProposed(date)) {
            // The end goes back to where it was, beside the reason.
            showValues();
            showCalendarMessage(AlertViewController::kMessageOnly, tr("Calendar Phase"),
                                tr("The end date cannot be before the start date."), m_dpEndDate,
                                m_dpEndDate);
            return;
        }
        m_fromTotal = true;
        // The new total is already known and shows at once; the working days follow when the timer
        // fires.
        showValues();
        m_recalculation.start();
    });
    connect(m_tfBudget, &QLineEdit::editingFinished, this, [this] {
        if (!m_skipIt) {
            m_form.budgetEditingEnded(m_tfBudget->text());
            showValues();
        }
    });
    connect(m_cmdSave, &QPushButton::clicked, this, &CalendarPhaseSheet::save);
    connect(buttonRow.cancel, &QPushButton::clicked, this, [this] {
        if (cancelled) {
            cancelled();
        }
    });
    showValues();
}

void CalendarPhaseSheet::showValues() {
    // setDate emits dateChanged when the date differs. Without the flag, an end date just derived
    // from the working days would come back as one picked by the user, switch m_fromTotal on and
    // start another recalculation from the total.
    m_skipIt = true;
    m_lblDuration->setText(m_form.durationCaption() + QLatin1Char(':'));
    m_tfDuration->setText(QString::number(m_form.duration()));
    m_tfWeekDays->setText(QString::number(m_form.totalDays()));
    m_dpStartDate->setDate(m_form.startDate());
    m_dpEndDate->setDate(m_form.endDate());
    m_tfBudget->setText(m_form.budgetText());
    m_cmdSave->setEnabled(m_form.saveEnabled());
    m_skipIt = false;
}

void CalendarPhaseSheet::save() {
    // Taking the focus from a field that is still being edited makes it emit editingFinished, so
    // its last text reaches the form before the form is read.
    setFocus();
    const kestrin::CalendarPhasePtr phase = m_form.save();
    // Nothing is handed back without a phase, and closing the message puts the focus on the phase
    // box.
    if (!phase) {
        showCalendarMessage(QStringLiteral("selectPhase"), tr("Save Calendar Phase"),
                            tr("Please select the phase."), m_cmbPhase, m_cmbPhase);
        return;
    }
    // The total travels beside the record because the form does not store it there;
    // CalendarEditor::savePhase takes both and uses the total as the span of a new phase's main
    // periods.
    if (saved) {
        saved(phase, m_form.totalDays());
    }
}

}  // namespace tarvo
