/*
 * Builds the alerts of a person editor sheet and hands back the answers in two ways. Questions and
 * messages beside a control return at once and answer later through a callback, while the
 * data-sharing question blocks until it is answered. The popover kinds share m_popover, and each
 * closes the one before it, so one is tracked at a time.
 */
#include "app/crew_views/editor_questions.h"

#include "app/crew_views/tr.h"
#include "app/shell/dialogs/alert_view_controller.h"

#include <QCoreApplication>

namespace tarvo {

namespace {

using crew_views::Tr;

}  // namespace

EditorQuestions::~EditorQuestions() {
    if (m_popover) {
        m_popover->close();
    }
}

// Handles just the three questions in the switch. Any other value returns without showing an alert
// and without calling `answered`, and leaves an open popover alone.
void EditorQuestions::askYesNoQuestion(EditorQuestion question, QWidget* anchor,
                                       std::function<void(bool yes)> answered) {
    QString name;
    QString title;
    QString message;
    switch (question) {
        case EditorQuestion::ChangeFileOwner:
            name = QStringLiteral("changeFileOwner");
            title = Tr::tr("File Owner");
            message = Tr::tr(
                "Making someone a File Owner gives them permission to do anything and "
                "everything in the file.\n\nAre you sure you want to do that?");
            break;
        case EditorQuestion::ChangeScriptManager:
            name = QStringLiteral("changeScriptManager");
            title = Tr::tr("Change Script Manager");
            message = Tr::tr(
                "Changing the script manager could result in an older version of the script "
                "becoming the current version if the current script manager has not "
                "distributed the current version to all users.\n\nDo you still want to change "
                "the Script Manager?");
            break;
        case EditorQuestion::ClearPhoto:
            name = QStringLiteral("clearHeadShot");
            title = Tr::tr("Clear Participant Photo");
            message = Tr::tr("Are you sure you want to remove the photo?");
            break;
        default:
            return;
    }
    if (m_popover) {
        m_popover->close();
    }
    auto* alert = new AlertViewController(name, title, message, Tr::tr("No"), Tr::tr("Yes"),
                                          QString(), 1, 0, m_sheet);
    // The sheet is the context object, so Qt drops the connection when the sheet is destroyed. The
    // lambda also uses `this`, which therefore has to live as long as clicks can arrive.
    QObject::connect(
        alert, &AlertViewController::didClickButton, m_sheet,
        [this, answered = std::move(answered)](AlertViewController* clicked, AlertAnswer button) {
            clicked->dismiss();
            // Cleared before the callback runs, because `answered` may open the next question.
            // Clearing afterwards would lose track of that new popover.
            m_popover = nullptr;
            answered(button == AlertAnswer::Second);
        });
    m_popover = alert->showInPopover(anchor);
}

// Returns the position of the clicked button, not a yes or no, and the order differs from
// askYesNoQuestion: here the first button agrees. For RemoveSharing the first removes, the second
// also deletes the file and the third declines.
AlertAnswer EditorQuestions::askSharingQuestion(EditorQuestion question, SharingPerson person) {
    const QString title = Tr::tr("Cancel Data Sharing");
    const QString remove =
        Tr::tr("Are you sure you want to remove this participant from data sharing?");
    const bool actor = person == SharingPerson::Actor;
    QString name = QStringLiteral("alreadyInvited");
    QString message;
    // Entries a question does not fill stay empty; the two-button questions leave the third one
    // so.
    QString buttons[3];
    switch (question) {
        case EditorQuestion::CancelInvitation:
            message = actor
                          ? Tr::tr("Are you sure you want to remove this actor from data sharing?")
                          : remove;
            buttons[0] = Tr::tr("Yes");
            buttons[1] = Tr::tr("No");
            break;
        case EditorQuestion::RemoveSharing:
            // Joined from paragraphs: the accepted notice, for an actor also the fee, and last the
            // question itself.
            message = Tr::tr(
                          "This participant has already accepted the invitation to share the "
                          "data.") +
                      QStringLiteral("\n\n") +
                      (actor ? Tr::tr("If you remove them and want to invite them again, you "
                                      "will be charged a reinstatement fee.") +
                                   QStringLiteral("\n\n")
                             : QString()) +
                      remove;
            buttons[0] = Tr::tr("Remove");
            buttons[1] = Tr::tr("Remove and Delete File");
            buttons[2] = Tr::tr("No");
            break;
        case EditorQuestion::IncludeAgain:
            message = actor ? Tr::tr(
                                  "This participant had once been included in data sharing "
                                  "but was removed. If you would like to reinvite them, there "
                                  "is a reinstatement fee. Do you still want to include them "
                                  "in data sharing?")
                            : Tr::tr(
                                  "This participant had once been included in data sharing "
                                  "but was removed.") +
                                  QStringLiteral("\n\n") +
                                  Tr::tr("Do you still want to include them in data sharing?");
            buttons[0] = Tr::tr("Yes");
            buttons[1] = Tr::tr("No");
            break;
        default:
            // The same answer as closing the window, so a caller treats an unsupported question as
            // no choice.
            return AlertAnswer::None;
    }
    // The name depends on both arguments. RemoveSharing gives "logOut" for an actor or unit member
    // and "alreadyInvited" for a participant; CancelInvitation keeps "alreadyInvited" for all
    // three.
    if ((actor || person == SharingPerson::UnitMember) &&
        question != EditorQuestion::CancelInvitation) {
        name = QStringLiteral("logOut");
    }
    AlertViewController alert(name, title, message, buttons[0], buttons[1], buttons[2], 1, 0);
    return alert.runModal(m_sheet);
}

// Replaces an open question as well as an open message, since both use m_popover.
void EditorQuestions::showMessage(const QString& title, const QString& message, QWidget* anchor,
                                  const QString& caption) {
    if (m_popover) {
        m_popover->close();
    }
    auto* alert = new AlertViewController(AlertViewController::kMessageOnly, title, message,
                                          caption.isEmpty() ? Tr::tr("Ok") : caption, QString(),
                                          QString(), 1, 0, m_sheet);
    QObject::connect(alert, &AlertViewController::didClickButton, m_sheet,
                     [this](AlertViewController* clicked, AlertAnswer) {
                         clicked->dismiss();
                         m_popover = nullptr;
                     });
    m_popover = alert->showInPopover(anchor);
}

}  // namespace tarvo
