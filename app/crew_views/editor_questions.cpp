#include "app/crew_views/editor_questions.h"

#include "app/shell/dialogs/alert_view_controller.h"

#include <QCoreApplication>

namespace tarvo {

namespace {

QString translate(const char* text) {
    return QCoreApplication::translate("tarvo::EditorQuestions", text);
}

}  // namespace

EditorQuestions::~EditorQuestions() {
    if (m_popover) {
        m_popover->close();
    }
}

void EditorQuestions::askFlagQuestion(EditorQuestion question, QWidget* anchor,
                                      std::function<void(bool yes)> answered) {
    const bool owner = question == EditorQuestion::ChangeFileOwner;
    const QString message =
        owner ? translate(
                    "Making someone a File Owner gives them permission to do anything and "
                    "everything in the file.\n\nAre you sure you want to do that?")
              : translate(
                    "Changing the script manager could result in an older version of the "
                    "script becoming the current version if the current script manager has "
                    "not distributed the current version to all users.\n\nDo you still "
                    "want to change the Script Manager?");
    if (m_popover) {
        m_popover->close();
    }
    auto* alert = new AlertViewController(
        owner ? QStringLiteral("changeFileOwner") : QStringLiteral("changeScriptManager"),
        owner ? translate("File Owner") : translate("Change Script Manager"), message,
        translate("No"), translate("Yes"), QString(), 1, 0, m_sheet);
    QObject::connect(
        alert, &AlertViewController::didClickButton, m_sheet,
        [this, answered = std::move(answered)](AlertViewController* clicked, qint64 button) {
            clicked->dismiss();
            m_popover = nullptr;
            answered(button == 2);
        });
    m_popover = alert->showInPopover(anchor);
}

qint64 EditorQuestions::askSharingQuestion(EditorQuestion question) {
    const QString title = translate("Cancel Data Sharing");
    const QString remove =
        translate("Are you sure you want to remove this participant from data sharing?");
    QString message;
    QString buttons[3];
    switch (question) {
        case EditorQuestion::CancelInvitation:
            message = remove;
            buttons[0] = translate("Yes");
            buttons[1] = translate("No");
            break;
        case EditorQuestion::RemoveSharing:
            message = translate(
                          "This participant has already accepted the invitation to share the "
                          "data.") +
                      QStringLiteral("\n\n") + remove;
            buttons[0] = translate("Remove");
            buttons[1] = translate("Remove and Delete File");
            buttons[2] = translate("No");
            break;
        case EditorQuestion::IncludeAgain:
            message = translate(
                          "This participant had once been included in data sharing but was "
                          "removed.") +
                      QStringLiteral("\n\n") +
                      translate("Do you still want to include them in data sharing?");
            buttons[0] = translate("Yes");
            buttons[1] = translate("No");
            break;
        default:
            return 0;
    }
    AlertViewController alert(QStringLiteral("alreadyInvited"), title, message, buttons[0],
                              buttons[1], buttons[2], 1, 0);
    return alert.runModal(m_sheet);
}

void EditorQuestions::showMessage(const QString& title, const QString& message, QWidget* anchor) {
    if (m_popover) {
        m_popover->close();
    }
    auto* alert = new AlertViewController(AlertViewController::kMessageOnly, title, message,
                                          translate("Ok"), QString(), QString(), 1, 0, m_sheet);
    QObject::connect(alert, &AlertViewController::didClickButton, m_sheet,
                     [this](AlertViewController* clicked, qint64) {
                         clicked->dismiss();
                         m_popover = nullptr;
                     });
    m_popover = alert->showInPopover(anchor);
}

}  // namespace tarvo
