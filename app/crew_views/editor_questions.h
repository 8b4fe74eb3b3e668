// The questions and messages of both person editor sheets, put through the application's alert:
// the file-owner and script-manager questions beside their boxes and the photo question beside
// the photo, the data-sharing questions application-modal, and one-button messages beside a
// control.

#pragma once

#include "app/crew_views/participant_editor_form.h"
#include "app/shell/dialogs/popover.h"

#include <QPointer>
#include <QString>
#include <functional>

class QWidget;

namespace tarvo {

// Main thread only. Holds the one popover a sheet shows at a time.
class EditorQuestions {
public:
    explicit EditorQuestions(QWidget* sheet) : m_sheet(sheet) {}
    ~EditorQuestions();
    EditorQuestions(const EditorQuestions&) = delete;
    EditorQuestions& operator=(const EditorQuestions&) = delete;

    // "File Owner", "Change Script Manager" or "Clear Participant Photo" beside `anchor`, "No"
    // (1) and "Yes" (2); `answered` gets true for "Yes" once the popover closed.
    void askYesNoQuestion(EditorQuestion question, QWidget* anchor,
                          std::function<void(bool yes)> answered);
    // Whose data sharing is asked about: a person's of the participants list, a unit member's
    // (the same texts, its accepted and revoked questions named "logOut"), or an actor's (its own
    // texts).
    enum class SharingPerson { Participant, UnitMember, Actor };
    // The data-sharing question, application-modal: the clicked button (None when the window was
    // closed without a click).
    AlertAnswer askSharingQuestion(EditorQuestion question,
                                   SharingPerson person = SharingPerson::Participant);
    // A one-button message beside `anchor`; the button reads "Ok" unless `caption` is given.
    void showMessage(const QString& title, const QString& message, QWidget* anchor,
                     const QString& caption = QString());
    Popover* popover() const { return m_popover; }

private:
    QWidget* m_sheet;
    QPointer<Popover> m_popover;
};

}  // namespace tarvo
