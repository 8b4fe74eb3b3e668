// The extra actor editor's widgets around CallSheetActorTimes.

#include "app/callsheet_editor/call_sheet_extra_actor_view_controller.h"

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
    form->addRow(tr("Time In"), m_tfTimeIn);
    form->addRow(tr("Time Out"), m_tfTimeOut);
    layout->addLayout(form);
    m_tvBumps = new QListWidget(this);
    layout->addWidget(m_tvBumps);
    for (const auto& entry : m_times->bumps()) {
        auto* item = new QListWidgetItem(m_tvBumps);
        auto* cell = new CallSheetExtraBumpCellView(production, m_tvBumps);
        cell->setEntityBump(entry);
        item->setSizeHint(cell->sizeHint());
        m_tvBumps->setItemWidget(item, cell);
    }
    auto* buttons = new QHBoxLayout;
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
}

CallSheetExtraActorViewController::~CallSheetExtraActorViewController() {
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
    Q_UNUSED(button);
    alert->dismiss();
    m_popover.clear();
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
