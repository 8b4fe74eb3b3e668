// The extra actor editor's widgets around CallSheetActorTimes.

#include "app/callsheet_editor/call_sheet_extra_actor_view_controller.h"

#include "app/callsheet_editor/call_sheet_actor_pickers.h"
#include "app/callsheet_panels/call_sheet_segue_registry.h"
#include "app/callsheet_panels/call_sheet_time_field.h"
#include "kestrin/cast/actor_record.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvo {

// Builds the form around parts the base class already owns: the times model, the pickers, the bump
// table and its add and delete buttons are only placed in the layout here. A null scheduled actor
// leaves the time fields blank.
CallSheetExtraActorViewController::CallSheetExtraActorViewController(
    kestrin::Production& production, const kestrin::ScheduledActorPtr& scheduledActor,
    QWidget* parent)
    : CallSheetActorEditor(production, scheduledActor, parent) {
    setObjectName(QStringLiteral("CallSheetExtraActorViewController"));
    pickers()->setAmountsAsNumbers(true);
    auto* layout = new QVBoxLayout(this);
    m_lblTitle =
        new QLabel(m_times->actor() ? kestrin::fullName(*m_times->actor()) : QString(), this);
    layout->addWidget(m_lblTitle);
    auto* form = new QFormLayout;
    // Whoever opens the editor keeps the times and the date; only the bumps ask for the right to
    // change them.
    m_tfTimeIn = new QLineEdit(this);
    m_tfTimeOut = new QLineEdit(this);
    for (QLineEdit* field : {m_tfTimeIn, m_tfTimeOut}) {
        watchTimeField(field);
    }
    // Creates the button beside a field and stores it through the given member pointer. Until the
    // rows below are added, the three button members are still null.
    const auto withButton = [this](QLineEdit* field, QPushButton** button) {
        auto* row = new QHBoxLayout;
        row->addWidget(field);
        *button = new QPushButton(tr("Select"), this);
        row->addWidget(*button);
        return row;
    };
    m_tfContractSigned = new QLineEdit(this);
    form->addRow(tr("Contract Signed"), withButton(m_tfContractSigned, &m_cmdSelectDate));
    form->addRow(tr("Time In"), withButton(m_tfTimeIn, &m_cmdTimeIn));
    form->addRow(tr("Time Out"), withButton(m_tfTimeOut, &m_cmdTimeOut));
    layout->addLayout(form);
    // Has to follow the form rows, which create the date button and the two time buttons connected
    // next.
    setUpContractDate(m_tfContractSigned, m_cmdSelectDate);
    connect(m_cmdTimeIn, &QPushButton::clicked, this, [this] { selectTime(m_tfTimeIn); });
    connect(m_cmdTimeOut, &QPushButton::clicked, this, [this] { selectTime(m_tfTimeOut); });
    layout->addWidget(m_tvBumps);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_cmdAddBump);
    buttons->addWidget(m_cmdDeleteBump);
    buttons->addStretch();
    auto* cancelButton = new QPushButton(tr("Cancel"), this);
    auto* saveButton = new QPushButton(tr("Save"), this);
    buttons->addWidget(cancelButton);
    buttons->addWidget(saveButton);
    layout->addLayout(buttons);
    connect(cancelButton, &QPushButton::clicked, this, &CallSheetExtraActorViewController::cancel);
    connect(saveButton, &QPushButton::clicked, this, &CallSheetExtraActorViewController::save);
    if (scheduledActor) {
        m_tfTimeIn->setText(CallSheetTimeField::shownTime(scheduledActor->readyTime()));
        m_tfTimeOut->setText(CallSheetTimeField::shownTime(scheduledActor->timeOut()));
    }
    reloadBumps();
}

// Stores the fields through the times model and closes only when it reports no problem. Either
// kind of failure leaves the editor open with the typed text in place, so the user can correct it
// and save again.
void CallSheetExtraActorViewController::save() {
    const CallSheetActorTimes::SaveResult result =
        m_times->saveExtra(contractSignedDate(), m_tfTimeIn->text(), m_tfTimeOut->text());
    // Tested before the general failure because this problem names a field, and the message can
    // then point at it. Any field other than kTimeOutField is shown as Time In.
    if (result.problem == CallSheetActorTimes::Problem::InvalidTime) {
        showInvalidTime(result.field == CallSheetActorTimes::kTimeOutField ? m_tfTimeOut
                                                                           : m_tfTimeIn);
        return;
    }
    if (result.problem != CallSheetActorTimes::Problem::None) {
        showSaveFailed();
        return;
    }
    // Despite the callback's name, the times are already stored when the delegate hears of it.
    // What is left to the delegate is closing the sheet.
    if (m_delegate) {
        m_delegate->callSheetExtraActorViewWantsToSave(this);
    } else {
        SheetHost::dismissSheet(this);
    }
}

// Never calls the times model, so whatever was typed into the time and date fields is simply
// dropped.
void CallSheetExtraActorViewController::cancel() {
    if (m_delegate) {
        m_delegate->callSheetExtraActorViewWantsToCancel(this);
    } else {
        SheetHost::dismissSheet(this);
    }
}

// A popover that is still open is closed first, so the picker does not open on top of it.
void CallSheetExtraActorViewController::selectTime(QLineEdit* field) {
    closePopover();
    m_pickers->selectTime(field);
}

}  // namespace tarvo

// Registers the opener under the segue name when the program starts, so a request for this editor
// must use exactly this string. The line stands outside the namespace, hence the qualified names.
TARVO_CALL_SHEET_SEGUE("editExtraActor",
                       tarvo::openActorEditorSheet<tarvo::CallSheetExtraActorViewController>)
