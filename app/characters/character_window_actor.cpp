// The character window's cast actor: the actors list opened as the picker, a production or a
// saved actor cast, the actor's window opened, and the actor taken off the role after a question.

#include "app/characters/character_window.h"

#include "app/actors/actor_window_route.h"
#include "app/actors/document_actor_opener.h"
#include "app/characters/tr.h"
#include "app/shell/document.h"

#include <QLineEdit>

namespace tarvo {

namespace {

using characters::Tr;

// Casts an actor in the edited character's role, or takes one off it, through m_editing. The
// picker opened by selectActorClicked reports back through the delegate methods, which close it
// and pass the choice to castActor or castMasterActor. Removal goes through a question first, and
// its answer arrives in removeActorAnswered. After a successful write showActor brings the actor
// field and its buttons up to date.
constexpr char kRemoveActorAlert[] = "removeActor";

}  // namespace

void CharacterWindow::removeActorClicked() {
    if (m_character && !m_character->actorUUID().isEmpty()) {
        openAlert(QString::fromLatin1(kRemoveActorAlert), Tr::tr("Remove Actor"),
                  Tr::tr("Are you sure you want to remove the actor from this role?"), Tr::tr("No"),
                  Tr::tr("Yes"), m_actor, &CharacterWindow::removeActorAnswered);
    }
}

void CharacterWindow::openActorClicked() {
    if (m_document && m_character && !m_character->actorUUID().isEmpty()) {
        m_document->openWindow(actorWindowRoute(m_character->actorUUID(), false));
    }
}

// The picker deletes itself on close, so the returned pointer is good only while it is open.
ActorsViewController* CharacterWindow::selectActorClicked() {
    auto* picker = new ActorsViewController(m_production, m_master, 1, this);
    picker->setActorOpener(documentActorOpener(m_document));
    picker->setWindowFlag(Qt::Window);
    picker->setWindowModality(Qt::WindowModal);
    picker->setAttribute(Qt::WA_DeleteOnClose);
    picker->setDelegate(this);
    picker->show();
    return picker;
}

void CharacterWindow::actorsViewDidCancelSelection(ActorsViewController* view) {
    // Detached before closing, so that the close cannot report to this window a second time.
    view->setDelegate(nullptr);
    view->close();
}

void CharacterWindow::actorsViewDidSelectProjectActor(ActorsViewController* view,
                                                      const kestrin::ActorPtr& actor) {
    actorsViewDidCancelSelection(view);
    castActor(actor);
}

void CharacterWindow::actorsViewDidSelectMasterActor(ActorsViewController* view,
                                                     const kestrin::MasterActorPtr& actor) {
    // The picker is window-modal and goes first, so the message castMasterActor may show does not
    // open behind it.
    actorsViewDidCancelSelection(view);
    castMasterActor(actor);
}

void CharacterWindow::castActor(const kestrin::ActorPtr& actor) {
    if (m_editing && actor && m_editing->castActor(*actor)) {
        showActor();
        announceChanged();
    }
}

void CharacterWindow::castMasterActor(const kestrin::MasterActorPtr& masterActor) {
    if (!m_editing || !masterActor || !m_master) {
        return;
    }
    const auto actor = m_editing->castMasterActor(*m_master, *masterActor);
    // A null actor means the cast failed: the field stays as it was and the user is told.
    if (!actor) {
        showMessage(Tr::tr("Select Actor"), Tr::tr("The actor could not be added."));
        return;
    }
    showActor();
}

void CharacterWindow::removeActorAnswered(AlertAnswer button) {
    // Second is the "Yes" button. m_editing is used unchecked because openAlert calls an answer
    // only while a character is edited.
    if (button == AlertAnswer::Second && m_editing->removeActor()) {
        showActor();
        announceChanged();
    }
}

}  // namespace tarvo
