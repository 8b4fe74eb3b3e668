// The add-actor view.

#include "app/actors/add_actor_view.h"

#include "app/actors/tr.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/sheet_button_row.h"
#include "kestrin/cast/actor_writes.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvo {

namespace {

using actors::Tr;

}  // namespace

// Turns four text fields into one new record, of the kind chosen by whichever setAdding method ran
// last, so one of them must run before save(). Save and Cancel lead to save() and cancel(), which
// report to the delegate and leave the view open; only dismiss() closes it. A failed save shows a
// message and keeps the typed text for another try.
AddActorView::AddActorView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("addActorView"));
    m_tfFirstName = new QLineEdit(this);
    m_tfLastName = new QLineEdit(this);
    m_tfEmail = new QLineEdit(this);
    m_tfPhone = new QLineEdit(this);
    auto* form = new QFormLayout;
    form->addRow(Tr::tr("First Name:"), m_tfFirstName);
    form->addRow(Tr::tr("Last Name:"), m_tfLastName);
    form->addRow(Tr::tr("E-mail:"), m_tfEmail);
    form->addRow(Tr::tr("Phone:"), m_tfPhone);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    const auto buttons =
        SheetButtonRow::make(this, Tr::tr("Save"), SheetButtonRow::SaveStartsDisabled);
    m_cmdSave = buttons.save;
    m_cmdCancel = buttons.cancel;
    layout->addLayout(buttons.layout);
    buttons.connectTo(this, &AddActorView::cancel, &AddActorView::save);
    // The first edit in any field enables Save.
    for (QLineEdit* field : {m_tfFirstName, m_tfLastName, m_tfEmail, m_tfPhone}) {
        // textEdited fires for typing but not for setText(), so a field filled by code leaves Save
        // disabled. Clearing the fields again does not disable it, which is why save() checks the
        // names itself.
        connect(field, &QLineEdit::textEdited, this, [this] { m_cmdSave->setEnabled(true); });
    }
}

// The type is used only while m_addingMasterActor is false; a null production is accepted here and
// makes save() show its failure message.
void AddActorView::setAddingActor(kestrin::Production* production, qint64 actorType) {
    m_production = production;
    m_addingActorType = actorType;
    m_addingMasterActor = false;
}

void AddActorView::setAddingMasterActor(kestrin::MasterData* masterData,
                                        const QString& tarvoSystemUserUUID) {
    m_masterData = masterData;
    m_tarvoSystemUserUUID = tarvoSystemUserUUID;
    m_addingMasterActor = true;
}

Popover* AddActorView::showBeside(QWidget* control) {
    auto* shown = new Popover(control->window());
    shown->setContentWidget(this);
    shown->showRelativeToWidget(control);
    m_shownIn = shown;
    // Focus is set after the popover is shown, so typing starts in the first name.
    m_tfFirstName->setFocus();
    return shown;
}

// The message popover goes first, then the one holding the view. Both are QPointers, which turn
// null once their popover is destroyed, so a repeated call is harmless.
void AddActorView::dismiss() {
    if (m_popover) {
        m_popover->close();
    }
    if (m_shownIn) {
        m_shownIn->close();
    }
}

void AddActorView::showMessage(const QString& message) {
    // Closes the previous message, so repeated failed saves don't stack popovers.
    if (m_popover) {
        m_popover->close();
    }
    auto* alert = new AlertViewController(AlertViewController::kMessageOnly, Tr::tr("Save Actor"),
                                          message, Tr::tr("Ok"), QString(), QString(), 1, 0, this);
    alert->setAnswer(answerWhileAlive(this, [alert](AlertAnswer) { alert->dismiss(); }));
    m_popover = alert->showInPopover(m_tfLastName);
}

void AddActorView::save() {
    // One name is enough: "Ann" with no last name passes, while an e-mail alone enables Save but
    // ends here with the message.
    if (m_tfFirstName->text().isEmpty() && m_tfLastName->text().isEmpty()) {
        showMessage(Tr::tr("The first name or the last name must be filled in."));
        return;
    }
    const kestrin::NewActorNames names{m_tfFirstName->text(), m_tfLastName->text(),
                                       m_tfEmail->text(), m_tfPhone->text()};
    if (m_addingMasterActor) {
        const auto masterActor = m_masterData ? kestrin::addMasterActorWithNames(
                                                    *m_masterData, m_tarvoSystemUserUUID, names)
                                              : nullptr;
        if (!masterActor) {
            showMessage(Tr::tr("The actor could not be added."));
        } else if (m_delegate) {
            // Nothing of the view is used after this call, since the delegate may dismiss it from
            // inside.
            m_delegate->addActorViewWantsToSaveMasterActor(this, masterActor);
        }
        return;
    }
    // A missing production and a failed add both give null, and so the same message.
    const auto actor = m_production
                           ? kestrin::addActorWithNames(*m_production, m_addingActorType, names)
                           : nullptr;
    if (!actor) {
        showMessage(Tr::tr("The actor could not be added."));
    } else if (m_delegate) {
        m_delegate->addActorViewWantsToSaveActor(this, actor);
    }
}

void AddActorView::cancel() {
    if (m_delegate) {
        m_delegate->addActorViewWantsToCancel(this);
    }
}

}  // namespace tarvo
