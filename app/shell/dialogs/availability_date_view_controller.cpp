// The availability sheet's widgets and rules: type choice, date range with any-day ends, entire
// day or time range with time pickers, and the checked save.

#include "app/shell/dialogs/availability_date_view_controller.h"

#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/availability_date_view_delegate.h"
#include "app/shell/dialogs/popover.h"
#include "app/shell/dialogs/select_time_view_controller.h"
#include "app/shell/dialogs/sheet_host.h"
#include "kestrin/core/date_display_texts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace tarvo {

namespace {

QGroupBox* makeBox(const QString& title, QWidget* parent) {
    auto* box = new QGroupBox(title, parent);
    // The light grey border of the three boxes.
    box->setStyleSheet(QStringLiteral(
        "QGroupBox { border: 1px solid #c8c8c8; border-radius: 5px; margin-top: 1.2em; "
        "padding: 8px; } QGroupBox::title { subcontrol-origin: margin; left: 10px; "
        "padding: 0 4px; }"));
    return box;
}

QDateEdit* makeDatePicker(QWidget* parent, const QString& name) {
    auto* picker = new QDateEdit(parent);
    picker->setObjectName(name);
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(QStringLiteral("MMM d, yyyy"));
    picker->setMinimumWidth(130);
    return picker;
}

}  // namespace

// buildView() has to run before either load method, because both write to widgets that are null
// until it has created them. The record is shared, not copied: save() later writes into the very
// object the caller handed over.
AvailabilityDateViewController::AvailabilityDateViewController(
    std::shared_ptr<kestrin::EntityAvailabilityDate> record, QWidget* parent)
    : QWidget(parent), m_record(std::move(record)) {
    setObjectName(QStringLiteral("AvailabilityDateViewController"));
    buildView();
    if (m_record) {
        loadFromRecord();
    } else {
        loadNewWindow();
    }
}

AvailabilityDateViewController::~AvailabilityDateViewController() {
    // m_popover is a QPointer and reads null once its popover has been destroyed, so close() is
    // called only on one that still exists.
    if (m_popover) {
        m_popover->close();
    }
}

void AvailabilityDateViewController::buildView() {
    setWindowTitle(tr("Availability Date"));
    m_lblTitle = new QLabel(tr("New Availability Date"), this);
    m_lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont titleFont = m_lblTitle->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.2);
    m_lblTitle->setFont(titleFont);

    m_bxType = makeBox(tr("Type"), this);
    m_radAvailableOnly = new QRadioButton(tr("Available only within these dates"), m_bxType);
    m_radNotAvailable = new QRadioButton(tr("Not available within these dates"), m_bxType);
    auto* typeGroup = new QButtonGroup(this);
    // The ids equal the stored type values, but input() and loadFromRecord() go by the radio
    // buttons and never ask the group for an id. A new type would need a change in both methods as
    // well as a button here.
    typeGroup->addButton(m_radAvailableOnly, 1);
    typeGroup->addButton(m_radNotAvailable, 2);
    m_radNotAvailable->setChecked(true);
    auto* typeLayout = new QHBoxLayout(m_bxType);
    typeLayout->addWidget(m_radAvailableOnly);
    typeLayout->addWidget(m_radNotAvailable);
    typeLayout->addStretch(1);

    m_bxDate = makeBox(tr("Dates"), this);
    m_chkFromAnyDate = new QCheckBox(tr("Any day"), m_bxDate);
    m_chkFromAnyDate->setObjectName(QStringLiteral("chkFromAnyDate"));
    m_dpFromDate = makeDatePicker(m_bxDate, QStringLiteral("dpFromDate"));
    m_lblFromDate = new QLabel(m_bxDate);
    m_lblFromDate->setObjectName(QStringLiteral("lblFromDate"));
    m_chkToAnyDate = new QCheckBox(tr("Any day"), m_bxDate);
    m_chkToAnyDate->setObjectName(QStringLiteral("chkToAnyDate"));
    m_dpToDate = makeDatePicker(m_bxDate, QStringLiteral("dpToDate"));
    m_lblToDate = new QLabel(m_bxDate);
    m_lblToDate->setObjectName(QStringLiteral("lblToDate"));
    for (QLabel* label : {m_lblFromDate, m_lblToDate}) {
        label->setMinimumWidth(80);
        label->setStyleSheet(QStringLiteral("color: #555;"));
    }
    auto* dateLayout = new QGridLayout(m_bxDate);
    dateLayout->addWidget(new QLabel(tr("From:"), m_bxDate), 0, 0);
    dateLayout->addWidget(m_dpFromDate, 0, 1);
    dateLayout->addWidget(m_lblFromDate, 0, 2);
    dateLayout->addWidget(m_chkFromAnyDate, 0, 3);
    dateLayout->addWidget(new QLabel(tr("To:"), m_bxDate), 1, 0);
    dateLayout->addWidget(m_dpToDate, 1, 1);
    dateLayout->addWidget(m_lblToDate, 1, 2);
    dateLayout->addWidget(m_chkToAnyDate, 1, 3);
    dateLayout->setColumnStretch(2, 1);

    m_bxTime = makeBox(tr("Time"), this);
    m_chkEntireDay = new QCheckBox(tr("Entire day"), m_bxTime);
    m_chkEntireDay->setObjectName(QStringLiteral("chkEntireDay"));
    // Checked before its signal is connected, so entireDayChanged() does not run for this first
    // state. The select buttons are therefore disabled by hand further down, to match.
    m_chkEntireDay->setChecked(true);
    m_tfFromTime = new QLineEdit(m_bxTime);
    m_tfFromTime->setObjectName(QStringLiteral("tfFromTime"));
    m_tfToTime = new QLineEdit(m_bxTime);
    m_tfToTime->setObjectName(QStringLiteral("tfToTime"));
    m_cmdSelectFromTime = new QPushButton(tr("Select…"), m_bxTime);
    m_cmdSelectFromTime->setObjectName(QStringLiteral("cmdSelectFromTime"));
    m_cmdSelectToTime = new QPushButton(tr("Select…"), m_bxTime);
    m_cmdSelectToTime->setObjectName(QStringLiteral("cmdSelectToTime"));
    for (QLineEdit* field : {m_tfFromTime, m_tfToTime}) {
        field->setPlaceholderText(tr("None"));
        field->setMaximumWidth(110);
    }
    for (QPushButton* button : {m_cmdSelectFromTime, m_cmdSelectToTime}) {
        // In a QDialog an auto-default button that has the focus takes the Enter key. Turning this
        // off here and on Cancel leaves Enter to Save, the default button.
        button->setAutoDefault(false);
        button->setEnabled(false);
    }
    auto* timeLayout = new QGridLayout(m_bxTime);
    timeLayout->addWidget(m_chkEntireDay, 0, 0, 1, 3);
    timeLayout->addWidget(new QLabel(tr("From:"), m_bxTime), 1, 0);
    timeLayout->addWidget(m_tfFromTime, 1, 1);
    timeLayout->addWidget(m_cmdSelectFromTime, 1, 2);
    timeLayout->addWidget(new QLabel(tr("To:"), m_bxTime), 2, 0);
    timeLayout->addWidget(m_tfToTime, 2, 1);
    timeLayout->addWidget(m_cmdSelectToTime, 2, 2);
    timeLayout->setColumnStretch(3, 1);

    auto* cancelButton = new QPushButton(tr("Cancel"), this);
    cancelButton->setAutoDefault(false);
    auto* saveButton = new QPushButton(tr("Save"), this);
    saveButton->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cancelButton);
    buttons->addWidget(saveButton);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(10);
    layout->addWidget(m_lblTitle);
    layout->addWidget(m_bxType);
    layout->addWidget(m_bxDate);
    layout->addWidget(m_bxTime);
    layout->addLayout(buttons);

    // The slots are connected last, so the setChecked() calls above run none of them while the
    // sheet is still being built.
    connect(m_chkEntireDay, &QCheckBox::toggled, this,
            &AvailabilityDateViewController::entireDayChanged);
    connect(m_chkFromAnyDate, &QCheckBox::toggled, this,
            &AvailabilityDateViewController::fromAnyDateChanged);
    connect(m_chkToAnyDate, &QCheckBox::toggled, this,
            &AvailabilityDateViewController::toAnyDateChanged);
    connect(m_dpFromDate, &QDateEdit::dateChanged, this,
            &AvailabilityDateViewController::fromDateChanged);
    connect(m_dpToDate, &QDateEdit::dateChanged, this,
            &AvailabilityDateViewController::toDateChanged);
    connect(m_cmdSelectFromTime, &QPushButton::clicked, this,
            &AvailabilityDateViewController::selectFromTime);
    connect(m_cmdSelectToTime, &QPushButton::clicked, this,
            &AvailabilityDateViewController::selectToTime);
    connect(saveButton, &QPushButton::clicked, this, &AvailabilityDateViewController::save);
    connect(cancelButton, &QPushButton::clicked, this, &AvailabilityDateViewController::cancel);
}

void AvailabilityDateViewController::presentAsSheet(QWidget* window) {
    SheetHost::presentAsSheet(this, window);
}

void AvailabilityDateViewController::dismiss() {
    SheetHost::dismissSheet(this);
}

// Makes the same choice as the constructor, for a sheet that already exists. Dates and times
// entered but not saved are replaced by the load.
void AvailabilityDateViewController::setEntityAvailabiltityDate(
    std::shared_ptr<kestrin::EntityAvailabilityDate> record) {
    m_record = std::move(record);
    if (m_record) {
        loadFromRecord();
    } else {
        loadNewWindow();
    }
}

QString AvailabilityDateViewController::shortDateString(const QDate& date) {
    return kestrin::localizedShortDateStringForDays(1, date);
}

// Blocks the picker's dateChanged for this one call, so neither fromDateChanged() nor
// toDateChanged() runs. Callers must therefore set the matching label themselves. With the signal
// on, loading a record from March 10 to March 5 would run toDateChanged() and pull the first date
// back to March 5, hiding what is stored.
void AvailabilityDateViewController::setDateQuietly(QDateEdit* picker, const QDate& date) {
    const QSignalBlocker blocker(picker);
    picker->setDate(date);
}

// Needs a record: m_record is dereferenced without a test, and both callers check it first. The
// signals of the boxes and pickers stay blocked during the load, so the states their slots would
// set are set here directly.
void AvailabilityDateViewController::loadFromRecord() {
    // The default type 0 matches neither branch below. With the form's own default of 2, a record
    // of unknown type would switch the choice to m_radNotAvailable.
    const AvailabilityDateInput input =
        AvailabilityDateForm::inputForRecord(*m_record, QDate::currentDate(), 0);
    m_lblTitle->setText(tr("Edit Availability Date"));
    // A type other than 1 or 2 leaves the choice as it is.
    if (input.availabilityType == 1) {
        m_radAvailableOnly->setChecked(true);
    } else if (input.availabilityType == 2) {
        m_radNotAvailable->setChecked(true);
    }
    {
        // With these signals on, the any-day slots would run before the pickers have their new
        // dates and would write the previous days into the labels.
        const QSignalBlocker fromBlocker(m_chkFromAnyDate);
        const QSignalBlocker toBlocker(m_chkToAnyDate);
        m_chkFromAnyDate->setChecked(input.fromAnyDate);
        m_chkToAnyDate->setChecked(input.toAnyDate);
    }
    setDateQuietly(m_dpFromDate, input.fromDate);
    setDateQuietly(m_dpToDate, input.toDate);
    // Does by hand what fromAnyDateChanged() and toAnyDateChanged() do: an any-day end gets a
    // disabled picker and an empty label.
    m_dpFromDate->setEnabled(!input.fromAnyDate);
    m_dpToDate->setEnabled(!input.toAnyDate);
    m_lblFromDate->setText(input.fromAnyDate ? QString() : shortDateString(input.fromDate));
    m_lblToDate->setText(input.toAnyDate ? QString() : shortDateString(input.toDate));
    {
        const QSignalBlocker blocker(m_chkEntireDay);
        m_chkEntireDay->setChecked(input.entireDay);
    }
    // The blocked signal did not reach this slot, so it is called directly to bring the select
    // buttons in line with the box. For an entire day it also clears the time fields, which are
    // filled from the record only afterwards.
    entireDayChanged();
    m_tfFromTime->setText(SelectTimeViewController::shortTimeFromStoredTime(m_record->fromTime()));
    m_tfToTime->setText(SelectTimeViewController::shortTimeFromStoredTime(m_record->toTime()));
}

// For a sheet just constructed, the title, the type and the entire-day box already have their
// starting state from buildView(), so only the date ends and the times are set here.
void AvailabilityDateViewController::loadNewWindow() {
    const QDate today = QDate::currentDate();
    {
        const QSignalBlocker fromBlocker(m_chkFromAnyDate);
        const QSignalBlocker toBlocker(m_chkToAnyDate);
        m_chkFromAnyDate->setChecked(false);
        m_chkToAnyDate->setChecked(false);
    }
    m_dpFromDate->setEnabled(true);
    m_dpToDate->setEnabled(true);
    // Both dates are set quietly, so neither end moves the other and the order of the two calls
    // does not matter.
    setDateQuietly(m_dpFromDate, today);
    setDateQuietly(m_dpToDate, today);
    m_tfFromTime->clear();
    m_tfToTime->clear();
    m_lblFromDate->setText(shortDateString(today));
    m_lblToDate->setText(shortDateString(today));
}

// Checking the box discards both time texts. Unchecking it only enables the select buttons; the
// earlier texts do not come back.
void AvailabilityDateViewController::entireDayChanged() {
    if (m_chkEntireDay->isChecked()) {
        m_tfFromTime->clear();
        m_tfToTime->clear();
        m_cmdSelectFromTime->setEnabled(false);
        m_cmdSelectToTime->setEnabled(false);
    } else {
        m_cmdSelectFromTime->setEnabled(true);
        m_cmdSelectToTime->setEnabled(true);
    }
}

// The picker keeps its day while it is disabled. With March 5 chosen, checking the box empties the
// label, and unchecking it shows March 5 again.
void AvailabilityDateViewController::fromAnyDateChanged() {
    const bool anyDay = m_chkFromAnyDate->isChecked();
    m_dpFromDate->setEnabled(!anyDay);
    m_lblFromDate->setText(anyDay ? QString() : shortDateString(m_dpFromDate->date()));
}

void AvailabilityDateViewController::toAnyDateChanged() {
    const bool anyDay = m_chkToAnyDate->isChecked();
    m_dpToDate->setEnabled(!anyDay);
    m_lblToDate->setText(anyDay ? QString() : shortDateString(m_dpToDate->date()));
}

// Keeps the range in order while the user edits by moving the other end along. With an end on
// March 10, choosing March 12 here moves the end to March 12, a window of one day; equal dates are
// left alone.
void AvailabilityDateViewController::fromDateChanged() {
    m_lblFromDate->setText(shortDateString(m_dpFromDate->date()));
    if (m_dpFromDate->date() > m_dpToDate->date()) {
        // Set quietly, so toDateChanged() does not run in turn; the label next to that picker is
        // updated by the following line instead.
        setDateQuietly(m_dpToDate, m_dpFromDate->date());
        m_lblToDate->setText(shortDateString(m_dpToDate->date()));
    }
}

// The mirror of fromDateChanged(): with a start on March 10, choosing March 8 here moves the start
// back to March 8. Dates loaded from a record do not pass through these slots and can still be out
// of order, so the check in save() is needed as well.
void AvailabilityDateViewController::toDateChanged() {
    m_lblToDate->setText(shortDateString(m_dpToDate->date()));
    if (m_dpToDate->date() < m_dpFromDate->date()) {
        setDateQuietly(m_dpFromDate, m_dpToDate->date());
        m_lblFromDate->setText(shortDateString(m_dpFromDate->date()));
    }
}

// The field holds display text, so it is converted to the stored form and from there to a QTime,
// at which the picker opens.
void AvailabilityDateViewController::selectFromTime() {
    const QString stored = SelectTimeViewController::storedTimeFromShortTime(m_tfFromTime->text());
    selectTimeForTextField(SelectTimeViewController::timeFromStoredTime(stored), m_tfFromTime);
}

void AvailabilityDateViewController::selectToTime() {
    const QString stored = SelectTimeViewController::storedTimeFromShortTime(m_tfToTime->text());
    selectTimeForTextField(SelectTimeViewController::timeFromStoredTime(stored), m_tfToTime);
}

// The picker is given the field itself, and this class does not write the chosen time into it: the
// delegate methods below only close the popover.
void AvailabilityDateViewController::selectTimeForTextField(std::optional<QTime> time,
                                                            QLineEdit* textField) {
    auto* picker = new SelectTimeViewController(time, textField);
    picker->setDelegate(this);
    replacePopover(picker->showInPopover(textField));
}

// Keeps at most one popover for the sheet. Null closes the current one without a successor, and
// passing the current one again leaves it open. Callers show the new popover first, so the old one
// closes just after it.
void AvailabilityDateViewController::replacePopover(Popover* popover) {
    if (m_popover && m_popover != popover) {
        m_popover->close();
    }
    m_popover = popover;
}

AvailabilityDateInput AvailabilityDateViewController::input() const {
    AvailabilityDateInput input;
    // Type 2 is also the answer when neither button is checked.
    input.availabilityType = m_radAvailableOnly->isChecked() ? 1 : 2;
    input.fromAnyDate = m_chkFromAnyDate->isChecked();
    // The picker's day is copied even when its any-day box is checked, so the date has to be read
    // together with its flag.
    input.fromDate = m_dpFromDate->date();
    input.toAnyDate = m_chkToAnyDate->isChecked();
    input.toDate = m_dpToDate->date();
    input.entireDay = m_chkEntireDay->isChecked();
    input.fromTimeText = m_tfFromTime->text();
    input.toTimeText = m_tfToTime->text();
    return input;
}

// A refusal returns before the record is touched or created, with the alert beside the control
// concerned. After a passed check the sheet stays open, since closing it is left to the delegate.
void AvailabilityDateViewController::save() {
    AvailabilityDateValues values;
    // `values` is filled only for Refusal::None, so each other case must return before apply() is
    // reached.
    const auto refusal = AvailabilityDateForm::check(input(), &values);
    switch (refusal) {
        case AvailabilityDateForm::Refusal::BothAnyDay:
            showRefusal(AvailabilityDateForm::messageForRefusal(refusal), m_chkToAnyDate);
            return;
        case AvailabilityDateForm::Refusal::FromDateAfterToDate:
            showRefusal(AvailabilityDateForm::messageForRefusal(refusal), m_dpToDate);
            return;
        case AvailabilityDateForm::Refusal::FromTimeAfterToTime:
            showRefusal(AvailabilityDateForm::messageForRefusal(refusal), m_cmdSelectFromTime);
            return;
        case AvailabilityDateForm::Refusal::None:
            break;
    }
    // The new record is kept in m_record, so a second save from the same sheet writes into the
    // same object and does not create another.
    if (!m_record) {
        m_record = AvailabilityDateForm::newRecord();
    }
    AvailabilityDateForm::apply(values, *m_record);
    if (m_delegate) {
        m_delegate->availabilityDateViewWantsToSaveDate(this, m_record);
    }
}

void AvailabilityDateViewController::showRefusal(const QString& message, QWidget* anchor) {
    auto* alert =
        new AlertViewController(AlertViewController::kMessageOnly, tr("Save Availability Date"),
                                message, tr("Ok"), QString(), QString(), 1, 0);
    // The handler is set before the alert is shown. It writes a member of the sheet, so it must
    // not run once the sheet is gone, hence the wrapping with `this`.
    alert->setAnswer(answerWhileAlive(this, [this, alert](AlertAnswer) {
        alert->dismiss();
        m_popover = nullptr;
    }));
    replacePopover(alert->showInPopover(anchor));
}

// Neither writes to the record nor closes the sheet; both the inputs and the closing are left to
// the delegate.
void AvailabilityDateViewController::cancel() {
    if (m_delegate) {
        m_delegate->availabilityDateViewWantsToCancel(this);
    }
}

void AvailabilityDateViewController::selectTimeViewWantsToCancel(SelectTimeViewController*) {
    replacePopover(nullptr);
}

// Both arguments can be ignored: the sheet keeps one popover at a time, so closing the current one
// serves either time field.
void AvailabilityDateViewController::selectTimeViewSelectedTimeForTextField(
    SelectTimeViewController*, QLineEdit*) {
    replacePopover(nullptr);
}

}  // namespace tarvo
