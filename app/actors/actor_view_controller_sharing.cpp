// The actor editor's share box: its state from the actor's sharing status, a click that changes
// the status or asks whether to remove the actor from data sharing, the removal sent to the
// service with the status written by key when it answers, and the reminder beside the e-mail
// field that an address is needed.

#include "app/actors/actor_view_controller.h"

#include "app/actors/tr.h"
#include "app/crew_views/editor_questions.h"
#include "app/crew_views/editor_sharing_exchanges.h"
#include "app/crew_views/sharing_box.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "kestrin/cast/actor_edits.h"
#include "kestrin/core/repository.h"
#include "kestrin/crew/participant_record.h"

#include <QCheckBox>
#include <QLineEdit>

namespace tarvo {

using actors::Tr;

void ActorViewController::setSharingService(ServiceTransport* transport, QObject* replyContext) {
    m_transport = transport;
    m_replyContext = replyContext;
}

void ActorViewController::showSharingBox() {
    const qint64 status = m_actor->dataSharingStatus();
    m_chkShareProjectData->setChecked(status != kestrin::kDataSharingNone &&
                                      status != kestrin::kDataSharingRevoked);
    const auto user = m_production->currentUser();
    m_chkShareProjectData->setEnabled(user && user->fileCreatorFlag() == 1);
}

void ActorViewController::shareProjectDataChanged() {
    const auto user = m_production ? m_production->currentUser() : nullptr;
    if (!m_actor || !user || user->fileOwnerFlag() != 1) {
        if (m_actor) {
            showSharingBox();
        }
        return;
    }
    qint64 status = m_actor->dataSharingStatus();
    EditorQuestion question = EditorQuestion::None;
    const EditorClick click = sharingBoxClicked(status, false, question);
    std::optional<QString> option;
    if (click == EditorClick::Ask) {
        // A window closed without a click answers 0, which sends nothing.
        const AlertAnswer button =
            m_questions->askSharingQuestion(question, EditorQuestions::SharingPerson::Actor);
        option = sharingQuestionAnswered(question, button, status);
    }
    if (status != m_actor->dataSharingStatus()) {
        kestrin::changeActor(*m_production, m_actor, [status](kestrin::Actor& actor) {
            actor.setDataSharingStatus(status);
        });
    }
    if (option) {
        // The box keeps the state the click gave it until the service answers.
        removeActorFromDataSharing(*option);
        return;
    }
    showSharingBox();
}

void ActorViewController::removeActorFromDataSharing(const QString& option) {
    if (!m_transport || !m_production || !m_actor) {
        return;
    }
    QObject* context = m_replyContext ? m_replyContext.data() : this;
    const QPointer<ActorViewController> editor(this);
    auto exchanges = std::make_shared<QPointer<EditorSharingExchanges>>();
    *exchanges = new EditorSharingExchanges(
        *m_transport, *m_production, m_masterData,
        [editor, exchanges](const QString& title, const QString& message) {
            // The message only while the window is open; the exchange is over either way.
            if (editor) {
                editor->showAlert(AlertViewController::kMessageOnly, title, message, Tr::tr("Ok"),
                                  QString(), editor->m_chkShareProjectData);
            }
            if (*exchanges) {
                (*exchanges)->deleteLater();
            }
        },
        context);
    (*exchanges)->setRemovedMessage(Tr::tr("Actor removed from data sharing."));
    // The status is written by key, also when the reply comes after the window closed.
    kestrin::Production* production = m_production;
    const QString key = m_actor->actorUUID();
    (*exchanges)->removal()(key, option, [production, key] {
        if (const auto actor = kestrin::getRecordForUUID<kestrin::Actor>(*production, key)) {
            kestrin::changeActor(*production, actor, [](kestrin::Actor& record) {
                record.setDataSharingStatus(kestrin::kDataSharingNone);
            });
        }
    });
}

void ActorViewController::showMissingEmailMessage() {
    showAlert(AlertViewController::kMessageOnly, Tr::tr("Invite Data Sharing Participants"),
              Tr::tr("Please enter an email address. And, check all data sharing participants to "
                     "be sure they have an email address."),
              Tr::tr("Ok"), QString(), m_tfEmail);
}

}  // namespace tarvo
