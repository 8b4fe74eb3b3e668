// The extra actor editor's widgets around CallSheetActorTimes.

#include "app/callsheet_editor/call_sheet_extra_actor_view_controller.h"
#include "app/callsheet_editor/call_sheet_actor_pickers.h"

#include "app/callsheet_editor/call_sheet_extra_bump_cell_view.h"
#include "app/callsheet_editor/call_sheet_pane.h"
#include "app/callsheet_editor/call_sheet_segue_registry.h"
#include "app/callsheet_editor/call_sheet_time_field.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/sheet_host.h"
#include "kestrin/cast/actor_record.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

Q_DECLARE_METATYPE(kestrin::ScheduledActorPtr)

namespace tarvo {

CallSheetExtraActorViewController::CallSheetExtraActorViewController(
    kestrin::Production& production, const kestrin::ScheduledActorPtr& scheduledActor,
    QWidget* parent)
    : QWidget(parent),
      m_production(production),
      m_times(std::make_unique<CallSheetActorTimes>(production, scheduledActor)),
      m_pickers(new CallSheetActorPickers(*m_times, this)),
      m_scheduledActor(scheduledActor) {
    setObjectName(QStringLiteral("CallSheetExtraActorViewController"));
    auto* layout = new QVBoxLayout(this);
    m_lblTitle =
        new QLabel(m_times->actor() ? kestrin::fullName(*m_times->actor()) : QString(), this);
    layout->addWidget(m_lblTitle);
    auto* form = new QFormLayout;
    m_tfTimeIn = new QLineEdit(this);
    m_tfTimeOut = new QLineEdit(this);
    for (QLineEdit* field : {m_tfTimeIn, m_tfTimeOut}) {
        field->setProperty("tag", 1);
        field->setReadOnly(!m_times->canChangeBumps());
        connect(field, &QLineEdit::editingFinished, this, [this, field] {
            if (m_popover || field->isReadOnly()) {
                return;
            }
            Popover* shown = nullptr;
            CallSheetTimeField::endEditing(field, this, &shown);
            if (shown) {
                m_popover = shown;
            }
        });
    }
    const bool mayChange = m_times->canChangeBumps();
    const auto withButton = [this, mayChange](QLineEdit* field, QPushButton** button) {
        auto* row = new QHBoxLayout;
        row->addWidget(field);
        *button = new QPushButton(tr("Select"), this);
        (*button)->setVisible(mayChange);
        row->addWidget(*button);
        return row;
    };
    m_tfContractSigned = new QLineEdit(this);
    m_tfContractSigned->setReadOnly(true);
    form->addRow(tr("Contract Signed"), withButton(m_tfContractSigned, &m_cmdSelectDate));
    form->addRow(tr("Time In"), withButton(m_tfTimeIn, &m_cmdTimeIn));
    form->addRow(tr("Time Out"), withButton(m_tfTimeOut, &m_cmdTimeOut));
    layout->addLayout(form);
    connect(m_cmdSelectDate, &QPushButton::clicked, this,
            [this] { m_pickers->selectDate(m_tfContractSigned); });
    connect(m_cmdTimeIn, &QPushButton::clicked, this, [this] { selectTime(m_tfTimeIn); });
    connect(m_cmdTimeOut, &QPushButton::clicked, this, [this] { selectTime(m_tfTimeOut); });
    connect(m_pickers, &CallSheetActorPickers::dateSelected, this,
            [this](const QString& stored) { m_contractSignedDate = stored; });
    connect(m_pickers, &CallSheetActorPickers::bumpsChanged, this,
            &CallSheetExtraActorViewController::reloadBumps);
    m_tvBumps = new QListWidget(this);
    layout->addWidget(m_tvBumps);
    auto* buttons = new QHBoxLayout;
    m_cmdAddBump = new QPushButton(tr("Add Bump"), this);
    m_cmdDeleteBump = new QPushButton(tr("Delete Bump"), this);
    m_cmdAddBump->setVisible(mayChange);
    m_cmdDeleteBump->hide();
    buttons->addWidget(m_cmdAddBump);
    buttons->addWidget(m_cmdDeleteBump);
    connect(m_cmdAddBump, &QPushButton::clicked, this,
            [this] { m_pickers->selectBumps(m_cmdAddBump); });
    connect(m_cmdDeleteBump, &QPushButton::clicked, this,
            &CallSheetExtraActorViewController::deleteBump);
    connect(m_tvBumps, &QListWidget::currentRowChanged, this,
            [this, mayChange](int row) { m_cmdDeleteBump->setVisible(mayChange && row >= 0); });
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
    m_contractSignedDate = m_times->actor() ? m_times->actor()->contractSignedDate() : QString();
    m_pickers->setSelectedDate(m_contractSignedDate);
    m_tfContractSigned->setText(CallSheetActorPickers::shownDate(m_contractSignedDate));
    reloadBumps();
}

CallSheetExtraActorViewController::~CallSheetExtraActorViewController() {
    m_pickers->close();
    if (m_popover) {
        m_popover->close();
    }
}

void CallSheetExtraActorViewController::save() {
    const CallSheetActorTimes::SaveResult result =
        m_times->saveExtra(m_contractSignedDate, m_tfTimeIn->text(), m_tfTimeOut->text());
    if (result.problem == CallSheetActorTimes::Problem::InvalidTime) {
        if (m_popover) {
            m_popover->close();
        }
        m_popover = CallSheetTimeField::showInvalidTimeMessage(
            result.field == CallSheetActorTimes::kTimeOutField ? m_tfTimeOut : m_tfTimeIn, this);
        return;
    }
    if (result.problem == CallSheetActorTimes::Problem::None && m_delegate) {
        m_delegate->callSheetExtraActorViewWantsToSave(this);
    }
}

void CallSheetExtraActorViewController::cancel() {
    if (m_delegate) {
        m_delegate->callSheetExtraActorViewWantsToCancel(this);
    }
}

void CallSheetExtraActorViewController::alertViewControllerDidClickButton(
    AlertViewController* alert, qint64 button) {
    const QString name = alert->alertName();
    const QString object = alert->object().toString();
    alert->dismiss();
    m_popover.clear();
    if (name == QLatin1String("deleteBump") && button == 2 && m_times->removeBump(object)) {
        reloadBumps();
    }
}

void CallSheetExtraActorViewController::reloadBumps() {
    CallSheetActorPickers::fillBumpList(m_tvBumps, *m_times, this);
    m_cmdDeleteBump->hide();
}

void CallSheetExtraActorViewController::selectTime(QLineEdit* field) {
    closePopover();
    m_pickers->selectTime(field);
}

void CallSheetExtraActorViewController::closePopover() {
    if (m_popover) {
        m_popover->close();
    }
    m_popover.clear();
}

void CallSheetExtraActorViewController::deleteBump() {
    const int row = m_tvBumps->currentRow();
    if (row < 0 || row >= int(m_times->bumps().size()) || !m_times->canChangeBumps()) {
        return;
    }
    closePopover();
    m_pickers->close();
    auto* alert = new AlertViewController(QStringLiteral("deleteBump"), tr("Delete Bump"),
                                          tr("Are you sure you want to delete this bump?"),
                                          tr("No"), tr("Yes"), QString(), 1, 1);
    alert->setDelegate(this);
    // The answer acts on the bump asked about, whatever is selected by then.
    alert->setObject(m_times->bumps()[size_t(row)]->entityBumpUUID());
    m_popover = alert->showInPopover(m_tvBumps);
}

void CallSheetExtraActorViewController::callSheetExtraBumpCellWantsToEditBump(
    CallSheetExtraBumpCellView* cell) {
    closePopover();
    m_pickers->editBumpAmount(cell->entityBump(), cell);
}

namespace {

bool openExtraActorEditor(CallSheetPaneHost& window, CallSheetPane* pane, const QVariant& sender) {
    Q_UNUSED(pane);
    const auto scheduledActor = sender.value<kestrin::ScheduledActorPtr>();
    kestrin::Production* production = window.production();
    if (!scheduledActor || !production) {
        return false;
    }
    auto* editor = new CallSheetExtraActorViewController(*production, scheduledActor);
    struct Closer : CallSheetExtraActorViewDelegate {
        void callSheetExtraActorViewWantsToCancel(CallSheetExtraActorViewController* e) override {
            SheetHost::dismissSheet(e);
        }
        void callSheetExtraActorViewWantsToSave(CallSheetExtraActorViewController* e) override {
            SheetHost::dismissSheet(e);
        }
    };
    static Closer closer;
    editor->setDelegate(&closer);
    SheetHost::presentAsSheet(editor, window.callSheetWidget());
    return true;
}

}  // namespace

}  // namespace tarvo

TARVO_CALL_SHEET_SEGUE("editExtraActor", tarvo::openExtraActorEditor)
