// The extra type call time editor.

#include "app/callsheet_panels/call_sheet_extra_type_set_call_time_view_controller.h"

#include "app/callsheet_panels/call_sheet_pane.h"
#include "app/callsheet_panels/call_sheet_segue_registry.h"
#include "app/callsheet_panels/call_sheet_time_field.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/sheet_button_row.h"
#include "app/shell/dialogs/sheet_host.h"
#include "kestrin/callsheet/call_sheet_row_order.h"
#include "kestrin/daily_schedule/extras_time_group_edits.h"
#include "kestrin/records/extra_type.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvo {

// Edits the report place and call time of one scheduled extra and writes both in a single call,
// once both have been accepted. The constructor builds the widgets and then fills them from the
// record. save checks the place, then the time, then stores; a refused value or a failed write
// leaves the sheet open with a message. A successful save and cancel both leave through finish,
// which lets go of the places and reports to the delegate. Alerts and the time picker share one
// popover, so the open one is closed before another is shown.
CallSheetExtraTypeSetCallTimeViewController::CallSheetExtraTypeSetCallTimeViewController(
    kestrin::Production& production, const kestrin::ScheduledExtraPtr& scheduledExtra,
    QWidget* parent)
    : QWidget(parent),
      m_production(&production),
      m_scheduledExtra(scheduledExtra),
      m_reportPickups(production),
      m_reportPickupList(PickListMatch::IgnoringCase,
                         PickListModel<kestrin::ReportPickup>::First::Record) {
    buildView();
    load();
}

// finish already closes the popover on save and cancel. This covers an editor destroyed in another
// way while a time picker that was given this editor is still open.
CallSheetExtraTypeSetCallTimeViewController::~CallSheetExtraTypeSetCallTimeViewController() {
    closePopover();
}

void CallSheetExtraTypeSetCallTimeViewController::buildView() {
    setObjectName(QStringLiteral("callSheetExtraTypeSetCallTimeViewController"));
    m_lblHeading = new QLabel(this);
    QFont bold = m_lblHeading->font();
    bold.setBold(true);
    m_lblHeading->setFont(bold);
    m_cmbReportPickup = new QComboBox(this);
    m_cmbReportPickup->setEditable(true);
    // The box accepts typed text, but Enter must not insert it as a new entry, since the entries
    // stand for stored places. save matches the text against them instead.
    m_cmbReportPickup->setInsertPolicy(QComboBox::NoInsert);
    m_cmbReportPickup->setModel(&m_reportPickupList);
    m_tfTime = new QLineEdit(this);
    m_cmdSetTime = new QPushButton(QStringLiteral("…"), this);
    const SheetButtonRow buttons = SheetButtonRow::make(
        this, tr("Save"), SheetButtonRow::SaveIsDefault | SheetButtonRow::SaveFocusedBeforeCancel);
    m_cmdSave = buttons.save;
    m_cmdCancel = buttons.cancel;
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("RPT/PU:"), this), 0, 0);
    grid->addWidget(m_cmbReportPickup, 0, 1, 1, 2);
    grid->addWidget(new QLabel(tr("Time:"), this), 1, 0);
    grid->addWidget(m_tfTime, 1, 1);
    grid->addWidget(m_cmdSetTime, 1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_lblHeading);
    layout->addLayout(grid);
    layout->addLayout(buttons.layout);
    resize(360, 150);
    buttons.connectTo(this, &CallSheetExtraTypeSetCallTimeViewController::cancel,
                      &CallSheetExtraTypeSetCallTimeViewController::save);
    connect(m_cmdSetTime, &QPushButton::clicked, this,
            &CallSheetExtraTypeSetCallTimeViewController::selectTime);
}

void CallSheetExtraTypeSetCallTimeViewController::load() {
    m_reportPickups.retainAll();
    // The order is settled before the model is given the list, because the indexes used below and
    // in save count positions in it.
    kestrin::sortRowsBySortOrder(m_reportPickups.list());
    m_reportPickupList.setRecords(&m_reportPickups.list());
    // The places are offered even without a scheduled extra, but the fields stay unfilled and save
    // returns at once.
    if (!m_scheduledExtra) {
        return;
    }
    const auto type = kestrin::getRecordForUUID<kestrin::ExtraType>(
        *m_production, m_scheduledExtra->extraTypeUUID());
    m_lblHeading->setText(type ? type->title() : QString());
    m_cmbReportPickup->setCurrentIndex(
        m_reportPickupList.indexOfKey(m_scheduledExtra->reportPickupUUID()));
    // When the record's place is not among those offered, the text is emptied so that the box does
    // not show a place the record does not have.
    if (m_cmbReportPickup->currentIndex() < 0) {
        m_cmbReportPickup->setEditText(QString());
    }
    m_tfTime->setText(CallSheetTimeField::shownTime(m_scheduledExtra->reportPickupTime()));
}

void CallSheetExtraTypeSetCallTimeViewController::closePopover() {
    // m_popover is a QPointer and turns null when the popover is destroyed, so this can be called
    // at any time, with or without one open.
    if (m_popover) {
        m_popover->close();
    }
}

void CallSheetExtraTypeSetCallTimeViewController::showSaveAlert(const QString& name,
                                                                const QString& message,
                                                                QWidget* anchor) {
    closePopover();
    auto* alert = new AlertViewController(name, tr("Save Extras Call Time"), message, tr("Ok"),
                                          QString(), QString(), 1, 0, this);
    // The anchor is held by a QPointer because the field could be gone by the time the alert is
    // answered. Otherwise the focus returns to it, ready for the correction.
    alert->setAnswer([alert, anchor = QPointer<QWidget>(anchor)](AlertAnswer) {
        alert->dismiss();
        if (anchor) {
            anchor->setFocus();
        }
    });
    m_popover = alert->showInPopover(anchor);
}

void CallSheetExtraTypeSetCallTimeViewController::save() {
    if (!m_scheduledExtra) {
        return;
    }
    // A typed place names its entry ignoring case; the place is asked for before the time.
    const int typed = m_reportPickupList.indexOfText(m_cmbReportPickup->currentText());
    // A match on the text wins over the current index, which typing alone does not move. With
    // entry 0 current and text that matches entry 2, entry 2 is stored.
    const auto place =
        m_reportPickupList.recordForIndex(typed >= 0 ? typed : m_cmbReportPickup->currentIndex());
    if (!place) {
        showSaveAlert(QString::fromLatin1(kSelectReportPickupAlert),
                      tr("Please select the RPT/PU type."), m_cmbReportPickup);
        return;
    }
    const CallSheetTimeReading time = CallSheetTimeField::read(m_tfTime->text());
    // Empty is tested apart from invalid because the two get different messages: one asks for a
    // time, the other says that the typed one does not read.
    if (time.isEmpty()) {
        showSaveAlert(AlertViewController::kMessageOnly, tr("Please select the time."), m_tfTime);
        return;
    }
    if (time.isInvalid()) {
        // Stored, it would read as no time at all.
        closePopover();
        m_popover = CallSheetTimeField::showInvalidTimeMessage(m_tfTime, nullptr);
        return;
    }
    // A reading has two forms: the shown one goes back into the field and the stored one into the
    // record. The field is updated before the write, so after a failed write it shows the time as
    // it was read.
    m_tfTime->setText(time.shown);
    const kestrin::ExtrasEdit stored =
        kestrin::setScheduledExtraCallTime(*m_production, m_scheduledExtra->scheduledExtraUUID(),
                                           place->reportPickupUUID(), time.stored);
    if (stored != kestrin::ExtrasEdit::Stored) {
        // As every other editor of the call sheet: a write that did not happen is said, and the
        // sheet stays open with what was typed.
        showSaveAlert(AlertViewController::kMessageOnly, tr("The call time could not be saved."),
                      m_tfTime);
        return;
    }
    finish(true);
}

void CallSheetExtraTypeSetCallTimeViewController::cancel() {
    finish(false);
}

void CallSheetExtraTypeSetCallTimeViewController::finish(bool saved) {
    closePopover();
    // The model is detached before the records are released, so that the combo box cannot read
    // entries that have been given up.
    m_reportPickupList.setRecords(nullptr);
    m_reportPickups.release();
    // Without a delegate the saved flag makes no difference, and the sheet just closes. With one,
    // the call comes last because the opener dismisses the editor in it, so no member may be used
    // afterwards.
    if (!m_delegate) {
        SheetHost::dismissSheet(this);
        return;
    }
    if (saved) {
        m_delegate->callSheetExtraTypeSetCallTimeViewWantsToSave(this);
    } else {
        m_delegate->callSheetExtraTypeSetCallTimeViewWantsToCancel(this);
    }
}

// The picker gets the field and this editor, and answers through the two methods below.
void CallSheetExtraTypeSetCallTimeViewController::selectTime() {
    closePopover();
    m_popover = CallSheetTimeField::selectTime(m_tfTime, this);
}

void CallSheetExtraTypeSetCallTimeViewController::selectTimeViewWantsToCancel(
    SelectTimeViewController* picker) {
    Q_UNUSED(picker);
    closePopover();
}

// Nothing is stored here; the chosen time is read from the field when save runs, and goes through
// the same checks as a typed one.
void CallSheetExtraTypeSetCallTimeViewController::selectTimeViewSelectedTimeForTextField(
    SelectTimeViewController* picker, QLineEdit* textField) {
    Q_UNUSED(picker);
    Q_UNUSED(textField);
    m_cmdSave->setEnabled(true);
    closePopover();
}

}  // namespace tarvo

// The scheduled extra the extras pane hands over; the pane, when it takes the editor's answers,
// becomes its delegate.
TARVO_CALL_SHEET_SEGUE("editExtraTypeCallTime", [](tarvo::CallSheetPaneHost& window,
                                                   tarvo::CallSheetPane* pane,
                                                   const QVariant& sender) {
    const auto extra = sender.value<kestrin::ScheduledExtraPtr>();
    kestrin::Production* production = window.production();
    // A sender that holds another type converts to a null pointer, so it is refused here just like
    // a missing extra or production.
    if (!extra || !production) {
        return false;
    }
    auto* editor = new tarvo::CallSheetExtraTypeSetCallTimeViewController(*production, extra);
    // The cast gives null for a pane that does not implement the interface. finish then dismisses
    // the sheet itself, so the editor also works when opened from such a pane.
    editor->setDelegate(dynamic_cast<tarvo::CallSheetExtraTypeSetCallTimeViewDelegate*>(pane));
    tarvo::SheetHost::presentAsSheet(editor, window.callSheetWidget());
    return true;
})
