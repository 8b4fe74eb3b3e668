// The department call-time sheet. With own call off the offered time is the answer until another
// is picked, so Set without a pick keeps the department's time.

#include "app/callsheet_editor/call_sheet_set_call_time_view_controller.h"

#include "app/callsheet_panels/call_sheet_pane.h"
#include "app/callsheet_panels/call_sheet_segue_registry.h"
#include "app/callsheet_panels/call_sheet_time_field.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/sheet_host.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/department.h"
#include "kestrin/records/scheduled_department.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvo {

// The signals are connected after the opening state is set, so the first tick of the box doesn't
// run ownCallChanged(). An offered call time opens the sheet with own call off; an empty one opens
// it with own call on.
CallSheetSetCallTimeViewController::CallSheetSetCallTimeViewController(const QString& department,
                                                                       const QString& callTime,
                                                                       QWidget* parent)
    : QWidget(parent), m_callTime(callTime) {
    setObjectName(QStringLiteral("CallSheetSetCallTimeViewController"));
    auto* layout = new QVBoxLayout(this);
    m_lblTitle = new QLabel(department, this);
    QFont bold = m_lblTitle->font();
    bold.setBold(true);
    m_lblTitle->setFont(bold);
    layout->addWidget(m_lblTitle);
    m_chkOwnCall = new QCheckBox(tr("Own call"), this);
    layout->addWidget(m_chkOwnCall);
    auto* row = new QHBoxLayout;
    m_tfTime = new QLineEdit(this);
    m_tfTime->setReadOnly(true);
    auto* pick = new QPushButton(tr("Select"), this);
    row->addWidget(m_tfTime, 1);
    row->addWidget(pick);
    layout->addLayout(row);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* cancelButton = new QPushButton(tr("Cancel"), this);
    m_cmdSetTime = new QPushButton(tr("Set"), this);
    buttons->addWidget(cancelButton);
    buttons->addWidget(m_cmdSetTime);
    layout->addLayout(buttons);

    if (!callTime.isEmpty()) {
        m_tfTime->setText(CallSheetTimeField::shownTime(callTime));
        // Taken from the shown text through storedTime(), the same way as a picked time, so
        // selectedTime() has one form whichever way it was set.
        m_selectedTime = CallSheetTimeField::storedTime(m_tfTime->text());
        m_chkOwnCall->setChecked(false);
    } else {
        m_chkOwnCall->setChecked(true);
    }
    connect(m_chkOwnCall, &QCheckBox::toggled, this,
            &CallSheetSetCallTimeViewController::ownCallChanged);
    connect(pick, &QPushButton::clicked, this,
            &CallSheetSetCallTimeViewController::selectDepartmentTime);
    connect(cancelButton, &QPushButton::clicked, this, &CallSheetSetCallTimeViewController::cancel);
    connect(m_cmdSetTime, &QPushButton::clicked, this,
            &CallSheetSetCallTimeViewController::setTime);
}

// The time picker is opened with this sheet and its field, so it is closed before they go away.
CallSheetSetCallTimeViewController::~CallSheetSetCallTimeViewController() {
    closePopover();
}

bool CallSheetSetCallTimeViewController::ownCall() const {
    return m_chkOwnCall->isChecked();
}

// The pointer is guarded and turns null when the popover is destroyed elsewhere, so calling this
// with nothing open, or twice in a row, does nothing.
void CallSheetSetCallTimeViewController::closePopover() {
    if (m_popover) {
        m_popover->close();
    }
    m_popover.clear();
}

void CallSheetSetCallTimeViewController::ownCallChanged(bool ticked) {
    // Reached from the box's signal and also callable directly. On a direct call that differs from
    // the box, setChecked() emits the signal, which runs this method again with the two in
    // agreement; returning here keeps the work from being done twice.
    if (m_chkOwnCall->isChecked() != ticked) {
        m_chkOwnCall->setChecked(ticked);
        return;
    }
    if (ticked) {
        m_tfTime->clear();
        m_tfTime->setEnabled(false);
        // Emptying the pick keeps selectedTime() empty under own call, and makes a later untick
        // fall back to the offered time. Offered 07:00:00 and picked 08:30:00, a tick and an
        // untick give 07:00:00 again.
        m_selectedTime.clear();
    } else {
        m_tfTime->setEnabled(true);
        m_tfTime->setText(CallSheetTimeField::shownTime(m_callTime));
        if (m_selectedTime.isEmpty()) {
            m_selectedTime = m_callTime;
        }
    }
}

// An open picker or alert is closed first, since m_popover can follow only one at a time.
void CallSheetSetCallTimeViewController::selectDepartmentTime() {
    closePopover();
    m_popover = CallSheetTimeField::selectTime(m_tfTime, this);
}

void CallSheetSetCallTimeViewController::selectTimeViewSelectedTimeForTextField(
    SelectTimeViewController* picker, QLineEdit* textField) {
    Q_UNUSED(picker);
    m_cmdSetTime->setEnabled(true);
    // The time is read from the field, not from the picker, so the field must already show the
    // pick when this is called.
    m_selectedTime = CallSheetTimeField::storedTime(textField->text());
    closePopover();
}

void CallSheetSetCallTimeViewController::selectTimeViewWantsToCancel(
    SelectTimeViewController* picker) {
    Q_UNUSED(picker);
    closePopover();
}

void CallSheetSetCallTimeViewController::setTime() {
    // Own call is a full answer without a time; otherwise the field must show one. The sheet
    // doesn't close itself after handing the answer over, which leaves that to the delegate.
    if (ownCall() || !m_tfTime->text().isEmpty()) {
        if (m_delegate) {
            m_delegate->callSheetSetCallTimeViewWantsToSave(this, ownCall(), m_selectedTime);
        }
        return;
    }
    // A picker still open is closed before the alert takes its place in m_popover.
    closePopover();
    auto* alert = new AlertViewController(
        AlertViewController::kMessageOnly, tr("Save Departmental Call Time"),
        tr("Please select a time."), tr("Ok"), QString(), QString(), 1, 0);
    // The answer may arrive after the sheet is gone, so the alert is dismissed in any case and the
    // sheet is touched only if its guarded pointer still holds.
    alert->setAnswer(
        [alert, sheet = QPointer<CallSheetSetCallTimeViewController>(this)](AlertAnswer) {
            alert->dismiss();
            if (sheet) {
                sheet->m_popover.clear();
            }
        });
    m_popover = alert->showInPopover(m_tfTime);
}

void CallSheetSetCallTimeViewController::cancel() {
    if (m_delegate) {
        m_delegate->callSheetSetCallTimeViewWantsToCancel(this);
    }
}

}  // namespace tarvo

// The scheduled department the crew pane hands over: the sheet offers the department's call and
// the pane, which takes the answer, becomes its delegate.
TARVO_CALL_SHEET_SEGUE("setDepartmentCallTime", [](tarvo::CallSheetPaneHost& window,
                                                   tarvo::CallSheetPane* pane,
                                                   const QVariant& sender) {
    // The pane must itself implement the delegate interface, as the answer goes straight to it.
    // Without that, a production or a scheduled department in the sender, the segue answers false
    // and opens nothing.
    auto* delegate = dynamic_cast<tarvo::CallSheetSetCallTimeViewDelegate*>(pane);
    kestrin::Production* production = window.production();
    const auto department = sender.value<kestrin::ScheduledDepartmentPtr>();
    if (!delegate || !production || !department) {
        return false;
    }
    // A department record that isn't found only leaves the heading blank; the sheet still opens
    // with the scheduled department's call time.
    const auto record =
        kestrin::getRecordForUUID<kestrin::Department>(*production, department->departmentUUID());
    auto* sheet = new tarvo::CallSheetSetCallTimeViewController(
        record ? record->title() : QString(), department->callTime());
    // Set before the sheet is shown, because Set and Cancel do nothing but report to the delegate
    // and would have no effect without one.
    sheet->setDelegate(delegate);
    tarvo::SheetHost::presentAsSheet(sheet, window.callSheetWidget());
    return true;
})
