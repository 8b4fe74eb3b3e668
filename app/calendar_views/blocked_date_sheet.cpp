/*
 * Keeps a set of input widgets in step with m_form, which holds the values. Each edit reaches the
 * form through a signal; a change of date or of the entire-day box then runs showValues, which
 * writes the form's answer back, so the form decides what the widgets show. A picker opened by
 * selectTime reports through the two delegate methods, which close its popover. Pressing Save asks
 * the form for the records and passes them on; both callbacks may be left unset.
 */
#include "app/calendar_views/blocked_date_sheet.h"

#include "app/calendar_views/calendar_message.h"
#include "app/calendar_views/typed_date_edit.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"
#include "app/shell/dialogs/select_time_view_controller.h"
#include "app/shell/dialogs/sheet_button_row.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvo {

BlockedDateSheet::BlockedDateSheet(kestrin::CalendarDateBlockedPtr edited, QWidget* parent)
    : QWidget(parent), m_form(std::move(edited), QDate::currentDate()) {
    setWindowTitle(m_form.sheetTitle());
    m_tfDescription = new QLineEdit(this);
    m_dpFirstDay = new TypedDateEdit(this);
    m_dpLastDay = new TypedDateEdit(this);
    // Editing changes one record: only its date is taken.
    m_dpLastDay->setVisible(!m_form.isEditing());
    m_chkEntireDay = new QCheckBox(tr("Entire Day"), this);
    m_tfFromTime = new QLineEdit(this);
    m_tfToTime = new QLineEdit(this);
    m_cmdSelectFromTime = new QPushButton(tr("Select…"), this);
    m_cmdSelectToTime = new QPushButton(tr("Select…"), this);
    auto* fromRow = new QHBoxLayout;
    fromRow->addWidget(m_tfFromTime, 1);
    fromRow->addWidget(m_cmdSelectFromTime);
    auto* toRow = new QHBoxLayout;
    toRow->addWidget(m_tfToTime, 1);
    toRow->addWidget(m_cmdSelectToTime);
    const auto buttonRow = SheetButtonRow::make(
        this, tr("Save"), SheetButtonRow::SaveIsDefault | SheetButtonRow::SaveFocusedBeforeCancel);

    auto* fields = new QFormLayout;
    fields->addRow(new QLabel(m_form.sheetTitle(), this));
    fields->addRow(tr("Description:"), m_tfDescription);
    fields->addRow(tr("Date:"), m_dpFirstDay);
    if (!m_form.isEditing()) {
        fields->addRow(tr("Through:"), m_dpLastDay);
    }
    fields->addRow(QString(), m_chkEntireDay);
    fields->addRow(tr("From:"), fromRow);
    fields->addRow(tr("To:"), toRow);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttonRow.layout);

    // Without the m_skipIt test showValues would come back in here: setting the first day emits
    // dateChanged while the last-day edit still shows its old date, and the form would take that
    // mixed range before the second setDate ran.
    const auto rangeChanged = [this] {
        if (!m_skipIt) {
            // When editing, the hidden last-day edit is ignored and the first day stands for both
            // ends: picking 5 May gives the range 5 May to 5 May.
            m_form.setRange(m_dpFirstDay->date(),
                            m_form.isEditing() ? m_dpFirstDay->date() : m_dpLastDay->date());
            showValues();
        }
    };
    connect(m_dpFirstDay, &QDateEdit::dateChanged, this, rangeChanged);
    connect(m_dpLastDay, &QDateEdit::dateChanged, this, rangeChanged);
    // QCheckBox emits clicked for the user's action but not for setChecked, so showValues can set
    // the box without ending up here.
    connect(m_chkEntireDay, &QCheckBox::clicked, this, [this](bool on) {
        m_form.setEntireDay(on);
        showValues();
    });
    // The three text handlers need no m_skipIt test: when showValues sets a text, they hand the
    // form the value it has just given.
    connect(m_tfDescription, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_form.setDescription(text); });
    connect(m_tfFromTime, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_form.setFromTimeText(text); });
    connect(m_tfToTime, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_form.setToTimeText(text); });
    connect(m_cmdSelectFromTime, &QPushButton::clicked, this, [this] { selectTime(m_tfFromTime); });
    connect(m_cmdSelectToTime, &QPushButton::clicked, this, [this] { selectTime(m_tfToTime); });
    connect(buttonRow.save, &QPushButton::clicked, this, &BlockedDateSheet::save);
    connect(buttonRow.cancel, &QPushButton::clicked, this, [this] {
        if (cancelled) {
            cancelled();
        }
    });
    showValues();
}

void BlockedDateSheet::showValues() {
    m_skipIt = true;
    m_tfDescription->setText(m_form.description());
    m_dpFirstDay->setDate(m_form.firstDay());
    m_dpLastDay->setDate(m_form.lastDay());
    m_chkEntireDay->setChecked(m_form.entireDay());
    m_tfFromTime->setText(m_form.fromTimeText());
    m_tfToTime->setText(m_form.toTimeText());
    // With the entire day on only the pickers are off: the time fields still take typing, which
    // the save leaves out.
    m_cmdSelectFromTime->setEnabled(m_form.timePickersEnabled());
    m_cmdSelectToTime->setEnabled(m_form.timePickersEnabled());
    m_skipIt = false;
}

void BlockedDateSheet::selectTime(QLineEdit* textField) {
    // The pickers' buttons are disabled in this state, but the method is public and can be called
    // without them.
    if (!m_form.timePickersEnabled()) {
        return;
    }
    auto* picker = new SelectTimeViewController(
        SelectTimeViewController::timeFromText(textField->text()), textField);
    picker->setDelegate(this);
    // The QPointer turns null when the popover is destroyed, so the delegate methods can test it
    // however the popover went away.
    m_timePopover = picker->showInPopover(textField);
}

void BlockedDateSheet::selectTimeViewWantsToCancel(SelectTimeViewController*) {
    if (m_timePopover) {
        m_timePopover->close();
    }
}

void BlockedDateSheet::selectTimeViewSelectedTimeForTextField(SelectTimeViewController*,
                                                              QLineEdit*) {
    // The picker wrote the field, whose change the form has taken.
    if (m_timePopover) {
        m_timePopover->close();
    }
}

void BlockedDateSheet::save() {
    // A date edit interprets its typed text when it loses the focus. Taking the focus first lets a
    // half-typed date reach the form through dateChanged before the form builds the records.
    setFocus();
    const auto dates = m_form.save();
    if (!dates) {
        showCalendarMessage(QStringLiteral("selectDescription"), tr("Save Blocked Date"),
                            tr("The description cannot be blank."), m_tfDescription,
                            m_tfDescription);
        return;
    }
    // The sheet does not close itself here; what follows a save is up to the callback.
    if (saved) {
        saved(*dates);
    }
}

}  // namespace tarvo
