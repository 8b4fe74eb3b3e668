/*
 * Binds the date, weekday and hours widgets to a WorkingDaysPeriodForm that holds the actual
 * values. A user's change goes to the form first, then showValues() copies the whole form back, so
 * a corrected date or hours value appears straight away. m_skipIt keeps that copying from being
 * taken for user input. Save and Cancel leave through the two callbacks, and an unset callback
 * makes its button do nothing further.
 */
#include "app/calendar_views/working_days_period_sheet.h"

#include "app/calendar_views/typed_date_edit.h"
#include "app/shell/dialogs/number_field_limit.h"
#include "app/shell/dialogs/sheet_button_row.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvo {

WorkingDaysPeriodSheet::WorkingDaysPeriodSheet(
    kestrin::UnitCalendarPtr edited, const kestrin::RecordList<kestrin::UnitCalendar>& shownPeriods,
    QWidget* parent)
    : QWidget(parent), m_form(std::move(edited), shownPeriods, QDate::currentDate()) {
    setWindowTitle(m_form.sheetTitle());
    m_dpFrom = new TypedDateEdit(this);
    m_dpTo = new TypedDateEdit(this);
    auto* days = new QHBoxLayout;
    const QLocale locale;
    for (int weekday = 0; weekday < 7; ++weekday) {
        // QLocale numbers days from 1 for Monday to 7 for Sunday, while the form has Sunday at 0,
        // so only 0 needs mapping; 1 to 6 agree.
        auto* box =
            new QCheckBox(locale.dayName(weekday == 0 ? 7 : weekday, QLocale::ShortFormat), this);
        m_weekdays[static_cast<size_t>(weekday)] = box;
        days->addWidget(box);
        connect(box, &QCheckBox::clicked, this, [this, weekday](bool on) {
            if (!m_skipIt) {
                m_form.setWeekday(weekday, on);
                showValues();
            }
        });
    }
    m_tfHoursPerDay = new QLineEdit(this);
    NumberFieldLimit::watch(m_tfHoursPerDay);
    const auto buttonRow = SheetButtonRow::make(
        this, tr("Save"), SheetButtonRow::SaveIsDefault | SheetButtonRow::SaveFocusedBeforeCancel);
    m_cmdSave = buttonRow.save;

    auto* fields = new QFormLayout;
    fields->addRow(new QLabel(m_form.sheetTitle(), this));
    fields->addRow(tr("From:"), m_dpFrom);
    fields->addRow(tr("To:"), m_dpTo);
    fields->addRow(tr("Working Days:"), days);
    fields->addRow(tr("Hours per Day:"), m_tfHoursPerDay);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttonRow.layout);

    connect(m_dpFrom, &QDateEdit::dateChanged, this, [this](const QDate& date) {
        if (!m_skipIt) {
            m_form.fromDateProposed(date);
            showValues();
        }
    });
    // The date kept by the form may differ from the one picked, for example when it lies before
    // the from date; showValues() reads it back, so the return value is not needed.
    connect(m_dpTo, &QDateEdit::dateChanged, this, [this](const QDate& date) {
        if (!m_skipIt) {
            m_form.toDateProposed(date);
            showValues();
        }
    });
    connect(m_tfHoursPerDay, &QLineEdit::editingFinished, this, [this] {
        if (!m_skipIt) {
            m_form.hoursEditingEnded(m_tfHoursPerDay->text());
            showValues();
        }
    });
    connect(m_cmdSave, &QPushButton::clicked, this, &WorkingDaysPeriodSheet::save);
    connect(buttonRow.cancel, &QPushButton::clicked, this, [this] {
        if (cancelled) {
            cancelled();
        }
    });
    // Also sets the first state of Save, so it must come after all the widgets exist.
    showValues();
}

void WorkingDaysPeriodSheet::showValues() {
    // setDate() emits dateChanged when the date differs. Without the flag, setting the from date
    // would run the handlers again halfway through, while the other widgets still show old values.
    m_skipIt = true;
    m_dpFrom->setDate(m_form.fromDate());
    m_dpTo->setDate(m_form.toDate());
    for (size_t weekday = 0; weekday < m_weekdays.size(); ++weekday) {
        m_weekdays[weekday]->setChecked(m_form.weekdays()[weekday]);
    }
    m_tfHoursPerDay->setText(QString::number(m_form.hours()));
    // An edited period can be saved unchanged; a new one needs at least one accepted change first.
    m_cmdSave->setEnabled(m_form.saveEnabled() || m_form.isEditing());
    m_skipIt = false;
}

void WorkingDaysPeriodSheet::save() {
    // Ends the editing of a field, the hours field's rule included; hours never edited stay.
    setFocus();
    if (saved) {
        saved(m_form.save());
    }
}

}  // namespace tarvo
